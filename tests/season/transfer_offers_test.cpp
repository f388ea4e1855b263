// The season-end offer on the break screen: the flags move it to a club of
// another country, "Fichar" accepts it with its salary step.

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "career/league.h"
#include "life/private_life_screen.h"
#include "season/season_break_screen.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/game_rig.h"

namespace {

// A career in Alemania at its season end, the break screen open with an
// offer from the club at row `swe` of the strength order.
struct Offer : ::testing::Test {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();

    void SetUp() override { rig.startCareer(); }

    quindaro::SeasonBreakScreen& open(int swe, bool salaryStep = false)
    {
        auto& s = *g.seasonBreakScreen;
        auto& offer = *g.career.seasonBreak;
        g.career.cycle->offerRow = static_cast<std::int16_t>(swe);
        s.transferNews[0].setCaption(" Una oferta llegó.");
        offer.hasOffer = true;
        offer.offerClub = g.career.leagueTable->byStrength.names.at(swe);
        offer.offerStrength = g.career.leagueTable->byStrength.strengths.at(swe);
        offer.salaryStep = salaryStep;
        s.ShowTransferOffer();
        s.acceptOfferButton.show();
        for (int i = 0; i < 10; ++i) s.Image1[i].show();
        s.show();
        return s;
    }
    const quindaro::LeagueRecord& world(int c) { return g.career.world->leagues[static_cast<std::size_t>(c)]; }
};

TEST_F(Offer, FlagOffersTheClubOfThatCountryAtTheShiftedRow)
{
    struct Case {
        const char* country;  // the player's league
        int flag;
        int swe;
        int row;  // in that country's world table
        int sweAfter;
    };
    const Case cases[] = {
        {"Inglaterra", 0, 0, 0, 1},  // row 0 counts as 1, then one row better
        {"Alemania", 1, 5, 4, 5},
        {"Alemania", 4, 12, 11, 12},
        {"Alemania", 5, 0, 1, 1},  // Holanda: 0 counts as 1, no shift
        {"Alemania", 5, 7, 1, 7},
        {"Alemania", 6, 8, 1, 8},  // Austria
        {"Alemania", 6, 9, 4, 9},
        {"Alemania", 6, 12, 3, 12},
        {"Alemania", 7, 10, 1, 10},  // Suiza
        {"Alemania", 8, 9, 6, 9},    // USA
        {"Alemania", 8, 8, 2, 8},
        {"Alemania", 8, 15, 5, 15},
        {"Alemania", 9, 0, 1, 1},  // Argentina
        {"Alemania", 9, 13, 3, 13},
    };
    for (const auto& c : cases) {
        testing_support::GameRig fresh;
        fresh.startCareer();
        auto& game = fresh.g();
        game.career.league->country = c.country;
        auto& s = *game.seasonBreakScreen;
        game.career.cycle->offerRow = static_cast<std::int16_t>(c.swe);
        s.transferNews[0].setCaption(" Una oferta llegó.");
        game.career.seasonBreak->salaryStep = true;
        for (int i = 0; i < 10; ++i) s.Image1[i].show();
        s.show();

        s.Image1[c.flag].click();

        SCOPED_TRACE(std::string("flag ") + std::to_string(c.flag) + " at row " + std::to_string(c.swe));
        const auto& league = game.career.world->leagues[static_cast<std::size_t>(c.flag)];
        EXPECT_EQ(s.transferNews[1].caption(), league.teams[static_cast<std::size_t>(c.row)]);
        EXPECT_EQ(s.transferNews[2].caption(), "(fuerza " + std::to_string(league.strengths[static_cast<std::size_t>(c.row)]) + ")");
        EXPECT_EQ(s.transferNews[3].caption(), "Club interesado:");
        EXPECT_EQ(game.career.cycle->offerRow, c.sweAfter);
        EXPECT_EQ(game.career.seasonBreak->offerCountry, league.name);
        EXPECT_EQ(s.transferNews[0].caption(), " Una oferta llegó.");
        EXPECT_TRUE(game.career.seasonBreak->salaryStep);
    }
}

TEST_F(Offer, OwnCountryFlagTakesTheClubFromTheLiveSeasonStore)
{
    g.career.leagueTable->byStrength.names.at(4) = "FC Vivo";
    g.career.leagueTable->byStrength.strengths.at(4) = 99;
    auto& s = open(5);

    s.Image1[0].click();

    EXPECT_EQ(s.transferNews[1].caption(), "FC Vivo");
    EXPECT_EQ(s.transferNews[2].caption(), "(fuerza 99)");
    EXPECT_EQ(g.career.seasonBreak->offerCountry, "Alemania");
}

// The own country's flag never offers the player his own club: where the
// row lands on it, the next club of the strength order is offered, round the
// end of the league to its strongest.
TEST_F(Offer, OwnCountryFlagPassesOverTheOwnClub)
{
    struct Case {
        const char* country;
        int flag;
        int clubs;    // the league's size
        int swe;
        int ownRow;   // where the flag's row lands
        int offered;  // the row offered instead
    };
    const Case cases[] = {
        {"Alemania", 0, 18, 5, 4, 5},   {"Alemania", 0, 18, 18, 17, 0},  {"Inglaterra", 1, 20, 1, 0, 1},
        {"Inglaterra", 1, 20, 20, 19, 0}, {"Austria", 6, 10, 10, 1, 2},  {"Austria", 6, 10, 18, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " at row " + std::to_string(c.swe));
        testing_support::GameRig fresh;
        fresh.startCareer();
        auto& game = fresh.g();
        quindaro::ReloadLeague(game.rules(), c.country);
        game.career.league->country = c.country;
        ASSERT_EQ(static_cast<int>(game.career.leagueTable->byStrength.names.size()), c.clubs);
        game.career.profile->club = game.career.leagueTable->byStrength.names.at(c.ownRow);
        auto& s = *game.seasonBreakScreen;
        game.career.cycle->offerRow = static_cast<std::int16_t>(c.swe);
        game.career.seasonBreak->salaryStep = true;
        s.acceptOfferButton.show();
        for (int i = 0; i < 10; ++i) s.Image1[i].show();
        s.show();

        s.Image1[c.flag].click();

        EXPECT_EQ(s.transferNews[1].caption(), game.career.leagueTable->byStrength.names.at(c.offered));
        EXPECT_EQ(s.transferNews[2].caption(), "(fuerza " + platform::numText(game.career.leagueTable->byStrength.strengths.at(c.offered)) + ")");
        EXPECT_EQ(s.transferNews[3].caption(), "Club interesado:");
        EXPECT_TRUE(s.acceptOfferButton.visible());
        EXPECT_TRUE(game.career.seasonBreak->salaryStep);
    }
}

// A home league of nobody but the player's club: its flag shows no offer
// and "Fichar" cannot take one; another flag brings an offer back.
TEST_F(Offer, OwnCountryFlagWithNobodyElseAtHomeShowsNoOffer)
{
    const std::string own = g.career.profile->club;
    g.career.leagueTable->byStrength.names.clear();
    g.career.leagueTable->byStrength.strengths.clear();
    g.career.leagueTable->byStrength.names.push_back(own);
    g.career.leagueTable->byStrength.strengths.push_back(70);
    g.career.world->lastClubRow = 0;
    auto& s = open(0);

    s.Image1[0].click();

    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.transferNews[i].caption(), "") << i;
    EXPECT_FALSE(s.acceptOfferButton.visible());
    s.acceptOfferButton.click();
    EXPECT_FALSE(g.career.seasonBreak->accepted);

