/*
 * Checks the league loaders over a private copy of the shipped data files. LoadWorldLeagues fills
 * the world table with every country's clubs, LoadLeague and ReloadLeague fill the player's season
 * store and scorer list, and LoadDefaultLeague fills the set-up's league and the club pools. Each
 * test builds a fresh LeagueRulesRig, may swap one file for a fixture or remove it, calls the
 * loaders in the order a career does, and then reads the store. errorOf turns a thrown GameError
 * into its message, which must name the file's path and the reason. expectConsistentStore is the
 * shared check run after a league load.
 */
#include <gtest/gtest.h>

#include "career/league.h"
#include "career/league_files.h"
#include "career/league_rules_rig.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/world.h"

using career_testing::errorOf;
using career_testing::LeagueRulesRig;
using quindaro::kLeagueCountries;

namespace {

// The four index orders agree with each other and with the league size.
void expectConsistentStore(const quindaro::Career& career, int n, const std::string& where)
{
    // n is the last team index, so the league has n + 1 clubs: Alemania's n = 17 gives 18 rows.
    const auto count = static_cast<std::size_t>(n + 1);
    const auto& table = *career.leagueTable;
    // Both orders keep names and strengths in separate vectors; all four must hold exactly one
    // entry per club.
    for (const auto size : {table.byStrength.names.size(), table.byStrength.strengths.size(),
                            table.seasonOrder.names.size(), table.seasonOrder.strengths.size()}) {
        EXPECT_EQ(size, count) << where;
    }
    EXPECT_EQ(table.tableClubs.size(), count) << where;
    EXPECT_EQ(table.tablePoints.size(), count) << where;
    // The cup list is always 45 rows, whatever the league size; rows past the league come from
    // later pairs of the same file.
    EXPECT_EQ(static_cast<int>(career.league->cupClubs.size()), 45) << where;
    EXPECT_EQ(static_cast<int>(career.league->cupStrengths.size()), 45) << where;
    for (int k = 0; k <= n; ++k) {
        // Season order is strength order reversed: with n = 17, season row 0 is strength row 17
        // and season row 17 is strength row 0.
        EXPECT_EQ(table.seasonOrder.names.at(k), table.byStrength.names.at(n - k)) << where << " season order " << k;
        EXPECT_EQ(table.seasonOrder.strengths.at(k), table.byStrength.strengths.at(n - k))
            << where << " season order " << k;
        // The table and the first n + 1 cup rows start in strength order.
        EXPECT_EQ(table.tableClubs.at(k), table.byStrength.names.at(k)) << where;
        EXPECT_EQ(career.league->cupClubs.at(k), table.byStrength.names.at(k)) << where;
        EXPECT_EQ(career.league->cupStrengths.at(k), table.byStrength.strengths.at(k)) << where;
        EXPECT_EQ(table.tablePoints.at(k), 0) << where;
        // points may be longer than the league (see LoadsKeepThePointsRows), so only rows 0..n are
        // checked here.
        EXPECT_EQ(table.points.at(k), 0) << where;
    }
}

}  // namespace

