// "Continuar": the substitution, the screen cleared of the situation, and
// the match handed back.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>

#include "chance_fixture.h"
#include "state/match.h"
#include "state/match_week.h"
#include "state/profile.h"
#include "state/record.h"

using namespace chance_testing;

namespace {

constexpr const char* kChant =
    "La afición corea tu nombre: «¡Alcázar! ¡Alcázar! ¡Alcázar! ¡Alcázar!». Te despide como a un dios del fútbol.";

TEST(Continue, TheSubstitutionByChanceNumberGoalsDrawAndFans)
{
    struct Case {
        int chanceNumber;
        int goals;
        double draw;
        const char* fans;
        const char* reaction;  // nullptr: not substituted
    };
    const Case cases[] = {
        {2, 0, kOff, "0", nullptr},
        {3, 0, kOff, "0", "La afición te pita."},
        {3, 0, 0.2, "0", nullptr},                                // 0.2 + 0.3 rounds to even: 0
        {3, 0, 0.21, "2", "La afición te pita."},
        {5, 1, kOff, "2", nullptr},                               // one to four goals: from chance 6 on
        {6, 1, kOff, "2", "La afición te aplaude con cariño."},
        {6, 4, kOff, "3", "¡La afición te despide con una gran ovación!"},
        {1, 5, kOff, "9", "¡La afición te despide con una gran ovación!"},  // five goals, any chance
        {1, 5, kOff, "10", kChant},
        {1, 5, kStays, "10", nullptr},
        {6, 0, kOff, "-20", "La afición te pita."},
    };
    for (const auto& c : cases) {
        Chance t;
        t.g.career.profile->name = "Nico Alcázar";  // the crowd sings the surname
        auto& record = *t.g.career.record;
        record.fans = static_cast<int>(platform::val(c.fans));
        record.coach = 5;
        record.nationalCoach = -20;
        record.press = 0;
        t.open(2);
        t.g.career.match->chances = static_cast<std::int16_t>(c.chanceNumber);
        t.g.career.week->playerGoals = static_cast<std::int16_t>(c.goals);
        t.next(c.draw);

        const std::string label = std::to_string(c.chanceNumber) + "/" + std::to_string(c.goals) + "/" + c.fans;
        if (c.reaction == nullptr) {
            EXPECT_TRUE(t.rig.messages.empty()) << label;
            EXPECT_EQ(t.m.lineUpStatus.caption(), "titular") << label;
            EXPECT_EQ(std::to_string(record.fans), c.fans) << label;
            EXPECT_EQ(std::to_string(record.nationalCoach), "-20") << label;
        } else {
            ASSERT_EQ(t.rig.messages.size(), 1u) << label;
            EXPECT_EQ(t.rig.messages[0].title, "Sustitución") << label;
            EXPECT_EQ(t.rig.messages[0].text, std::string("Te sustituyen. ") + c.reaction) << label;
            EXPECT_EQ(t.rig.messages[0].picture, 4) << label;
            EXPECT_EQ(t.m.lineUpStatus.caption(), "sustituido") << label;
            EXPECT_EQ(std::to_string(record.fans), std::to_string(std::stoi(c.fans) - 1)) << label;
            EXPECT_EQ(std::to_string(record.coach), "4") << label;
            EXPECT_EQ(std::to_string(record.nationalCoach), "-21") << label;
            EXPECT_EQ(std::to_string(record.press), "-1") << label;
        }
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << label;
        EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceClosed) << label;
    }
}

// The match screen is back; one second later play goes on.
TEST(Continue, TheMatchResumesOneSecondAfterTheScreenCloses)
{
    Chance t;
    t.open(5);
    t.g.settings.waitAfterChance = 4;
    const int minute = t.g.career.match->nextMinute;
    t.shoot(6, 0.25, {0.1, 0.9});  // past the keeper, instinct doubled
    t.advance(10);  // the screen waits for the user
    EXPECT_TRUE(t.cs.isVisible());
    EXPECT_EQ(t.g.career.match->nextMinute, minute);

    t.next();
    EXPECT_FALSE(t.cs.isVisible());
    EXPECT_TRUE(t.m.isVisible());
    EXPECT_EQ(t.g.stage().activeForm(), &t.m.form);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::ChanceClosed);
    t.advance(0.02);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);
    t.quiet(1);
    t.opponentChance();
    t.advance(0.99);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingToResume);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Tu primer gol del partido!");
    t.advance(0.02);
    // Play went on: a quiet minute, then the opponent's chance waits.
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::WaitingForChance);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "");
    EXPECT_EQ(t.m.chanceSide.caption(), "Club B");
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

