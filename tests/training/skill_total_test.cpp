// The skill total is the six skills' sum: a rule that moves a skill moves
// the total with it, the trained total too, and nothing sets a total itself.
// (The training screen's column shows them: training_test.)

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "chance/chance_engine.h"
#include "life/life_rules_rig.h"
#include "platform/error.h"
#include "season/ageing.h"
#include "state/profile.h"
#include "state/skill.h"
#include "support/rules_rig.h"
#include "training/skills.h"
#include "training/training.h"

namespace {

using quindaro::Skill;

// A chance with nothing on screen.
class NoChanceView final : public quindaro::ChanceView {
public:
    void ShowText(quindaro::ChanceText) override {}
    void ShowChance() override {}
    void ShowPower() override {}
    void ShowChanceCount() override {}
    void ShowSkillValue(Skill) override {}
    void MarkSkill(Skill, quindaro::SkillMark) override {}
    void ChooseChip() override {}
    void OpenChance(bool) override {}
    void TellSubstitution(const std::string&) override {}
    void ChanceOver() override {}
    void MatchChanged() override {}
};

struct Case {
    const char* rule;
    std::function<void(life_testing::RuleWeekEnd&)> run;
    const char* total;    // as the rules read it
    const char* trained;  // the trained total the next week's match commits
};

TEST(SkillTotal, ARuleThatMovesASkillMovesTheTotal)
{
    // Shot power 40, speed 50, instinct 60, cleverness 30, set pieces 45,
    // fitness 55: a total of 280, the trained values the same.
    constexpr std::array<int, 6> kSkills = {40, 50, 60, 30, 45, 55};
    const Case cases[] = {
        {"a goal booked raises instinct by 2",
         [](life_testing::RuleWeekEnd& w) {
             NoChanceView view;
             quindaro::ChanceEngine(w.rig.rules(), view).RaiseSkill(Skill::Instinct, 2, 90);
         },
         "282", "280"},
        {"a chance lost costs a point of speed",
         [](life_testing::RuleWeekEnd& w) {
             NoChanceView view;
             quindaro::ChanceEngine(w.rig.rules(), view).LowerSkill(Skill::Speed, quindaro::SkillFloor::Above10);
         },
         "279", "280"},
        // 36 years, (36 - 29) + round(0) stays under 10: he plays on; the
        // four trainable skills above 30 lose 3 each, the trained ones too
        {"the ageing",
         [](life_testing::RuleWeekEnd& w) {
             w.rig.career.profile->age = 35;
             w.draws({0.0});
             quindaro::AgePlayer(w.rig.rules());
         },
         "268", "268"},
        // single row 19: a fight costs 10 of fitness
        {"a private event",
         [](life_testing::RuleWeekEnd& w) {
             quindaro::News(w.rig.career).proposal = true;
             w.draws({life_testing::nearest(19, 30)});
             quindaro::RollSingleEvent(w.rig.rules());
         },
         "270", "280"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        life_testing::RuleWeekEnd w;
        auto& r = w.rig.rules();
        for (int k = 0; k < 6; ++k) {
            testing_support::PlantSkill(r, k, kSkills[static_cast<std::size_t>(k)]);
            quindaro::Training(r.career).trained.at(static_cast<std::size_t>(k)) = kSkills[static_cast<std::size_t>(k)];
        }
        c.run(w);
        EXPECT_EQ(w.rig.random.remaining(), 0u);
        EXPECT_EQ(testing_support::SkillText(r, 6), c.total);
        EXPECT_EQ(std::to_string(quindaro::Training(r.career).trainedValue(Skill::Total)), c.trained);
    }
}

// The total follows the six: setting it is a fault of the caller.
TEST(SkillTotal, NoRuleSetsATotal)
{
    testing_support::RulesRig rig;
    rig.loadSetUp();
    rig.startTraining();
    auto& r = rig.rules();
    const quindaro::Career before = rig.career;
    EXPECT_THROW(quindaro::SetSkill(r.career, Skill::Total, 300), platform::GameError);
    EXPECT_THROW(quindaro::AddToSkill(r.career, Skill::Total, 1), platform::GameError);
    EXPECT_THROW(quindaro::AddToTrained(r.career, Skill::Total, 1), platform::GameError);
    EXPECT_TRUE(rig.career == before);
}

}  // namespace
