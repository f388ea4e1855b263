// Who gets a chance: strengths, venue, match kind and the two draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match_engine.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"

using testing_support::MatchRig;
using quindaro::LeagueHandicap;

namespace {

// League kind 0 steps up by one at strengths 58, 62 and 66 and reaches 11 at 100; 58.9 still gives
// 1, so a fraction short of the next step never counts; kinds 1 to 4 give 0 even at 100.
TEST(ChanceSide, LeagueHandicapGrowsWithTheOwnStrength)
{
    struct Case {
        int kind;
        double strength;
        int handicap;
    };
    const Case cases[] = {
        {0, 57, 0}, {0, 58, 1}, {0, 61, 1}, {0, 62, 2}, {0, 65, 2}, {0, 66, 3}, {0, 100, 11}, {0, 58.9, 1},
        {1, 100, 0}, {2, 100, 0}, {3, 100, 0}, {4, 100, 0},
    };
    // The kind and strength go into the failure message, because the table mixes kinds and one
    // loop checks them all.
    for (const auto& c : cases) EXPECT_EQ(LeagueHandicap(static_cast<quindaro::MatchKind>(c.kind), c.strength), c.handicap) << c.kind << " " << c.strength;
}

TEST(ChanceSide, StrengthVenueAndKindDecideTheSide)
{
    struct Case {
        const char* own;
        const char* opponent;
        const char* venue;
        int kind;
        double r1, r2;  // the opponent's draw comes first
        bool ownSide;
        const char* why;
    };
    // The paired rows change one input at a time (venue, kind, or which draw is high), so a
    // failing row points to the term that decided the side.
    const Case cases[] = {
        {"50", "50", "Partido fuera de casa", 0, 0.5, 0.5, false, "a tie goes to the opponent"},
        {"50", "50", "Partido en casa", 0, 0.5, 0.5, true, "home bonus"},
        {"50", "50", "Campo neutral", 0, 0.5, 0.5, false, "neutral venue: no bonus"},
        {"50", "50", "Estadio del Mundial", 3, 0.5, 0.5, false, "tournament venue: no bonus"},
        {"0", "0", "Partido fuera de casa", 1, 0.3, 0.8, false, "both 0 away"},
        {"0", "0", "Partido en casa", 1, 0.3, 0.8, true, "both 0 at home"},
        {"62", "66", "Partido en casa", 0, 0.5, 0.5, false, "league: 62 + 5 - 2 is below 66"},
        {"62", "66", "Partido en casa", 1, 0.5, 0.5, true, "cup: no handicap"},
        {"60", "60", "Partido fuera de casa", 1, 0.0, 0.9, true, "own term uses the second draw"},
        {"60", "60", "Partido fuera de casa", 1, 0.9, 0.0, false, "opponent term uses the first draw"},
        {"90", "30", "Partido fuera de casa", 2, 0.999, 0.0, true, "three times as strong takes every chance"},
        {"90", "30", "Partido fuera de casa", 0, 0.999, 0.0, false, "unless the league handicap cuts it"},
    };
    // Each case gets a fresh rig, so no draws or match state carry over from the previous case.
    for (const auto& c : cases) {
        MatchRig t;
        // Strengths go in as the sheet's text, the way the match screen shows them.
        testing_support::SetVenue(t.career, c.venue);
        testing_support::SetOwnStrength(t.career, c.own);
        testing_support::SetOpponentStrength(t.career, c.opponent);
        t.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        t.quiet(3);
        // Queues the draws of the chance minute; r1 and r2 are the two side draws that come after
        // its reseed.
        t.chanceMinute(c.r1, c.r2);
        t.start();

        EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::ChanceMarked) << c.why;
        // opponentChance and chanceSide must agree: one is the flag the engine reads, the other is
        // what the chance panel names.
        EXPECT_EQ(t.career.match->opponentChance, !c.ownSide) << c.why;
        // The side named on the match, its line ("Ocasión:") shown.
        EXPECT_EQ(t.view.sides, std::vector<std::string>{c.ownSide ? "Club A" : "Club B"}) << c.why;
        EXPECT_EQ(t.career.match->chanceSide,
                  c.ownSide ? quindaro::MatchState::ChanceSide::Own : quindaro::MatchState::ChanceSide::Opponent)
            << c.why;
        // The bar stands at the last minute played before the chance.
        EXPECT_EQ(t.career.match->nextMinute, 2) << c.why;
        EXPECT_EQ(t.barTwips(), 2 * 123) << c.why;
        // No queued draw may be left over, so an extra or missing roll in the chance minute fails
        // the test.
        EXPECT_EQ(t.rig.random.remaining(), 0u) << c.why;
    }
}

TEST(ChanceSide, EveryDrawIsPrecededByAReseed)
{
    MatchRig t;
    // Two quiet minutes add 2 * 2 = 4 randomize calls, and the chance minute adds 3 more, so the
    // total is 7.
    t.quiet(2);
    t.ownChance();
    t.start();
    // Two rolls for each quiet minute, then the incident roll, the chance
    // roll and the reseed before the two side draws.
    EXPECT_EQ(t.rig.random.randomizeCalls, 2 * 2 + 3);
}

}  // namespace
