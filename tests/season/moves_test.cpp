// An accepted offer at the season start: the player joins his new club,
// in its league and with its European competition, or stays where he can
// play when the new club has just gone down.

#include <algorithm>
#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <string>

#include "season/move_settlement.h"
#include "season/transfer_offers.h"
#include "season/season_trophies.h"
#include "season/world_turnover.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/rules_rig.h"

namespace {

constexpr int kNone = quindaro::SeasonTitlesState::kNoClub;
const char* const kCalledOff =
    "Tu nuevo equipo ha descendido a Segunda División: el fichaje se anula y sigues en tu club actual.";

// A career in Alemania at its season end: nothing won, nobody relegated,
// the other leagues unchanged, an offer on the break screen.
struct Move : ::testing::Test {
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;
    std::string own;  // the player's club

    void SetUp() override
    {
        rig.startCareer();
        own = career.profile->club;
        auto& t = *career.titles;
        t.championRow.fill(0);  // the champions where they stand
        for (auto* rows : {&t.relegatedRow1, &t.relegatedRow2, &t.relegatedRow3, &t.promotedRow1,
                           &t.promotedRow2, &t.promotedRow3}) {
            rows->fill(kNone);
        }
        career.titles->relegated.fill("ningún equipo descendido");
        career.titles->promoted.fill("ningún equipo ascendido");
        career.runs->european = quindaro::EuropeanRun::NotQualified;
        career.record->fans = 9;
        career.record->coach = 9;
        // A mark that only a league load removes.
        career.league->cupClubs.at(40) = "sin recargar";
    }

    int last() { return career.world->lastClubRow; }
    std::string playersClubInStore()
    {
        return career.leagueTable->seasonOrder.names.at(last() - career.league->clubRow);
    }

    // The offer of the club at strength row `offerRow`.
    void open(int offerRow)
    {
        career.cycle->offerRow = static_cast<std::int16_t>(offerRow);
        auto& offer = *career.seasonBreak;
        offer.hasOffer = true;
        offer.offerClub = career.leagueTable->byStrength.names.at(offerRow);
        offer.offerStrength = career.leagueTable->byStrength.strengths.at(offerRow);
    }
    // A flag clicked: the offer from that country's club, as the break
    // screen then shows it.
    std::string flag(int country)
    {
        EXPECT_TRUE(quindaro::ChooseOfferCountry(career, country)) << country;
        return offered();
    }
    std::string offered() const { return career.seasonBreak->hasOffer ? career.seasonBreak->offerClub : ""; }
    // «Fichar»: the offer on display accepted.
    void accept() { quindaro::AcceptTransferOffer(rig.career); }
    // The club at table place `place` gone down, `up` promoted in its place,
    // as the season end leaves the store and the title screen.
    void relegate(int k, const std::string& down, const std::string& up)
    {
        auto& table = *career.leagueTable;
        for (auto* rows : {&table.byStrength.names, &table.seasonOrder.names, &table.tableClubs}) {
            std::replace(rows->begin(), rows->end(), down, up);
        }
        career.titles->relegated[k] = down;
        career.titles->promoted[k] = up;
    }
    // The season start's steps from the titles to the move.
    void startSeason()
    {
        rig.port.clear();
        quindaro::CountSeasonTitles(career);
        const auto promoted = quindaro::TurnOverOtherLeagues(career);
        quindaro::ApplyAcceptedMove(rig.rules());
        quindaro::SettlePendingMove(rig.rules(), promoted);
    }
    void expectPlayerAt(const std::string& club)
    {
        EXPECT_EQ(career.profile->club, club);
        EXPECT_EQ(playersClubInStore(), club);
        EXPECT_EQ(career.nextMatch->ownSide, club);
        const int strength = career.leagueTable->seasonOrder.strengths.at(last() - career.league->clubRow);
        EXPECT_EQ(career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(strength));
        EXPECT_EQ(career.nextMatch->ownStrength, quindaro::RecordStrength::Of(strength));
    }
};

TEST(MoveInLeague, NewClubsPlaceAndTitlesDecideEurope)
{
    struct Case {
        int place;          // the new club's place in the final table
        const char* title;  // a cup the new club won: tch, tue, tpo or ""
        const char* europe;
        bool pointsShown;
    };
    const Case cases[] = {
        {1, "", "Liga de Campeones", true},
        {1, "tue", "Copa UEFA", true},  // the later rule wins, the points stay shown
        {4, "", "Copa UEFA", false},
        {12, "", "No clasificado", false},
        {12, "tch", "Liga de Campeones", true},
        {12, "tpo", "Copa UEFA", false},
    };
    for (const auto& c : cases) {
        testing_support::RulesRig fresh;
        fresh.startCareer();
        auto& game = fresh;
        const std::string club = game.career.leagueTable->tableClubs.at(std::size_t(c.place));
        const std::string before = game.career.score->clubs;
        game.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;  // the old club's place
        const std::string title = c.title;
        auto& titles = *game.career.titles;
        if (!title.empty()) (title == "tch" ? titles.championsLeague : title == "tue" ? titles.uefaCup : titles.cupWinner) = club;
        game.career.seasonBreak->hasOffer = true;
        game.career.seasonBreak->offerClub = club;
        quindaro::AcceptTransferOffer(game.career);

        quindaro::CountSeasonTitles(game.career);
        const auto promoted = quindaro::TurnOverOtherLeagues(game.career);
        quindaro::ApplyAcceptedMove(game.rules());
        quindaro::SettlePendingMove(game.rules(), promoted);

        SCOPED_TRACE("place " + std::to_string(c.place + 1) + " " + title);
        EXPECT_EQ(game.career.profile->club, club);
        const int last = game.career.world->lastClubRow;
        const auto& season = game.career.leagueTable->seasonOrder;
        EXPECT_EQ(season.names.at(std::size_t(last - game.career.league->clubRow)), club);
        EXPECT_EQ(game.career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(season.strengths.at(std::size_t(last - game.career.league->clubRow))));
        EXPECT_EQ(game.career.nextMatch->ownSide, club);
        EXPECT_EQ(game.career.nextMatch->ownStrength, game.career.seasonBreak->ownStrength);
        EXPECT_EQ(game.career.score->clubs, before + club + " * ");
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(game.career.runs->european)), c.europe);
        EXPECT_EQ(game.career.runs->championsPointsShown, c.pointsShown);
        EXPECT_EQ(std::to_string(game.career.record->fans), "1");
        EXPECT_EQ(std::to_string(game.career.record->coach), "2");
        EXPECT_FALSE(game.career.seasonBreak->accepted);
        EXPECT_TRUE(fresh.port.told.empty());
        EXPECT_TRUE(fresh.port.asked.empty());
    }
}

