#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/text.h"
#include "life/interview.h"
#include "life/press_screen.h"
#include "life/tv_studio_screen.h"
#include "state/profile.h"
#include "state/record.h"
#include "support/game_rig.h"
#include "support/interrupted_hold.h"
#include "training/shot_practice_screen.h"

using testing_support::GameRig;

namespace {
struct Studio {
    Studio()
    {
        rig.startCareer();
        auto& rec = *rig.g().career.record;
        rec.press = 20;
        rec.goals[0] = 9;
        rec.fans = 20;
        rec.coach = 0;
        rec.nationalCoach = 0;
        rig.g().pressScreen->show();
    }
    void open(double draw)
    {
        rig.platform.random.push({draw});
        rig.g().pressScreen->Command1[5].setEnabled(true);
        rig.g().pressScreen->Command1[5].click();
    }
    // An interview of three answers, then the wall.
    quindaro::TvStudioScreen& wall()
    {
        auto& s = *rig.g().tvStudioScreen;
        open(0.05);
        rig.platform.random.push({0.5, 0.95});
        s.Command1[0].click();
        rig.platform.random.push({0.5, 0.5});
        s.Command1[0].click();
        rig.platform.random.push({0.5});
        s.Command1[1].click();
        return s;
    }
    void shoot(int target, double seconds)
    {
        auto& s = *rig.g().tvStudioScreen;
        s.Image1[target].mouseDown(platform::MouseButton::Left, 0, 5, 5);
        rig.platform.clock.advance(seconds);
        s.Image1[target].mouseUp(platform::MouseButton::Left, 0, 5, 5);
    }
    GameRig rig;
};
}  // namespace

TEST(TvStudio, InterviewAndWallByHits)
{
    const struct {
        int hits;
        int nabo, fabo, trbo;
        const char* thanks;
    } cases[] = {
        {0, -1, -1, -1, "Muchas gracias y más suerte la próxima vez."},
        {1, -1, -1, 0, "Muchas gracias y más suerte la próxima vez."},
        {2, 0, 0, 0, "Muchas gracias y más suerte la próxima vez."},
        {3, 1, 1, 1, "Muchas gracias por tu excelente actuación."},
        {6, 2, 2, 2, "Muchas gracias por tu excelente actuación."},
    };
    for (const auto& c : cases) {
        Studio t;
        auto& s = *t.rig.g().tvStudioScreen;
        t.open(0.05);  // question 0
        EXPECT_EQ(s.lastQuestion, 0);
        // Three answers: each draw 0.5 (no second effect), next question draw.
        t.rig.platform.random.push({0.5, 0.95});  // answer, question 5 + 5 = 10
        s.Command1[0].click();
        EXPECT_EQ(s.lastQuestion, 10);
        t.rig.platform.random.push({0.5, 0.5});  // answer, question 12
        const std::string welcome = s.Label1.caption();
        s.Command1[0].click();
        EXPECT_EQ(s.lastQuestion, 12);
        // The presenter says goodbye once the last question is answered.
        EXPECT_EQ(s.Label1.caption(), welcome);
        t.rig.platform.random.push({0.5});
        s.Command1[1].click();
        EXPECT_EQ(s.Label1.caption(), "Muchas gracias por la entrevista.");
        EXPECT_EQ(s.Label2.caption(), "Y ahora, a la pared: tres tiros a la diana de abajo y tres a la de arriba.");
        EXPECT_FALSE(s.Command1[0].enabled());
        EXPECT_TRUE(s.Command1[2].visible());
        EXPECT_FALSE(s.Command1[2].enabled());
        auto& rec = *t.rig.g().career.record;
        EXPECT_EQ(std::to_string(rec.press), "19");  // -1 -1 +1, never clamped
        for (int shot = 0; shot < 6; ++shot) t.shoot(shot < 3 ? 1 : 0, shot < c.hits ? 0.25 : 0.4);
        EXPECT_EQ(s.attempts.caption(), "6");
        EXPECT_EQ(s.hits.caption(), std::to_string(c.hits));
        EXPECT_EQ(std::to_string(rec.nationalCoach), std::to_string(c.nabo)) << c.hits;
        EXPECT_EQ(std::to_string(rec.fans), std::to_string(20 + c.fabo)) << c.hits;
        EXPECT_EQ(std::to_string(rec.coach), std::to_string(c.trbo)) << c.hits;
        EXPECT_EQ(s.shotResult.caption(), c.thanks);
        EXPECT_TRUE(s.Command1[2].enabled());
        // A seventh shot is not taken.
        t.shoot(0, 0.25);
        EXPECT_EQ(s.attempts.caption(), "6");
        s.Command1[2].click();
        EXPECT_EQ(t.rig.g().stage().activeForm(), &t.rig.g().pressScreen.object());
        EXPECT_EQ(s.questionCounter, 0);
        EXPECT_EQ(s.hits.caption(), "0");
    }
}