// For each country, the world record matches the country table, its file has enough well-formed
// pairs, and LoadLeague's store repeats the record's first n + 1 clubs.
TEST(LeagueData, ShippedLeaguesLoad)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    quindaro::LoadWorldLeagues(rig.rules());
    // c indexes both kLeagueCountries and world->leagues, so the world table follows the country
    // table's order.
    for (std::size_t c = 0; c < kLeagueCountries.size(); ++c) {
        const auto& country = kLeagueCountries[c];
        const std::string countryName(country.text);
        const auto& record = rig.career.world->leagues[c];
        EXPECT_EQ(record.name, countryName);
        EXPECT_EQ(record.spare, country.spare) << countryName;
        EXPECT_EQ(record.lastTeamIndex, country.lastTeamIndex) << countryName;

        const auto file = quindaro::ReadLeagueFile(rig.rules(), country.leagueFile);
        // The first country's file must hold exactly 278 pairs, the most a league file may have
        // and the end of the last pool; every other file needs at least 45 pairs to fill the cup
        // list.
        if (c == 0) {
            EXPECT_EQ(file.pairs, 278);
        } else {
            EXPECT_GE(file.pairs, 45) << countryName;
        }
        for (int i = 0; i < file.pairs; ++i) {
            EXPECT_FALSE(file.names[std::size_t(i)].empty()) << countryName << " pair " << i;
            const int s = file.strengths[std::size_t(i)];
            // Shipped strengths stay within 0..200 inclusive.
            EXPECT_TRUE(s >= 0 && s <= 200) << countryName << " pair " << i;
        }

        quindaro::LoadLeague(rig.rules(), countryName);
        const int n = country.lastTeamIndex;
        EXPECT_EQ(rig.career.world->lastClubRow, n);
        expectConsistentStore(rig.career, n, countryName);
        for (int i = 0; i <= n; ++i) {
            EXPECT_EQ(rig.career.leagueTable->byStrength.names.at(i), record.teams[std::size_t(i)]) << countryName;
            EXPECT_EQ(rig.career.leagueTable->byStrength.strengths.at(i), record.strengths[std::size_t(i)]) << countryName;
            if (i > 0) {
                // Within the league, strengths never rise from one row to the next.
                EXPECT_LE(record.strengths[std::size_t(i)], record.strengths[std::size_t(i - 1)]) << countryName;
            }
        }
        // lower divisions are weaker
        EXPECT_GE(record.strengths[std::size_t(n)], record.strengths[std::size_t(n + 1)]) << countryName;
        // In the first season the scorer list has 12 names, and the ranked list starts as the same
        // list.
        EXPECT_EQ(static_cast<int>(rig.career.record->scorerNames.size()), 12) << countryName;
        EXPECT_EQ(rig.career.record->rankedNames, rig.career.record->scorerNames) << countryName;
    }
}

// Alemania reads fussball.verein; the store keeps the file's pair order as its strength order, so
// the season order is the file's first 18 pairs reversed.
TEST(LeagueData, PlayerLeagueFileOrderAndSeasonOrder)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    // A copy is taken before the load so the pools can be compared afterwards.
    const auto pools = rig.career.pools->europeanClubs.names;
    quindaro::LoadLeague(rig.rules(), "Alemania");
    const auto file = quindaro::ReadLeagueFile(rig.rules(), "fussball.verein");
    EXPECT_EQ(rig.career.leagueTable->seasonOrder.names.at(0), file.names[17]);
    EXPECT_EQ(rig.career.leagueTable->seasonOrder.names.at(17), file.names[0]);
    // Season row 14 is strength row 17 − 14 = 3.
    EXPECT_EQ(rig.career.leagueTable->seasonOrder.names.at(14), file.names[3]);  // nr = 3
    // Cup row 44 is file pair 44, well past the league's 18 clubs.
    EXPECT_EQ(rig.career.league->cupClubs.at(44), file.names[44]);
    // the pools and the next-match record are not the loader's
    EXPECT_EQ(rig.career.pools->europeanClubs.names, pools);
    EXPECT_EQ(rig.career.nextMatch->opponent, "-");
}

