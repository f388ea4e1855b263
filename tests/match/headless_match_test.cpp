// A whole match played by the match engine alone, with no game and no
// screen (the match clock stopped): a recording view stands for the
// screens, the draws are scripted and the test ticks the match clock by the
// rig's hand clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "chance/chance_tables.h"
#include "match/match_end.h"
#include "match/match_engine.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "support/even_match.h"
#include "support/rules_rig.h"
#include "support/recording_view.h"
#include "week/weekly_cycle.h"

namespace {

using quindaro::MatchSheetState;
using quindaro::MatchState;
using testing_support::RecordingView;
using Break = MatchSheetState::Break;
namespace bar = quindaro::bar;

// Draws of one minute: no incident, and no chance or a chance.
constexpr double kNoIncident = 0.5;
constexpr double kNoChance = 0.0;
constexpr double kChance = 0.95;

struct HeadlessMatch {
    testing_support::RulesRig rig;
    RecordingView view{rig.career};

    // A national-cup tie at home, the player lined up, both sides of 50.
    HeadlessMatch()
    {
        rig.loadSetUp();
        testing_support::PlanEvenHomeMatch(rig.career, quindaro::NextMatchKind::Cup, quindaro::MatchKind::Cup);
        rig.career.sheet->round = 2;
    }

