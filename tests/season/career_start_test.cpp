// The career's start as a rule: what it tells and asks the player through
// its port, and the career it leaves, started or untouched.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/rules.h"
#include "season/career_start.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/setup_choice.h"
#include "state/training.h"
#include "support/game_rig.h"

namespace {

using quindaro::CareerStart;
using testing_support::GameRig;

// A player who answers from a script and writes down what he was told and
// asked: title, text, and the two answers.
class ScriptedPort : public quindaro::PlayerPort {
public:
    std::deque<bool> answers;  // true: the right-hand answer
    std::vector<std::vector<std::string>> told, asked;

    void tell(const std::string& text, const std::string& title, quindaro::MessagePicture) override
    {
        told.push_back({title, text});
    }
    bool ask(const std::string& text, const std::string& title, quindaro::MessagePicture, const std::string& left,
             const std::string& right) override
    {
        asked.push_back({title, text, left, right});
        if (answers.empty()) {
            ADD_FAILURE() << "asked without an answer ready: " << text;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void play(quindaro::SoundCue) override {}
};

// The game's rules, with the test's player at the other end.
quindaro::Rules WithPort(const quindaro::Rules& r, quindaro::PlayerPort& port)
{
    return {r.career, r.session, r.setup, r.random, r.clock, r.settings, r.files, port};
}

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
        GameRig rig;
        auto& g = rig.g();
        ScriptedPort port;
        port.answers = c.answers;
        quindaro::Rules r = WithPort(g.rules(), port);
        const quindaro::SetupChoice choice = Choice(c.name, c.left);
        const quindaro::Career before = g.career;
        const quindaro::SetupState setupBefore = *g.setup;
        rig.platform.random.push({0, 0, 0, 0, 0, 0});  // the first training week's

        EXPECT_EQ(quindaro::StartCareer(r, choice), c.outcome);

        EXPECT_EQ(port.told, c.told);
        EXPECT_EQ(port.asked, c.asked);
        EXPECT_TRUE(rig.messages.empty());  // nothing past the port
        if (c.outcome == CareerStart::Refused) {
            EXPECT_TRUE(g.career == before);
            EXPECT_TRUE(*g.setup == setupBefore);
            EXPECT_EQ(rig.platform.random.remaining(), 6u);
            continue;
        }
        const std::string club = g.career.leagueTable->byStrength.names.at(quindaro::kUnpickedClubRow);
        EXPECT_EQ(g.career.profile->name, "Ana");
        EXPECT_EQ(g.career.profile->club, club);
        EXPECT_EQ(g.career.league->clubRow, quindaro::kUnpickedClubRow);
        EXPECT_EQ(g.career.record->scorerNames.back(), "Ana");
        EXPECT_EQ(g.setup->startSkills, choice.skills);
        EXPECT_EQ(g.career.profile->strength, quindaro::SetupChoice::kBudget - c.left);
        EXPECT_TRUE(g.career.training->started);
        EXPECT_EQ(rig.platform.random.remaining(), 0u);
    }
}
