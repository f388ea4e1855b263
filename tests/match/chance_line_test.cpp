// The line "Ocasión:" at the end of a match: shown only with the side
// of the chance after it, so gone with that side whenever the match ends on
// a screen other than the shoot-out's.

#include <gtest/gtest.h>

#include <string>

#include "full_time_fixture.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"

using match_testing::TournamentEnding;

namespace {

enum class End { FullTime, ExtraTime, Penalties };

struct Case {
    const char* what;
    int kind;
    End end;
    bool matchScreenShown;
};

void SetUpKind(TournamentEnding& t, int kind)
{
    t.g.career.week->kind = static_cast<quindaro::MatchKind>(kind);
    switch (kind) {
    case 2: testing_support::SetCompetition(t.g, "Copa UEFA"); break;
    case 3:
        t.nationalTournament();
        t.atMatch(*t.g.nationalTournamentScreen, 3, 5);
        break;
    case 4:
        t.interCup();
        t.atMatch(*t.g.interCupScreen, 4, 5);
        break;
    default: break;
    }
}

TEST(ChanceLine, AtTheEndOfAMatchByCompetition)
{
    const Case cases[] = {
        {"league", 0, End::FullTime, true},
        {"national cup", 1, End::FullTime, true},
        {"European second leg", 2, End::FullTime, true},
        {"national tournament", 3, End::FullTime, true},
        {"club cup", 4, End::FullTime, true},
        {"national cup", 1, End::ExtraTime, true},
        {"European tie", 2, End::ExtraTime, true},
        {"national tournament", 3, End::ExtraTime, false},
        {"club cup", 4, End::ExtraTime, false},
        {"national cup", 1, End::Penalties, true},
        {"European tie", 2, End::Penalties, true},
        {"national tournament", 3, End::Penalties, true},
        {"club cup", 4, End::Penalties, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) +
                     (c.end == End::FullTime    ? " at full time"
                      : c.end == End::ExtraTime ? " after extra time"
                                                : " on penalties"));
        TournamentEnding t;
        SetUpKind(t, c.kind);
        t.g.career.match->chanceSide = quindaro::MatchState::ChanceSide::Opponent;
        t.g.showMatchSheet();
        ASSERT_EQ(t.m.chanceSide.caption(), t.g.career.sheet->opponent);
        switch (c.end) {
        case End::FullTime: t.playLastMinute("2", "1"); break;
        case End::ExtraTime: t.playLastMinuteOfExtraTime("2", "1"); break;
        case End::Penalties:
            t.playLastMinuteOfExtraTime("1", "1", {0.5, 0.2});
            ASSERT_EQ(t.hz.Label5.caption(), "Tanda de penaltis");
            t.hz.Command1.click();
            break;
        }
        EXPECT_EQ(t.m.isVisible(), c.matchScreenShown);
        EXPECT_TRUE(t.m.Command1.visible());
        // The side of the last chance goes whenever the match ends on a
        // screen other than the shoot-out's, and the line with it.
        const bool named = c.end == End::Penalties && c.kind < 3;
        EXPECT_EQ(t.m.chanceSide.caption(), named ? "Club B" : "");
        EXPECT_EQ(t.m.Label2[12].visible(), named);
        EXPECT_EQ(t.m.Label2[12].caption(), "Ocasión:");
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

}  // namespace