// A 60-line file has 30 pairs: enough for the world table and the league, but the cup list only
// fills rows 0..29 and the rest stay blank instead of failing.
TEST(LeagueData, SixtyLineFileAsPlayerLeague)
{
    LeagueRulesRig r;
    r.put("fussball.verein", "league-60-lines");
    auto& rig = r.rig;
    quindaro::LoadWorldLeagues(rig.rules());
    // World slot 0 is Alemania, whose file was replaced; pair 29 is the file's last pair.
    EXPECT_EQ(rig.career.world->leagues[0].teams[29], "Club 29");
    EXPECT_EQ(rig.career.world->leagues[0].strengths[29], 51);
    EXPECT_EQ(rig.career.world->leagues[0].teams[1], "Unión Peñas");  // Windows-1252

    quindaro::LoadLeague(rig.rules(), "Alemania");
    // Alemania still has 18 clubs, since its size comes from the country table, not from the file.
    expectConsistentStore(rig.career, 17, "60 lines");
    EXPECT_EQ(rig.career.league->cupClubs.at(29), "Club 29");
    // Cup rows with no pair behind them get an empty name and strength 0.
    for (int i = 30; i < 45; ++i) {
        EXPECT_EQ(rig.career.league->cupClubs.at(i), "") << i;
        EXPECT_EQ(rig.career.league->cupStrengths.at(i), 0) << i;
    }
}

// Each fixture is the 60-line file with at most one pair changed. Both readers must agree with a
// load of the plain file everywhere except that pair, where the expected strength is given.
TEST(LeagueData, LineEdgeCases)
{
    // Each fixture against the plain 60-line file: what the world table and
    // the player's league read from it.
    struct Case {
        const char* fixture;
        int pair;                   // the pair that differs, -1 for none
        std::int16_t worldStrength; // what the world table holds there
        int storeStrength;          // what the season store reads there
    } cases[] = {
        {"league-no-final-line-end", -1, 0, 0},
        {"league-strength-blanks", 3, 77, 77},
        {"league-strength-above-200", 4, 201, 201},
    };
    // The reference rig loads the unchanged 60-line file as Austria's once, and every case is
    // compared against it.
    LeagueRulesRig plain;
    plain.put("fussball.aust", "league-60-lines");
    quindaro::LoadWorldLeagues(plain.rules());
    quindaro::LoadLeague(plain.rules(), "Austria");
    for (const auto& c : cases) {
        // A fresh rig per case keeps one fixture's load from leaking into the next.
        LeagueRulesRig r;
        r.put("fussball.aust", c.fixture);
        auto& rig = r.rig;
        quindaro::LoadWorldLeagues(rig.rules());
        quindaro::LoadLeague(rig.rules(), "Austria");
        // 30 is the number of pairs in the 60-line file.
        for (int i = 0; i < 30; ++i) {
            const auto k = std::size_t(i);
            EXPECT_EQ(rig.career.world->leagues[6].teams[k], plain.career().world->leagues[6].teams[k]) << c.fixture;
            // pair −1 never equals i, so the no-final-line-end fixture must match the plain file
            // at every row. Blanks around 77 still read as 77, and 201 is taken by both readers.
            const auto expected = i == c.pair ? c.worldStrength : plain.career().world->leagues[6].strengths[k];
            EXPECT_EQ(rig.career.world->leagues[6].strengths[k], expected) << c.fixture << " " << i;
        }
        // Austria has 10 clubs, but all 45 cup rows are compared, including the blank ones past
        // pair 29.
        for (int i = 0; i < 45; ++i) {
            const auto expected = i == c.pair ? c.storeStrength : plain.career().league->cupStrengths.at(i);
            EXPECT_EQ(rig.career.league->cupStrengths.at(i), expected) << c.fixture << " " << i;
        }
    }
}

// A 13-line scorer file and one without a final line end both give exactly 12 names; the extra
// line is not read.
TEST(LeagueData, ScorerFiles)
{
    struct Case {
        const char* fixture;
        const char* last;
    } cases[] = {{"scorers-13-lines", "Jugador 11"}, {"scorers-no-final-line-end", "Jugador 11"}};
    for (const auto& c : cases) {
        LeagueRulesRig r;
        r.put("torj.holland", c.fixture);
        auto& rig = r.rig;
        quindaro::LoadLeague(rig.rules(), "Holanda");
        auto& names = rig.career.record->rankedNames;
        // ASSERT stops the case so the at() calls below never read past the end.
        ASSERT_EQ(names.size(), 12u) << c.fixture;
        EXPECT_EQ(names.at(0), "José Núñez") << c.fixture;
        EXPECT_EQ(names.at(11), c.last) << c.fixture;
        EXPECT_EQ(rig.career.record->scorerNames, names) << c.fixture;
    }
}

