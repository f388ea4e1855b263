// The season ends that finish a career: a relegated club, an unhappy board
// at the bottom salary, and the marks both leave for the score page and the
// title screen (which show them: title_screen_test).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "career/league_files.h"
#include "platform/text.h"
#include "season/board_verdict.h"
#include "season/career_end.h"
#include "season/relegation.h"
#include "season_rules_rig.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/season_titles.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/rules_rig.h"

using season_testing::ExpectCareerEndMarked;
using season_testing::ExpectCareerGoesOnMarked;
using season_testing::pushDraws;

namespace {

// A new career in league `country` (index of the league's flag) with club
// `club` (its place in the club choice), the league alone.
struct Career {
    // rig is declared first, so the career reference below binds to an already constructed rig.
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;
    Career(int country, int club)
    {
        // The league name is the country text of kLeagueCountries at the given flag index; .at
        // rejects a flag out of range.
        rig.startCareer("Nico", std::string(quindaro::kLeagueCountries.at(static_cast<std::size_t>(country)).text), club);
        // Out of the cup and Europe, so the season end deals with the league table alone.
        career.cups->inCup = 0;
        career.cups->inEurope = 0;
    }
    // Index of the last club row; rows run 0..last, so a league has last + 1 clubs, 18 for
    // Alemania.
    int last() const { return career.world->lastClubRow; }
    // True when anything was told or asked through the port.
    bool told() const { return !rig.port.told.empty() || !rig.port.asked.empty(); }
};

// The player's club onto position `pos` of the final table.
void finishAt(Career& t, int pos)
{
    // Swaps the player's club with whatever stands at pos, e.g. club at row 3 and pos 15: row 15
    // gets the player's club and row 3 the club that stood at 15; only rows 0..last are scanned.
    auto& table = t.career.leagueTable->tableClubs;
    const std::string club = t.career.profile->club;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(t.last()); ++i) {
        if (table.at(i) != club) continue;
        table.at(i) = table.at(std::size_t(pos));
        table.at(std::size_t(pos)) = club;
        return;
    }
    // Reached only when no row holds the club; FAIL returns from this helper, and the calling test
    // carries on.
    FAIL() << "the club is not in the table";
}

void setSeasonGames(quindaro::Career& career, const std::array<const char*, 4>& games)
{
    for (int c = 0; c <= 3; ++c) {
        // Games are given as text and read with platform::val; goals are set to 4 in every column.
        career.record->games[c] = static_cast<int>(platform::val(games[static_cast<std::size_t>(c)]));
        career.record->goals[c] = 4;
    }
}

void expectSeasonCounters(const quindaro::Career& career, const char* games, const char* goals)
{
    // Each of the four columns is compared as text against the expected count.
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(std::to_string(career.record->games[c]), games) << "column " << c;
        EXPECT_EQ(std::to_string(career.record->goals[c]), goals) << "column " << c;
    }
}

TEST(RelegationSlots, ByCountry)
{
    // Two relegation slots for these leagues, none for Austria and Suiza, and no entry at all,
    // nullopt, for USA.
    EXPECT_EQ(quindaro::RelegationSlots("Alemania"), 2);
    EXPECT_EQ(quindaro::RelegationSlots("Inglaterra"), 2);
    EXPECT_EQ(quindaro::RelegationSlots("Argentina"), 2);
    EXPECT_EQ(quindaro::RelegationSlots("Austria"), 0);
    EXPECT_EQ(quindaro::RelegationSlots("Suiza"), 0);
    EXPECT_EQ(quindaro::RelegationSlots("USA"), std::nullopt);
    // An exact comparison of the name.
    EXPECT_EQ(quindaro::RelegationSlots("alemania"), std::nullopt);
    EXPECT_EQ(quindaro::RelegationSlots("Alemania "), std::nullopt);
}

struct RelegationCase {
    const char* name;
    int country;  // league flag
    int position;  // of the player's club in the final table
    int signedElsewhere;  // wechsleja
    bool ends;
};
void PrintTo(const RelegationCase& c, std::ostream* out) { *out << c.name; }

// Positions are 0-based: among Alemania's 18 clubs row 15 (16th) ends and row 14 (15th) goes on,
// so the bottom three are affected; in Austria only the 10th of 10 ends; USA's last goes on; an
// accepted offer elsewhere spares even the last place.
const RelegationCase kRelegations[] = {
    {"Alemania16thOf18", 0, 15, 0, true},
    {"Alemania15thOf18", 0, 14, 0, false},
    {"AlemaniaLast", 0, 17, 0, true},
    {"Inglaterra18thOf20", 1, 17, 0, true},
    {"Inglaterra17thOf20", 1, 16, 0, false},
    {"Austria9thOf10", 6, 8, 0, false},
    {"Austria10thOf10", 6, 9, 0, true},
    {"UsaLast", 8, 9, 0, false},
    {"AlemaniaLastButSigned", 0, 17, 1, false},
};

class Relegation : public ::testing::TestWithParam<RelegationCase> {};

