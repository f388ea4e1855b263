// The training's allotment counted: the points still free, and whether
// the spin buttons open again.

#include <gtest/gtest.h>

#include <array>

#include "state/training.h"
#include "training/training.h"

namespace {

// A point left free opens every spin button again; an allotment that
// spends the week's points leaves them as they stood.
TEST(Allotment, CountedItFreesWhatIsLeftAndOpensTheSpinButtonsOnlyThen)
{
    using Open = std::array<bool, 5>;
    const struct {
        const char* what;
        int weekPoints;
        std::array<int, 5> allotted;
        Open before;
        int free;
        Open after;
    } cases[] = {
        {"all spent, closed", 6, {2, 0, 1, 3, 0}, {}, 0, {}},
        {"all spent, one open", 6, {2, 0, 1, 3, 0}, {false, true, false, false, false}, 0, {false, true, false, false, false}},
        {"one point left", 6, {2, 0, 1, 2, 0}, {}, 1, {true, true, true, true, true}},
        {"none allotted", 4, {}, {}, 4, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quindaro::TrainingState t;
        t.weekPoints = c.weekPoints;
        t.allotted = c.allotted;
        t.allotmentOpen = c.before;
        quindaro::CountAllotment(t);
        EXPECT_EQ(t.freePoints, c.free);
        EXPECT_EQ(t.allotmentOpen, c.after);
        EXPECT_EQ(t.pointsCounted, c.weekPoints);
    }
}

}  // namespace
