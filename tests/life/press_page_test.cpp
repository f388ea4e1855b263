// The press page: its buttons, the report under them and the television's
// invitation, as the player presses them; the studio it opens, its
// interview's questions, answers and greeting, and the wall's six shots as
// the player takes them. The interview's and the wall's rules alone are
// tv_studio_test's.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "interview_cases.h"
#include "game/career.h"
#include "game/stored_words.h"
#include "life/interview.h"
#include "life/press_screen.h"
#include "life/tv_studio_screen.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/record.h"
#include "support/game_rig.h"
#include "support/interrupted_hold.h"
#include "training/shot_practice_screen.h"

using testing_support::GameRig;

TEST(PressScreen, ResignationButtonToggles)
{
    GameRig rig;
    auto& g = rig.g();
    auto& press = *g.pressScreen;
    press.show();
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 1);
    EXPECT_EQ(press.Command1[0].caption(), "Retirar la renuncia");
    press.Command1[0].setEnabled(true);  // each use waits for the next half season
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 0);
    EXPECT_EQ(press.Command1[0].caption(), "Anunciar la renuncia a la selección nacional");
}

TEST(PressScreen, StatementsByTheirDraw)
{
    const struct {
        int index;
        double u;
        const char* reportStart;
        int coach, fans, press;
    } cases[] = {
        {1, 0.3, "El entrenador se toma la crítica", 2, 1, 0},
        {1, 0.31, "El entrenador está enfadado", -1, 0, 1},
        {2, 0.5, "Al entrenador no le gustan", -1, 0, 1},
        {2, 0.51, "Al entrenador le gusta que", 1, 0, -1},
        {3, 0.3, "A la afición le extraña", 0, -1, 1},
        {3, 0.9, "La afición siente", 0, 2, 1},
        {4, 0.7, "La afición está enfadada", 0, -2, -1},
        {4, 0.71, "Tras tus críticas, la afición promete", 0, 1, 1},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.startCareer();
        auto& g = rig.g();
        auto& rec = *g.career.record;
        rec.coach = 20;  // no clamping here
        rec.fans = -20;
        rec.press = 3;
        rec.nationalCoach = 7;
        auto& press = *g.pressScreen;
        press.show();
        rig.platform.random.push({c.u});
        press.Command1[c.index].click();
        EXPECT_EQ(press.Label1.caption().rfind(c.reportStart, 0), 0u) << c.index << " " << c.u;
        EXPECT_EQ(rec.coach, 20 + c.coach) << c.index << " " << c.u;
        EXPECT_EQ(rec.fans, -20 + c.fans) << c.index << " " << c.u;
        EXPECT_EQ(rec.press, 3 + c.press) << c.index << " " << c.u;
        EXPECT_EQ(rec.nationalCoach, 7);
        EXPECT_FALSE(press.Command1[c.index].enabled());
        for (int i = 0; i < 6; ++i) {
            if (i != c.index) {
                EXPECT_TRUE(press.Command1[i].enabled()) << i;
            }
        }
        EXPECT_EQ(rig.platform.random.remaining(), 0u);
    }
}

TEST(PressScreen, ResignationAndItsWithdrawal)
{
    GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    auto& press = *g.pressScreen;
    g.career.record->nationalCoach = 2;
    press.show();
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 1);
    EXPECT_EQ(press.Command1[0].caption(), "Retirar la renuncia");
    EXPECT_FALSE(press.Command1[0].enabled());
    EXPECT_EQ(g.career.nationalTeam->standing.value_or(""), "Sin selección");
    EXPECT_EQ(std::to_string(g.career.record->nationalCoach), "-3");
    EXPECT_EQ(press.Label1.caption(), "¡El seleccionador acepta tu renuncia!");
    press.Command1[0].setEnabled(true);  // the next half season
    press.Command1[0].click();
    EXPECT_EQ(g.career.nationalTeam->resigned, 0);
    EXPECT_EQ(press.Command1[0].caption(), "Anunciar la renuncia a la selección nacional");
    EXPECT_FALSE(press.Command1[0].enabled());
    EXPECT_EQ(std::to_string(g.career.record->nationalCoach), "-4");
    EXPECT_EQ(press.Label1.caption(), "El seleccionador ya sabe que has retirado tu renuncia.");
}

