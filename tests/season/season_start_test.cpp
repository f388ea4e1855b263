// The season start: the title screen's button. The national team's
// competition of the new season, the resets to matchday 0, and the awards
// or the career score page.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>

#include "game/national_words.h"
#include "season/awards_screen.h"
#include "season/national_cycle.h"
#include "season/season_break_screen.h"
#include "season/season_start.h"
#include "season/title_screen.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/national_words.h"
#include "training/career_score.h"
#include "training/career_score_screen.h"

using quindaro::Health;

namespace {

using quindaro::NationalCompetitionCycle;

TEST(NationalCompetitionCycle, FourSeasonsAroundAndNothingOutsideTwoToTwentyFour)
{
    struct Row {
        const char *europe, *america;
        bool qualification;
    };
    const Row championship{"Eurocopa", "Copa América", false};
    const Row worldQualification{"Clasificación para el Mundial", "Clasificación para el Mundial", true};
    const Row worldCup{"Mundial", "Mundial", false};
    const Row continentalQualification{"Clasificación para la Eurocopa", "Clasificación para la Copa América", true};
    const Row cycle[] = {championship, worldQualification, worldCup, continentalQualification};
    for (int s = 1; s <= 26; ++s) {
        for (bool american : {false, true}) {
            SCOPED_TRACE(std::to_string(s) + (american ? " America" : " Europa"));
            const auto got = NationalCompetitionCycle(std::to_string(s), american);
            if (s < 2 || s > 24) {
                EXPECT_FALSE(got.has_value());
                continue;
            }
            ASSERT_TRUE(got.has_value());
            const Row& want = cycle[(s - 2) % 4];
            EXPECT_STREQ(quindaro::KeptWordOf(*got), american ? want.america : want.europe);
            EXPECT_EQ(quindaro::IsQualification(*got), want.qualification);
        }
    }
    // The season number is matched as text.
    for (const char* odd : {" 3", "03", "3.0", "3 ", ""}) {
        EXPECT_FALSE(NationalCompetitionCycle(odd, false).has_value()) << "'" << odd << "'";
    }
}

struct StartRig {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    StartRig()
    {
        rig.startCareer("Nico");
        rig.startTraining();
        auto& titles = *g.career.titles;
        titles.careerEnded = false;
        titles.startOpen = true;
        titles.playerOfTheYear = "Otro Goleador";
        titles.champion = "Campeón FC";
        titles.cupWinner = "Copa FC";
        titles.championsLeague = "Campeón de Europa";
        titles.uefaCup = "Ganador UEFA";
        g.titleScreen->show();
    }
    void press() { g.titleScreen->Command1.click(); }
};

TEST(SeasonStart, TheCompetitionOfTheNewSeason)
{
    struct Case {
        const char* season;
        int american;
        const char* wmem;
        const char* qual;
    };
    const Case cases[] = {
        {"2", 0, "Eurocopa", "conseguida"},
        {"2", 1, "Copa América", "conseguida"},
        {"5", 1, "Clasificación para la Copa América", "*"},
        {"3", 1, "Clasificación para el Mundial", "*"},
        {"25", 0, "Mundial", "conseguida"},  // stays as season 24 left it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.season) + (c.american ? " America" : " Europa"));
        StartRig t;
        auto& g = t.g;
        g.career.world->americanNation = static_cast<std::int16_t>(c.american);
        g.career.record->season = static_cast<int>(platform::val(c.season));
        g.career.nationalTeam->competition = testing_support::CompetitionNamed("Mundial");
        g.career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
        t.press();
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition), c.wmem);
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), c.qual);
    }
}

