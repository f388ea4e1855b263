// A year older at the season end: the counters start again, from 33 the
// player may retire, and one who goes on loses strength for good.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "season/ageing.h"
#include "season/career_end.h"
#include "season_rules_rig.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/training.h"
#include "support/rules_rig.h"
#include "training/skills.h"
#include "training/training.h"
#include "week/week_preparation.h"

using testing_support::RulesRig;

namespace {

using Skills = std::array<int, 7>;  // shot power .. fitness, and their total

// The six planted; the total follows them.
void setSkills(quindaro::Rules& r, const Skills& s)
{
    // s[6] is never read here, so each Skills constant's last entry must equal the sum of the six,
    // e.g. kStrong 31+30+50+29+100+80 = 320.
    for (int i = 0; i < 6; ++i) testing_support::PlantSkill(r, i, s[static_cast<std::size_t>(i)]);
}

void setTrained(quindaro::Rules& r, const Skills& s)
{
    // Writes the six trained values straight into the training state; the trained total is not
    // written here, and trainedOf reads it back through trainedValue.
    for (int i = 0; i < 6; ++i) quindaro::Training(r.career).trained.at(static_cast<std::size_t>(i)) = s[static_cast<std::size_t>(i)];
}

Skills skillsOf(quindaro::Rules& r)
{
    Skills s{};
    // The loop runs to 6 inclusive so the total is read too, and EXPECT_EQ then compares all seven
    // entries at once.
    for (int i = 0; i <= 6; ++i) s[static_cast<std::size_t>(i)] = quindaro::SkillOf(r.career, quindaro::SkillAt(i));
    return s;
}

Skills trainedOf(quindaro::Rules& r)
{
    Skills s{};
    for (int i = 0; i <= 6; ++i) s[static_cast<std::size_t>(i)] = quindaro::Training(r.career).trainedValue(quindaro::SkillAt(i));
    return s;
}

constexpr Skills kStrong = {31, 30, 50, 29, 100, 80, 320};
// Ageing takes 3 from entries 0, 2 and 4 and leaves the rest, so the total drops by 9, from 320 to
// 311.
constexpr Skills kStrongAged = {28, 30, 47, 29, 97, 80, 311};
// The trained values lie a little above: the loss is taken from them too.
constexpr Skills kTrained = {33, 31, 51, 29, 100, 81, 325};
// The same 3-point cut on entries 0, 2 and 4 as the skills take: 325 to 316.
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

// The sums in the comments fit a base by age plus the draw times 8, rounded half to even (4.5 to
// 4, 2.5 to 2), with 10 meaning retirement; at 38 even a draw of 0.0 retires, yet that draw is
// still consumed.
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
    RulesRig rig;
    rig.startCareer();
    auto& r = rig.rules();
    // Age before the season end; AgePlayer must add exactly one, checked on both the profile and
    // lifeCopy.
    rig.career.profile->age = c.age;
    setSkills(r, c.skills);
    // Strong cases get trained values above their skills so the cut is checked on both; other
    // cases train at their own skill values.
    setTrained(r, c.skills == kStrong ? kTrained : c.skills);
    // Nonzero goals and games in columns 0..3 make the reset to zero visible.
    for (int col = 0; col <= 3; ++col) {
        rig.career.record->goals[col] = 3;
        rig.career.record->games[col] = 9;
    }
    if (c.draw) rig.random.push({*c.draw});

    const bool retired = quindaro::AgePlayer(r) == quindaro::Ageing::Retired;

    // Fails if a queued draw was left unused, so each case with a draw proves the retirement roll
    // was made.
    EXPECT_EQ(rig.random.remaining(), 0u);
    EXPECT_EQ(retired, c.retires);
    EXPECT_EQ(rig.career.profile->age, c.age + 1);
    EXPECT_EQ(rig.career.lifeCopy->age, c.age + 1);
    for (int col = 0; col <= 3; ++col) {
        EXPECT_EQ(std::to_string(rig.career.record->goals[col]), "0");
        EXPECT_EQ(std::to_string(rig.career.record->games[col]), "0");
    }
    if (c.retires) {
        season_testing::ExpectCareerEndMarked(rig.career, std::string(quindaro::kRetirementEndMessage));
    } else {
        season_testing::ExpectCareerGoesOnMarked(rig.career);
    }
    // Only a strong player who goes on weakens: skills and trained values lose the same amounts,
    // and exactly one message is told.
    if (c.weakens) {
        EXPECT_EQ(skillsOf(r), kStrongAged);
        EXPECT_EQ(trainedOf(r), kTrainedAged);
        ASSERT_EQ(rig.port.told.size(), 1u);
        EXPECT_EQ(rig.port.told[0].text, "Los años no perdonan: tus habilidades bajan.");
        EXPECT_EQ(rig.port.told[0].title, "El paso de los años");
        EXPECT_EQ(rig.port.told[0].picture, 4);
    } else {
        // Without the loss the skills, total included, stay as planted and nothing is told.
        EXPECT_EQ(skillsOf(r), c.skills);
        EXPECT_TRUE(rig.port.told.empty());
    }
    EXPECT_TRUE(rig.port.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Ages, Ageing, ::testing::ValuesIn(kAges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ageing, TheNextWeeksCommitKeepsTheLoss)
{
    RulesRig rig;
    rig.startCareer();
    auto& r = rig.rules();
    rig.career.profile->age = 34;
    setSkills(r, kStrong);
    // Trained values equal to the skills: if ageing cut only the skills, the week's commit below
    // would bring back 320.
    setTrained(r, kStrong);  // no training since the last commit
    // Age 34 becomes 35 and a draw of 0.0 lets the player go on, so the loss applies.
    rig.draws({0.0});
    quindaro::AgePlayer(r);
    ASSERT_EQ(skillsOf(r), kStrongAged);

    // "JUEGO" with the week's training done: the trained values become the
    // skills (the shares move: four draws).
    quindaro::Training(r.career).open = false;
    rig.draws({0.5, 0.5, 0.5, 0.5});
    quindaro::PrepareWeek(r);
    EXPECT_EQ(skillsOf(r), kStrongAged);
    // The strength follows the aged total, 311.
    EXPECT_EQ(rig.career.profile->strength, 311);
}

}  // namespace
