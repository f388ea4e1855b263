// The career's start as a rule: what it tells and asks the player through
// its port, and the career it leaves, started or untouched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <deque>
#include <string>
#include <vector>

#include "game/rules.h"
#include "season/career_end.h"
#include "season/career_start.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/setup_choice.h"
#include "state/training.h"
#include "support/rules_rig.h"

namespace {

using quindaro::CareerStart;

// A choice with a name (or none) and `left` of the budget's points unshared.
quindaro::SetupChoice Choice(const std::string& name, int left)
{
    quindaro::SetupChoice c;
    c.name = name;
    c.skills = {25, 25, 25, 25, 25, 25};
    c.skills[0] = static_cast<std::int16_t>(25 - left);
    c.pointsLeft = static_cast<std::int16_t>(left);
    return c;
}

const std::vector<std::string> kNoName = {"Falta el nombre", "Escoge un nombre para tu jugador."};
std::vector<std::string> PointsQuestion(const std::string& left)
{
    return {"Puntos sin repartir", left + " por repartir. ¿Quieres comenzar la carrera de todos modos?", "Repartir",
            "Comenzar"};
}

}  // namespace

// A name missing is told and refused before anything is asked; points left
// are asked about, «Repartir» refuses and «Comenzar» starts. Refused, the
// career, the set-up and the draws are as they were.
TEST(CareerStartRule, RefusedOrStartedByTheNameAndTheAnswer)
{
    const struct {
        const char* what;
        const char* name;
        int left;
        std::deque<bool> answers;
        std::vector<std::vector<std::string>> told, asked;
        CareerStart outcome;
    } cases[] = {
        {"no name", "", 0, {}, {kNoName}, {}, CareerStart::Refused},
        {"blanks for a name, points left: only the name told", "   ", 7, {}, {kNoName}, {}, CareerStart::Refused},
        {"points left, «Repartir»", "Ana", 3, {false}, {}, {PointsQuestion("Aún te quedan tres puntos")},
         CareerStart::Refused},
        {"one point left, «Comenzar»", "Ana", 1, {true}, {}, {PointsQuestion("Aún te queda un punto")},
         CareerStart::Started},
        {"every point shared: nothing asked", "Ana", 0, {}, {}, {}, CareerStart::Started},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::RulesRig rig;
        rig.loadSetUp();
        for (bool answer : c.answers) rig.port.answer(answer);
        const quindaro::SetupChoice choice = Choice(c.name, c.left);
        const quindaro::Career before = rig.career;
        const quindaro::SetupState setupBefore = *rig.setup;
        rig.draws({0, 0, 0, 0, 0, 0});  // the first training week's

        EXPECT_EQ(quindaro::StartCareer(rig.rules(), choice), c.outcome);

        std::vector<std::vector<std::string>> told, asked;
        for (const auto& m : rig.port.told) told.push_back({m.title, m.text});
        for (const auto& q : rig.port.asked) asked.push_back({q.title, q.text, q.left, q.right});
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(rig.port.answersLeft(), 0u);
        if (c.outcome == CareerStart::Refused) {
            EXPECT_TRUE(rig.career == before);
            EXPECT_TRUE(*rig.setup == setupBefore);
            EXPECT_EQ(rig.random.remaining(), 6u);
            continue;
        }
        const std::string club = rig.career.leagueTable->byStrength.names.at(quindaro::kUnpickedClubRow);
        EXPECT_EQ(rig.career.profile->name, "Ana");
        EXPECT_EQ(rig.career.profile->club, club);
        EXPECT_EQ(rig.career.league->clubRow, quindaro::kUnpickedClubRow);
        EXPECT_EQ(rig.career.record->scorerNames.back(), "Ana");
        EXPECT_EQ(rig.setup->startSkills, choice.skills);
        EXPECT_EQ(rig.career.profile->strength, quindaro::SetupChoice::kBudget - c.left);
        EXPECT_TRUE(rig.career.training->started);
        EXPECT_EQ(rig.random.remaining(), 0u);
    }
}

// The career starts on the season's page: the club chosen is the one at its
// row of the set-up's list, and the league's clubs come sorted by strength,
// as the page shows them.
TEST(CareerStartRule, TheClubsComeSortedByStrengthForTheSeasonsPage)
{
    testing_support::RulesRig rig;
    rig.loadSetUp();
    auto& clubs = rig.career.leagueTable->byStrength;
    const std::size_t last = clubs.names.size() - 1;
    clubs.strengths.at(last) = 250;  // the list's last club, the strongest
    const std::string chosen = clubs.names.at(last);
    quindaro::SetupChoice choice = Choice("Ana", 0);
    choice.clubRow = static_cast<std::int16_t>(last);
    rig.draws({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(quindaro::StartCareer(rig.rules(), choice), CareerStart::Started);
    EXPECT_EQ(rig.career.profile->club, chosen);
    EXPECT_EQ(clubs.names.at(0), chosen);
    EXPECT_TRUE(std::is_sorted(clubs.strengths.begin(), clubs.strengths.end(), std::greater<>()));
}

// «Nueva partida» asks first while a career runs: «Seguir jugando» keeps
// it as it was, «Empezar» goes on. Before any career and after a
// career's end nothing is asked.
TEST(NewGameRule, AskedOnlyWhileACareerRuns)
{
    using quindaro::NewGameChoice;
    const std::vector<std::string> kQuestion = {
        "Nueva partida",
        "¿Quieres empezar una partida nueva? Perderás lo que no hayas guardado de tu carrera actual.",
        "Empezar", "Seguir jugando"};
    enum class When { BeforeAnyCareer, Running, Ended };
    const struct {
        const char* what;
        When when;
        std::deque<bool> answers;
        bool asked;
        NewGameChoice choice;
    } cases[] = {
        {"before any career", When::BeforeAnyCareer, {}, false, NewGameChoice::Begun},
        {"a running career, «Seguir jugando»", When::Running, {true}, true, NewGameChoice::Kept},
        {"a running career, «Empezar»", When::Running, {false}, true, NewGameChoice::Begun},
        {"a career ended", When::Ended, {}, false, NewGameChoice::Begun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::RulesRig rig;
        rig.loadSetUp();
        if (c.when != When::BeforeAnyCareer) rig.startCareer();
        if (c.when == When::Ended) quindaro::MarkCareerEnd(rig.career, quindaro::kRetirementEndMessage);
        for (bool answer : c.answers) rig.port.answer(answer);
        const quindaro::Career before = rig.career;

        EXPECT_EQ(quindaro::AskNewGame(rig.rules()), c.choice);

        std::vector<std::vector<std::string>> asked;
        for (const auto& q : rig.port.asked) asked.push_back({q.title, q.text, q.left, q.right});
        EXPECT_EQ(asked, c.asked ? std::vector<std::vector<std::string>>{kQuestion}
                                 : std::vector<std::vector<std::string>>{});
        EXPECT_EQ(rig.port.answersLeft(), 0u);
        EXPECT_TRUE(rig.port.told.empty());
        // The question changes nothing; the new career is the game's to begin.
        EXPECT_TRUE(rig.career == before);
    }
}