TEST(SeasonStart, ResetsToMatchdayZeroFitAndWithoutOpponents)
{
    StartRig t;
    auto& g = t.g;
    auto& breakScreen = *g.seasonBreakScreen;
    const int n = g.career.world->lastClubRow;
    const int own = n - g.career.league->clubRow;
    g.career.leagueTable->seasonOrder.strengths.at(own) = 77;
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(55);  // the national team's strength
    g.career.life->yellowCards = 4;
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 3;
    g.career.seasonBreak->salaryStep = true;
    g.career.seasonBreak->hasOffer = true;
    g.career.seasonBreak->offerClub = "oferta";
    breakScreen.ShowTransferOffer();
    breakScreen.transferNews[0].setCaption("oferta");
    g.career.seasonBreak->newClub = "";
    g.career.week->matchday = 3;
    g.career.cups->nextEuropeanMatchday = 5;
    g.career.runs->championsPoints = 9;
    for (int k = 0; k <= 6; ++k) g.career.runs->europeanRivals[static_cast<std::size_t>(k)] = "Rival europeo";
    for (int k = 0; k <= 5; ++k) g.career.runs->cupRivals[static_cast<std::size_t>(k)] = "Rival de copa";
    g.career.titles->tournamentShown = true;

    t.press();

    EXPECT_EQ(g.career.life->yellowCards, 0);
    EXPECT_EQ(g.career.life->health, Health::Fit);
    EXPECT_EQ(g.career.life->weeksOut, 0);
    EXPECT_FALSE(g.career.seasonBreak->salaryStep);
    EXPECT_FALSE(g.career.seasonBreak->hasOffer);
    EXPECT_EQ(g.career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(77));
    EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 77);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(breakScreen.transferNews[k].caption(), "") << k;
    EXPECT_EQ(g.career.week->matchday, 0);
    EXPECT_EQ(g.career.cups->nextEuropeanMatchday, 0);
    EXPECT_EQ(g.career.runs->championsPoints, 0);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(g.career.runs->europeanRivals[static_cast<std::size_t>(k)], "-") << k;
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(g.career.runs->cupRivals[static_cast<std::size_t>(k)], "-") << k;
    EXPECT_FALSE(g.titleScreen->tournamentWinner.visible());
    EXPECT_FALSE(g.titleScreen->tournamentName.visible());
    // the new season's titles are not won yet; last season's stay to read
    EXPECT_EQ(g.career.titles->championsLeague, "");
    EXPECT_EQ(g.career.titles->uefaCup, "");
    EXPECT_EQ(g.career.titles->cupWinner, "");
    EXPECT_EQ(g.career.titles->champion, "Campeón FC");
    EXPECT_EQ(g.career.titles->playerOfTheYear, "Otro Goleador");
    for (int k = 0; k <= 9; ++k) EXPECT_TRUE(testing_support::NavIcon(*g.careerScoreScreen, k).enabled()) << k;
}

TEST(SeasonStart, AwardsForThePlayerOfTheYearElseTheScorePage)
{
    for (bool playerOfTheYear : {true, false}) {
        SCOPED_TRACE(playerOfTheYear);
        StartRig t;
        auto& g = t.g;
        g.career.seasonBreak->newClub = "Club Nuevo";
        if (playerOfTheYear) g.career.titles->playerOfTheYear = "Nico";
        t.press();
        auto& awards = g.awardsScreen.object();
        auto& score = g.careerScoreScreen.object();
        auto* top = g.stage().zOrder().back();
        EXPECT_EQ(top, playerOfTheYear ? static_cast<platform::Form*>(&awards) : &score);
        if (playerOfTheYear) {
            EXPECT_EQ(awards.Label5.caption(), "Jugador del año");
            EXPECT_EQ(awards.Label1.caption(), "Nico");
            EXPECT_EQ(awards.Label2.caption(), "Campeón FC");
            EXPECT_EQ(awards.Label3.caption(), "Copa FC");
            // each club under the title it won
            EXPECT_TRUE(awards.championTitle.visible() && awards.championTitle.caption() == "Campeón de liga");
            EXPECT_TRUE(awards.cupTitle.visible() && awards.cupTitle.caption() == "Campeón de copa");
            EXPECT_FALSE(score.isVisible());
        } else {
            EXPECT_FALSE(awards.isVisible());
        }
        // the title screen stays beneath, its button used for this season
        EXPECT_TRUE(g.titleScreen.object().isVisible());
        EXPECT_FALSE(g.titleScreen->Command1.enabled());
        EXPECT_EQ(g.titleScreen->Command1.caption(), "Empezar la temporada");
        EXPECT_EQ(g.career.titles->cupWinner, "");
        EXPECT_EQ(g.career.seasonBreak->newClub, "");
    }
}

