// The mouse over an answer marks the skills that action draws on.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chance/chance_screen.h"
#include "chance_fixture.h"

using namespace chance_testing;
using quindaro::ChanceScreen;

namespace {

using Pair = platform::ControlArray<platform::CommandButton> ChanceScreen::*;

// Colours left by earlier writers: every caption and value its own.
platform::Color Caption(int i) { return platform::Color::rgb(10 + i, 20, 30); }
// Values are offset from captions (40 + i against 10 + i), so a value that took its caption's
// colour differs from one left untouched.
platform::Color Value(int i) { return platform::Color::rgb(40 + i, 50, 60); }

// Hovering an answer turns the listed captions red or grey and leaves the others. Each value in
// copied takes its caption's colour, and the remaining values keep theirs.
TEST(SkillHover, EachAnswerColoursItsSkills)
{
    struct Case {
        int situation;  // the row that offers the pair
        Pair pair;
        int index;
        // Example, the header (highBallPair 1): caption 2 becomes red, 1 and 3 grey, the rest keep
        // Caption(i); values 0 and 4 take Caption(0) and Caption(4), while values 5 and 6 keep
        // Value(i).
        std::set<int> red, grey, copied;
    };
    // The keeper rows open situation 9, whose table row offers the solo pair, and rely on the
    // explicit show below to put the keeper buttons on screen.
    const Case cases[] = {
        {15, &ChanceScreen::highBallPair, 0, {1, 2, 3}, {}, {2, 3, 1, 0, 4}},
        {15, &ChanceScreen::highBallPair, 1, {2}, {3, 1}, {2, 3, 1, 0, 4}},
        {18, &ChanceScreen::wingPair, 0, {1}, {0}, {2, 3, 1, 0, 4}},
        {18, &ChanceScreen::wingPair, 1, {0}, {1}, {2, 3, 1, 0, 4}},
        {10, &ChanceScreen::counterPair, 0, {1}, {0}, {1, 0}},
        {10, &ChanceScreen::counterPair, 1, {0}, {1}, {0, 1}},
        {9, &ChanceScreen::soloPair, 0, {1}, {0}, {1, 0}},
        {9, &ChanceScreen::soloPair, 1, {0}, {1}, {0, 1}},
        {21, &ChanceScreen::offsidePair, 0, {3}, {1}, {3, 1}},
        {21, &ChanceScreen::offsidePair, 1, {1, 3}, {}, {1, 3}},
        {22, &ChanceScreen::quickFreeKickPair, 0, {3}, {4}, {3, 4}},
        {22, &ChanceScreen::quickFreeKickPair, 1, {4}, {3}, {4, 3}},
        {9, &ChanceScreen::keeperPair, 0, {1, 5}, {0, 2, 3}, {2, 0, 1, 3, 5}},
        {9, &ChanceScreen::keeperPair, 1, {2}, {0, 1, 3, 5}, {2, 0, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        Chance t;
        t.open(c.situation);
        // Picks the case's button pair from the screen through the pointer to member.
        auto& pair = t.cs.*c.pair;
        pair[0].show();
        pair[1].show();
        // Eight captions but seven values: caption 7 has no value label, which is why the check
        // below skips the value for i == 7.
        for (int i = 0; i <= 7; ++i) t.cs.skillCaptions[i].setForeColor(Caption(i));
        for (int i = 0; i <= 6; ++i) t.cs.skillValues[i].setForeColor(Value(i));
        pair[c.index].mouseMove(platform::MouseButton::Left, 0, 4, 4);

        const std::string label = pair.name() + "(" + std::to_string(c.index) + ")";
        for (int i = 0; i <= 7; ++i) {
            // Red is tested before grey, so an index listed in both sets would be expected red.
            const platform::Color caption = c.red.count(i) ? kRed : c.grey.count(i) ? kGrey : Caption(i);
            EXPECT_EQ(t.cs.skillCaptions[i].foreColor(), caption) << label << " caption " << i;
            if (i == 7) continue;
            EXPECT_EQ(t.cs.skillValues[i].foreColor(), c.copied.count(i) ? caption : Value(i)) << label << " value " << i;
        }
        // The colours stay when the mouse moves on.
        t.cs.Command1.mouseMove(platform::MouseButton::Left, 0, 1, 1);
        // Command1 is a control outside the pair, so this hover must not reset the red captions.
        for (int i : c.red) EXPECT_EQ(t.cs.skillCaptions[i].foreColor(), kRed) << label;
    }
}

// The wing header's colours replace the bicycle kick's: caption 1, red after the first hover, ends
// grey, and value 1 copies that grey.
TEST(SkillHover, TheLastButtonHoveredDecides)
{
    Chance t;
    t.open(15);
    t.cs.highBallPair[0].mouseMove(platform::MouseButton::Left, 0, 1, 1);
    t.cs.highBallPair[1].mouseMove(platform::MouseButton::Left, 0, 1, 1);
    EXPECT_EQ(t.cs.skillCaptions[1].foreColor(), kGrey);
    EXPECT_EQ(t.cs.skillCaptions[3].foreColor(), kGrey);
    EXPECT_EQ(t.cs.skillCaptions[2].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillValues[2].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillValues[1].foreColor(), kGrey);
}

// The dive penalty keeps the colours of the last hover beside set pieces.
TEST(SkillHover, ADivePenaltyKeepsTheLastHoverColours)
{
    // Hovers the keeper pair's first answer (red skills 1 and 5), then enters a dive penalty
    // through a fresh engine over the same rules and screen.
    Chance t;
    t.open(9);
    t.cs.keeperPair[0].show();
    t.cs.keeperPair[0].mouseMove(platform::MouseButton::Left, 0, 1, 1);
    t.next();
    quindaro::ChanceEngine(t.g.rules(), t.cs).EnterDivePenalty();
    EXPECT_EQ(t.cs.skillCaptions[1].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillValues[5].foreColor(), kRed);
    // Skill 4 is the skill the penalty row of the draw table counts, so value 4 turns red
    // alongside the kept hover colours.
    EXPECT_EQ(t.cs.skillValues[4].foreColor(), kRed);
    // Code 1 is the penalty row's code, and Check1 is shown with it.
    EXPECT_EQ(t.cs.situationCode, 1);
    EXPECT_TRUE(t.cs.Check1.visible());
}

}  // namespace
