// The season start, the rule behind the title screen's button: the
// national team's competition of the new season, the resets to matchday 0,
// and who sees the awards (the screens it brings up: title_screen_test).

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>

#include "game/national_words.h"
#include "season/national_cycle.h"
#include "season/season_start.h"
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
#include "support/rules_rig.h"
#include "support/national_words.h"
#include "training/career_score.h"

using quindaro::Health;

namespace {

using quindaro::NationalCompetitionCycle;

// Each season from 1 to 26 is checked for both continents against cycle[(s - 2) % 4]. For example,
// season 7 gives 5 % 4 = 1, so its step is the World Cup qualification. Seasons 1, 25 and 26 must
// give no competition at all.
TEST(NationalCompetitionCycle, FourSeasonsAroundAndNothingOutsideTwoToTwentyFour)
{
    // One step of the four-season cycle: the word a European nation keeps, the word an American
    // nation keeps, and whether the step is a qualification.
    struct Row {
        const char *europe, *america;
        bool qualification;
    };
    const Row championship{"Eurocopa", "Copa América", false};
    const Row worldQualification{"Clasificación para el Mundial", "Clasificación para el Mundial", true};
    const Row worldCup{"Mundial", "Mundial", false};
    const Row continentalQualification{"Clasificación para la Eurocopa", "Clasificación para la Copa América", true};
    // The order matters because index 0 stands for season 2: season 2 is the championship, season
    // 3 the World Cup qualification, season 4 the World Cup and season 5 the continental
    // qualification.
    const Row cycle[] = {championship, worldQualification, worldCup, continentalQualification};
    // Running up to 26 covers the upper bound twice (25 and 26), and season 1 covers the lower
    // bound.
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
        // Only the plain number text is matched. A leading space, a leading zero, a decimal, a
        // trailing space and the empty string all give no value, even though "3" alone gives one.
        EXPECT_FALSE(NationalCompetitionCycle(odd, false).has_value()) << "'" << odd << "'";
    }
}

// A career at its season end, the titles decided, the title screen's
// button about to start the next season.
struct StartRig {
    // Each StartRig owns its own RulesRig, so every case in a loop starts from a freshly started
    // career.
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;
    // Every title is set to a name other than the player's, so the player has earned nothing
    // unless a case sets a title. startOpen stands for the title screen's button being open.
    StartRig()
    {
        rig.startCareer("Nico");
        rig.startTraining();
        auto& titles = *career.titles;
        titles.careerEnded = false;
        titles.startOpen = true;
        titles.playerOfTheYear = "Otro Goleador";
        titles.champion = "Campeón FC";
        titles.cupWinner = "Copa FC";
        titles.championsLeague = "Campeón de Europa";
        titles.uefaCup = "Ganador UEFA";
    }
    // Each call runs StartNewSeason on the same career, so a second call would start from what the
    // first one left.
    quindaro::SeasonStart start() { return quindaro::StartNewSeason(rig.rules()); }
};

// Each case starts from "Mundial" and "conseguida". The competition becomes the cycle's word for
// the record's season, and a qualification step resets the qualification to "*". Season 25 lies
// outside the cycle and keeps both words.
TEST(SeasonStart, TheCompetitionOfTheNewSeason)
{
    struct Case {
        const char* season;
        // An int because it is cast straight into world->americanNation.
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
        auto& career = t.career;
        career.world->americanNation = static_cast<std::int16_t>(c.american);
        // The season number is read from the same text with platform::val, so the case label and
        // the record agree.
        career.record->season = static_cast<int>(platform::val(c.season));
        career.nationalTeam->competition = testing_support::CompetitionNamed("Mundial");
        career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
        t.start();
        EXPECT_EQ(testing_support::Said(career.nationalTeam->competition), c.wmem);
        EXPECT_EQ(testing_support::Said(career.nationalTeam->qualification), c.qual);
    }
}

