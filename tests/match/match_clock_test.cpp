// The match clock: the waiting time after a chance, the evaluation, the
// pause after the chance screen and the automatic resumption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "state/chance.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"

using testing_support::MatchRig;
using Side = quindaro::MatchState::ChanceSide;

namespace {

// Draws of the chance evaluation.
constexpr double kQuick = 0.1;  // an own chance of a player on the pitch stays off the chance screen
constexpr double kScene = 0.5;  // ... or goes to it
constexpr double kGoal = 0.8;
constexpr double kNoGoal = 0.1;

TEST(MatchClock, AChanceWaitsTheUsersWaitingTimeThenIsDecidedAndPlayResumes)
{
    MatchRig t;
    t.rig.settings.waitAfterChance = 2;
    t.quiet(5);
    t.ownChance();
    t.start();
    ASSERT_EQ(t.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);

    t.advance(0.01);  // the next tick starts the wait
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);
    const double mark = t.career.match->clockMark;
    EXPECT_NEAR(mark, t.now(), 1e-9);

    t.advance(1.98);  // still within the waiting time: nothing decided
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);
    EXPECT_EQ(t.career.match->chanceOutcome, "");
    EXPECT_EQ(t.career.match->nextMinute, 4);

    t.draws({kQuick, kGoal});
    t.advance(0.03);
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(t.career.match->autoResume, true);
    EXPECT_EQ(t.career.match->nextMinute, 5);
    EXPECT_EQ(t.career.match->chanceOutcome, "¡Gol!");
    EXPECT_EQ(t.career.sheet->ownGoals, 1);
    EXPECT_EQ(t.career.match->chances, 0);  // a goal decided at once is the side's, not the player's
    EXPECT_EQ(t.sounds().back(), "sound2.wav");

    // Resumption after the waiting time rounded: 1.5 s for a waiting time of 2.
    t.advance(1.4);
    EXPECT_EQ(t.career.match->autoResume, true);
    EXPECT_EQ(t.career.match->chanceOutcome, "¡Gol!");
    t.draws({0.5, 0.95, 0.99, 0.0});  // minute 5 again: the opponent's chance
    t.advance(0.2);
    EXPECT_EQ(t.career.match->autoResume, false);
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);  // the next tick has begun the wait
    EXPECT_EQ(t.career.match->nextMinute, 5);
    EXPECT_EQ(t.career.match->chanceSide, Side::Opponent);
    EXPECT_EQ(t.view.sides.back(), "Club B");
    EXPECT_EQ(t.career.match->chanceOutcome, "");
}

TEST(MatchClock, TheOpponentsChanceIsAlwaysDecidedAtOnceWithoutASound)
{
    for (const char* status : {"titular", "en el banquillo"}) {
        MatchRig t;
        testing_support::SetLineUp(t.career, status);
        t.opponentChance();
        t.start();
        t.draws({kGoal});  // no draw for the way of the chance
        t.advance(1.1);
        EXPECT_EQ(t.career.sheet->opponentGoals, 1) << status;
        EXPECT_EQ(t.career.match->chanceOutcome, "¡Gol!") << status;
        EXPECT_EQ(t.sounds().size(), 1u) << status;  // the kick-off whistle only
        EXPECT_EQ(t.career.match->nextMinute, 1) << status;              // the chance came in the first minute
    }
}

TEST(MatchClock, OnlyAPlayerOnThePitchGetsTheChanceScreen)
{
    for (const char* status : {"en el banquillo", "sustituido", "recién lesionado", "en la tribuna"}) {
        MatchRig t;
        testing_support::SetLineUp(t.career, status);
        t.ownChance();
        t.start();
        t.draws({kNoGoal});
        t.advance(1.1);
        EXPECT_EQ(t.career.match->chanceOutcome, "Sin gol") << status;
        EXPECT_EQ(t.career.match->chances, 0) << status;
        EXPECT_EQ(t.career.match->autoResume, true) << status;
    }
}

