// The season-end offer: the flags move it to a club of another country,
// "Fichar" accepts it with its salary step. (The break screen that shows
// it: season_end_test.)

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "career/league.h"
#include "life/money.h"
#include "platform/text.h"
#include "season/break_news.h"
#include "season/break_texts.h"
#include "season/transfer_offers.h"
#include "season_rules_rig.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/rules_rig.h"

namespace {

// The offer as the break screen shows it: the club, its strength, the
// heading before them; nothing when there is no offer.
struct Shown {
    std::string club, strength, heading;
};
Shown shown(const quindaro::Career& career)
{
    const auto& offer = *career.seasonBreak;
    if (!offer.hasOffer) return {};
    return {offer.offerClub, quindaro::OfferStrength(offer.offerStrength), quindaro::kWantsToSignYou};
}

// A career in Alemania at its season end, with an offer from the club at
// row `swe` of the strength order.
struct Offer : ::testing::Test {
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;

    void SetUp() override { rig.startCareer(); }

    void open(int swe, bool salaryStep = false)
    {
        auto& offer = *career.seasonBreak;
        career.cycle->offerRow = static_cast<std::int16_t>(swe);
        offer.hasOffer = true;
        offer.offerClub = career.leagueTable->byStrength.names.at(swe);
        offer.offerStrength = career.leagueTable->byStrength.strengths.at(swe);
        offer.salaryStep = salaryStep;
    }
    // A flag clicked: whether it found a club to offer ("Fichar" shown).
    bool flag(int country) { return quindaro::ChooseOfferCountry(career, country); }
    const quindaro::LeagueRecord& world(int c) { return career.world->leagues[static_cast<std::size_t>(c)]; }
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
        testing_support::RulesRig fresh;
        fresh.startCareer();
        auto& career = fresh.career;
        career.league->country = c.country;
        career.cycle->offerRow = static_cast<std::int16_t>(c.swe);
        career.seasonBreak->salaryStep = true;

        const bool offered = quindaro::ChooseOfferCountry(career, c.flag);

        SCOPED_TRACE(std::string("flag ") + std::to_string(c.flag) + " at row " + std::to_string(c.swe));
        const auto& league = career.world->leagues[static_cast<std::size_t>(c.flag)];
        EXPECT_TRUE(offered);
        const Shown s = shown(career);
        EXPECT_EQ(s.club, league.teams[static_cast<std::size_t>(c.row)]);
        EXPECT_EQ(s.strength, "(fuerza " + std::to_string(league.strengths[static_cast<std::size_t>(c.row)]) + ")");
        EXPECT_EQ(s.heading, "Club interesado:");
        EXPECT_EQ(career.cycle->offerRow, c.sweAfter);
        EXPECT_EQ(career.seasonBreak->offerCountry, league.name);
        EXPECT_TRUE(career.seasonBreak->salaryStep);
    }
}

TEST_F(Offer, OwnCountryFlagTakesTheClubFromTheLiveSeasonStore)
{
    career.leagueTable->byStrength.names.at(4) = "FC Vivo";
    career.leagueTable->byStrength.strengths.at(4) = 99;
    open(5);

    EXPECT_TRUE(flag(0));

    EXPECT_EQ(shown(career).club, "FC Vivo");
    EXPECT_EQ(shown(career).strength, "(fuerza 99)");
    EXPECT_EQ(career.seasonBreak->offerCountry, "Alemania");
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
        testing_support::RulesRig fresh;
        fresh.startCareer();
        auto& career = fresh.career;
        quindaro::ReloadLeague(fresh.rules(), c.country);
        career.league->country = c.country;
        ASSERT_EQ(static_cast<int>(career.leagueTable->byStrength.names.size()), c.clubs);
        career.profile->club = career.leagueTable->byStrength.names.at(c.ownRow);
        career.cycle->offerRow = static_cast<std::int16_t>(c.swe);
        career.seasonBreak->salaryStep = true;

        const bool offered = quindaro::ChooseOfferCountry(career, c.flag);

        const Shown s = shown(career);
        EXPECT_EQ(s.club, career.leagueTable->byStrength.names.at(c.offered));
        EXPECT_EQ(s.strength, "(fuerza " + platform::numText(career.leagueTable->byStrength.strengths.at(c.offered)) + ")");
        EXPECT_EQ(s.heading, "Club interesado:");
        EXPECT_TRUE(offered);
        EXPECT_TRUE(career.seasonBreak->salaryStep);
    }
}

