// The match clock: the waiting time after a chance, the evaluation, the
// pause after the chance screen and the automatic resumption.

#include <gtest/gtest.h>

#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "match_fixture.h"
#include "state/match.h"
#include "support/match_sheet.h"

using match_testing::Match;

namespace {

// Draws of the chance evaluation.
constexpr double kQuick = 0.1;  // an own chance of a player on the pitch stays off the chance screen
constexpr double kScene = 0.5;  // ... or goes to it
constexpr double kGoal = 0.8;
constexpr double kNoGoal = 0.1;

TEST(MatchClock, AChanceWaitsTheUsersWaitingTimeThenIsDecidedAndPlayResumes)
{
    Match t;
    t.g.settings.waitAfterChance = 2;
    t.quiet(5);
    t.ownChance();
    t.m.start.click();
    ASSERT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);

    t.advance(0.01);  // the next tick starts the wait
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);
    const double mark = t.g.career.match->clockMark;
    EXPECT_NEAR(mark, t.now(), 1e-9);

    t.advance(1.98);  // still within the waiting time: nothing decided
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "");
    EXPECT_EQ(t.g.career.match->nextMinute, 4);

    t.draws({kQuick, kGoal});
    t.advance(0.03);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(t.g.career.match->autoResume, true);
    EXPECT_EQ(t.g.career.match->nextMinute, 5);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Gol!");
    EXPECT_EQ(t.m.ownScore.caption(), "1");
    EXPECT_EQ(t.g.career.match->chances, 0);  // a goal decided at once is the side's, not the player's
    EXPECT_EQ(t.sounds().back(), "sound2.wav");

    // Resumption after the waiting time rounded: 1.5 s for a waiting time of 2.
    t.advance(1.4);
    EXPECT_EQ(t.g.career.match->autoResume, true);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Gol!");
    t.draws({0.5, 0.95, 0.99, 0.0});  // minute 5 again: the opponent's chance
    t.advance(0.2);
    EXPECT_EQ(t.g.career.match->autoResume, false);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);  // the next tick has begun the wait
    EXPECT_EQ(t.g.career.match->nextMinute, 5);
    EXPECT_EQ(t.m.chanceSide.caption(), "Club B");
    EXPECT_EQ(t.m.chanceOutcome.caption(), "");
}

TEST(MatchClock, TheOpponentsChanceIsAlwaysDecidedAtOnceWithoutASound)
{
    for (const char* status : {"titular", "en el banquillo"}) {
        Match t;
        testing_support::SetLineUp(t.g, status);
        t.opponentChance();
        t.m.start.click();
        t.draws({kGoal});  // no draw for the way of the chance
        t.advance(1.1);
        EXPECT_EQ(t.m.opponentScore.caption(), "1") << status;
        EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Gol!") << status;
        EXPECT_EQ(t.sounds().size(), 1u) << status;  // the kick-off whistle only
        EXPECT_EQ(t.g.career.match->nextMinute, 1) << status;              // the chance came in the first minute
    }
}

TEST(MatchClock, OnlyAPlayerOnThePitchGetsTheChanceScreen)
{
    for (const char* status : {"en el banquillo", "sustituido", "recién lesionado", "en la tribuna"}) {
        Match t;
        testing_support::SetLineUp(t.g, status);
        t.ownChance();
        t.m.start.click();
        t.draws({kNoGoal});
        t.advance(1.1);
        EXPECT_EQ(t.m.chanceOutcome.caption(), "Sin gol") << status;
        EXPECT_EQ(t.g.career.match->chances, 0) << status;
        EXPECT_EQ(t.g.career.match->autoResume, true) << status;
    }
}

TEST(MatchClock, AutomaticResumptionRoundsTheElapsedTimeHalfToEven)
{
    struct Case {
        double wait, notYet, resumed;
    };
    const Case cases[] = {{0.1, 0.45, 0.55}, {0.5, 0.45, 0.55}, {1, 0.45, 0.55}, {2, 1.45, 1.55}, {3, 2.45, 2.55}};
    for (const auto& c : cases) {
        Match t;
        t.g.settings.waitAfterChance = c.wait;
        // A call that has nothing left to play: the period is over.
        t.g.career.match->nextMinute = 50;
        t.g.career.match->minuteTwips = 20;
        t.m.chanceOutcome.setCaption("Sin gol");
        t.m.chanceSide.setCaption("Club A");
        t.g.career.match->autoResume = true;
        t.g.career.match->clockMark = t.now();
        t.advance(c.notYet);
        EXPECT_EQ(t.g.career.match->autoResume, true) << c.wait;
        EXPECT_EQ(t.m.chanceOutcome.caption(), "Sin gol") << c.wait;
        t.advance(c.resumed - c.notYet);
        EXPECT_EQ(t.g.career.match->autoResume, false) << c.wait;
        EXPECT_EQ(t.m.chanceOutcome.caption(), "") << c.wait;
        EXPECT_EQ(t.m.chanceSide.caption(), "") << c.wait;
        EXPECT_FALSE(t.m.start.visible()) << c.wait;
    }
}

