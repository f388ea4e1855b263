// The break screen's button at the winter break, as rules: the break
// training, the healing, the press statements; nothing of the season end.
// (The screen's press, its choice and its way back to the news page:
// season_end_test.)

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "life/money.h"
#include "platform/text.h"
#include "season/break_training.h"
#include "season_rules_rig.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/season_titles.h"
#include "support/rules_rig.h"
#include "training/skills.h"
#include "training/training.h"

using quindaro::BreakTraining;
using quindaro::Health;

namespace {

struct BreakRig {
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;
    quindaro::Rules& r = rig.rules();
    BreakRig()
    {
        rig.startCareer();
        rig.startTraining();
    }
    // Skills 0..5 into both the skills and the trained values.
    void setSkills(const std::array<int, 6>& skills)
    {
        for (int k = 0; k < 6; ++k) {
            testing_support::PlantSkill(r, k, skills[static_cast<std::size_t>(k)]);
            quindaro::Training(r.career).trained.at(static_cast<std::size_t>(k)) = skills[static_cast<std::size_t>(k)];
        }
    }
    // By row, the total last.
    std::string skill(int k) { return testing_support::SkillText(r, k); }
    std::string trained(int k) { return std::to_string(quindaro::Training(r.career).trainedValue(quindaro::SkillAt(k))); }
    // The winter break's button with this training chosen: true when it
    // leads back to the news page.
    bool press(BreakTraining training)
    {
        career.league->winterBreak = true;
        const quindaro::BreakContinued on = quindaro::ContinueAfterBreak(r, training);
        EXPECT_FALSE(on.closed.careerEnded);
        EXPECT_EQ(rig.random.remaining(), 0u);  // nothing of the season's close drawn
        return on.winterBreak;
    }
};

TEST(BreakTraining, PrivateCoachTrainsEverySkillBelowNinetyAndIsPaidWhateverTheFunds)
{
    struct Case {
        const char* name;
        std::array<int, 6> skills;
        std::array<int, 6> after;
    };
    const Case cases[] = {
        {"mixed", {89, 90, 50, 95, 10, 60}, {91, 90, 52, 95, 12, 60}},
        {"all at ninety or above", {90, 91, 99, 90, 100, 89}, {90, 91, 99, 90, 100, 89}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BreakRig t;
        t.setSkills(c.skills);
        season_testing::PlantMoney(t.r, {.bank = 3000, .fortune = 12500.75});
        EXPECT_TRUE(t.press(BreakTraining::PrivateCoach));
        // the offer shows what is charged (season_end_test)
        EXPECT_EQ("Coste: " + platform::amountText(3000 - std::stoll(season_testing::bankText(t.career))) + " €",
                  "Coste: " + quindaro::MoneyText(static_cast<double>(quindaro::kBreakCoachCost)));
        int total = 0;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(t.skill(k), std::to_string(c.after[static_cast<std::size_t>(k)])) << k;
            // the week's commit of the trained values keeps the gain
            EXPECT_EQ(t.trained(k), std::to_string(c.after[static_cast<std::size_t>(k)])) << k;
            total += c.after[static_cast<std::size_t>(k)];
        }
        EXPECT_EQ(t.skill(6), std::to_string(total));
        EXPECT_EQ(t.trained(6), std::to_string(total));
        EXPECT_EQ(season_testing::bankText(t.career), "-4000");
        EXPECT_EQ(season_testing::fortuneText(t.career), "5500");
    }
}

TEST(BreakTraining, WithoutTrainingTheFitnessRestsUpToNinety)
{
    struct Case {
        int fitness, fitnessAfter, totalGain;
    };
    const Case cases[] = {{89, 94, 5}, {90, 90, 0}, {10, 15, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fitness);
        BreakRig t;
        t.setSkills({60, 60, 60, 60, 60, c.fitness});
        season_testing::PlantMoney(t.r, {.bank = 3000});
        t.press(BreakTraining::Rest);  // "Sin entrenamiento" as loaded
        for (int k = 0; k < 5; ++k) EXPECT_EQ(t.skill(k), "60");
        EXPECT_EQ(t.skill(5), std::to_string(c.fitnessAfter));
        EXPECT_EQ(t.trained(5), std::to_string(c.fitnessAfter));
        EXPECT_EQ(t.skill(6), std::to_string(300 + c.fitness + c.totalGain));
        EXPECT_EQ(t.trained(6), std::to_string(300 + c.fitness + c.totalGain));
        EXPECT_EQ(season_testing::bankText(t.career), "3000");
    }
}

TEST(BreakTraining, WinterBreakHealsOpensThePressAndGoesBackToTheWeek)
{
    BreakRig t;
    auto& career = t.career;
    career.life->health = Health::Injured;
    career.life->weeksOut = 4;
    career.press->report = "Una frase de la prensa";
    career.press->open.fill(false);
    career.nextMatch->matchday = 17;
    career.week->matchday = 19;
    career.record->rankedGoals.at(0) = 12;
    career.nextMatch->ownStrength = quindaro::RecordStrength::Of(71);  // the news page's activation has run
    career.seasonBreak->hasOffer = true;
    career.seasonBreak->offerClub = "Club";
    career.seasonBreak->offerStrength = 80;

    EXPECT_TRUE(t.press(BreakTraining::Rest));

    EXPECT_EQ(career.life->health, Health::Fit);
    EXPECT_EQ(career.life->weeksOut, 0);
    EXPECT_EQ(career.press->report, "");
    for (std::size_t k = 0; k <= 5; ++k) EXPECT_TRUE(career.press->open[k]) << k;
    EXPECT_EQ(career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(71));
    EXPECT_EQ(career.seasonBreak->offerClub, "");
    EXPECT_EQ(career.seasonBreak->offerStrength, 80);  // the hidden line keeps it
    // nothing of the season end
    EXPECT_EQ(std::to_string(career.record->season), "1");
    EXPECT_EQ(career.week->matchday, 19);
    EXPECT_EQ(career.nextMatch->matchday, 17);
    EXPECT_EQ(std::to_string(career.record->rankedGoals.at(0)), "12");
    EXPECT_TRUE(t.rig.port.told.empty());
    EXPECT_TRUE(t.rig.port.asked.empty());
}

// The season end's break goes on to the season's close.
TEST(BreakTraining, OnlyTheWinterBreakGoesBack)
{
    BreakRig t;
    t.career.league->winterBreak = false;
    quindaro::ApplyBreakTraining(t.r.career, BreakTraining::Rest);
    EXPECT_FALSE(quindaro::ResumeAfterWinterBreak(t.career));
}

// At the season's end the button closes the season after the break
// training; the title page that comes up has the other leagues' season
// drawn, by the close or, when the career ended there, after it.
TEST(BreakTraining, TheSeasonEndClosesTheSeasonAndDrawsTheOtherLeaguesLast)
{
    const struct {
        const char* what;
        int age;
        bool ended;
    } cases[] = {{"the career goes on", 25, false}, {"a retirement", 40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BreakRig t;
        t.career.league->winterBreak = false;
        t.career.profile->age = c.age;
        t.setSkills({50, 50, 50, 50, 50, 60});
        season_testing::PushSeasonEndDraws(t.rig);
        t.rig.rollTitles();  // last in the script: every champion row 0
        t.career.titles->championRow.fill(-1);

        const quindaro::BreakContinued on = quindaro::ContinueAfterBreak(t.r, BreakTraining::Rest);

        EXPECT_FALSE(on.winterBreak);
        EXPECT_TRUE(on.skillGained);
        EXPECT_EQ(on.closed.careerEnded, c.ended);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(t.career.titles->championRow[i], 0) << i;
    }
}

}  // namespace