// The season start itself shows no screen: it answers who sees the awards,
// keeps the cup's winner for them and clears it for the new season.
TEST(SeasonStart, TheRuleSaysWhoSeesTheAwards)
{
    const struct {
        const char* playerOfTheYear;
        bool careerEnded;
        bool awardToPlayer;
    } cases[] = {
        {"Nico", false, true},
        {"Otro Goleador", false, false},
        {"Nico", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.playerOfTheYear) + (c.careerEnded ? " ended" : ""));
        StartRig t;
        auto& g = t.g;
        g.career.titles->playerOfTheYear = c.playerOfTheYear;
        g.career.titles->careerEnded = c.careerEnded;
        g.career.score->goals[0] = 30;  // a part the stored total does not hold yet
        g.career.score->total = 0;
        const quindaro::SeasonStart start = quindaro::StartNewSeason(g.rules());
        // The score page comes up next: the total is the parts' own.
        quindaro::CareerScoreState summed = *g.career.score;
        quindaro::RecomputeCareerScore(summed);
        EXPECT_EQ(g.career.score->total, summed.total);
        EXPECT_GE(g.career.score->total, 30);
        EXPECT_EQ(start.careerEnded, c.careerEnded);
        EXPECT_EQ(start.awardToPlayer, c.awardToPlayer);
        EXPECT_EQ(start.playerOfTheYear, c.playerOfTheYear);
        EXPECT_EQ(start.champion, "Campeón FC");
        EXPECT_EQ(start.cupWinner, "Copa FC");
        EXPECT_EQ(g.career.titles->cupWinner, "");
        EXPECT_FALSE(g.career.titles->careerEnded);
        EXPECT_FALSE(g.career.titles->startOpen);
        EXPECT_FALSE(g.awardsScreen.object().isVisible());
        EXPECT_FALSE(g.careerScoreScreen.object().isVisible());
    }
}

TEST(SeasonStart, ASecondPressDoesNothing)
{
    StartRig t;
    auto& g = t.g;
    t.press();
    g.careerScoreScreen->hide();
    g.career.life->yellowCards = 2;
    g.career.week->matchday = 1;
    t.press();
    EXPECT_EQ(g.career.life->yellowCards, 2);
    EXPECT_EQ(g.career.week->matchday, 1);
    EXPECT_FALSE(g.careerScoreScreen.object().isVisible());
}

// After a career end the season start still runs, but leads only to the
// score page with its navigation locked, even for the player of the year.
TEST(SeasonStart, AfterACareerEndOnlyTheScorePageWithTheRestartLink)
{
    StartRig t;
    auto& g = t.g;
    g.career.titles->careerEnded = true;
    g.career.titles->playerOfTheYear = "Nico";
    g.career.record->season = 5;  // not advanced by the ending season
    g.career.world->americanNation = 0;
    t.press();
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerScoreScreen.object());
    EXPECT_FALSE(g.awardsScreen.object().isVisible());
    for (int k = 0; k <= 9; ++k) EXPECT_FALSE(testing_support::NavIcon(*g.careerScoreScreen, k).enabled()) << k;
    EXPECT_EQ(g.titleScreen->Command1.caption(), "Empezar la temporada");
    EXPECT_EQ(g.career.titles->cupWinner, "");
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition), "Clasificación para la Eurocopa");
}

}  // namespace
