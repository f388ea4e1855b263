// The chance screen: the line over a chance says which of the player's
// chances in the match it is, in one label that reads as a sentence (its
// count is kept beside it and shows nothing of its own); its panels are
// drawn only with something on them.

#include <gtest/gtest.h>

#include <string>

#include "chance/chance_screen.h"
#include "chance/chance_tables.h"
#include "chance_fixture.h"
#include "state/match.h"

using namespace chance_testing;

namespace {

TEST(ChanceCountLine, SaysTheChanceAsASentence)
{
    const struct {
        int count;
        const char* line;
    } cases[] = {
        {1, "Tu primera ocasión de gol"},  {2, "Tu segunda ocasión de gol"},
        {3, "Tu tercera ocasión de gol"},  {7, "Tu séptima ocasión de gol"},
        {10, "Tu décima ocasión de gol"},  {11, "Tu ocasión de gol n.º 11"},
        {23, "Tu ocasión de gol n.º 23"},
    };
    Chance t;
    auto& cs = t.cs;
    for (const auto& c : cases) {
        EXPECT_EQ(quindaro::ChanceCountLine(c.count), c.line) << c.count;
        t.g.career.match->chances = c.count;
        cs.ShowChanceCount();
        EXPECT_EQ(cs.Label1[0].caption(), c.line) << c.count;
        EXPECT_TRUE(cs.Label1[0].visible()) << c.count;
        // The sentence says the count: its own box stays empty.
        EXPECT_EQ(cs.Label1[1].caption(), "") << c.count;
        EXPECT_EQ(cs.Label1[1].shownText(), "") << c.count;
    }
    // A chance given back leaves none counted: no line at all.
    t.g.career.match->chances = 0;
    cs.ShowChanceCount();
    EXPECT_FALSE(cs.Label1[0].visible());
    EXPECT_FALSE(cs.Label1[1].visible());
}

TEST(ChanceCountLine, StandsAtTheLeftEdgeOfTheLinesBelow)
{
    Chance t;
    t.open(0);
    EXPECT_TRUE(t.cs.Label1[0].visible());
    EXPECT_EQ(t.cs.Label1[0].caption(), "Tu primera ocasión de gol");
    EXPECT_EQ(t.cs.Label1[0].left(), t.cs.situationTitle.left());
}

// The answers' panel is drawn only while the situation offers a choice: a
// pair of answers, a tick box or the shot kinds; the texts' panel with
// every situation's text, and neither before the first chance.
TEST(ChanceScreen, TheAnswersPanelStandsOnlyUnderAChoice)
{
    using quindaro::chance_tables::Offer;
    {
        Chance t;
        t.cs.show();
        EXPECT_FALSE(t.cs.choicePanel.drawn()) << "before the first chance";
        EXPECT_FALSE(t.cs.textsPanel.drawn()) << "before the first chance";
    }
    for (int row = 0; row < 23; ++row) {
        const auto& situation = quindaro::chance_tables::kSituations[row];
        Chance t;
        t.open(row);
        ASSERT_TRUE(t.cs.isVisible()) << row;
        const bool choice = situation.offer != Offer::None && situation.offer != Offer::NoTick;
        EXPECT_EQ(t.cs.choicePanel.drawn(), choice) << row << " " << situation.title;
        EXPECT_TRUE(t.cs.textsPanel.drawn()) << row << " " << situation.title;
    }
}

}  // namespace