TEST(PressScreen, TelevisionInvitation)
{
    const struct {
        const char* press;
        const char* goals;
        const char* refusal;  // nullptr: the studio opens
    } cases[] = {
        {"4", "20", "No le caes muy bien a la prensa. Ninguna cadena de televisión quiere invitarte."},
        {"5", "8", "El público ni se entera de que existes. Tienes que marcar más goles."},
        {"5", "9", nullptr},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.startCareer("Ñico");
        auto& g = rig.g();
        g.career.record->press = static_cast<int>(platform::val(c.press));
        g.career.record->goals[0] = static_cast<int>(platform::val(c.goals));
        auto& press = *g.pressScreen;
        press.show();
        rig.messages.clear();
        rig.platform.random.push({0.0});  // the first question's draw
        press.Command1[5].click();
        // No statement yet: the card says the press waits.
        EXPECT_EQ(press.Label1.caption(), "La prensa espera declaraciones.") << c.press << "/" << c.goals;
        if (c.refusal != nullptr) {
            ASSERT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.messages[0].title, "No hay invitación");
            EXPECT_EQ(rig.messages[0].text, c.refusal);
            EXPECT_EQ(rig.messages[0].picture, 9);
            EXPECT_TRUE(press.Command1[5].enabled());
            continue;
        }
        EXPECT_TRUE(rig.messages.empty());
        EXPECT_FALSE(press.Command1[5].enabled());
        auto& studio = *g.tvStudioScreen;
        EXPECT_TRUE(studio.isVisible());
        EXPECT_TRUE(press.isVisible());
        EXPECT_EQ(studio.Label1.caption(),
                  "Hoy queremos dar la bienvenida a Ñico, " +
                      platform::clubNamed(g.career.profile->club, platform::ClubCase::Of) + ".");
        EXPECT_TRUE(studio.Command1[0].enabled());
        EXPECT_TRUE(studio.Command1[1].enabled());
    }
}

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
    // Question q as the career's ratings and facts word it now.
    quindaro::InterviewQuestion asked(int q)
    {
        const quindaro::Career& c = rig.g().career;
        const quindaro::InterviewFacts facts{c.profile->name,       c.profile->club,  platform::numText(c.profile->age),
                                             c.record->fans,        c.record->nationalCoach, c.record->coach,
                                             quindaro::words::PlaysAmericasInterCup(c.league->country)};
        return quindaro::AskInterviewQuestion(q, facts);
    }
    // The studio shows `q`: the question and its two answers.
    void expectShown(const quindaro::InterviewQuestion& q)
    {
        auto& s = *rig.g().tvStudioScreen;
        EXPECT_EQ(s.Label2.caption(), q.question);
        EXPECT_EQ(s.Command1[0].caption(), q.first);
        EXPECT_EQ(s.Command1[1].caption(), q.second);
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
        t.expectShown(t.asked(0));
        // Three answers: each draw 0.5 (no second effect), next question draw.
        t.rig.platform.random.push({0.5, 0.95});  // answer, question 5 + 5 = 10
        s.Command1[0].click();
        t.expectShown(t.asked(10));
        t.rig.platform.random.push({0.5, 0.5});  // answer, question 12
        const std::string welcome = s.Label1.caption();
        s.Command1[0].click();
        t.expectShown(t.asked(12));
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
        // The lower target (1) takes three shots, then the upper (0) three;
        // each hit is cheered.
        t.rig.platform.sound.played.clear();
        for (int shot = 0; shot < 6; ++shot) {
            const int target = shot < 3 ? 1 : 0;
            EXPECT_TRUE(s.Image1[target].enabled()) << shot;
            EXPECT_FALSE(s.Image1[1 - target].enabled()) << shot;
            t.shoot(target, shot < c.hits ? 0.25 : 0.4);
        }
        EXPECT_FALSE(s.Image1[0].enabled() || s.Image1[1].enabled());
        EXPECT_EQ(t.rig.platform.sound.played, std::vector<std::string>(static_cast<std::size_t>(c.hits), "29.wav"));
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
        EXPECT_EQ(t.rig.g().session.studioVisit.answered, 0);
        EXPECT_EQ(s.hits.caption(), "0");
    }
}

TEST(TvStudio, EveryOpeningStartsAfresh)
{
    Studio t;
    auto& s = *t.rig.g().tvStudioScreen;
    t.open(0.05);
    t.rig.platform.random.push({0.5, 0.5});
    s.Command1[0].click();
    EXPECT_EQ(t.rig.g().session.studioVisit.answered, 1);
    t.rig.g().pressScreen->show();  // left mid-interview by another way
    t.open(0.5);
    EXPECT_EQ(t.rig.g().session.studioVisit.answered, 0);
    t.expectShown(t.asked(2));
    EXPECT_FALSE(s.Frame1.visible());
}

// The studio shows the question as the fans' and the national coach's
// ratings word it (7 and 11); asking 11 or 14 raises the national coach's
// rating by one.
TEST(TvStudio, TheQuestionShowsAsTheRatingsWordIt)
{
    for (const auto& c : interview_cases::kQuestionsByRating) {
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
        // Worded by the ratings as they stand when it is put.
        const quindaro::InterviewQuestion expected = t.asked(c.question);
        t.rig.platform.random.push({0.5, pick});
        s.Command1[0].click();
        t.expectShown(expected);
        EXPECT_EQ(s.Label2.caption().rfind(c.opening, 0), 0u) << c.question << ": " << s.Label2.caption();
        EXPECT_EQ(std::to_string(rec.nationalCoach), c.naboAfter) << c.question;
    }
}

// The studio's greeting names the player with his club.
TEST(TvStudio, TheGreetingNamesThePlayerWithHisClub)
{
    Studio t;
    t.rig.g().career.profile->club = "UD Marisal";
    t.open(0.05);
    EXPECT_EQ(t.rig.g().tvStudioScreen->Label1.caption(), "Hoy queremos dar la bienvenida a Nico, de la UD Marisal.");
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