// What one situation showed is gone at the next: tick boxes, the shot
// kinds, the answers, the pictures, the bar and the result lines.
TEST(Continue, TheNextChanceStartsFromAClearScreen)
{
    Chance t;
    t.open(3);  // a corner: the dive box
    t.shoot(2, 0.3, {0.1, 0.1, 0.1});  // past the keeper; 105 less 30 for the power
    EXPECT_TRUE(t.cs.Image2.visible());
    t.cs.Check2.setValue(1);  // ticked too late for this corner
    EXPECT_EQ(t.cs.trickChosen, 1);
    t.next();

    t.open(9);  // running alone: a choice
    EXPECT_FALSE(t.cs.Check2.visible());
    EXPECT_EQ(t.cs.Check2.value(), 0);
    EXPECT_EQ(t.cs.trickChosen, 0);
    EXPECT_FALSE(t.cs.Image2.visible());
    EXPECT_TRUE(t.cs.Image13.visible());
    EXPECT_EQ(t.cs.Image8.widthTwips(), 15);
    EXPECT_EQ(t.cs.powerGauge.value(), 0);
    EXPECT_EQ(t.cs.verdict.caption(), "");
    EXPECT_TRUE(t.cs.soloPair[0].visible());
    t.draws({kMiss});
    t.cs.soloPair[0].click();  // speed 50 gets past: the keeper's buttons
    EXPECT_FALSE(t.cs.soloPair[0].visible());
    EXPECT_TRUE(t.cs.keeperPair[1].visible());
    EXPECT_EQ(t.cs.verdict.caption(), "Solo te queda batir al portero.");
    t.next();

    t.open(1);  // a penalty: the fool-the-keeper box only, no answers left over
    EXPECT_TRUE(t.cs.Check1.visible());
    EXPECT_FALSE(t.cs.Check2.visible());
    EXPECT_FALSE(t.cs.soloPair[0].visible());
    EXPECT_FALSE(t.cs.soloPair[1].visible());
    EXPECT_FALSE(t.cs.keeperPair[0].visible());
    EXPECT_FALSE(t.cs.keeperPair[1].visible());
    EXPECT_FALSE(t.cs.Frame1.visible());
    EXPECT_FALSE(t.cs.chipShot);
}

// The skills one chance marked are back at rest when the next is decided:
// only what the new situation counts is marked.
TEST(Continue, TheNextChanceOpensWithOnlyItsOwnSkillsMarked)
{
    Chance t;
    t.open(3);  // a corner: instinct counts
    t.shoot(2, 0.3, {0.1, 0.1, 0.1});
    ASSERT_EQ(t.cs.skillCaptions[2].foreColor(), kRed);
    t.next();

    struct Step {
        int row;
        int marked;  // -1: none
    };
    for (const Step s : {Step{9, -1}, Step{1, 4}, Step{5, 2}}) {  // running alone, a penalty, a scoring chance
        t.open(s.row);
        for (int i = 0; i <= 6; ++i) {
            const platform::Color want = i == s.marked ? kRed : kGrey;
            EXPECT_EQ(t.cs.skillCaptions[i].foreColor(), want) << "row " << s.row << " skill " << i;
            EXPECT_EQ(t.cs.skillValues[i].foreColor(), want) << "row " << s.row << " skill " << i;
        }
        t.next();
    }
}

// The goal kick shows the chip chosen each time; a normal shot chosen at
// one chance is not shown at the next while the chip would be resolved.
TEST(Continue, TheGoalKickShowsTheShotKindItResolves)
{
    Chance t;
    t.open(0);
    EXPECT_TRUE(t.cs.chipShot);
    t.cs.Option1[1].setValue(true);
    EXPECT_FALSE(t.cs.chipShot);
    EXPECT_EQ(t.cs.skillCaptions[0].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillCaptions[3].foreColor(), kDarkGrey);
    t.next();

    t.open(0);
    EXPECT_TRUE(t.cs.chipShot);
    EXPECT_TRUE(t.cs.Option1[0].value());
    EXPECT_FALSE(t.cs.Option1[1].value());
    EXPECT_EQ(t.cs.skillCaptions[3].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillValues[3].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillCaptions[0].foreColor(), kDarkGrey);
    EXPECT_EQ(t.cs.skillValues[0].foreColor(), kDarkGrey);
    t.cs.Option1[0].setValue(false);
    t.cs.Option1[1].setValue(true);
    t.cs.Option1[0].setValue(true);  // "Tirar sin picarla" then the chip again
    EXPECT_TRUE(t.cs.chipShot);
    EXPECT_EQ(t.cs.skillCaptions[3].foreColor(), kRed);
    EXPECT_EQ(t.cs.skillCaptions[0].foreColor(), kDarkGrey);
}

// A box closing above the screen does not run the entry's steps again: the
// outcome line of a goal stays.
TEST(Continue, AQuitQuestionClosingKeepsTheGoalLine)
{
    Chance t;
    t.open(6);
    t.shoot(7, 0.25, {0.1, 0.1, 0.9});  // past the keeper and the defender
    ASSERT_EQ(t.m.chanceOutcome.caption(), "¡Tu primer gol del partido!");
    testing_support::PlantSkill(t.g, 0, 77);
    t.cs.keyPress(27);
    ASSERT_EQ(t.rig.messages.size(), 1u);
    EXPECT_TRUE(t.rig.messages[0].quitButtons);
    EXPECT_TRUE(t.cs.isVisible());
    EXPECT_EQ(t.g.stage().activeForm(), &t.cs);
    EXPECT_EQ(t.m.chanceOutcome.caption(), "¡Tu primer gol del partido!");
    EXPECT_EQ(t.cs.skillValues[0].caption(), "40");
}

}  // namespace
