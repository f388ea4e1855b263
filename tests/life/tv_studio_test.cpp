// The studio's interview and its wall as the rules run them: the question
// each round draws, worded by the ratings, the answers moving them, the
// interview's end after three, what each step leaves open, and the wall's
// six shots counted and judged. The studio's screen, which asks and
// shoots through them, is press_page_test's.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "interview_cases.h"
#include "life/interview.h"
#include "game/shot_power.h"
#include "game/sound_cue.h"
#include "platform/text.h"
#include "state/record.h"
#include "support/rules_rig.h"

using testing_support::RulesRig;

namespace {

// A career the television invites: the press likes him and he has scored.
struct Interview {
    Interview()
    {
        rig.startCareer();
        auto& rec = *rig.career.record;
        rec.press = 20;
        rec.goals[0] = 9;
        rec.fans = 20;
        rec.coach = 0;
        rec.nationalCoach = 0;
    }
    // The question of round 0..2, on its draw.
    quindaro::PutQuestion put(int round, double draw)
    {
        rig.draws({draw});
        return quindaro::PutInterviewQuestion(rig.rules(), round);
    }
    // An answer, 0 or 1, on its draw.
    void answer(int index, double draw)
    {
        rig.draws({draw});
        quindaro::AnswerInterview(rig.rules(), index);
    }
    RulesRig rig;
};

}  // namespace

// Each round's draw picks its question from question 5 × round on; three
// answers move the press by one each, down for the first and up for the
// second, never clamped.
TEST(TvStudio, TheRoundsQuestionsAndThePressAfterThreeAnswers)
{
    Interview t;
    auto& rec = *t.rig.career.record;
    EXPECT_EQ(t.put(0, 0.05).number, 0);
    t.answer(0, 0.5);
    EXPECT_EQ(t.put(1, 0.95).number, 10);
    t.answer(0, 0.5);
    EXPECT_EQ(t.put(2, 0.5).number, 12);
    t.answer(1, 0.5);
    EXPECT_EQ(std::to_string(rec.press), "19");  // -1 -1 +1, never clamped
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// Questions 7 and 11 are worded by the fans' and the national coach's
// ratings; asking 11 or 14 raises the national coach's rating by one.
TEST(TvStudio, QuestionsByRating)
{
    for (const auto& c : interview_cases::kQuestionsByRating) {
        Interview t;
        auto& rec = *t.rig.career.record;
        rec.fans = static_cast<int>(platform::val(c.fabo));
        rec.nationalCoach = static_cast<int>(platform::val(c.nabo));
        const double pick = (c.question % 5) / 5.0;  // round(pick * 5) + 5 per answer given
        t.put(0, 0.05);
        int round = 1;
        if (c.question >= 10) {
            t.answer(0, 0.5);
            t.put(1, 0.5);
            round = 2;
        }
        t.answer(0, 0.5);
        const quindaro::PutQuestion put = t.put(round, pick);
        ASSERT_EQ(put.number, c.question);
        EXPECT_EQ(put.words.question.rfind(c.opening, 0), 0u) << c.question << ": " << put.words.question;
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
        Interview t;
        auto& rec = *t.rig.career.record;
        t.put(0, 0.05);
        t.answer(c.index, c.draw);
        t.put(1, 0.5);
        EXPECT_EQ(std::to_string(rec.fans), std::to_string(20 + c.change)) << c.draw << " answer " << c.index;
        EXPECT_EQ(std::to_string(rec.coach), std::to_string(c.change)) << c.draw << " answer " << c.index;
        EXPECT_EQ(std::to_string(rec.nationalCoach), std::to_string(c.national)) << c.draw << " answer " << c.index;
        EXPECT_EQ(t.rig.random.remaining(), 0u);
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
        RulesRig rig;
        auto& rec = *rig.career.record;
        rec.nationalCoach = 10;
        rec.fans = 20;
        rec.coach = 5;
        const auto v = quindaro::JudgeWallShots(rig.career, {.hits = r.hits, .attempts = r.attempts});
        const std::string what = std::to_string(r.hits) + " of " + std::to_string(r.attempts);
        EXPECT_EQ(v.next, r.next) << what;
        EXPECT_EQ(v.judged, r.judged) << what;
        EXPECT_EQ(v.praised, r.praised) << what;
        EXPECT_EQ(rec.nationalCoach, 10 + r.nationalCoach) << what;
        EXPECT_EQ(rec.fans, 20 + r.fans) << what;
        EXPECT_EQ(rec.coach, 5 + r.coach) << what;
    }
}

// The questions that name the player, his club or his age put each in its
// place.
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

}

