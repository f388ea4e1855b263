// The break screen's button at the winter break: the break training, the
// healing, the press statements, and back to the news page; nothing of the
// season end.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "life/news_page_screen.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "season/break_training.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season_rig.h"
#include "state/fixture.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/season.h"
#include "support/game_rig.h"
#include "training/skills.h"
#include "training/training.h"
#include "week/week_rig.h"

using quindaro::Health;

namespace {

using season_testing::OpenBreak;

struct BreakRig {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    BreakRig()
    {
        rig.startCareer();
        rig.startTraining();
    }
    // Skills 0..5 into both the skills and the trained values.
    void setSkills(const std::array<int, 6>& skills)
    {
        for (int k = 0; k < 6; ++k) {
            testing_support::PlantSkill(g, k, skills[k]);
            testing_support::PlantTrained(g, k, skills[k]);
        }
    }
    // By row, the total last.
    std::string skill(int k) { return testing_support::SkillText(g, k); }
    std::string trained(int k) { return std::to_string(quindaro::Training(g.career).trainedValue(quindaro::SkillAt(k))); }
    void press() { g.seasonBreakScreen->Command1.click(); }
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
        auto& g = t.g;
        t.setSkills(c.skills);
        testing_support::PlantMoney(g, {.bank = 3000, .fortune = 12500.75});
        OpenBreak(g, true);
        g.seasonBreakScreen->Option1[0].click();
        const std::string shown = g.seasonBreakScreen->coachOffer[1].caption();
        t.press();
        // the offer shows what is charged
        EXPECT_EQ(shown, "Coste: " + platform::amountText(3000 - std::stoll(testing_support::MoneyNow(g).bank)) + " €");
        int total = 0;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(t.skill(k), std::to_string(c.after[k])) << k;
            // the week's commit of the trained values keeps the gain
            EXPECT_EQ(t.trained(k), std::to_string(c.after[k])) << k;
            total += c.after[k];
        }
        EXPECT_EQ(t.skill(6), std::to_string(total));
        EXPECT_EQ(t.trained(6), std::to_string(total));
        EXPECT_EQ(testing_support::MoneyNow(g).bank, "-4000");
        EXPECT_EQ(testing_support::MoneyNow(g).fortune, "5500");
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
        auto& g = t.g;
        t.setSkills({60, 60, 60, 60, 60, c.fitness});
        testing_support::PlantMoney(g, {.bank = 3000});
        OpenBreak(g, true);  // "Sin entrenamiento" as loaded
        t.press();
        for (int k = 0; k < 5; ++k) EXPECT_EQ(t.skill(k), "60");
        EXPECT_EQ(t.skill(5), std::to_string(c.fitnessAfter));
        EXPECT_EQ(t.trained(5), std::to_string(c.fitnessAfter));
        EXPECT_EQ(t.skill(6), std::to_string(300 + c.fitness + c.totalGain));
        EXPECT_EQ(t.trained(6), std::to_string(300 + c.fitness + c.totalGain));
        EXPECT_EQ(testing_support::MoneyNow(g).bank, "3000");
    }
}

TEST(BreakTraining, TheChoiceHoldsForTheNextBreaks)
{
    BreakRig t;
    auto& g = t.g;
    t.setSkills({50, 50, 50, 50, 50, 50});
    OpenBreak(g, true);
    g.seasonBreakScreen->Option1[0].click();
    t.press();
    EXPECT_EQ(t.skill(0), "52");
    OpenBreak(g, true);
    t.press();
    EXPECT_EQ(t.skill(0), "54");
    EXPECT_EQ(t.skill(5), "50");
    g.seasonBreakScreen->show();
    g.seasonBreakScreen->Option1[1].click();
    t.press();
    EXPECT_EQ(t.skill(0), "54");
    EXPECT_EQ(t.skill(5), "55");
}

