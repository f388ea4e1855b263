// The set-up's choices as rules, without the screen: the budget of start
// points, the name, the age, the club, the nation and the league. The
// screen's edits reaching them, and the sliders ending where the budget's
// rule does: top/career_setup_test.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/error.h"
#include "season/setup_choices.h"
#include "state/league.h"
#include "state/setup_choice.h"
#include "support/rules_rig.h"
#include "training/skills.h"

namespace {

using quindaro::SetupChoice;

// The start points' budget: a skill moves within 0..its most while the
// points left cover the move; otherwise the choice stays as it was.
TEST(AllotStartPoint, TheBudgetAndEachSkillsRange)
{
    using quindaro::Skill;
    using Skills = std::array<std::int16_t, 6>;  // by Skill
    constexpr Skills kFresh = {5, 5, 5, 5, 5, 5};
    constexpr Skills kTwoLeft = {28, 100, 5, 5, 5, 5};
    constexpr Skills kAllSpent = {30, 100, 5, 5, 5, 5};
    const struct {
        const char* what;
        Skills skills;
        int left;
        Skill skill;
        int points;
        bool moves;
        int skillAfter, leftAfter;  // when it moves
    } cases[] = {
        {"one up", kFresh, 120, Skill::Speed, 1, true, 6, 119},
        {"one down", kFresh, 120, Skill::Speed, -1, true, 4, 121},
        {"nothing", kFresh, 120, Skill::Speed, 0, true, 5, 120},
        {"down to the floor", kFresh, 120, Skill::Instinct, -5, true, 0, 125},
        {"below the floor", kFresh, 120, Skill::Instinct, -6, false, 0, 0},
        {"up to the ceiling", kFresh, 120, Skill::SetPieces, 95, true, 100, 25},
        {"past the ceiling", kFresh, 120, Skill::SetPieces, 96, false, 0, 0},
        {"at the ceiling, one up", kTwoLeft, 2, Skill::Speed, 1, false, 0, 0},
        {"fitness to its own ceiling", kFresh, 120, Skill::Fitness, 85, true, 90, 35},
        {"fitness past 90", kFresh, 120, Skill::Fitness, 86, false, 0, 0},
        {"the last points spent", kTwoLeft, 2, Skill::ShotPower, 2, true, 30, 0},
        {"one more than left", kTwoLeft, 2, Skill::ShotPower, 3, false, 0, 0},
        {"none left, one up", kAllSpent, 0, Skill::Cleverness, 1, false, 0, 0},
        {"none left, one down", kAllSpent, 0, Skill::Cleverness, -1, true, 4, 1},
        {"the total is no start skill", kFresh, 120, Skill::Total, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetupChoice choice;
        choice.skills = c.skills;
        choice.pointsLeft = static_cast<std::int16_t>(c.left);
        const SetupChoice before = choice;
        EXPECT_EQ(quindaro::AllotStartPoint(choice, c.skill, c.points), c.moves);
        if (!c.moves) {
            EXPECT_EQ(choice.skills, before.skills);
            EXPECT_EQ(choice.pointsLeft, before.pointsLeft);
            EXPECT_TRUE(choice == before);
            continue;
        }
        EXPECT_EQ(choice.skill(c.skill), c.skillAfter);
        EXPECT_EQ(choice.pointsLeft, c.leftAfter);
        for (int k = 0; k < SetupChoice::kStartSkills; ++k) {
            if (quindaro::SkillAt(k) == c.skill) continue;
            EXPECT_EQ(choice.skills[std::size_t(k)], before.skills[std::size_t(k)]) << k;
        }
    }
}

// An age the set-up offers (17 to 22) as typed or picked; anything else is
// the youngest.
TEST(SetupChoices, TheAgeIsOneTheSetUpOffers)
{
    const struct {
        const char* typed;
        int age;
    } cases[] = {{"17", 17}, {"21", 21}, {"22", 22}, {"2", 17},   {"16", 17},    {"23", 17},
                 {"", 17},   {"019", 17}, {"20 ", 17}, {"20.0", 17}, {"veinte", 17}};
    for (const auto& c : cases) {
        SetupChoice choice;
        choice.age = 19;
        EXPECT_EQ(quindaro::ChooseAge(choice, c.typed), c.age) << "«" << c.typed << "»";
        EXPECT_EQ(choice.age, c.age) << "«" << c.typed << "»";
    }
}

// A row of the list with a club's name is picked; no row or a nameless one
// takes back a pick made before.
TEST(SetupChoices, AClubIsARowWithAName)
{
    const struct {
        const char* what;
        int row;
        const char* club;
        std::optional<std::int16_t> picked;
    } cases[] = {
        {"the first row", 0, "FC Alpenau", 0},
        {"a later row", 11, "SV Kirchtal", 11},
        {"no row", -1, "FC Alpenau", std::nullopt},
        {"a row without a name", 4, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetupChoice choice;
        choice.clubRow = 3;
        quindaro::ChooseClub(choice, c.row, c.club);
        EXPECT_EQ(choice.clubRow, c.picked);
    }
}

// The nation by its flag: its number, and the Americas' competitions for
// the nations of the Americas; a flag that is not there changes nothing.
TEST(SetupChoices, TheNationByItsFlag)
{
    const struct {
        int flag;
        int nation;
        bool american;
    } cases[] = {{0, 1, false}, {3, 2, false}, {9, 11, true}, {10, 12, true}, {11, 13, true}};
    for (const auto& c : cases) {
        SetupChoice choice;
        choice.american = !c.american;
        quindaro::ChooseNation(choice, c.flag);
        EXPECT_EQ(choice.nation, c.nation) << c.flag;
        EXPECT_EQ(choice.american, c.american) << c.flag;
    }
    for (const int flag : {-1, 12}) {
        SetupChoice choice;
        EXPECT_THROW(quindaro::ChooseNation(choice, flag), platform::GameError) << flag;
        EXPECT_TRUE(choice == SetupChoice{}) << flag;
    }
}

// The league by its flag: its clubs in the career's league table for the
// club list, and no club of the league before picked; the name, age and
// nation stay. A flag that is not there changes nothing.
TEST(SetupChoices, TheLeagueByItsFlag)
{
    const struct {
        int flag;
        const char* country;
        std::size_t clubs;
    } cases[] = {{6, "Austria", 10}, {1, "Inglaterra", 20}, {0, "Alemania", 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        testing_support::RulesRig rig;
        rig.loadSetUp();
        SetupChoice& choice = rig.setup->choice;
        choice.name = "Ana";
        choice.age = 21;
        choice.nation = 12;
        choice.clubRow = 3;
        quindaro::ChooseLeague(rig.rules(), c.flag);
        EXPECT_EQ(choice.country, c.country);
        EXPECT_EQ(choice.clubRow, std::nullopt);
        EXPECT_EQ(rig.career.leagueTable->byStrength.names.size(), c.clubs);
        EXPECT_EQ(choice.name, "Ana");
        EXPECT_EQ(choice.age, 21);
        EXPECT_EQ(choice.nation, 12);
    }
    testing_support::RulesRig rig;
    rig.loadSetUp();
    const SetupChoice before = rig.setup->choice;
    const auto clubs = rig.career.leagueTable->byStrength.names;
    for (const int flag : {-1, 10}) {
        EXPECT_THROW(quindaro::ChooseLeague(rig.rules(), flag), platform::GameError) << flag;
        EXPECT_TRUE(rig.setup->choice == before) << flag;
        EXPECT_EQ(rig.career.leagueTable->byStrength.names, clubs) << flag;
    }
}

}  // namespace
