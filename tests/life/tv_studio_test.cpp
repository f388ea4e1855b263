// The studio's interview and its wall as the rules run them: the question
// each round draws, worded by the ratings, the answers moving them, and the
// wall's verdict after six shots. The studio's screen, which asks and
// shoots through them, is press_page_test's.

#include <gtest/gtest.h>

#include <string>

#include "interview_cases.h"
#include "life/interview.h"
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

// An answer in the studio moves the ratings, then puts the next round's
// question; the third answer puts none.
TEST(TvStudio, AnAnswerPutsTheNextQuestionUntilTheThird)
{
    Interview t;
    auto& rec = *t.rig.career.record;
    t.rig.draws({0.5, 0.05});
    const auto second = quindaro::AnswerInTheStudio(t.rig.rules(), 1, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->number, 5);
    EXPECT_EQ(rec.press, 21);
    t.rig.draws({0.5});
    EXPECT_FALSE(quindaro::AnswerInTheStudio(t.rig.rules(), 0, 3).has_value());
    EXPECT_EQ(rec.press, 20);
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}