TEST_F(Move, AbroadTheNewLeagueIsLoadedAndItsLoadOrderGivesThePlace)
{
    open(3);
    const std::string club = flag(1);  // Inglaterra, row 2: third in the order the league is loaded
    ASSERT_EQ(club, career.world->leagues[1].teams[2]);
    accept();

    startSeason();

    EXPECT_EQ(career.league->country, "Inglaterra");
    EXPECT_EQ(last(), 19);
    EXPECT_EQ(career.leagueTable->tableClubs.at(2), club);
    expectPlayerAt(club);
    EXPECT_EQ(career.runs->european, quindaro::EuropeanRun::ChampionsLeague);
    EXPECT_TRUE(career.runs->championsPointsShown);
    EXPECT_EQ(career.seasonBreak->offerCountry, "");
    EXPECT_TRUE(rig.port.told.empty());
    EXPECT_TRUE(rig.port.asked.empty());
}

TEST_F(Move, AbroadToAmericaLeavesEurope)
{
    open(1);
    const std::string club = flag(8);  // USA, row 0
    career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
    accept();

    startSeason();

    EXPECT_EQ(career.league->country, "USA");
    expectPlayerAt(club);
    EXPECT_EQ(career.runs->european, quindaro::EuropeanRun::NotQualified);
    EXPECT_EQ(career.runs->championsPoints, 0);
    EXPECT_FALSE(career.runs->championsPointsShown);
}

TEST_F(Move, NoLeagueLoadsWithoutAnAcceptedOfferAbroad)
{
    // A flag clicked for an offer that was not taken is forgotten...
    open(4);
    flag(1);
    startSeason();
    EXPECT_EQ(career.seasonBreak->offerCountry, "");
    EXPECT_EQ(career.league->country, "Alemania");
    EXPECT_EQ(career.profile->club, own);
    EXPECT_EQ(std::to_string(career.record->fans), "9");

    // ...so the next season's offer from the own league stays at home.
    open(4);
    const std::string club = offered();
    accept();
    startSeason();
    EXPECT_EQ(career.league->country, "Alemania");
    EXPECT_EQ(career.league->cupClubs.at(40), "sin recargar");
    expectPlayerAt(club);

    // The own country's flag takes the club from the store: no load either.
    open(6);
    const std::string second = flag(0);
    accept();
    startSeason();
    EXPECT_EQ(career.league->cupClubs.at(40), "sin recargar");
    expectPlayerAt(second);
}

TEST_F(Move, OfferWithoutAClubOnlyResetsTheRatings)
{
    open(2);
    career.seasonBreak->offerClub.clear();
    accept();

    startSeason();

    EXPECT_EQ(career.profile->club, own);
    EXPECT_EQ(playersClubInStore(), own);
    EXPECT_EQ(std::to_string(career.record->fans), "1");
    EXPECT_EQ(std::to_string(career.record->coach), "2");
    EXPECT_TRUE(rig.port.told.empty());
    EXPECT_TRUE(rig.port.asked.empty());
}

