// The line "Oportunidad para" at the end of a match: shown from the kick-off,
// hidden when the match ends on the match screen; a tournament match of the
// national team keeps it through extra time, and a shoot-out never touches it.

#include <gtest/gtest.h>

#include <string>

#include "full_time_fixture.h"

using match_testing::TournamentEnding;

namespace {

enum class End { FullTime, ExtraTime, Penalties };

struct Case {
    const char* what;
    int kind;
    End end;
    bool lineShown;
    bool matchScreenShown;
};

void SetUpKind(TournamentEnding& t, int kind)
{
    t.m.Spielart = static_cast<std::int16_t>(kind);
    switch (kind) {
    case 2: t.m.Label2[0].setCaption("Copa UEFA"); break;
    case 3:
        t.nationalTournament();
        t.atMatch(*t.g.wm, 3, 5);
        break;
    case 4:
        t.interCup();
        t.atMatch(*t.g.uicup, 4, 5);
        break;
    default: break;
    }
}

TEST(ChanceLine, AtTheEndOfAMatchByCompetition)
{
    const Case cases[] = {
        {"league", 0, End::FullTime, false, true},
        {"national cup", 1, End::FullTime, false, true},
        {"European second leg", 2, End::FullTime, false, true},
        {"national tournament", 3, End::FullTime, true, true},
        {"club cup", 4, End::FullTime, true, true},
        {"national cup", 1, End::ExtraTime, false, true},
        {"European tie", 2, End::ExtraTime, false, true},
        {"national tournament", 3, End::ExtraTime, true, false},
        {"club cup", 4, End::ExtraTime, false, false},
        {"national cup", 1, End::Penalties, true, true},
        {"European tie", 2, End::Penalties, true, true},
        {"national tournament", 3, End::Penalties, true, true},
        {"club cup", 4, End::Penalties, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) +
                     (c.end == End::FullTime    ? " at full time"
                      : c.end == End::ExtraTime ? " after extra time"
                                                : " on penalties"));
        TournamentEnding t;
        SetUpKind(t, c.kind);
        t.m.cf.setCaption("Club B");
        switch (c.end) {
        case End::FullTime: t.playLastMinute("2", "1"); break;
        case End::ExtraTime: t.playLastMinuteOfExtraTime("2", "1"); break;
        case End::Penalties:
            t.playLastMinuteOfExtraTime("1", "1", {0.5, 0.2});
            ASSERT_EQ(t.hz.Label5.caption(), "Tanda de penales");
            t.hz.Command1.click();
            break;
        }
        EXPECT_EQ(t.m.Label2[12].visible(), c.lineShown);
        EXPECT_EQ(t.m.Label2[12].caption(), "Oportunidad para");
        EXPECT_EQ(t.m.isVisible(), c.matchScreenShown);
        EXPECT_TRUE(t.m.Command1.visible());
        // The side of the last chance goes whenever the match ends on a
        // screen other than the shoot-out's.
        EXPECT_EQ(t.m.cf.caption(), c.end == End::Penalties && c.kind < 3 ? "Club B" : "");
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

}  // namespace