TEST(BreakTraining, WinterBreakHealsOpensThePressAndReturnsToTheNewsPage)
{
    BreakRig t;
    auto& g = t.g;
    auto& screen = *g.seasonBreakScreen;
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 4;
    g.career.press->report = "Una frase de la prensa";
    g.career.press->open.fill(false);
    g.career.nextMatch->matchday = 17;
    g.career.week->matchday = 19;
    g.career.record->rankedGoals.at(0) = 12;
    OpenBreak(g, true);
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(71);  // the news page's activation has run
    screen.headline.setCaption("Campeón de invierno");
    screen.newsText.setCaption("Goleador");
    screen.breakSalary.setCaption("10000");
    screen.transferNews[0].setCaption("Interés");
    g.career.seasonBreak->hasOffer = true;
    g.career.seasonBreak->offerClub = "Club";
    g.career.seasonBreak->offerStrength = 80;
    screen.ShowTransferOffer();
    screen.acceptOfferButton.show();
    screen.Image1[3].show();

    t.press();

    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(screen.isLoaded());
    EXPECT_EQ(g.stage().zOrder().back(), &g.newsPage.object());
    EXPECT_FALSE(g.titleScreen.object().isVisible());
    EXPECT_EQ(g.career.life->health, Health::Fit);
    EXPECT_EQ(g.career.life->weeksOut, 0);
    EXPECT_EQ(g.career.press->report, "");
    for (std::size_t k = 0; k <= 5; ++k) EXPECT_TRUE(g.career.press->open[k]) << k;
    EXPECT_EQ(g.career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(71));
    EXPECT_EQ(g.career.seasonBreak->offerClub, "");
    for (auto* cleared : {&screen.headline, &screen.newsText, &screen.breakSalary, &screen.transferNews[0], &screen.transferNews[1]}) {
        EXPECT_EQ(cleared->caption(), "") << cleared->fullName();
    }
    EXPECT_EQ(screen.transferNews[2].caption(), "(fuerza 80)");
    EXPECT_FALSE(screen.acceptOfferButton.visible());
    EXPECT_FALSE(screen.Image1[3].visible());
    // nothing of the season end
    EXPECT_EQ(std::to_string(g.career.record->season), "1");
    EXPECT_EQ(g.career.week->matchday, 19);
    EXPECT_EQ(g.career.nextMatch->matchday, 17);
    EXPECT_EQ(std::to_string(g.career.record->rankedGoals.at(0)), "12");
    EXPECT_EQ(g.titleScreen->topScorer.caption(), "Por decidir");
}

// The break's kind decides, not what its button reads: a season end whose
// button shows the winter's words still closes the season.
TEST(BreakTraining, TheSeasonEndRunsWhateverItsButtonReads)
{
    BreakRig t;
    auto& g = t.g;
    OpenBreak(g, false);
    g.seasonBreakScreen->Command1.setCaption(season_testing::kWinterCaption);
    season_testing::PushSeasonEndDraws(t.rig);
    t.press();
    EXPECT_EQ(std::to_string(g.career.record->season), "2");
    EXPECT_TRUE(g.titleScreen.object().isVisible());
}

// After the winter break the week's commit of the trained values keeps the
// break's gains.
TEST(BreakTraining, TheNextWeekKeepsTheGains)
{
    week_testing::Career t(6, 2);
    auto& g = t.g;
    t.playWeek();
    t.finishWeek();
    std::array<std::string, 7> before;
    for (int k = 0; k < 7; ++k) before[static_cast<std::size_t>(k)] = testing_support::SkillText(g, k);
    OpenBreak(g, true);
    g.seasonBreakScreen->Option1[0].click();
    g.seasonBreakScreen->Command1.click();
    t.playWeek();  // no training in between
    for (int k = 0; k < 5; ++k) {
        const long long was = platform::floorInt(platform::val(before[static_cast<std::size_t>(k)]));
        EXPECT_EQ(testing_support::SkillText(g, k), std::to_string(was < 90 ? was + 2 : was)) << k;
    }
}

}  // namespace