// The press page's television button as one rule: a refusal draws nothing;
// an invitation taken puts the first question at once.
TEST(TvStudio, GoingOnTelevisionPutsTheFirstQuestionOnlyWhenInvited)
{
    const struct {
        int press;
        quindaro::TvInvitation invitation;
    } cases[] = {{4, quindaro::TvInvitation::PressDislikesHim}, {20, quindaro::TvInvitation::Invited}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        Interview t;
        t.rig.career.record->press = c.press;
        const bool invited = c.invitation == quindaro::TvInvitation::Invited;
        if (invited) t.rig.draws({0.95});
        const quindaro::TvVisit tv = quindaro::GoOnTelevision(t.rig.rules());
        EXPECT_EQ(tv.invitation, c.invitation);
        EXPECT_EQ(tv.firstQuestion.number, invited ? 5 : 0);
        EXPECT_EQ(tv.firstQuestion.words.question.empty(), !invited);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

// A visit to the studio through its rules: the invitation opens the
// answers; each answer moves the ratings and puts the next question until
// the third, which ends the interview and sets up the wall at its lower
// target; an answer after that changes nothing and draws nothing.
TEST(TvStudio, TheInterviewEndsAfterItsThirdAnswer)
{
    using quindaro::WallTarget;
    Interview t;
    auto& rec = *t.rig.career.record;
    t.rig.session.studioVisit = {.answered = 3, .wall = {.hits = 2, .attempts = 6}};  // a visit before
    t.rig.draws({0.05});
    const quindaro::TvVisit tv = quindaro::GoOnTelevision(t.rig.rules());
    EXPECT_EQ(tv.firstQuestion.number, 0);
    EXPECT_TRUE(tv.studio.answers);
    EXPECT_FALSE(tv.studio.wall || tv.studio.leave);
    EXPECT_EQ(tv.studio.target, WallTarget::None);

    const struct {
        int answer;
        std::initializer_list<double> draws;  // the answer's, then the next question's
        int next;                             // -1: none put
        bool ended, answers, wall;
        WallTarget target;
        int press;
    } steps[] = {
        {1, {0.5, 0.05}, 5, false, true, false, WallTarget::None, 21},
        {1, {0.5, 0.95}, 15, false, true, false, WallTarget::None, 22},
        {0, {0.5}, -1, true, false, true, WallTarget::Lower, 21},
        {0, {}, -1, false, false, true, WallTarget::Lower, 21},  // the interview is over
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(step++);
        t.rig.draws(s.draws);
        const quindaro::StudioAnswer a = quindaro::AnswerInTheStudio(t.rig.rules(), s.answer);
        EXPECT_EQ(a.next.has_value() ? a.next->number : -1, s.next);
        EXPECT_EQ(a.ended, s.ended);
        EXPECT_EQ(a.open.answers, s.answers);
        EXPECT_EQ(a.open.wall, s.wall);
        EXPECT_EQ(a.open.target, s.target);
        EXPECT_FALSE(a.open.leave);
        EXPECT_EQ(rec.press, s.press);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
    EXPECT_EQ(t.rig.session.studioVisit.answered, 3);
}

namespace {
// Powers released at the wall: the optimum hits, a power far from it misses.
constexpr int kHit = quindaro::kOptimalPower;
constexpr int kMiss = 40;

// A visit whose interview is over: the wall is set up, no shot taken.
struct AtTheWall : Interview {
    AtTheWall()
    {
        rig.draws({0.05});
        quindaro::GoOnTelevision(rig.rules());
        for (int i = 0; i < 3; ++i) {
            rig.draws(i < 2 ? std::initializer_list<double>{0.5, 0.5} : std::initializer_list<double>{0.5});
            quindaro::AnswerInTheStudio(rig.rules(), 1);
        }
        rig.port.clear();
    }
};
}  // namespace

// The wall's shots through the rule: the open target takes the shot,
// three low then three high; a shot at the other target, or past the
// sixth, is not taken. The rule judges each shot from its power: 23..27
// hit (twice the distance from the optimum at most 4), 22 and 28 miss.
// Each hit is cheered; the sixth shot judges once and opens the way out.
TEST(TvStudio, TheWallCountsItsShotsAndJudgesTheSixth)
{
    using quindaro::WallTarget;
    constexpr WallTarget Low = WallTarget::Lower, High = WallTarget::Upper, None = WallTarget::None;
    AtTheWall t;
    auto& rec = *t.rig.career.record;
    const int fans = rec.fans;
    const struct {
        WallTarget at;
        int power;
        bool hit;  // when taken
        bool taken;
        int hits, attempts;
        WallTarget next;
        bool judged;
    } shots[] = {
        {High, 25, true, false, 0, 0, Low, false},  // the upper target waits for three low
        {Low, 23, true, true, 1, 1, Low, false},
        {Low, 22, false, true, 1, 2, Low, false},
        {Low, 27, true, true, 2, 3, High, false},
        {Low, 25, true, false, 2, 3, High, false},  // the lower target has had its three
        {High, 28, false, true, 2, 4, High, false},
        {High, 25, true, true, 3, 5, High, false},
        {High, 1, false, true, 3, 6, None, true},
        {High, 25, true, false, 3, 6, None, false},  // a seventh shot
        {Low, 25, true, false, 3, 6, None, false},
    };
    int row = 0;
    for (const auto& s : shots) {
        SCOPED_TRACE(row++);
        const std::size_t cheered = t.rig.port.played.size();
        const quindaro::WallShot shot = quindaro::ShootAtTheWall(t.rig.rules(), s.at, s.power);
        EXPECT_EQ(shot.taken, s.taken);
        EXPECT_EQ(shot.hit, s.taken && s.hit);
        EXPECT_EQ(shot.count.hits, s.hits);
        EXPECT_EQ(shot.count.attempts, s.attempts);
        EXPECT_EQ(shot.verdict.next, s.next);
        EXPECT_EQ(shot.open.target, s.next);
        EXPECT_EQ(shot.verdict.judged, s.judged);
        EXPECT_EQ(shot.open.leave, s.attempts == 6);
        EXPECT_TRUE(shot.open.wall);
        EXPECT_FALSE(shot.open.answers);
        EXPECT_EQ(t.rig.port.played.size(), cheered + (s.taken && s.hit ? 1u : 0u));
    }
    EXPECT_EQ(rec.fans, fans + 1);  // three hits, judged once
    EXPECT_EQ(t.rig.port.played, std::vector<quindaro::SoundCue>(3, quindaro::SoundCue::TargetHit));
}

// Six shots with so many hits, wherever they fall: praise from three hits
// on, and the ratings moved by the hits the wall counted.
TEST(TvStudio, TheWallJudgesTheHitsItCounted)
{
    const struct {
        const char* hits;  // six shots, three low then three high: x a hit
        bool praised;
        int change;  // to the national coach and the fans
    } rows[] = {{"......", false, -1}, {"..x.x.", false, 0}, {"...xxx", true, 1}, {"xxx...", true, 1},
                {"xxxxxx", true, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hits);
        AtTheWall t;
        auto& rec = *t.rig.career.record;
        const int fans = rec.fans, national = rec.nationalCoach;
        quindaro::WallShot shot;
        for (int i = 0; i < 6; ++i) {
            const auto target = i < 3 ? quindaro::WallTarget::Lower : quindaro::WallTarget::Upper;
            shot = quindaro::ShootAtTheWall(t.rig.rules(), target, r.hits[i] == 'x' ? kHit : kMiss);
        }
        EXPECT_TRUE(shot.verdict.judged);
        EXPECT_EQ(shot.verdict.praised, r.praised);
        EXPECT_EQ(rec.fans, fans + r.change);
        EXPECT_EQ(rec.nationalCoach, national + r.change);
    }
}

// Before the interview is over the wall takes no shot; «Salir del
// estudio» takes a press only once the wall has judged, and leaving ends
// the visit.
TEST(TvStudio, TheWayOutOpensOnceTheWallHasJudged)
{
    Interview t;
    t.rig.draws({0.05});
    quindaro::GoOnTelevision(t.rig.rules());
    const quindaro::WallShot early = quindaro::ShootAtTheWall(t.rig.rules(), quindaro::WallTarget::Lower, kHit);
    EXPECT_FALSE(early.taken);
    EXPECT_EQ(early.open.target, quindaro::WallTarget::None);
    EXPECT_EQ(t.rig.session.studioVisit.wall.attempts, 0);
    EXPECT_FALSE(quindaro::LeaveTheStudio(t.rig.session));

    AtTheWall wall;
    auto& visit = wall.rig.session.studioVisit;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(quindaro::LeaveTheStudio(wall.rig.session));
        quindaro::ShootAtTheWall(wall.rig.rules(), i < 3 ? quindaro::WallTarget::Lower : quindaro::WallTarget::Upper,
                                 kHit);
    }
    EXPECT_EQ(visit.wall.attempts, 6);
    EXPECT_TRUE(quindaro::LeaveTheStudio(wall.rig.session));
    EXPECT_EQ(visit.answered, 0);
    EXPECT_EQ(visit.wall.attempts, 0);
    EXPECT_EQ(visit.wall.hits, 0);
}