// What the break screen and the title screen show of it: their press's
// test (title_screen_test).
TEST(SeasonStart, ResetsToMatchdayZeroFitAndWithoutOpponents)
{
    StartRig t;
    auto& career = t.career;
    // The player's club sits at index lastClubRow - clubRow of seasonOrder. For example, with
    // lastClubRow 17 and clubRow 2 that is index 15, and the 77 planted there is the strength the
    // start reads.
    const int n = career.world->lastClubRow;
    const int own = n - career.league->clubRow;
    career.leagueTable->seasonOrder.strengths.at(own) = 77;
    // The next match starts at 55, so the check below shows it is replaced by the table's 77.
    career.nextMatch->ownStrength = quindaro::RecordStrength::Of(55);  // the national team's strength
    career.life->yellowCards = 4;
    career.life->health = Health::Injured;
    career.life->weeksOut = 3;
    career.seasonBreak->salaryStep = true;
    career.seasonBreak->hasOffer = true;
    career.seasonBreak->offerClub = "oferta";
    career.seasonBreak->offerStrength = 80;
    career.seasonBreak->newClub = "";
    career.week->matchday = 3;
    career.cups->nextEuropeanMatchday = 5;
    career.runs->championsPoints = 9;
    // All seven European rival slots (0 to 6) and all six cup rival slots (0 to 5) are filled, so
    // the reset of each one to "-" can be seen.
    for (int k = 0; k <= 6; ++k) career.runs->europeanRivals[static_cast<std::size_t>(k)] = "Rival europeo";
    for (int k = 0; k <= 5; ++k) career.runs->cupRivals[static_cast<std::size_t>(k)] = "Rival de copa";
    career.titles->tournamentShown = true;

    const quindaro::SeasonStart start = t.start();

    EXPECT_FALSE(start.careerEnded);
    EXPECT_EQ(career.life->yellowCards, 0);
    EXPECT_EQ(career.life->health, Health::Fit);
    EXPECT_EQ(career.life->weeksOut, 0);
    EXPECT_FALSE(career.seasonBreak->salaryStep);
    EXPECT_FALSE(career.seasonBreak->hasOffer);
    EXPECT_EQ(career.seasonBreak->offerClub, "");
    // The offer's strength becomes no value at all, not 0.
    EXPECT_FALSE(career.seasonBreak->offerStrength.has_value());
    // The break's own strength is taken from the same table row as the next match's.
    EXPECT_EQ(career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(77));
    EXPECT_EQ(career.nextMatch->ownStrength.reckoned(), 77);
    EXPECT_EQ(career.week->matchday, 0);
    EXPECT_EQ(career.cups->nextEuropeanMatchday, 0);
    EXPECT_EQ(career.runs->championsPoints, 0);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(career.runs->europeanRivals[static_cast<std::size_t>(k)], "-") << k;
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(career.runs->cupRivals[static_cast<std::size_t>(k)], "-") << k;
    EXPECT_FALSE(career.titles->tournamentShown);
    EXPECT_TRUE(career.score->endMessage.empty());  // the score page's navigation stays open
    // the new season's titles are not won yet; last season's stay to read
    EXPECT_EQ(career.titles->championsLeague, "");
    EXPECT_EQ(career.titles->uefaCup, "");
    EXPECT_EQ(career.titles->cupWinner, "");
    EXPECT_EQ(career.titles->champion, "Campeón FC");
    EXPECT_EQ(career.titles->playerOfTheYear, "Otro Goleador");
}

// The season start itself shows no screen: it answers who sees the awards,
// keeps the cup's winner for them and clears it for the new season.
TEST(SeasonStart, TheRuleSaysWhoSeesTheAwards)
{
    // The award goes to the player only when the name matches "Nico" and the career has not ended.
    // An ended career with the player's name still gives no award.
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
        auto& career = t.career;
        career.titles->playerOfTheYear = c.playerOfTheYear;
        career.titles->careerEnded = c.careerEnded;
        // A part of 30 goals against a stored total of 0 shows whether the start recomputes the
        // total.
        career.score->goals[0] = 30;  // a part the stored total does not hold yet
        career.score->total = 0;
        const quindaro::SeasonStart start = t.start();
        // The score page comes up next: the total is the parts' own.
        quindaro::CareerScoreState summed = *career.score;
        quindaro::RecomputeCareerScore(summed);
        EXPECT_EQ(career.score->total, summed.total);
        EXPECT_GE(career.score->total, 30);
        EXPECT_EQ(start.careerEnded, c.careerEnded);
        EXPECT_EQ(start.awardToPlayer, c.awardToPlayer);
        // The result carries last season's names for the awards screen, while the career's cup
        // winner itself is cleared below.
        EXPECT_EQ(start.playerOfTheYear, c.playerOfTheYear);
        EXPECT_EQ(start.champion, "Campeón FC");
        EXPECT_EQ(start.cupWinner, "Copa FC");
        EXPECT_EQ(career.titles->cupWinner, "");
        // Both flags are cleared in every case, even when the career came in already ended.
        EXPECT_FALSE(career.titles->careerEnded);
        EXPECT_FALSE(career.titles->startOpen);
        EXPECT_TRUE(t.rig.port.told.empty());
        EXPECT_TRUE(t.rig.port.asked.empty());
    }
}

}  // namespace