// A home league of nobody but the player's club: its flag offers nothing;
// another flag brings an offer back, and "Fichar" takes it. (That "Fichar"
// is gone while nothing is offered: season_end_test.)
TEST_F(Offer, OwnCountryFlagWithNobodyElseAtHomeShowsNoOffer)
{
    const std::string own = career.profile->club;
    career.leagueTable->byStrength.names.clear();
    career.leagueTable->byStrength.strengths.clear();
    career.leagueTable->byStrength.names.push_back(own);
    career.leagueTable->byStrength.strengths.push_back(70);
    career.world->lastClubRow = 0;
    open(0);

    EXPECT_FALSE(flag(0));

    const Shown none = shown(career);
    EXPECT_EQ(none.club, "");
    EXPECT_EQ(none.strength, "");
    EXPECT_EQ(none.heading, "");
    EXPECT_FALSE(career.seasonBreak->accepted);

    EXPECT_TRUE(flag(2));
    EXPECT_EQ(shown(career).club, world(2).teams[0]);
    quindaro::AcceptTransferOffer(rig.career);
    EXPECT_TRUE(career.seasonBreak->accepted);
    EXPECT_EQ(career.seasonBreak->newClub, world(2).teams[0]);
}

TEST_F(Offer, EveryClickReplacesTheOfferAndTheLastDecides)
{
    open(0);
    flag(5);  // Holanda, row 0 taken as 1
    EXPECT_EQ(shown(career).club, world(5).teams[1]);
    flag(5);  // the row stays 1: now the strongest club
    EXPECT_EQ(shown(career).club, world(5).teams[0]);
    flag(6);
    EXPECT_EQ(shown(career).club, world(6).teams[0]);
    EXPECT_EQ(career.seasonBreak->offerCountry, "Austria");
    EXPECT_EQ(career.seasonBreak->offerTierOffset, 1);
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
        testing_support::RulesRig fresh;
        fresh.startCareer();
        auto& career = fresh.career;
        season_testing::PlantMoney(fresh.rules(), {.salary = 3000, .bank = 1500.9, .fortune = 90000});
        career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        std::string breakSalary = "30.000";  // the break's pay as shown
        career.seasonBreak->salaryStep = std::string(c.step) == "1";
        career.seasonBreak->hasOffer = true;
        career.seasonBreak->offerClub = "FC Nuevo";

        // A raise shows the break's pay at the new salary.
        if (const auto salary = quindaro::AcceptTransferOffer(fresh.career)) {
            EXPECT_EQ(platform::numText(static_cast<double>(*salary)), c.salary);
            breakSalary = quindaro::MoneyText(static_cast<double>(quindaro::kBreakPayWeeks * *salary));
        }

        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " step " + c.step);
        EXPECT_EQ(career.cycle->salaryLevel, c.levelAfter);
        EXPECT_EQ(season_testing::salaryText(career), c.salary);
        EXPECT_EQ(breakSalary, c.shown);
        EXPECT_EQ(season_testing::bankText(career), c.bank);
        EXPECT_EQ(season_testing::fortuneText(career), c.fortune);
        EXPECT_FALSE(career.seasonBreak->salaryStep);
        EXPECT_EQ(career.seasonBreak->newClub, "FC Nuevo");
    }
}

}  // namespace
