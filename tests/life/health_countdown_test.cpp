// An injury or a suspension counted down by one match.

#include <gtest/gtest.h>

#include "life/health_countdown.h"
#include "support/game_rig.h"

namespace {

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
        {"lastimado", "3", 3, "lastimado", true, "lastimado", "2", 2},
        {"lastimado", "1", 1, "lastimado", true, "sano", "0", 0},
        {"suspendido", "2", 2, "suspendido", true, "suspendido", "1", 1},
        // already at 0 or below: over, both copies 0
        {"lastimado", "0", 0, "lastimado", true, "sano", "0", 0},
        {"suspendido", "-1", -1, "suspendido", true, "sano", "0", 0},
        {"lastimado", "1", 4, "lastimado", true, "sano", "0", 0},
        // another status is left alone
        {"suspendido", "2", 2, "lastimado", false, "suspendido", "2", 2},
        {"sano", "0", 0, "suspendido", false, "sano", "0", 0},
    };
    for (const auto& c : cases) {
        testing_support::GameRig rig;
        auto& g = rig.g();
        g.Form5->verletzt[0].setCaption(c.health);
        g.Form5->verletzt[1].setCaption(c.weeks);
        g.Form2->ausf = static_cast<std::int16_t>(c.ausf);
        g.Form2->aufg.setCaption("alineado");
        const std::string label = std::string(c.health) + " " + c.weeks + " asked " + c.asked;
        EXPECT_EQ(quindaro::CountDownHealth(g, c.asked), c.counted) << label;
        EXPECT_EQ(g.Form2->aufg.caption(), c.counted ? c.asked : "alineado") << label;
        EXPECT_EQ(g.Form5->verletzt[0].caption(), c.healthAfter) << label;
        EXPECT_EQ(g.Form5->verletzt[1].caption(), c.weeksAfter) << label;
        EXPECT_EQ(g.Form2->ausf, c.ausfAfter) << label;
    }
}

}  // namespace
