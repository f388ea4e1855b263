// The skills' ceiling and the decline of the top skills, as the training
// icon runs them: the cap first, then one draw for the decline.

#include <gtest/gtest.h>

#include <array>

#include "state/player.h"
#include "support/rules_rig.h"
#include "training/skill_limits.h"
#include "training/skills.h"

using testing_support::RulesRig;

namespace {

using Six = std::array<int, quindaro::kOwnSkills>;
using Listed = std::array<int, quindaro::kSkillCount>;  // the six and their total

Listed ListedSkills(const quindaro::PlayerState& player)
{
    Listed listed{};
    for (int i = 0; i < quindaro::kSkillCount; ++i) listed[static_cast<std::size_t>(i)] = player.skill(quindaro::SkillAt(i));
    return listed;
}

TEST(SkillLimits, TheCapThenOneDrawForTheDecline)
{
    const struct {
        const char* name;
        double draw;
        Six before;
        Listed after;
    } cases[] = {
        {"a draw of 0.3 rounds to 0: only the cap, the total falls by the excess", 0.3,
         {104, 81, 80, 50, 50, 100}, {100, 81, 80, 50, 50, 100, 461}},
        {"above 0.3 the skills above 80 decline, 80 stays, fitness never", 0.31,
         {104, 81, 80, 50, 50, 100}, {98, 79, 80, 50, 50, 100, 457}},
        {"fitness is capped too", 0.0, {20, 20, 20, 20, 20, 103}, {20, 20, 20, 20, 20, 100, 200}},
        {"every trainable skill above 80 declines", 0.99, {90, 85, 81, 95, 100, 60}, {88, 83, 79, 93, 98, 60, 501}},
        {"nothing above 80: the draw changes nothing", 0.9, {20, 20, 20, 20, 20, 50}, {20, 20, 20, 20, 20, 50, 150}},
    };
    for (const auto& c : cases) {
        RulesRig rig;
        rig.loadSetUp();
        rig.startTraining();
        rig.career.player->skills = c.before;
        rig.draws({c.draw, 0.5});
        quindaro::CapSkills(rig.career);
        EXPECT_EQ(rig.random.remaining(), 2u) << c.name;  // the cap draws nothing
        quindaro::DeclineTopSkills(rig.rules());
        EXPECT_EQ(rig.random.remaining(), 1u) << c.name;  // the decline draws once
        EXPECT_EQ(ListedSkills(*rig.career.player), c.after) << c.name;
    }
}

}  // namespace