    void quiet(int minutes)
    {
        for (int i = 0; i < minutes; ++i) rig.random.push({kNoIncident, kNoChance});
    }
    void ownChance() { rig.random.push({kNoIncident, kChance, 0.0, 0.99}); }
    void opponentChance() { rig.random.push({kNoIncident, kChance, 0.99, 0.0}); }
    void draws(std::initializer_list<double> values) { rig.random.push(values); }
    // The clock moves on and ticks once: the match screen, whose timer
    // ticks it in play, is never loaded.
    void tick(double seconds)
    {
        rig.clock.advance(seconds);
        quindaro::TickMatchClock(rig.rules(), view);
    }
    // A marked chance: the clock begins the wait, then decides it.
    void decide()
    {
        tick(0);
        ASSERT_EQ(rig.career.match->clock, MatchState::Clock::WaitingForChance);
        tick(rig.settings.waitAfterChance + 0.1);
    }
};

TEST(HeadlessMatch, ACupTiePlaysThroughExtraTimeToTheShootOutWithoutAScreen)
{
    HeadlessMatch t;
    const auto& match = *t.rig.career.match;
    const auto& sheet = *t.rig.career.sheet;
    ASSERT_EQ(match.minuteTwips, bar::kFreshMatch);

    // The first half: the own side scores at once in minute 10.
    t.quiet(10);
    t.ownChance();
    quindaro::PlayMinutes(t.rig.rules(), t.view);
    EXPECT_FALSE(match.kickOffOffered);
    EXPECT_EQ(match.periodEnd, 45);
    EXPECT_EQ(match.clock, MatchState::Clock::ChanceMarked);
    EXPECT_EQ(match.minuteTwips, 9 * bar::kTwipsPerMinute);
    t.draws({0.1, 0.8});  // no scene on the chance screen; a goal
    t.decide();
    EXPECT_EQ(sheet.ownGoals, 1);
    EXPECT_TRUE(match.autoResume);
    t.quiet(36);     // minutes 10 to 45
    t.draws({0.5});  // leading at half-time: the coach keeps his side
    t.tick(t.rig.settings.waitAfterChance);
    EXPECT_FALSE(match.autoResume);
    EXPECT_EQ(match.nextMinute, 45);
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    ASSERT_EQ(t.view.breaks.size(), 1u);
    EXPECT_EQ(t.view.breaks[0].phase, Break::HalfTime);
    EXPECT_EQ(t.view.breaks[0].minuteTwips, bar::kHalfTime);

    // The second half: the opponent levels in minute 60; minute 70 has
    // nothing to say of a player on the pitch; full time is level.
    t.quiet(15);
    t.opponentChance();
    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
    EXPECT_EQ(match.periodEnd, 70);
    t.draws({0.9});  // a goal
    t.decide();
    EXPECT_EQ(sheet.opponentGoals, 1);
    t.quiet(11 + 21);  // minutes 60 to 70, then 70 to 90
    t.tick(t.rig.settings.waitAfterChance);
    ASSERT_EQ(t.view.breaks.size(), 2u);
    EXPECT_EQ(t.view.breaks[1].phase, Break::ExtraTime);
    EXPECT_EQ(t.view.breaks[1].ownGoals, 1);
    EXPECT_EQ(t.view.breaks[1].opponentGoals, 1);
    EXPECT_FALSE(t.view.matchShown);  // the break in front
    EXPECT_EQ(match.minuteTwips, bar::kFreshMatch);
    EXPECT_EQ(match.periodEnd, 30);
    EXPECT_NE(std::find(t.view.bars.begin(), t.view.bars.end(), bar::kFullTime), t.view.bars.end());

    // Extra time: the player's chance in its minute 15 goes to the chance
    // screen, which he closes without a goal; still level after 30.
    t.quiet(14);
    t.ownChance();
    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
    EXPECT_TRUE(sheet.extraTime);
    EXPECT_TRUE(t.view.matchShown);
    t.draws({0.9, 0.5});  // a scene on the chance screen, situation 11
    t.decide();
    ASSERT_EQ(t.view.chancesOpened, 1);
    EXPECT_EQ(t.rig.career.chance->code, quindaro::chance_tables::kSituations[11].code);
    EXPECT_EQ(match.chances, 1);
    EXPECT_FALSE(t.view.matchShown);
    t.draws({0.1});  // "Continuar": he stays on
    quindaro::ChanceEngine(t.rig.rules(), t.view).Continue();
    EXPECT_TRUE(t.view.matchShown);
    t.tick(0);
    EXPECT_EQ(match.clock, MatchState::Clock::WaitingToResume);
    t.quiet(16);             // minutes 15 to 30
    t.draws({0.5, 0.2});     // the shoot-out: 2 penalties for the loser, the own side wins
    t.tick(1.1);
    ASSERT_EQ(t.view.breaks.size(), 3u);
    EXPECT_EQ(t.view.breaks[2].phase, Break::ShootOut);
    EXPECT_EQ(t.view.breaks[2].minuteTwips, bar::kExtraTime);
    EXPECT_EQ(t.view.verdict, "¡Qué suerte! Ganáis 3-2 en los penaltis.");
    EXPECT_TRUE(t.rig.career.week->wentToPenalties);

    // The break's button: the shoot-out's totals are the final score.
    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
    EXPECT_EQ(sheet.ownGoals, 4);
    EXPECT_EQ(sheet.opponentGoals, 3);
    EXPECT_FALSE(sheet.extraTime);
    EXPECT_EQ(match.minuteTwips, bar::kResumePeriod);
    EXPECT_EQ(match.nextMinute, 30);
    EXPECT_EQ(match.clock, MatchState::Clock::Idle);
    EXPECT_FALSE(match.autoResume);
    EXPECT_TRUE(match.nextWeekOffered);
    EXPECT_TRUE(t.view.matchShown);
    EXPECT_TRUE(t.view.verdict.empty());
    EXPECT_EQ(t.view.outcomes, (std::vector<std::string>{"¡Gol!", "¡Gol!", "Sin gol"}));
    EXPECT_EQ(t.view.sides, (std::vector<std::string>{"Club A", "Club B", "Club A"}));
    EXPECT_TRUE(t.view.incidents.empty());
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    // Nothing of it needed a screen: the rig has none, and nothing was told.
    EXPECT_TRUE(t.rig.port.told.empty());
}

// A chance comes in one minute out of ten: the minute's draw from 0.9 up
// marks one, a draw below it passes the minute by. A probe minute after five
// quiet ones; when it marks none, the next minute's chance is the first.
TEST(HeadlessMatch, AChanceComesInOneMinuteOutOfTen)
{
    const struct {
        double draw;
        bool chance;
    } cases[] = {{0.0, false}, {0.5, false}, {0.8, false}, {0.8999, false}, {0.9, true}, {0.95, true}, {0.9999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        HeadlessMatch t;
        t.quiet(5);
        t.draws({kNoIncident, c.draw});
        if (c.chance) {
            t.draws({0.0, 0.99});  // the own side's
        } else {
            t.ownChance();
        }
        quindaro::PlayMinutes(t.rig.rules(), t.view);
        EXPECT_EQ(t.rig.career.match->clock, MatchState::Clock::ChanceMarked);
        EXPECT_EQ(t.rig.career.match->minuteTwips, (c.chance ? 4 : 5) * bar::kTwipsPerMinute);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

// The sounds' switch changes what is heard, never the match: the same
// match played with the sounds on and off leaves the same career and shows
// the same.
TEST(HeadlessMatch, TheSoundsSwitchLeavesTheCareerAsItIs)
{
    struct Played {
        quindaro::Career career;
        std::vector<int> bars;
        std::vector<std::string> sides, outcomes;
        std::vector<Break> breaks;
        std::size_t sounds;
    };
    const auto play = [](bool soundsOff) {
        HeadlessMatch t;
        t.rig.settings.soundsOff = soundsOff;
        // The next match names the nation until the kick-off names the club.
        t.rig.career.nextMatch->ownSide = "Alemania";
        t.quiet(10);
        t.ownChance();
        quindaro::PlayMinutes(t.rig.rules(), t.view);
        t.draws({0.1, 0.8});  // a goal at once: play goes on by itself
        t.decide();
        t.quiet(5);
        t.opponentChance();
        t.tick(t.rig.settings.waitAfterChance);
        t.draws({0.9});  // a goal
        t.decide();
        t.quiet(31);     // on to half-time
        t.tick(t.rig.settings.waitAfterChance);  // level at half-time: the coach says nothing
        t.quiet(26 + 21);  // the second half: to minute 70, then to full time
        quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
        EXPECT_EQ(t.rig.random.remaining(), 0u) << (soundsOff ? "off" : "on");
        std::vector<Break> breaks;
        for (const auto& shown : t.view.breaks) breaks.push_back(shown.phase);
        return Played{t.rig.career, t.view.bars, t.view.sides, t.view.outcomes, breaks, t.rig.port.played.size()};
    };
    const Played on = play(false);
    const Played off = play(true);
    EXPECT_GT(on.sounds, 0u);
    EXPECT_EQ(off.sounds, 0u);
    EXPECT_EQ(on.career.match->kickoffDone, off.career.match->kickoffDone);
    EXPECT_EQ(on.career.nextMatch->ownSide, off.career.nextMatch->ownSide);
    EXPECT_TRUE(on.career == off.career);
    EXPECT_EQ(on.bars, off.bars);
    EXPECT_EQ(on.sides, off.sides);
    EXPECT_EQ(on.outcomes, off.outcomes);
    EXPECT_EQ(on.breaks, off.breaks);
    EXPECT_EQ(on.outcomes, (std::vector<std::string>{"¡Gol!", "¡Gol!"}));
    EXPECT_EQ(on.breaks, (std::vector<Break>{Break::HalfTime, Break::ExtraTime}));
}

// The match is over only once its last minute is played: not before the
// kick-off nor at the break, and a chance in minute 90 holds the final
// whistle back until it is decided and the minute played. The next week's
// match starts with no chance come, whatever the last one had.
TEST(HeadlessMatch, TheMatchIsOverOnlyAfterItsLastMinute)
{
    HeadlessMatch t;
    const auto& match = *t.rig.career.match;
    EXPECT_FALSE(quindaro::MatchOver(match));  // before the kick-off
    EXPECT_FALSE(quindaro::ChanceCame(match));
    t.quiet(46);  // a first half without a chance
    quindaro::PlayMinutes(t.rig.rules(), t.view);
    ASSERT_EQ(t.view.breaks.size(), 1u);
    EXPECT_FALSE(quindaro::MatchOver(match));
    EXPECT_FALSE(quindaro::ChanceCame(match));

    t.quiet(26 + 20);  // minutes 45 to 70, then 70 to 89
    t.ownChance();     // in minute 90
    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
    EXPECT_EQ(match.clock, MatchState::Clock::ChanceMarked);
    EXPECT_EQ(match.minuteTwips, 89 * bar::kTwipsPerMinute);
    EXPECT_FALSE(quindaro::MatchOver(match));
    EXPECT_TRUE(quindaro::ChanceCame(match));
    t.draws({0.1, 0.8});  // decided at once: a goal
    t.decide();
    EXPECT_EQ(t.rig.career.sheet->ownGoals, 1);
    EXPECT_FALSE(quindaro::MatchOver(match));  // minute 90 is still to play
    t.quiet(1);
    t.tick(t.rig.settings.waitAfterChance);
    EXPECT_EQ(match.minuteTwips, bar::kFullTime);
    EXPECT_TRUE(quindaro::MatchOver(match));
    EXPECT_TRUE(quindaro::ChanceCame(match));
    EXPECT_EQ(t.rig.random.remaining(), 0u);

    // The next week: its match kicks off afresh.
    quindaro::ResetKickOff(t.rig.career);
    quindaro::ResetWeekFlags(t.rig.career);
    t.rig.career.match->nextWeekOffered = false;
    t.rig.career.sheet->clearScore();
    EXPECT_FALSE(quindaro::MatchOver(match));
    EXPECT_FALSE(quindaro::ChanceCame(match));
    t.quiet(46);
    quindaro::PlayMinutes(t.rig.rules(), t.view);
    ASSERT_EQ(t.view.breaks.size(), 2u);  // each match's half-time
    EXPECT_EQ(match.minuteTwips, bar::kHalfTime);
    EXPECT_FALSE(quindaro::MatchOver(match));
    EXPECT_FALSE(quindaro::ChanceCame(match));
}

// Extra time counts its chances from its own start: those of the ninety
// minutes are forgotten at its fresh count and stay forgotten through a
// quiet extra time to the shoot-out; the match is over only once the
// shoot-out's score is in.
TEST(HeadlessMatch, ExtraTimeStartsWithNoChanceComeAndTheShootOutEndsTheMatch)
{
    HeadlessMatch t;
    const auto& match = *t.rig.career.match;
    t.quiet(10);
    t.ownChance();
    quindaro::PlayMinutes(t.rig.rules(), t.view);
    EXPECT_TRUE(quindaro::ChanceCame(match));
    t.draws({0.1, 0.5});  // decided at once: no goal
    t.decide();
    t.quiet(36);  // on to half-time, level
    t.tick(t.rig.settings.waitAfterChance);
    ASSERT_EQ(t.view.breaks.size(), 1u);
    EXPECT_TRUE(quindaro::ChanceCame(match));

    t.quiet(26 + 21);  // the second half, level
    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
    ASSERT_EQ(t.view.breaks.size(), 2u);
    EXPECT_EQ(t.view.breaks[1].phase, Break::ExtraTime);
    EXPECT_FALSE(quindaro::MatchOver(match));
    EXPECT_FALSE(quindaro::ChanceCame(match));

    t.quiet(30);             // extra time without a chance
    t.draws({0.5, 0.2});     // the shoot-out
    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);
    ASSERT_EQ(t.view.breaks.size(), 3u);
    EXPECT_EQ(t.view.breaks[2].phase, Break::ShootOut);
    EXPECT_EQ(match.minuteTwips, bar::kExtraTime);
    EXPECT_FALSE(quindaro::MatchOver(match));
    EXPECT_FALSE(quindaro::ChanceCame(match));

    quindaro::ContinueAfterBreak(t.rig.rules(), t.view);  // the shoot-out's score
    EXPECT_TRUE(quindaro::MatchOver(match));
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

}  // namespace