    s.Image1[2].click();
    EXPECT_EQ(s.transferNews[1].caption(), world(2).teams[0]);
    EXPECT_TRUE(s.acceptOfferButton.visible());
    s.acceptOfferButton.click();
    EXPECT_TRUE(g.career.seasonBreak->accepted);
    EXPECT_EQ(g.career.seasonBreak->newClub, world(2).teams[0]);
}

TEST_F(Offer, EveryClickReplacesTheOfferAndTheLastDecides)
{
    auto& s = open(0);
    s.Image1[5].click();  // Holanda, row 0 taken as 1
    EXPECT_EQ(s.transferNews[1].caption(), world(5).teams[1]);
    s.Image1[5].click();  // the row stays 1: now the strongest club
    EXPECT_EQ(s.transferNews[1].caption(), world(5).teams[0]);
    s.Image1[6].click();
    EXPECT_EQ(s.transferNews[1].caption(), world(6).teams[0]);
    EXPECT_EQ(g.career.seasonBreak->offerCountry, "Austria");
    EXPECT_EQ(g.career.seasonBreak->offerTierOffset, 1);
}

// The break was paid at the old level's salary: a step pays the rest of
// its weeks at the new one, and the break's pay shows that salary.
TEST_F(Offer, AcceptingPaysTheSalaryStepAtOnce)
{
    struct Case {
        int level;
        const char* step;
        int levelAfter;
        const char* salary;  // weekly salary afterwards
        const char* shown;   // break salary shown afterwards
        const char* bank;
        const char* fortune;
    };
    const Case cases[] = {
        {8, "1", 9, "20000", "200.000 €", "71500", "160000"},    // ten weeks at 20.000 € less at 13.000 €
        {9, "1", 10, "40000", "400.000 €", "201500", "290000"},  // at 40.000 € less at 20.000 €
        {2, "1", 3, "1500", "15.000 €", "6500", "95000"},        // at 1.500 € less at 1.000 €
        {8, "0", 8, "3000", "30.000", "1500.9", "90000"},  // no step: no money
        {10, "1", 10, "3000", "30.000", "1500.9", "90000"},  // no level above the top
    };
    for (const auto& c : cases) {
        testing_support::GameRig fresh;
        fresh.startCareer();
        auto& game = fresh.g();
        testing_support::PlantMoney(game, {.salary = 3000, .bank = 1500.9, .fortune = 90000});
        game.career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        auto& s = *game.seasonBreakScreen;
        s.breakSalary.setCaption("30.000");
        game.career.seasonBreak->salaryStep = std::string(c.step) == "1";
        game.career.seasonBreak->hasOffer = true;
        game.career.seasonBreak->offerClub = "FC Nuevo";
        s.ShowTransferOffer();
        s.acceptOfferButton.show();
        s.show();

        s.acceptOfferButton.click();

        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " step " + c.step);
        EXPECT_EQ(game.career.cycle->salaryLevel, c.levelAfter);
        const auto money = testing_support::MoneyNow(game);
        EXPECT_EQ(money.salary, c.salary);
        EXPECT_EQ(s.breakSalary.caption(), c.shown);
        EXPECT_EQ(money.bank, c.bank);
        EXPECT_EQ(money.fortune, c.fortune);
        EXPECT_FALSE(game.career.seasonBreak->salaryStep);
        EXPECT_EQ(game.career.seasonBreak->newClub, "FC Nuevo");
    }
}

TEST_F(Offer, AcceptingLeavesTheClubOnDisplayAndRemembersIt)
{
    auto& s = open(6);
    s.Image1[2].click();
    const std::string club = s.transferNews[1].caption();

    s.acceptOfferButton.click();

    EXPECT_TRUE(g.career.seasonBreak->accepted);
    EXPECT_EQ(g.career.seasonBreak->newClub, club);
    EXPECT_EQ(g.career.seasonBreak->offerCountry, "Francia");
    EXPECT_FALSE(s.acceptOfferButton.visible());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(s.Image1[i].visible()) << i;
    EXPECT_TRUE(s.transferNews[0].visible());
    EXPECT_TRUE(s.transferNews[1].visible());
    EXPECT_FALSE(s.transferNews[2].visible());
    EXPECT_FALSE(s.transferNews[3].visible());
    // The flags are gone: the offer can no longer change.
    s.Image1[4].click();
    EXPECT_EQ(g.career.seasonBreak->offerCountry, "Francia");
}

}  // namespace
