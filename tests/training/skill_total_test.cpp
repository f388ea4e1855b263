// The skill total is the six skills' sum: a rule that moves a skill moves
// the total with it, the trained total too, and nothing sets a total itself.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "chance/chance_screen.h"
#include "game/game.h"
#include "life/life_events_rig.h"
#include "platform/error.h"
#include "season/ageing.h"
#include "state/skill.h"
#include "state/profile.h"
#include "support/game_rig.h"
#include "training/skills.h"
#include "training/training.h"
#include "training/training_screen.h"

namespace {

using quindaro::Skill;

struct Case {
    const char* rule;
    std::function<void(life_testing::WeekEnd&)> run;
    const char* total;    // as the rules and the training screen read it
    const char* trained;  // the trained total the next week's match commits
};

TEST(SkillTotal, ARuleThatMovesASkillMovesTheTotal)
{
    // Shot power 40, speed 50, instinct 60, cleverness 30, set pieces 45,
    // fitness 55: a total of 280, the trained values the same.
    constexpr std::array<int, 6> kSkills = {40, 50, 60, 30, 45, 55};
    const Case cases[] = {
        {"a goal booked raises instinct by 2",
         [](life_testing::WeekEnd& w) { quindaro::ChanceEngine(w.g.rules(), *w.g.chanceScreen).RaiseSkill(Skill::Instinct, 2, 90); }, "282", "280"},
        {"a chance lost costs a point of speed",
         [](life_testing::WeekEnd& w) { quindaro::ChanceEngine(w.g.rules(), *w.g.chanceScreen).LowerSkill(Skill::Speed, quindaro::SkillFloor::Above10); },
         "279", "280"},
        // 36 years, (36 - 29) + round(0) stays under 10: he plays on; the
        // four trainable skills above 30 lose 3 each, the trained ones too
        {"the ageing",
         [](life_testing::WeekEnd& w) {
             w.g.career.profile->age = 35;
             w.draws({0.0});
             w.g.stage().dispatch([&] { quindaro::AgePlayer(w.g.rules()); });
         },
         "268", "268"},
        // single row 19: a fight costs 10 of fitness
        {"a private event",
         [](life_testing::WeekEnd& w) {
             quindaro::News(w.g.career).proposal = true;
             w.draws({life_testing::nearest(19, 30)});
             quindaro::RollSingleEvent(w.g.rules());
         },
         "270", "280"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        life_testing::WeekEnd w;
        for (int k = 0; k < 6; ++k) {
            testing_support::PlantSkill(w.g, k, kSkills[static_cast<std::size_t>(k)]);
            testing_support::PlantTrained(w.g, k, kSkills[static_cast<std::size_t>(k)]);
        }
        c.run(w);
        EXPECT_EQ(w.rig.platform.random.remaining(), 0u);
        EXPECT_EQ(testing_support::SkillText(w.g, 6), c.total);
        quindaro::ShowTraining(w.g);
        EXPECT_EQ(w.g.trainingScreen->Label3[6].caption(), c.total);
        EXPECT_EQ(w.g.trainingScreen->trainedLabels[6].caption(), c.trained);
    }
}

// The total follows the six: setting it is a fault of the caller.
TEST(SkillTotal, NoRuleSetsATotal)
{
    testing_support::GameRig rig;
    rig.startTraining();
    auto& g = rig.g();
    const quindaro::Career before = g.career;
    EXPECT_THROW(quindaro::SetSkill(g.career, Skill::Total, 300), platform::GameError);
    EXPECT_THROW(quindaro::AddToSkill(g.career, Skill::Total, 1), platform::GameError);
    EXPECT_THROW(quindaro::AddToTrained(g.career, Skill::Total, 1), platform::GameError);
    EXPECT_TRUE(g.career == before);
}

}  // namespace