TEST_P(Relegation, EndsTheCareerOnlyOnARelegatedPlace)
{
    const RelegationCase& c = GetParam();
    Career t(c.country, 0);
    auto& career = t.career;
    const std::string club = career.profile->club;
    finishAt(t, c.position);
    // An accepted offer (signedElsewhere 1) keeps a relegated place from ending the career.
    career.seasonBreak->accepted = c.signedElsewhere == 1;
    setSeasonGames(career, {"30", "4", "6", "2"});
    // Season 3 must come out unchanged, ended or not.
    career.record->season = 3;
    // After an end the exchange (one draw a relegated club) and the drift
    // (one a club) still run.
    pushDraws(t.rig, 3 + t.last() + 1, 0.5);
    const std::size_t before = t.rig.random.remaining();

    const bool ended = quindaro::CheckRelegationEnd(t.rig.rules());

    EXPECT_EQ(ended, c.ends);
    EXPECT_FALSE(t.told());  // no message box on this path
    EXPECT_EQ(std::to_string(career.record->season), "3");
    // Going on leaves the season counters and every queued draw untouched.
    if (!c.ends) {
        ExpectCareerGoesOnMarked(career);
        EXPECT_EQ(std::to_string(career.record->games[0]), "30");
        EXPECT_EQ(std::to_string(career.record->games[3]), "2");
        EXPECT_EQ(std::to_string(career.record->goals[1]), "4");
        EXPECT_EQ(t.rig.random.remaining(), before);
        return;
    }
    ExpectCareerEndMarked(career, std::string(quindaro::kRelegationEndMessage));
    expectSeasonCounters(career, "0", "0");
    // The league has turned over: the club is among the relegated.
    const int relegated = c.country == 6 ? 1 : 3;
    // Exactly relegated + clubs draws are used: all 21 for Alemania, 11 of 13 for Austria, leaving
    // 2.
    EXPECT_EQ(t.rig.random.remaining(), before - static_cast<std::size_t>(relegated + t.last() + 1));
    bool listed = false;
    // The player's old club must appear among the relegated names.
    for (int m = 0; m < relegated; ++m) listed = listed || career.titles->relegated[m] == club;
    EXPECT_TRUE(listed);
    // The turned-over table no longer holds the club at its final row.
    EXPECT_NE(career.leagueTable->tableClubs.at(c.position), club);
}

