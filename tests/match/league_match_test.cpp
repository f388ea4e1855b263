// A whole league match from "Jugar" to the final whistle.

#include <gtest/gtest.h>

#include "chance/chance_screen.h"
#include "match/between_periods_screen.h"
#include "match_fixture.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "support/match_sheet.h"

using match_testing::Match;

namespace {

TEST(LeagueMatch, FromKickOffToFullTime)
{
    Match t;
    auto& m = t.m;
    auto& hz = t.g.betweenPeriodsScreen.object();

    // First half: an own chance in minute 10, decided at once and scored.
    t.quiet(10);
    t.ownChance();
    m.start.click();
    EXPECT_FALSE(m.start.visible());
    EXPECT_FALSE(m.Command1.visible());
    EXPECT_TRUE(m.Label2[12].visible());
    EXPECT_EQ(t.g.career.match->periodEnd, 45);
    EXPECT_EQ(t.g.career.match->kickoffDone, 1);
    EXPECT_EQ(t.g.career.nextMatch->ownSide, "Club A");
    EXPECT_EQ(t.barTwips(), 9 * 123);
    EXPECT_EQ(t.drawnBarTwips(), 9 * 123);
    EXPECT_EQ(m.chanceSide.caption(), "Club A");

    t.draws({0.1, 0.8});  // decided at once, a goal
    t.advance(1.1);
    EXPECT_EQ(m.ownScore.caption(), "1");
    EXPECT_EQ(t.visibleMood(), 5);
    // Minute 10 is played again; an opponent's chance in minute 31 misses.
    t.quiet(21);
    t.opponentChance();
    t.advance(0.6);
    EXPECT_EQ(m.chanceSide.caption(), "Club B");
    EXPECT_EQ(t.barTwips(), 30 * 123);
    t.draws({0.1});
    t.advance(1.1);
    EXPECT_EQ(m.chanceOutcome.caption(), "Sin gol");
    EXPECT_EQ(m.opponentScore.caption(), "0");

    // On to half-time; the side ahead draws for a substitution.
    t.quiet(15);
    t.draws({0.9});
    t.advance(0.6);
    EXPECT_EQ(t.barTwips(), 5535);
    EXPECT_EQ(t.g.career.match->nextMinute, 45);
    EXPECT_TRUE(hz.isVisible());
    EXPECT_EQ(hz.Label5.caption(), "Descanso");
    EXPECT_EQ(hz.sides[0].caption(), "Club A");
    EXPECT_EQ(hz.sides[1].caption(), "Club B");
    EXPECT_EQ(hz.homeGoals.caption(), "1");
    EXPECT_EQ(hz.awayGoals.caption(), "0");
    EXPECT_TRUE(m.isVisible());
    // The last chance's side went as play went on, and "Ocasión:" with it.
    EXPECT_EQ(m.chanceSide.caption(), "");
    EXPECT_FALSE(m.Label2[12].visible());

    // Second half: minute 45 again brings the player's chance on the chance
    // screen; he scores.
    t.ownChance();
    hz.Command1.click();
    EXPECT_EQ(t.g.career.match->periodEnd, 70);
    EXPECT_EQ(t.barTwips(), 45 * 123);
    t.draws({0.5, 0.3});
    t.advance(1.1);
    auto& cs = t.g.chanceScreen.object();
    EXPECT_EQ(t.g.career.match->chances, 1);
    EXPECT_EQ(cs.situationCode, 7);  // scene 7: room for a shot
    // He holds the button on a zone for a moment and scores.
    testing_support::PlantSkill(t.g, 0, 40);  // his shot power
    cs.Image16[4].mouseDown(platform::MouseButton::Left, 0, 10, 10);
    t.advance(0.25);
    t.draws({0.9, 0.1, 0.9});  // past the defence and the keeper, shot power doubled
    cs.Image16[4].mouseUp(platform::MouseButton::Left, 0, 10, 10);
    EXPECT_EQ(m.ownScore.caption(), "2");
    EXPECT_EQ(t.g.career.week->playerGoals, 1);
    t.draws({0.1});  // not substituted
    cs.Command1.click();
    t.advance(0.01);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);
    EXPECT_EQ(t.visibleMood(), 6);