// For each case, the world table is loaded from unchanged files, then one file is swapped or
// removed and one reader is run; the message must hold the file's full path and the given phrase.
TEST(LeagueData, ReaderFailuresStopWithMessage)
{
    // World runs LoadWorldLeagues, Load runs LoadLeague and Reload runs ReloadLeague.
    enum Reader { World, Load, Reload };
    struct Case {
        const char* file;
        const char* fixture;  // nullptr: the file is missing
        Reader reader;
        const char* countryName;
        const char* says;
    } cases[] = {
        {"fussball.usa", nullptr, World, "", "Falta el archivo de datos"},
        {"fussball.holland", "league-58-lines", World, "", "tiene solo 58 líneas"},
        {"fussball.italien", "league-non-numeric-strength", World, "", "Error en la línea 12 del archivo de datos"},
        {"fussball.spanien", "league-strength-out-of-range", World, "", "la fuerza «40000» no está entre"},
        {"fussball.aust", "league-nameless-club", World, "", "Error en la línea 13 del archivo de datos"},
        {"fussball.verein", "league-blank-club-name", World, "", "»: al equipo le falta el nombre"},
        {"fussball.aust", "league-empty-line-after-last-strength", Load, "Austria", "está incompleto"},
        {"fussball.aust", "league-odd-line-count", Load, "Austria", "está incompleto"},
        {"fussball.schweiz", "league-279-pairs", Load, "Suiza", "tiene 279 equipos; caben como máximo 278"},
        {"torj.usa", "scorers-11-lines", Load, "USA", "tiene solo 11 líneas; necesita 12 nombres"},
        {"torj.usa", "one-line", Load, "USA", "tiene solo 1 línea; necesita 12 nombres"},
        {"fussball.aust", "one-line", Load, "Austria", "le falta la línea de su fuerza (el archivo tiene una línea)"},
        {"torj.ar", nullptr, Load, "Argentina", "Falta el archivo de goleadores"},
        {"fussball.ar", nullptr, Reload, "Argentina", "Falta el archivo de datos"},
        {"fussball.holland", "league-odd-line-count", Reload, "Holanda", "está incompleto"},
        {"torj.frankreich", "scorers-11-lines", Reload, "Francia", "tiene solo 11 líneas"},
    };
    for (const auto& c : cases) {
        LeagueRulesRig r;
        auto& rig = r.rig;
        // Loading the world before the swap means the Load and Reload cases run against a filled
        // world table, and only the swapped file can fail.
        quindaro::LoadWorldLeagues(rig.rules());
        if (c.fixture) {
            r.put(c.file, c.fixture);
        } else {
            r.remove(c.file);
        }
        const std::string countryName = c.countryName;
        // errorOf gives "" when nothing is thrown, so a reader that accepts the file fails both
        // checks below.
        const std::string message = errorOf([&] {
            if (c.reader == World) quindaro::LoadWorldLeagues(rig.rules());
            if (c.reader == Load) quindaro::LoadLeague(rig.rules(), countryName);
            if (c.reader == Reload) quindaro::ReloadLeague(rig.rules(), countryName);
        });
        // r.path is the full path inside the private folder, not just the file name.
        EXPECT_NE(message.find(r.path(c.file)), std::string::npos) << c.file << ": " << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.file << ": " << message;
    }
}

