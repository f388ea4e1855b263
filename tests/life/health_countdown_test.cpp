// An injury or a suspension counted down by one match.

#include <gtest/gtest.h>

#include "life/health_countdown.h"
#include "state/private_life.h"
#include "state/week_cycle.h"
#include "state/fixture.h"
#include "state/match_sheet.h"
#include "support/match_sheet.h"
#include "support/rules_rig.h"

using quindaro::HealthWord;
using quindaro::HealthOfWord;

namespace {

// CountDownHealth only acts when the career's health equals the asked status. It then lowers the
// life's weeksOut by one and copies the result into the cycle's weeksOut. If the count reaches 0
// or was already 0 or below, health becomes healthy and both counts become 0. A count also
// switches the line-up to the asked status's line-up; otherwise the line-up stays "titular".
TEST(HealthCountdown, OneMatchOfTimeOut)
{
    const struct {
        const char* health;
        const char* weeks;
        int ausf;
        const char* asked;
        bool counted;
        const char* healthAfter;
        const char* weeksAfter;
        int ausfAfter;
    } cases[] = {
        {"lesionado", "3", 3, "lesionado", true, "lesionado", "2", 2},
        {"lesionado", "1", 1, "lesionado", true, "sano", "0", 0},
        {"sancionado", "2", 2, "sancionado", true, "sancionado", "1", 1},
        // already at 0 or below: over, both copies 0
        {"lesionado", "0", 0, "lesionado", true, "sano", "0", 0},
        {"sancionado", "-1", -1, "sancionado", true, "sano", "0", 0},
        {"lesionado", "1", 4, "lesionado", true, "sano", "0", 0},
        // another status is left alone
        {"sancionado", "2", 2, "lesionado", false, "sancionado", "2", 2},
        {"sano", "0", 0, "sancionado", false, "sano", "0", 0},
    };
    for (const auto& c : cases) {
        testing_support::RulesRig rig;
        rig.loadSetUp();
        auto& career = rig.career;
        // The status is read from its word, so each case is written the way it is shown to the
        // player.
        career.life->health = HealthOfWord(c.health).value();
        career.life->weeksOut = static_cast<std::int16_t>(std::stoi(c.weeks));
        // The cycle keeps its own count, which may differ from the life's (1 against 4). The case
        // expects both to end at 0, so the life's count decides.
        career.cycle->weeksOut = static_cast<std::int16_t>(c.ausf);
        testing_support::SetLineUp(career, "titular");
        const std::string label = std::string(c.health) + " " + c.weeks + " asked " + c.asked;
        EXPECT_EQ(quindaro::CountDownHealth(career, HealthOfWord(c.asked).value()), c.counted) << label;
        // The line-up is compared by name to catch a count that changes health without replacing
        // the line-up, or the reverse.
        EXPECT_EQ(career.sheet->lineUp, testing_support::LineUpNamed(c.counted ? c.asked : "titular")) << label;
        EXPECT_EQ(HealthWord(career.life->health), c.healthAfter) << label;
        EXPECT_EQ(std::to_string(career.life->weeksOut), c.weeksAfter) << label;
        EXPECT_EQ(career.cycle->weeksOut, c.ausfAfter) << label;
    }
}

}  // namespace