    // One second later play goes on from minute 46 through minute 70 to 90.
    t.quiet(25 + 21);
    t.advance(1.1);
    EXPECT_EQ(t.g.career.match->periodEnd, 90);
    EXPECT_EQ(t.g.career.match->nextMinute, 90);
    EXPECT_EQ(t.barTwips(), 11070);
    EXPECT_TRUE(m.Command1.visible());
    EXPECT_FALSE(m.start.visible());
    EXPECT_FALSE(m.Label2[12].visible());
    EXPECT_EQ(m.chanceSide.caption(), "");
    EXPECT_EQ(m.ownScore.caption(), "2");
    EXPECT_EQ(m.opponentScore.caption(), "0");
    EXPECT_EQ(m.Command1.caption(), "Pasar a la semana siguiente");
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    const std::vector<std::string> expected = {"whistleshort.wav", "sound2.wav", "whistleshort.wav", "9.wav",
                                               "10.wav"};
    EXPECT_EQ(t.sounds(), expected);

    // The match is over: the clock stays idle.
    t.advance(5);
    EXPECT_EQ(t.g.career.match->nextMinute, 90);
}

// The kick-off comes once a match, as with the sounds on: a resumption
// leaves the next match's side alone.
TEST(LeagueMatch, WithSoundsOffNothingIsPlayedAndTheKickOffComesOnce)
{
    Match t;
    t.g.settings.soundsOff = true;
    t.g.career.nextMatch->ownSide = "Alemania";
    t.ownChance();
    t.m.start.click();
    EXPECT_EQ(t.g.career.match->kickoffDone, 1);
    EXPECT_EQ(t.g.career.nextMatch->ownSide, "Club A");
    t.g.career.nextMatch->ownSide = "otro";
    t.draws({0.1, 0.8});
    t.advance(1.1);
    t.opponentChance();
    t.advance(0.6);  // the resumed call is no kick-off
    EXPECT_EQ(t.g.career.match->kickoffDone, 1);
    EXPECT_EQ(t.g.career.nextMatch->ownSide, "otro");
    EXPECT_EQ(t.m.ownScore.caption(), "1");
    EXPECT_TRUE(t.sounds().empty());
}

TEST(LeagueMatch, AChanceInTheLastMinuteStillEndsTheHalfAtTheRightWidth)
{
    Match t;
    t.quiet(45);
    t.opponentChance();  // minute 45, after 0 to 44
    t.m.start.click();
    EXPECT_EQ(t.barTwips(), 44 * 123);
    t.draws({0.1});
    t.advance(1.1);
    t.ownChance();  // minute 45 again, the first of this call
    t.advance(0.6);
    EXPECT_EQ(t.barTwips(), 5535);
    EXPECT_FALSE(t.g.betweenPeriodsScreen.object().isVisible());
    t.draws({0.1, 0.1});
    t.advance(1.1);
    t.advance(0.6);  // minute 46 is past the half: nothing to play
    EXPECT_EQ(t.g.career.match->nextMinute, 46);
    EXPECT_TRUE(t.g.betweenPeriodsScreen.object().isVisible());
    EXPECT_EQ(t.g.betweenPeriodsScreen.object().Label5.caption(), "Descanso");
}

TEST(LeagueMatch, TheNextWeekStartsAFreshMatch)
{
    Match t;
    t.quiet(46);
    t.m.start.click();
    t.quiet(26 + 21);  // minutes 45 to 70, then 70 to 90
    t.g.betweenPeriodsScreen->Command1.click();
    ASSERT_TRUE(t.m.Command1.visible());
    t.g.career.sheet->ownGoals = 3;
    t.g.showMatchSheet();
    for (int i = 0; i < 40; ++i) t.draws({0.7});  // the league's week
    t.m.Command1.click();
    EXPECT_EQ(t.g.career.match->nextMinute, 0);
    EXPECT_EQ(t.barTwips(), 15);
    EXPECT_EQ(t.g.career.match->kickoffDone, 0);
    EXPECT_EQ(t.m.Label2[9].caption(), "45");
    EXPECT_EQ(t.m.Label2[11].caption(), "90");
    EXPECT_EQ(t.m.ownScore.caption(), "0");
    EXPECT_EQ(t.visibleMood(), 1);
    EXPECT_EQ(t.g.betweenPeriodsScreen.object().Label5.caption(), "Descanso");
    EXPECT_EQ(t.g.career.week->matchday, 4);
}

}  // namespace