TEST(LeagueData, PlayerLeagueReadsAStrengthWithoutANumberAsNothing)
{
    // Only the world table refuses a strength that is no whole number; the
    // player's league reads the line as the game reads a number in text.
    LeagueRulesRig r;
    auto& rig = r.rig;
    r.put("fussball.england", "league-non-numeric-strength");
    EXPECT_EQ(errorOf([&] { quindaro::LoadLeague(rig.rules(), "Inglaterra"); }), "");
    EXPECT_EQ(rig.career.leagueTable->byStrength.strengths.at(5), 0);
    // England has 20 clubs (n = 19), so strength row 5 is season row 19 − 5 = 14.
    EXPECT_EQ(rig.career.leagueTable->seasonOrder.strengths.at(19 - 5), 0);
    EXPECT_EQ(rig.career.league->cupStrengths.at(5), 0);
    // The neighbouring pair keeps its number, so only the bad line reads as 0.
    EXPECT_NE(rig.career.league->cupStrengths.at(4), 0);
    // The world reader's message quotes the text it could not read, between «».
    EXPECT_NE(errorOf([&] { quindaro::LoadWorldLeagues(rig.rules()); }).find("«siete»"), std::string::npos);
}

// The world loader fills countries in table order and stops at the first failing file: the slot
// before it is complete, the failing one has its name, and the slot after it is untouched.
TEST(LeagueData, WorldLeaguesFilledUpToTheFailingCountry)
{
    LeagueRulesRig r;
    r.put("fussball.usa", "league-58-lines");
    auto& rig = r.rig;
    // Clearing the table first keeps earlier data from passing the checks below.
    rig.career.world->leagues = {};  // as before the first load
    EXPECT_NE(errorOf([&] { quindaro::LoadWorldLeagues(rig.rules()); }), "");
    EXPECT_EQ(rig.career.world->leagues[7].name, "Suiza");
    EXPECT_FALSE(rig.career.world->leagues[7].teams[29].empty());
    // USA's name is written even though its file is refused.
    EXPECT_EQ(rig.career.world->leagues[8].name, "USA");
    EXPECT_EQ(rig.career.world->leagues[9].name, "");
}

TEST(LeagueData, UnknownCountryIsAnError)
{
    LeagueRulesRig r;
    // The trailing space makes the name match no country, and the message quotes it as given.
    EXPECT_NE(errorOf([&] { quindaro::LoadLeague(r.rules(), "Alemania "); }).find("Alemania "), std::string::npos);
}

// From season 2 on, LoadLeague adds the player as a 13th name to both scorer lists; in the first
// season it leaves 12.
TEST(LeagueData, LaterSeasonAddsPlayerAndPositions)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    rig.career.profile->name = "Tomás Ferro";
    rig.career.record->season = 2;
    quindaro::LoadLeague(rig.rules(), "Inglaterra");
    ASSERT_EQ(static_cast<int>(rig.career.record->scorerNames.size()), 13);
    EXPECT_EQ(rig.career.record->scorerNames.at(12), "Tomás Ferro");
    EXPECT_EQ(rig.career.record->rankedNames.at(12), "Tomás Ferro");

    // first season: the career start adds the player
    LeagueRulesRig first;
    quindaro::LoadLeague(first.rules(), "Inglaterra");
    EXPECT_EQ(static_cast<int>(first.career().record->scorerNames.size()), 12);
}

// Each LoadLeague appends n + 1 zeros to points but replaces the club orders. Two Alemania loads
// add 2 × 18 = 36 rows and Austria adds 10 more (46), while a third Alemania load gives the same
// names as the second.
TEST(LeagueData, ChangingLeagueOnTheSetUpScreen)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    const auto& table = *rig.career.leagueTable;
    const std::size_t before = table.points.size();
    quindaro::LoadLeague(rig.rules(), "Alemania");
    quindaro::LoadLeague(rig.rules(), "Alemania");
    const auto twice = table.byStrength.names;
    EXPECT_EQ(table.points.size(), before + 36);
    quindaro::LoadLeague(rig.rules(), "Austria");
    expectConsistentStore(rig.career, 9, "Austria after Alemania");
    // The whole row, including the rows that were there before, is zero.
    EXPECT_EQ(table.points, std::vector<int>(before + 46, 0));
    quindaro::LoadLeague(rig.rules(), "Alemania");
    EXPECT_EQ(table.byStrength.names, twice);
}

