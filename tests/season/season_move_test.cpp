// An offer taken at the season end, carried out by the season's close and
// the next season's start (the break screen's and the title screen's
// buttons): the player plays at his new club, or, when it went down, stays.

#include <gtest/gtest.h>

#include <string>

#include "career/league.h"
#include "career/season_words.h"
#include "platform/text.h"
#include "season/break_training.h"
#include "season/season_start.h"
#include "season/season_turnover.h"
#include "season/title_outcomes.h"
#include "season/transfer_offers.h"
#include "season_rules_rig.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/season_titles.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/rules_rig.h"

namespace {

constexpr int kNone = quindaro::SeasonTitlesState::kNoClub;

struct SeasonMove : ::testing::Test {
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;
    std::string own;

    // A career in Alemania at its season end, with an offer from the club
    // at strength row 5.
    void SetUp() override
    {
        rig.startCareer("Nico");
        rig.startTraining();
        own = career.profile->club;
        career.league->winterBreak = false;
        career.cycle->offerRow = 5;
        auto& offer = *career.seasonBreak;
        offer.hasOffer = true;
        offer.offerClub = career.leagueTable->byStrength.names.at(5);
        offer.offerStrength = career.leagueTable->byStrength.strengths.at(5);
    }
    // The break screen's button ("Sin entrenamiento" chosen), then the
    // title screen's; the season starts with the score page, not the
    // awards, and the title screen's button starts no other.
    void closeAndStartSeason()
    {
        season_testing::PushSeasonEndDraws(rig);
        quindaro::ApplyBreakTraining(rig.career, quindaro::BreakTraining::Rest);
        ASSERT_FALSE(quindaro::ResumeAfterWinterBreak(career));
        const quindaro::SeasonClosed closed = quindaro::CloseSeason(rig.rules());
        ASSERT_EQ(rig.random.remaining(), 0u);
        // The title screen comes up: no end, no tournament over it.
        ASSERT_FALSE(closed.careerEnded);
        ASSERT_FALSE(closed.nationalTournament);
        quindaro::DrawOtherLeaguesSeason(rig.rules());
        // The other leagues as the title screen drew them: Holanda's
        // champion was fourth.
        career.titles->championRow.fill(0);
        for (auto* rows : {&career.titles->relegatedRow1, &career.titles->relegatedRow2, &career.titles->relegatedRow3,
                           &career.titles->promotedRow1, &career.titles->promotedRow2, &career.titles->promotedRow3}) {
            rows->fill(kNone);
        }
        career.titles->championRow[5] = 3;
        dutchChampion = career.world->leagues[5].teams[3];
        rig.port.clear();
        start = quindaro::StartNewSeason(rig.rules());
    }
    std::string playersClubInStore()
    {
        return career.leagueTable->seasonOrder.names.at(career.world->lastClubRow - career.league->clubRow);
    }
    // What the title screen's button led to: its caption for the next
    // season end, the score page on top.
    void expectSeasonStarted()
    {
        EXPECT_FALSE(career.titles->careerEnded);  // «Empezar la temporada»
        EXPECT_FALSE(start.careerEnded);
        EXPECT_FALSE(start.awardToPlayer);  // the score page, not the awards
    }
    std::string dutchChampion;
    quindaro::SeasonStart start;
};

TEST_F(SeasonMove, OfferFromAbroadTakenAtTheSeasonEndPlaysAtTheNewClub)
{
    ASSERT_TRUE(quindaro::ChooseOfferCountry(career, 1));  // Inglaterra
    const std::string club = career.seasonBreak->offerClub;
    ASSERT_EQ(club, career.world->leagues[1].teams[4]);
    quindaro::AcceptTransferOffer(rig.career);

    closeAndStartSeason();

    EXPECT_EQ(career.league->country, "Inglaterra");
    EXPECT_EQ(career.world->lastClubRow, 19);
    EXPECT_EQ(career.profile->club, club);
    EXPECT_EQ(playersClubInStore(), club);
    EXPECT_EQ(career.nextMatch->ownSide, club);
    EXPECT_EQ(career.nextMatch->ownStrength,
              quindaro::RecordStrength::Of(career.leagueTable->seasonOrder.strengths.at(career.world->lastClubRow - career.league->clubRow)));
    EXPECT_EQ(career.score->clubs, "* " + own + " * " + club + " * ");
    EXPECT_EQ(career.runs->european, quindaro::EuropeanRun::UefaCup);  // fifth where the league is loaded
    EXPECT_EQ(career.world->leagues[5].teams[0], dutchChampion);
    EXPECT_TRUE(career.seasonBreak->newClub.empty());
    EXPECT_FALSE(career.seasonBreak->accepted);
    EXPECT_TRUE(rig.port.told.empty());
    EXPECT_TRUE(rig.port.asked.empty());
    expectSeasonStarted();
}

TEST_F(SeasonMove, MoveToARelegatedClubFallsThroughOnceAndTheSeasonStartGoesOn)
{
    auto& table = career.leagueTable->tableClubs;
    // The player's club is champion; the offer comes from a club that goes down.
    const std::string first = table.at(0);
    table.at(0) = own;
    table.at(9) = first;
    const std::string club = table.at(16);
    career.seasonBreak->offerClub = club;
    quindaro::AcceptTransferOffer(rig.career);
    career.titles->relegated[1] = club;
    career.titles->promoted[1] = career.world->leagues[0].teams[18];

    closeAndStartSeason();

    ASSERT_EQ(rig.port.told.size(), 1u);
    EXPECT_TRUE(rig.port.asked.empty());
    EXPECT_EQ(rig.port.told[0].title, "Fichaje anulado");
    EXPECT_EQ(career.profile->club, own);
    EXPECT_EQ(playersClubInStore(), own);
    EXPECT_EQ(career.league->country, "Alemania");
    EXPECT_EQ(career.runs->european, quindaro::EuropeanRun::ChampionsLeague);
    // Titles booked once, the other leagues turned once.
    constexpr auto kLeague = static_cast<std::size_t>(quindaro::Trophy::League);
    EXPECT_EQ(career.score->trophyCount[kLeague], 1);
    EXPECT_EQ(career.score->trophyPoints[kLeague], 30);
    EXPECT_EQ(career.world->leagues[5].teams[0], dutchChampion);
    // The rest of the season start ran in the same press.
    EXPECT_TRUE(career.seasonBreak->newClub.empty());
    EXPECT_TRUE(career.titles->championsLeague.empty());
    EXPECT_TRUE(career.titles->cupWinner.empty());
    expectSeasonStarted();
}

}  // namespace