TEST_F(Move, NewClubGoneDownCallsTheMoveOff)
{
    open(16);
    const std::string club = offered();
    accept();
    relegate(0, club, career.world->leagues[0].teams[18]);
    // The old club won the cup: staying, it plays the UEFA cup.
    career.titles->cupWinner = own;
    career.titles->topScorer = career.profile->name;
    career.titles->championRow[5] = 3;
    const std::string dutchChampion = career.world->leagues[5].teams[3];
    const std::string before = career.score->clubs;

    startSeason();

    ASSERT_EQ(rig.port.told.size(), 1u);
    EXPECT_TRUE(rig.port.asked.empty());
    EXPECT_EQ(rig.port.told[0].title, "Fichaje anulado");
    EXPECT_EQ(rig.port.told[0].text, kCalledOff);
    EXPECT_EQ(rig.port.told[0].picture, 4);
    expectPlayerAt(own);
    EXPECT_EQ(career.seasonBreak->newClub, "");
    EXPECT_EQ(career.score->clubs, before);
    EXPECT_EQ(std::to_string(career.record->fans), "1");  // the new club's start stays
    EXPECT_EQ(std::to_string(career.record->coach), "2");
    EXPECT_EQ(career.runs->european, quindaro::EuropeanRun::UefaCup);
    EXPECT_FALSE(career.runs->championsPointsShown);
    // Titles booked and tables turned once.
    EXPECT_EQ(career.score->trophyCount[static_cast<std::size_t>(quindaro::Trophy::TopScorer)], 1);
    EXPECT_EQ(career.score->trophyCount[static_cast<std::size_t>(quindaro::Trophy::Cup)], 1);
    EXPECT_EQ(career.world->leagues[5].teams[0], dutchChampion);
}

TEST_F(Move, BothClubsGoneDownThePlayerTakesTheNewClubsPlace)
{
    open(15);
    const std::string club = offered();
    accept();
    // The club promoted in the new club's place takes «la».
    career.world->leagues[0].teams[18] = "UD Valdelomas";
    const std::string up = career.world->leagues[0].teams[18];
    relegate(0, own, career.world->leagues[0].teams[19]);
    relegate(1, club, up);
    const std::string before = career.score->clubs;

    startSeason();

    ASSERT_EQ(rig.port.told.size(), 1u);
    EXPECT_TRUE(rig.port.asked.empty());
    EXPECT_EQ(rig.port.told[0].title, "Descenso");
    EXPECT_EQ(rig.port.told[0].text, "Tanto tu nuevo equipo como el antiguo han descendido a Segunda División. "
                                     "Ahora juegas en la UD Valdelomas, que ha ascendido a Primera División.");
    EXPECT_EQ(rig.port.told[0].picture, 4);
    expectPlayerAt(up);
    EXPECT_EQ(career.score->clubs, before + up + " * ");
    EXPECT_EQ(career.runs->european, quindaro::EuropeanRun::NotQualified);
    EXPECT_EQ(career.seasonBreak->newClub, "");
}

TEST_F(Move, ClubGoneDownAbroadLoadsNoLeague)
{
    open(3);
    const std::string club = flag(1);  // Inglaterra row 2, which goes down this season
    accept();
    career.titles->relegatedRow1[1] = 2;
    career.titles->promotedRow1[1] = 22;

    startSeason();

    EXPECT_EQ(career.world->leagues[1].teams[22], club);
    EXPECT_EQ(career.league->country, "Alemania");
    EXPECT_EQ(last(), 17);
    EXPECT_EQ(career.league->cupClubs.at(40), "sin recargar");
    ASSERT_EQ(rig.port.told.size(), 1u);
    EXPECT_TRUE(rig.port.asked.empty());
    EXPECT_EQ(rig.port.told[0].text, kCalledOff);
    expectPlayerAt(own);
    EXPECT_EQ(career.seasonBreak->offerCountry, "");
}

TEST_F(Move, ClubGoneDownAbroadWhileTheOldClubWentDownToo)
{
    open(3);
    flag(1);
    accept();
    career.titles->relegatedRow1[1] = 2;
    career.titles->promotedRow1[1] = 22;
    career.world->leagues[0].teams[20] = "Sociedad Deportiva Robleda";  // «la»
    const std::string up = career.world->leagues[0].teams[20];
    relegate(2, own, up);

    startSeason();

    EXPECT_EQ(career.league->country, "Alemania");
    ASSERT_EQ(rig.port.told.size(), 1u);
    EXPECT_TRUE(rig.port.asked.empty());
    EXPECT_EQ(rig.port.told[0].text, "Tanto tu nuevo equipo como el antiguo han descendido a Segunda División. "
                                     "Ahora juegas en la Sociedad Deportiva Robleda, que ha ascendido a Primera "
                                     "División.");
    expectPlayerAt(up);
}

}  // namespace