// The wall's rule alone: three shots low, three high, then the verdict once,
// praise from three hits on and the ratings moved by the hits.
TEST(TvStudio, WallVerdictThroughTheRule)
{
    using quindaro::WallTarget;
    const struct {
        int attempts, hits;
        WallTarget next;
        bool judged, praised;
        int nationalCoach, fans, coach;  // the change to each
    } rows[] = {
        {0, 0, WallTarget::Lower, false, false, 0, 0, 0},
        {1, 1, WallTarget::Lower, false, false, 0, 0, 0},
        {2, 2, WallTarget::Lower, false, false, 0, 0, 0},
        {3, 3, WallTarget::Upper, false, false, 0, 0, 0},
        {4, 0, WallTarget::Upper, false, false, 0, 0, 0},
        {5, 5, WallTarget::Upper, false, false, 0, 0, 0},
        {6, 0, WallTarget::None, true, false, -1, -1, -1},
        {6, 1, WallTarget::None, true, false, -1, -1, 0},
        {6, 2, WallTarget::None, true, false, 0, 0, 0},
        {6, 3, WallTarget::None, true, true, 1, 1, 1},
        {6, 5, WallTarget::None, true, true, 1, 1, 1},
        {6, 6, WallTarget::None, true, true, 2, 2, 2},
        {7, 6, WallTarget::None, false, false, 0, 0, 0},  // past the sixth: judged once only
    };
    for (const auto& r : rows) {
        GameRig rig;
        auto& rec = *rig.g().career.record;
        rec.nationalCoach = 10;
        rec.fans = 20;
        rec.coach = 5;
        const auto v = quindaro::JudgeWallShots(rig.g().career, {.hits = r.hits, .attempts = r.attempts});
        const std::string what = std::to_string(r.hits) + " of " + std::to_string(r.attempts);
        EXPECT_EQ(v.next, r.next) << what;
        EXPECT_EQ(v.judged, r.judged) << what;
        EXPECT_EQ(v.praised, r.praised) << what;
        EXPECT_EQ(rec.nationalCoach, 10 + r.nationalCoach) << what;
        EXPECT_EQ(rec.fans, 20 + r.fans) << what;
        EXPECT_EQ(rec.coach, 5 + r.coach) << what;
    }
}

TEST(TvStudio, EveryOpeningStartsAfresh)
{
    Studio t;
    auto& s = *t.rig.g().tvStudioScreen;
    t.open(0.05);
    t.rig.platform.random.push({0.5, 0.5});
    s.Command1[0].click();
    EXPECT_EQ(s.questionCounter, 1);
    t.rig.g().pressScreen->show();  // left mid-interview by another way
    t.open(0.5);
    EXPECT_EQ(s.questionCounter, 0);
    EXPECT_EQ(s.lastQuestion, 2);
    EXPECT_FALSE(s.Frame1.visible());
}

// Questions 7 and 11 are worded by the fans' and the national coach's
// ratings; asking 11 or 14 raises the national coach's rating by one.
TEST(TvStudio, QuestionsByRating)
{
    constexpr const char* kFavourite = "Eres uno de los jugadores favoritos de los aficionados d";
    constexpr const char* kUnknown = "Se dice que no eres muy popular entre los aficionados. ¿Es cierto?";
    constexpr const char* kPraised = "El seleccionador habla muy bien de ti.";
    constexpr const char* kIgnored = "El seleccionador no cuenta contigo.";
    constexpr const char* kRumours = "Se dice que no tienes mucho interés en la selección. ¿Es cierto?";
    constexpr const char* kForecast = "¿Cómo ves el futuro de la selección en los próximos años?";
    const struct {
        int question;
        const char* fabo;
        const char* nabo;
        const char* opening;  // the question starts with this
        const char* naboAfter;
    } cases[] = {
        {7, "5", "0", kFavourite, "0"},  {7, "4", "0", kUnknown, "0"},   {7, "6", "0", kFavourite, "0"},
        {11, "20", "5", kPraised, "6"},  {11, "20", "4", kIgnored, "5"}, {14, "20", "0", kRumours, "1"},
        {13, "20", "0", kForecast, "0"},
    };
    for (const auto& c : cases) {
        Studio t;
        auto& s = *t.rig.g().tvStudioScreen;
        auto& rec = *t.rig.g().career.record;
        rec.fans = static_cast<int>(platform::val(c.fabo));
        rec.nationalCoach = static_cast<int>(platform::val(c.nabo));
        const double pick = (c.question % 5) / 5.0;  // round(pick * 5) + 5 per answer given
        t.open(0.05);
        if (c.question >= 10) {
            t.rig.platform.random.push({0.5, 0.5});
            s.Command1[0].click();
        }
        t.rig.platform.random.push({0.5, pick});
        s.Command1[0].click();
        ASSERT_EQ(s.lastQuestion, c.question);
        EXPECT_EQ(s.Label2.caption().rfind(c.opening, 0), 0u) << c.question << ": " << s.Label2.caption();
        EXPECT_EQ(std::to_string(rec.nationalCoach), c.naboAfter) << c.question;
    }
}

