// What the season page says of the cups and the next match, read from the
// career: finals won and lost, out of Europe after playing, the summer
// club cup's weeks, a week with a match to name, a cup's tie by its
// distance from the final. The page that shows the
// words: season_screen_test.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "career/season_verdicts.h"
#include "game/career.h"
#include "game/fresh_career.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"

namespace {

using quindaro::CupRun;
using quindaro::CupVerdict;
using quindaro::EuropeanRun;
using quindaro::EuropeanVerdict;
using Start = quindaro::CupsState::Start;

// A season of an Austrian club of ten; fourth in the last table holds a
// place in the summer club cup, sixth none.
struct Season {
    EuropeanRun european = EuropeanRun::NotQualified;
    CupRun cup = CupRun::StillIn;
    int cupTiesWon = 0;
    int europeanTies = 0;
    int matchday = 20;
    Start start = Start::NextWeek;
    bool clubCupPlace = false;
    bool europeanRivalMet = false;
};

quindaro::Career CareerOf(const Season& s)
{
    quindaro::Career c = quindaro::FreshCareer();
    c.league->country = "Austria";
    for (int i = 0; i < 10; ++i) c.leagueTable->tableClubs.push_back("Club " + std::to_string(i));
    c.nextMatch->ownSide = s.clubCupPlace ? "Club 3" : "Club 5";
    c.runs->european = s.european;
    c.runs->cup = s.cup;
    if (s.europeanRivalMet) c.runs->europeanRivals.at(0) = "Ajax";
    c.cups->cupTiesWon = static_cast<std::int16_t>(s.cupTiesWon);
    c.cups->europeanTies = static_cast<std::int16_t>(s.europeanTies);
    c.cups->seasonStart = s.start;
    c.week->matchday = static_cast<std::int16_t>(s.matchday);
    return c;
}

// The national cup has six rounds, drawn on matchdays 1, 5, 15, 17, 27 and
// 29: its final is drawn once matchday 29 has come.
TEST(SeasonVerdicts, TheNationalCup)
{
    const struct {
        const char* what;
        Season season;
        CupVerdict verdict;
    } cases[] = {
        {"still in, a round to play", {.cup = CupRun::StillIn, .cupTiesWon = 5, .matchday = 30}, CupVerdict::AsRun},
        {"every round won", {.cup = CupRun::StillIn, .cupTiesWon = 6, .matchday = 30}, CupVerdict::Won},
        {"every round won, last season", {.cup = CupRun::StillIn, .cupTiesWon = 6, .matchday = 0}, CupVerdict::AsRun},
        {"out in the final", {.cup = CupRun::Out, .cupTiesWon = 5, .matchday = 29}, CupVerdict::FinalLost},
        {"out in the final, later", {.cup = CupRun::Out, .cupTiesWon = 5, .matchday = 32}, CupVerdict::FinalLost},
        {"out with five won, the final not drawn", {.cup = CupRun::Out, .cupTiesWon = 5, .matchday = 28},
         CupVerdict::AsRun},
        {"out in the semi-final", {.cup = CupRun::Out, .cupTiesWon = 4, .matchday = 32}, CupVerdict::AsRun},
        {"out in the final, last season", {.cup = CupRun::Out, .cupTiesWon = 5, .matchday = 0}, CupVerdict::AsRun},
        {"out early", {.cup = CupRun::Out, .cupTiesWon = 0, .matchday = 20}, CupVerdict::AsRun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quindaro::SeasonVerdictsOf(CareerOf(c.season)).cup, c.verdict);
    }
}

// Europe has seven ties: every one played is the final played, won by a
// club still in it. Out after a tie is out; never in is not qualified. The
// summer club cup's weeks name that cup.
TEST(SeasonVerdicts, TheInternationalCompetition)
{
    const struct {
        const char* what;
        Season season;
        EuropeanVerdict verdict;
    } cases[] = {
        {"in the Champions League",
         {.european = EuropeanRun::ChampionsLeague, .europeanTies = 5, .europeanRivalMet = true},
         EuropeanVerdict::AsRun},
        {"the final won",
         {.european = EuropeanRun::ChampionsLeague, .europeanTies = 7, .matchday = 32, .europeanRivalMet = true},
         EuropeanVerdict::Won},
        {"the final lost",
         {.european = EuropeanRun::NotQualified, .europeanTies = 7, .matchday = 32, .europeanRivalMet = true},
         EuropeanVerdict::FinalLost},
        {"last season's final",
         {.european = EuropeanRun::UefaCup, .europeanTies = 7, .matchday = 0, .europeanRivalMet = true},
         EuropeanVerdict::AsRun},
        {"six ties played, still in",
         {.european = EuropeanRun::UefaCup, .europeanTies = 6, .matchday = 26, .europeanRivalMet = true},
         EuropeanVerdict::AsRun},
        {"out after a tie",
         {.european = EuropeanRun::NotQualified, .europeanTies = 2, .europeanRivalMet = true},
         EuropeanVerdict::Out},
        {"never in", {.european = EuropeanRun::NotQualified}, EuropeanVerdict::AsRun},
        {"the club cup running", {.matchday = 0, .start = Start::ClubCup}, EuropeanVerdict::ClubCup},
        {"the club cup's first week, placed", {.matchday = 0, .clubCupPlace = true}, EuropeanVerdict::ClubCup},
        {"the season's first week, not placed", {.matchday = 0}, EuropeanVerdict::AsRun},
        {"placed, the season under way", {.matchday = 20, .clubCupPlace = true}, EuropeanVerdict::AsRun},
        {"the club cup over", {.matchday = 0, .start = Start::AfterClubCup, .clubCupPlace = true},
         EuropeanVerdict::AsRun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quindaro::SeasonVerdictsOf(CareerOf(c.season)).european, c.verdict);
    }
}

// A rival not met yet is kept as "-", or left empty.
TEST(SeasonVerdicts, ARivalMetIsANamedOne)
{
    const struct {
        std::vector<std::string> rivals;
        bool met;
    } cases[] = {
        {{"-", "-", "-"}, false},
        {{"", "-"}, false},
        {{}, false},
        {{"-", "Ajax", "-"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(quindaro::AnyRivalMet(c.rivals), c.met) << testing::PrintToString(c.rivals);
}

// A week with a rival has a match; a league week before the season's first
// matchday has none to name yet.
TEST(SeasonVerdicts, TheNextMatch)
{
    using quindaro::NextMatchKind;
    const struct {
        const char* what;
        const char* opponent;
        NextMatchKind kind;
        std::optional<int> matchday;
        bool match, named;
    } cases[] = {
        {"no rival", "-", NextMatchKind::League, 12, false, false},
        {"no rival's name", "", NextMatchKind::Cup, 2, false, false},
        {"a league matchday", "Celta", NextMatchKind::League, 12, true, true},
        {"the league before its first matchday", "Celta", NextMatchKind::League, 0, true, false},
        {"the league, no matchday kept", "Celta", NextMatchKind::League, std::nullopt, true, false},
        {"the cup's first round", "Celta", NextMatchKind::Cup, 1, true, true},
        {"a friendly before the season", "Celta", NextMatchKind::International, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quindaro::NextMatchState next;
        next.opponent = c.opponent;
        next.kind = c.kind;
        next.matchday = c.matchday;
        EXPECT_EQ(quindaro::NextMatchVerdictOf(next), (quindaro::NextMatchVerdict{c.match, c.named}));
    }
}

// Europe's seven ties end in the final; the national cup's six rounds count
// back from theirs, which the headings name (final, semifinales…).
TEST(SeasonVerdicts, WhichTieOfACup)
{
    const struct {
        int round;
        bool europeanFinal;
        int cupRoundsAfter;
    } cases[] = {
        {1, false, 5}, {3, false, 3}, {5, false, 1}, {6, false, 0}, {7, true, -1}, {8, false, -2}, {0, false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(quindaro::EuropeanFinal(c.round), c.europeanFinal);
        EXPECT_EQ(quindaro::CupRoundsAfter(c.round), c.cupRoundsAfter);
    }
}

}  // namespace
