// A year older at the season end: the counters start again, from 33 the
// player may retire, and one who goes on loses strength for good.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <array>
#include <optional>

#include "life/private_life_screen.h"
#include "season/ageing.h"
#include "season/career_end.h"
#include "season_end_rig.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "training/skills.h"
#include "training/training.h"
#include "week/week_rig.h"

using season_testing::inOnePress;
using week_testing::Career;

namespace {

using Skills = std::array<int, 7>;  // shot power .. fitness, and their total

// The six planted; the total follows them.
void setSkills(quindaro::Game& g, const Skills& s)
{
    for (int i = 0; i < 6; ++i) testing_support::PlantSkill(g, i, s[static_cast<std::size_t>(i)]);
}

void setTrained(quindaro::Game& g, const Skills& s)
{
    for (int i = 0; i < 6; ++i) testing_support::PlantTrained(g, i, s[static_cast<std::size_t>(i)]);
}

Skills skillsOf(quindaro::Game& g)
{
    Skills s{};
    for (int i = 0; i <= 6; ++i) s[static_cast<std::size_t>(i)] = quindaro::SkillOf(g.career, quindaro::SkillAt(i));
    return s;
}

Skills trainedOf(quindaro::Game& g)
{
    Skills s{};
    for (int i = 0; i <= 6; ++i) s[static_cast<std::size_t>(i)] = quindaro::Training(g.career).trainedValue(quindaro::SkillAt(i));
    return s;
}

constexpr Skills kStrong = {31, 30, 50, 29, 100, 80, 320};
constexpr Skills kStrongAged = {28, 30, 47, 29, 97, 80, 311};
// The trained values lie a little above: the loss is taken from them too.
constexpr Skills kTrained = {33, 31, 51, 29, 100, 81, 325};
constexpr Skills kTrainedAged = {30, 31, 48, 29, 97, 81, 316};
constexpr Skills kWeak = {30, 12, 30, 0, 25, 90, 187};

struct AgeCase {
    const char* name;
    int age;                     // before the season end
    std::optional<double> draw;  // the retirement draw, when one is made
    Skills skills;
    bool retires;
    bool weakens;
};
void PrintTo(const AgeCase& c, std::ostream* out) { *out << c.name; }

const AgeCase kAges[] = {
    {"ThirtyOneTurnsThirtyTwo", 31, std::nullopt, kStrong, false, false},
    {"ThirtyThreeGoesOn", 32, 0.5625, kStrong, false, true},   // 4 + round(4.5) = 8
    {"ThirtyThreeRetires", 32, 0.6875, kStrong, true, false},  // 4 + round(5.5) = 10
    {"ThirtySixGoesOn", 35, 0.3125, kStrong, false, true},     // 7 + round(2.5) = 9
    {"ThirtySixRetires", 35, 0.32, kStrong, true, false},      // 7 + round(2.56) = 10
    {"ThirtyNineAlwaysRetires", 38, 0.0, kStrong, true, false},
    {"WeakSkillsLoseNothing", 34, 0.0, kWeak, false, false},
};

class Ageing : public ::testing::TestWithParam<AgeCase> {};

TEST_P(Ageing, AYearOlder)
{
    const AgeCase& c = GetParam();
    Career t(0, 0);
    auto& g = t.g;
    g.career.profile->age = c.age;
    setSkills(g, c.skills);
    setTrained(g, c.skills == kStrong ? kTrained : c.skills);
    for (int col = 0; col <= 3; ++col) {
        g.career.record->goals[col] = 3;
        g.career.record->games[col] = 9;
    }
    if (c.draw) t.rig.platform.random.push({*c.draw});

    bool retired = false;
    retired = season_testing::endingStepInOnePress(g, [&] { return quindaro::AgePlayer(g.rules()) == quindaro::Ageing::Retired; });

    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    EXPECT_EQ(retired, c.retires);
    EXPECT_EQ(g.career.profile->age, c.age + 1);
    EXPECT_EQ(g.career.lifeCopy->age, c.age + 1);
    for (int col = 0; col <= 3; ++col) {
        EXPECT_EQ(std::to_string(g.career.record->goals[col]), "0");
        EXPECT_EQ(std::to_string(g.career.record->games[col]), "0");
    }
    if (c.retires) {
        season_testing::ExpectCareerEnded(g, std::string(quindaro::kRetirementEndMessage));
    } else {
        season_testing::ExpectCareerGoesOn(g);
    }
    if (c.weakens) {
        EXPECT_EQ(skillsOf(g), kStrongAged);
        EXPECT_EQ(trainedOf(g), kTrainedAged);
        ASSERT_EQ(t.rig.messages.size(), 1u);
        EXPECT_EQ(t.rig.messages[0].text, "Los años no perdonan: tus habilidades bajan.");
        EXPECT_EQ(t.rig.messages[0].title, "El paso de los años");
        EXPECT_EQ(t.rig.messages[0].picture, 4);
    } else {
        EXPECT_EQ(skillsOf(g), c.skills);
        EXPECT_TRUE(t.rig.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ages, Ageing, ::testing::ValuesIn(kAges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ageing, TheNextWeeksCommitKeepsTheLoss)
{
    Career t(0, 0);
    auto& g = t.g;
    g.career.profile->age = 34;
    setSkills(g, kStrong);
    setTrained(g, kStrong);  // no training since the last commit
    t.rig.platform.random.push({0.0});
    inOnePress(g, [&] { quindaro::AgePlayer(g.rules()); });
    ASSERT_EQ(skillsOf(g), kStrongAged);

    t.playWeek();  // "JUEGO": the trained values become the skills
    EXPECT_EQ(skillsOf(g), kStrongAged);
    EXPECT_EQ(g.career.profile->strength, 311);
}

}  // namespace