// The set-up's default league writes the clubs but leaves each club's
// points and the table's points as the last career left them, and a league
// load adds a 0 per club behind the points rows: saved games hold them.
TEST(LeagueData, LoadsKeepThePointsRows)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    auto& table = *rig.career.leagueTable;
    // These points are set by hand to see which rows the loaders keep.
    table.points = {12, 9};
    table.tablePoints = {30, 28, 3};
    quindaro::LoadDefaultLeague(rig.rules());
    EXPECT_EQ(table.points, (std::vector<int>{12, 9}));
    EXPECT_EQ(table.tablePoints, (std::vector<int>{30, 28, 3}));
    // The default league always writes 18 table clubs.
    EXPECT_EQ(table.tableClubs.size(), 18u);
    quindaro::LoadLeague(rig.rules(), "Austria");
    // tablePoints is replaced, not appended: Austria's 10 clubs give 10 zeros.
    EXPECT_EQ(table.tablePoints, std::vector<int>(10, 0));
    // points keeps its 2 rows and gains 10: 2 + 10 = 12.
    ASSERT_EQ(table.points.size(), 12u);
    EXPECT_EQ(table.points[0], 12);
    EXPECT_EQ(table.points[11], 0);
}

TEST(LeagueData, DefaultLeagueAndPools)
{
    LeagueRulesRig r;
    auto& rig = r.rig;
    // lastClubRow decides the default league's size here: 17 gives 18 clubs.
    rig.career.world->lastClubRow = 17;
    quindaro::LoadDefaultLeague(rig.rules());
    const auto file = quindaro::ReadLeagueFile(rig.rules(), "fussball.verein");
    expectConsistentStore(rig.career, 17, "default league");
    EXPECT_EQ(rig.career.leagueTable->points.size(), 18u);  // a fresh screen's rows are the points
    EXPECT_EQ(static_cast<int>(rig.career.record->rankedNames.size()), 12);
    const auto& p = *rig.career.pools;
    // Each tuple gives a pool, its label, the file pair it starts at and its length. The slices
    // run back to back through fussball.verein: 45 + 30 = 75, 75 + 54 = 129, 129 + 34 = 163, 163 +
    // 35 = 198, 198 + 40 = 238, 238 + 40 = 278, the file's end.
    const std::tuple<const quindaro::ClubRows*, const char*, int, int> pools[] = {
        {&p.europeanClubs, "int", 45, 30},   {&p.worldNations, "na", 75, 54},   {&p.europeanNations, "nae", 129, 34},
        {&p.americanNations, "naa", 163, 35}, {&p.interCupClubs, "ui", 198, 40}, {&p.americanCupClubs, "acu", 238, 40}};
    for (const auto& [pool, name, first, count] : pools) {
        ASSERT_EQ(static_cast<int>(pool->names.size()), count) << name;
        ASSERT_EQ(static_cast<int>(pool->strengths.size()), count) << name;
        // Only each slice's first name and last strength are compared, which pins both of its
        // ends.
        EXPECT_EQ(pool->names.at(0), file.names[std::size_t(first)]) << name;
        EXPECT_EQ(pool->strengths.at(std::size_t(count - 1)), file.strengths[std::size_t(first + count - 1)]) << name;
    }
    // a later league flag leaves the pools as they are
    quindaro::LoadLeague(rig.rules(), "USA");
    EXPECT_EQ(p.americanCupClubs.names.size(), 40u);
    // The last American cup club is still pair 277 of the default file after USA is loaded.
    EXPECT_EQ(p.americanCupClubs.names.at(39), file.names[277]);
}