TEST(MatchClock, AfterTheChanceScreenPlayGoesOnOneSecondLaterWhateverTheWaitingTime)
{
    Match t;
    t.g.settings.waitAfterChance = 3;
    t.ownChance();
    t.m.start.click();
    t.draws({kScene, 0.0});  // scene 0
    t.advance(3.035);

    auto& action = t.g.chanceScreen.object();
    EXPECT_EQ(t.g.career.match->chances, 1);
    EXPECT_EQ(action.Label1[0].caption(), "Tu primera ocasión de gol");
    EXPECT_EQ(action.situationTitle.caption(), "Saque de puerta interceptado");
    EXPECT_EQ(action.situationCode, 0);
    EXPECT_TRUE(action.chipShot);
    EXPECT_TRUE(action.Frame1.visible());
    EXPECT_EQ(t.g.career.match->nextMinute, 1);
    EXPECT_FALSE(t.m.isVisible());
    EXPECT_EQ(t.g.stage().activeForm()->name(), "action");
    EXPECT_EQ(t.m.chanceOutcome.caption(), "Sin gol");
    // The chance screen stays up as long as the user likes.
    t.advance(30);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(t.g.career.match->nextMinute, 1);

    // "Continuar" sets 3 (no substitution); the next tick starts the pause.
    t.draws({kNoGoal});
    action.Command1.click();
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceClosed);
    EXPECT_TRUE(t.m.isVisible());
    EXPECT_EQ(t.g.stage().activeForm(), &t.m.form);
    t.advance(0.02);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);

    t.advance(0.95);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "Sin gol");
    t.opponentChance();  // minute 1, the first of the next call
    t.advance(0.1);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "");
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);  // the new chance waits
    EXPECT_EQ(t.g.career.match->nextMinute, 1);
    EXPECT_EQ(t.m.chanceSide.caption(), "Club B");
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
        Match t;
        t.ownChance();
        t.m.start.click();
        if (c.scene) {
            t.draws({c.way, 0.3});  // scene 7 waits for the user
        } else {
            t.draws({c.way, c.goal});
        }
        t.advance(1.1);
        EXPECT_EQ(t.g.career.match->chances, c.scene ? 1 : 0) << c.way << " " << c.goal;
        EXPECT_EQ(t.g.career.match->autoResume, !c.scene) << c.way << " " << c.goal;
        EXPECT_EQ(t.m.chanceOutcome.caption(), c.outcome) << c.way << " " << c.goal;
        EXPECT_EQ(t.m.ownScore.caption(), c.score) << c.way << " " << c.goal;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << c.way << " " << c.goal;
    }
}

TEST(MatchClock, AWaitAcrossMidnightEnds)
{
    Match t;
    t.rig.platform.clock.setTimeOfDay(86399.6);
    t.ownChance();
    t.m.start.click();
    t.draws({kQuick, kNoGoal});
    t.advance(1.2);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "Sin gol");
    EXPECT_EQ(t.g.career.match->autoResume, true);
}

TEST(MatchClock, ATickInsideAModalBoxDuringTheMatchDoesNothing)
{
    Match t;
    t.quiet(46);
    t.m.start.click();  // half-time: the clock is idle, nothing pending
    ASSERT_TRUE(t.g.betweenPeriodsScreen.object().isVisible());
    t.rig.platform.host.pushResponder([&](platform::Form& box) {
        t.advance(5);  // thousands of ticks; a draw here would fail the test
        dynamic_cast<quindaro::MessageBox&>(box).Label3.click();
    });
    quindaro::ShowMessage(t.g, "Te hacen una falta dura, pero te levantas. ¡Has tenido suerte!", "Falta dura",
                          quindaro::MessagePicture::TwoPlayers);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(t.g.career.match->autoResume, false);
    EXPECT_EQ(t.g.career.match->nextMinute, 45);
    EXPECT_EQ(t.barTwips(), 5535);
    EXPECT_EQ(t.g.career.match->periodEnd, 45);
    EXPECT_EQ(t.g.stage().activeForm(), &t.g.betweenPeriodsScreen.object());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

}  // namespace