// An answer moves the fans and the coach once its draw less 0.1 rounds to 1.
TEST(TvStudio, AnswerMovesTheRatingsAboveSixTenths)
{
    const struct {
        double draw;
        int index;
        int change;
        int national;
    } cases[] = {{0.55, 0, 0, 0}, {0.6, 0, 0, 0}, {0.65, 0, 1, 0}, {0.55, 1, 0, 0}, {0.65, 1, -1, 1}};
    for (const auto& c : cases) {
        Studio t;
        auto& s = *t.rig.g().tvStudioScreen;
        auto& rec = *t.rig.g().career.record;
        t.open(0.05);
        t.rig.platform.random.push({c.draw, 0.5});
        s.Command1[c.index].click();
        EXPECT_EQ(std::to_string(rec.fans), std::to_string(20 + c.change)) << c.draw << " answer " << c.index;
        EXPECT_EQ(std::to_string(rec.coach), std::to_string(c.change)) << c.draw << " answer " << c.index;
        EXPECT_EQ(std::to_string(rec.nationalCoach), std::to_string(c.national)) << c.draw << " answer " << c.index;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

// Esc during a hold on the wall ends it without a shot; the next hold is a
// shot of its own.
TEST(TvStudio, AQuitQuestionDuringAHoldEndsItWithoutAShot)
{
    Studio t;
    auto& s = t.wall();
    ASSERT_TRUE(s.Frame1.visible());
    training_testing::EscDuringAHold(t.rig, {s, s.Image1[1], s.bar, s.shotPower, 1, s.attempts});

    t.shoot(1, 0.25);
    EXPECT_EQ(s.shotPower.value(), 25);
    EXPECT_EQ(s.shotResult.caption(), "¡Acierto!");
    EXPECT_EQ(s.attempts.caption(), "1");
    EXPECT_EQ(s.hits.caption(), "1");
}

// The questions that name the player, his club or his age put each in its
// place; the studio's greeting names him with his club.
TEST(TvStudio, QuestionsNameThePlayerClubAndAge)
{
    const quindaro::InterviewFacts facts{"Nico Paz", "UD Marisal", "24", 5, 5, 5};
    const quindaro::InterviewFacts masculine{"Nico Paz", "Real Almadrén", "24", 5, 5, 5};
    const quindaro::InterviewFacts americas{"Nico Paz", "UD Marisal", "24", 5, 5, 5, true};
    const struct {
        const quindaro::InterviewFacts& facts;
        int question;
        const char* text;
    } cases[] = {
        {facts, 0, "Nico Paz, juegas de delantero en la UD Marisal. ¿Estás a gusto en el equipo?"},
        {masculine, 0, "Nico Paz, juegas de delantero en el Real Almadrén. ¿Estás a gusto en el equipo?"},
        {facts, 1, "Nico Paz, ¿qué piensas de los objetivos de la UD Marisal para esta temporada?"},
        {masculine, 1, "Nico Paz, ¿qué piensas de los objetivos del Real Almadrén para esta temporada?"},
        {facts, 2, "Nico Paz, juegas en la UD Marisal. ¿Qué te parece la ciudad?"},
        {facts, 3,
         "Nico Paz, la UD Marisal no es uno de los grandes de Europa. ¿Te gustaría dar el salto a un grande?"},
        {americas, 3,
         "Nico Paz, la UD Marisal no es uno de los grandes del mundo. ¿Te gustaría dar el salto a un grande?"},
        {facts, 4, "Nico Paz, ahora tienes 24 años. ¿Cómo ves tu futuro en el fútbol profesional?"},
        {facts, 7,
         "Eres uno de los jugadores favoritos de los aficionados de la UD Marisal. ¿De dónde viene esta "
         "popularidad?"},
        {masculine, 7,
         "Eres uno de los jugadores favoritos de los aficionados del Real Almadrén. ¿De dónde viene esta "
         "popularidad?"},
        {facts, 15, "Ahora tienes 24 años. ¿Qué harás cuando tengas 42 años?"},
        {facts, 16, "Ahora tienes 24 años. ¿Qué harás cuando tengas 42 años?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quindaro::AskInterviewQuestion(c.question, c.facts).question, c.text) << c.question;
    }
    EXPECT_EQ(quindaro::AskInterviewQuestion(0, facts).first, "¡La UD Marisal es ahora mismo el mejor equipo para mí!");
    EXPECT_EQ(quindaro::AskInterviewQuestion(0, masculine).second,
              "El Real Almadrén es un buen equipo. Pero, para crecer como jugador, ¡un cambio siempre es interesante!");
    EXPECT_EQ(quindaro::AskInterviewQuestion(3, facts).first,
              "No necesito cambiar de equipo. Para mí lo importante es jugar a gusto, y eso lo "
              "tengo en la UD Marisal.");

    Studio t;
    t.rig.g().career.profile->club = "UD Marisal";
    t.open(0.05);
    EXPECT_EQ(t.rig.g().tvStudioScreen->Label1.caption(), "Hoy queremos dar la bienvenida a Nico, de la UD Marisal.");
}

// Before a question the studio shows no empty card and no blank answers;
// the interview fills both; the wall takes the journalist's place, with his
// frame, whole within the stage and clear of the studio's screen.
TEST(TvStudio, ShowsOnlyWhatTheInterviewHasSaid)
{
    Studio t;
    auto& s = *t.rig.g().tvStudioScreen;
    s.show();
    EXPECT_FALSE(s.card.drawn());
    EXPECT_FALSE(s.Command1[0].visible());
    EXPECT_FALSE(s.Command1[1].visible());
    EXPECT_TRUE(s.guestFrame.visible() && s.Image1[5].visible());
    s.hide();

    t.wall();  // from the press screen
    EXPECT_TRUE(s.card.drawn());
    EXPECT_TRUE(s.Frame1.visible());
    EXPECT_FALSE(s.guestFrame.visible() || s.Image1[5].visible());
    const platform::Frame& wall = s.Frame1;
    EXPECT_GE(wall.left(), s.card.left() + s.card.width());
    EXPECT_LT(wall.left() + wall.width(), 1024);
    EXPECT_LT(wall.top() + wall.height(), 768);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &s.Image9, &s.Image1[0], &s.Image1[1], &s.shotResult, &s.hits, &s.Label21[1]}) {
        EXPECT_GE(c->left(), wall.left()) << c->fullName();
        EXPECT_LE(c->left() + c->width(), wall.left() + wall.width()) << c->fullName();
        EXPECT_LE(c->top() + c->height(), wall.top() + wall.height()) << c->fullName();
    }


    Studio asked;
    asked.open(0.05);  // the first question
    auto& first = *asked.rig.g().tvStudioScreen;
    EXPECT_TRUE(first.card.drawn());
    EXPECT_TRUE(first.Command1[0].visible() && first.Command1[1].visible());
    EXPECT_FALSE(first.Command1[0].caption().empty() || first.Command1[1].caption().empty());
}

// The studio's wall counts as the shot practice does: hits, then attempts,
// each count right of its caption.
TEST(TvStudio, WallCountsInTheShotPracticesOrder)
{
    GameRig rig;
    auto& wall = *rig.g().tvStudioScreen;
    auto& practice = *rig.g().shotPracticeScreen;
    auto order = [](const platform::Label& hits, const platform::Label& attempts) {
        return hits.top() < attempts.top() || (hits.top() == attempts.top() && hits.left() < attempts.left());
    };
    EXPECT_TRUE(order(practice.Label21[4], practice.Label21[3]));
    EXPECT_TRUE(order(wall.Label21[4], wall.Label21[3]));
    EXPECT_TRUE(order(wall.hits, wall.attempts));
    EXPECT_EQ(wall.Label21[4].caption(), practice.Label21[4].caption());
}