TEST(MatchClock, AutomaticResumptionRoundsTheElapsedTimeHalfToEven)
{
    struct Case {
        double wait, notYet, resumed;
    };
    const Case cases[] = {{0.1, 0.45, 0.55}, {0.5, 0.45, 0.55}, {1, 0.45, 0.55}, {2, 1.45, 1.55}, {3, 2.45, 2.55}};
    for (const auto& c : cases) {
        MatchRig t;
        t.rig.settings.waitAfterChance = c.wait;
        // A call that has nothing left to play: the period is over.
        t.career.match->nextMinute = 50;
        t.career.match->minuteTwips = 20;
        t.career.match->chanceOutcome = "Sin gol";
        t.career.match->chanceSide = Side::Own;
        t.career.match->autoResume = true;
        t.career.match->clockMark = t.now();
        t.advance(c.notYet);
        EXPECT_EQ(t.career.match->autoResume, true) << c.wait;
        EXPECT_EQ(t.career.match->chanceOutcome, "Sin gol") << c.wait;
        t.advance(c.resumed - c.notYet);
        EXPECT_EQ(t.career.match->autoResume, false) << c.wait;
        EXPECT_EQ(t.career.match->chanceOutcome, "") << c.wait;
        EXPECT_EQ(t.career.match->chanceSide, Side::None) << c.wait;
        EXPECT_FALSE(t.career.match->kickOffOffered) << c.wait;
    }
}

TEST(MatchClock, AfterTheChanceScreenPlayGoesOnOneSecondLaterWhateverTheWaitingTime)
{
    MatchRig t;
    t.rig.settings.waitAfterChance = 3;
    t.ownChance();
    t.start();
    t.draws({kScene, 0.0});  // scene 0
    t.advance(3.035);

    // The chance is up, counted, in front of the match.
    const quindaro::ChanceState& action = *t.career.chance;
    EXPECT_EQ(t.career.match->chances, 1);
    EXPECT_EQ(t.view.countsShown, 1);
    EXPECT_EQ(action.text(quindaro::ChanceText::Title), "Saque de puerta interceptado");
    EXPECT_EQ(action.code, 0);
    EXPECT_TRUE(action.chipShot);
    EXPECT_TRUE(action.shotKindsShown);
    EXPECT_EQ(t.career.match->nextMinute, 1);
    EXPECT_FALSE(t.view.matchShown);
    EXPECT_EQ(t.view.chancesOpened, 1);
    EXPECT_EQ(t.career.match->chanceOutcome, "Sin gol");
    // The chance stays up as long as the user likes.
    t.advance(30);
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(t.career.match->nextMinute, 1);

    // "Continuar" sets 3 (no substitution); the next tick starts the pause.
    t.draws({kNoGoal});
    quindaro::ChanceEngine(t.rules(), t.view).Continue();
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::ChanceClosed);
    EXPECT_EQ(t.view.chancesOver, 1);
    EXPECT_TRUE(t.view.matchShown);
    t.advance(0.02);
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);

    t.advance(0.95);
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);
    EXPECT_EQ(t.career.match->chanceOutcome, "Sin gol");
    t.opponentChance();  // minute 1, the first of the next call
    t.advance(0.1);
    EXPECT_EQ(t.career.match->chanceOutcome, "");
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);  // the new chance waits
    EXPECT_EQ(t.career.match->nextMinute, 1);
    EXPECT_EQ(t.career.match->chanceSide, Side::Opponent);
    EXPECT_EQ(t.view.sides.back(), "Club B");
}

TEST(ChanceDispatch, TheDrawsDecideSceneOrQuickResolutionAndGoal)
{
    struct Case {
        double way, goal;
        bool scene;
        const char* outcome;
        const char* score;
    };
    const Case cases[] = {
        {0.39, 0.7, false, "¡Gol!", "1"},          // below 0.4: decided at once
        {0.39, 0.69, false, "Sin gol", "0"},  // 30 % goal: from 0.7 on
        {0.4, 0.0, true, "Sin gol", "0"},     // from 0.4 on: the chance screen
    };
    for (const auto& c : cases) {
        MatchRig t;
        t.ownChance();
        t.start();
        if (c.scene) {
            t.draws({c.way, 0.3});  // scene 7 waits for the user
        } else {
            t.draws({c.way, c.goal});
        }
        t.advance(1.1);
        EXPECT_EQ(t.career.match->chances, c.scene ? 1 : 0) << c.way << " " << c.goal;
        EXPECT_EQ(t.career.match->autoResume, !c.scene) << c.way << " " << c.goal;
        EXPECT_EQ(t.career.match->chanceOutcome, c.outcome) << c.way << " " << c.goal;
        EXPECT_EQ(std::to_string(t.career.sheet->ownGoals), c.score) << c.way << " " << c.goal;
        EXPECT_EQ(t.rig.random.remaining(), 0u) << c.way << " " << c.goal;
    }
}

TEST(MatchClock, AWaitAcrossMidnightEnds)
{
    MatchRig t;
    t.rig.clock.setTimeOfDay(86399.6);
    t.ownChance();
    t.start();
    t.draws({kQuick, kNoGoal});
    t.advance(1.2);
    EXPECT_EQ(t.career.match->chanceOutcome, "Sin gol");
    EXPECT_EQ(t.career.match->autoResume, true);
}

}  // namespace