INSTANTIATE_TEST_SUITE_P(Countries, Relegation, ::testing::ValuesIn(kRelegations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the board ---------------------------------------------------------------

using quindaro::BoardVerdictKind;
constexpr BoardVerdictKind kUnhappyCut = BoardVerdictKind::Cut;
constexpr BoardVerdictKind kUnhappyAtBottom = BoardVerdictKind::NotSatisfied;
constexpr BoardVerdictKind kWeak = BoardVerdictKind::Weak;

enum class Board { Nothing, SecondChance, Ends };

struct BoardCase {
    const char* name;
    BoardVerdictKind verdict;
    int salaryLevel;
    std::array<const char*, 4> games;
    int chanceUsed;
    Board outcome;
};
void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

// By these cases a second chance needs an unused chance and at most 30 season games over the four
// columns (25+2+2+1 = 30 gets it, 25+2+2+2 = 31 does not); a used chance ends at any count; salary
// level 1, or a weak, empty or content verdict, does nothing.
const BoardCase kBoardCases[] = {
    {"CutTo0With30Games", kUnhappyCut, 0, {"25", "2", "2", "1"}, 0, Board::SecondChance},
    {"CutTo0With31Games", kUnhappyCut, 0, {"25", "2", "2", "2"}, 0, Board::Ends},
    {"AtBottomWith30Games", kUnhappyAtBottom, 0, {"30", "0", "0", "0"}, 0, Board::SecondChance},
    {"AtBottomWith31Games", kUnhappyAtBottom, 0, {"31", "0", "0", "0"}, 0, Board::Ends},
    {"ChanceUsedFewGames", kUnhappyAtBottom, 0, {"3", "0", "0", "0"}, 1, Board::Ends},
    {"ChanceUsedNoGames", kUnhappyCut, 0, {"0", "0", "0", "0"}, 1, Board::Ends},
    // 30 games still leave a chance.
    {"ThirtyGames", kUnhappyAtBottom, 0, {"27", "1", "1", "1"}, 0, Board::SecondChance},
    {"CutTo1", kUnhappyCut, 1, {"40", "0", "0", "0"}, 1, Board::Nothing},
    {"WeakAtBottom", kWeak, 0, {"40", "0", "0", "0"}, 1, Board::Nothing},
    {"NothingSaid", BoardVerdictKind::None, 0, {"40", "0", "0", "0"}, 1, Board::Nothing},
    {"ContentAtBottom", BoardVerdictKind::Content, 0, {"40", "0", "0", "0"}, 1, Board::Nothing},
};

class BoardVerdict : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardVerdict, EndsOrGivesOneChanceAtTheBottomSalary)
{
    const BoardCase& c = GetParam();
    Career t(0, 0);
    auto& career = t.career;
    career.seasonBreak->verdict = c.verdict;
    career.cycle->salaryLevel = static_cast<std::int16_t>(c.salaryLevel);
    career.seasonBreak->lastChance = static_cast<std::int16_t>(c.chanceUsed);
    setSeasonGames(career, c.games);
    // Nonzero fans and coach show which outcome resets them: a second chance zeroes both, an end
    // keeps the fans.
    career.record->fans = 7;
    career.record->coach = -3;
    career.record->season = 4;
    // Draws for the league turnover after an end: 3 + 17 + 1 = 21 for Alemania's 18 clubs, all
    // consumed when the career ends.
    pushDraws(t.rig, 3 + t.last() + 1, 0.5);

    const bool ended = quindaro::ApplyBoardVerdict(t.rig.rules());

    EXPECT_EQ(ended, c.outcome == Board::Ends);
    // The verdict never changes the salary level, whatever the outcome.
    EXPECT_EQ(career.cycle->salaryLevel, c.salaryLevel);
    EXPECT_EQ(std::to_string(career.record->season), "4");
    switch (c.outcome) {
    case Board::Nothing:
        EXPECT_FALSE(t.told());
        // Even when nothing happens the verdict is cleared and the used chance stays as it was.
        EXPECT_EQ(career.seasonBreak->verdict, BoardVerdictKind::None);
        EXPECT_EQ(career.seasonBreak->lastChance, c.chanceUsed);
        EXPECT_EQ(std::to_string(career.record->fans), "7");
        EXPECT_EQ(std::to_string(career.record->coach), "-3");
        EXPECT_EQ(std::to_string(career.record->games[0]), c.games[0]);
        ExpectCareerGoesOnMarked(career);
        break;
    case Board::SecondChance:
        ASSERT_EQ(t.rig.port.told.size(), 1u);
        EXPECT_TRUE(t.rig.port.asked.empty());
        EXPECT_EQ(t.rig.port.told[0].title, "Otra oportunidad");
        EXPECT_EQ(t.rig.port.told[0].text,
                  "Esta temporada no has tenido suerte. El entrenador y la directiva deciden darte otra "
                  "oportunidad en el equipo. Tienes lo que hace falta para volver a triunfar.");
        EXPECT_EQ(t.rig.port.told[0].picture, 4);
        EXPECT_EQ(career.seasonBreak->verdict, BoardVerdictKind::None);
        // The chance is now spent, so the next unhappy verdict at the bottom salary ends the
        // career.
        EXPECT_EQ(career.seasonBreak->lastChance, 1);
        EXPECT_EQ(std::to_string(career.record->fans), "0");
        EXPECT_EQ(std::to_string(career.record->coach), "0");
        EXPECT_EQ(std::to_string(career.record->games[0]), c.games[0]);
        ExpectCareerGoesOnMarked(career);
        break;
    case Board::Ends:
        ASSERT_EQ(t.rig.port.told.size(), 1u);
        EXPECT_TRUE(t.rig.port.asked.empty());
        EXPECT_EQ(t.rig.port.told[0].title, "Fin del juego");
        EXPECT_EQ(t.rig.port.told[0].text,
                  "Ya no estás a la altura. Terminas tu carrera en Segunda División.");
        EXPECT_EQ(t.rig.port.told[0].picture, 4);
        // Fans are kept on an end while the season counters reset to zero.
        EXPECT_EQ(std::to_string(career.record->fans), "7");
        expectSeasonCounters(career, "0", "0");
        ExpectCareerEndMarked(career, std::string(quindaro::kBoardEndMessage));
        // The league still turned over.
        EXPECT_NE(career.titles->relegated[0], "ningún equipo descendido");
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Verdicts, BoardVerdict, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardVerdict, TheSecondChanceComesOnce)
{
    Career t(0, 0);
    auto& career = t.career;
    // The same unhappy verdict at the bottom salary twice with 10 games: the first call gives the
    // chance, the second ends the career.
    for (int season = 0; season < 2; ++season) {
        career.seasonBreak->verdict = kUnhappyAtBottom;
        career.cycle->salaryLevel = 0;
        setSeasonGames(career, {"10", "0", "0", "0"});
        // Draws are queued only before the second call, since only an end turns the league over.
        if (season == 1) pushDraws(t.rig, 3 + t.last() + 1, 0.5);
        EXPECT_EQ(quindaro::ApplyBoardVerdict(t.rig.rules()), season == 1);
    }
    // Two messages told in order, the chance then the end, and nothing asked.
    ASSERT_EQ(t.rig.port.told.size(), 2u);
    EXPECT_TRUE(t.rig.port.asked.empty());
    EXPECT_EQ(t.rig.port.told[0].title, "Otra oportunidad");
    EXPECT_EQ(t.rig.port.told[1].title, "Fin del juego");
}

}  // namespace
