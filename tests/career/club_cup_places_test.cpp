// The summer's club cup: which clubs go, and the weeks the season page
// names it in.

#include <gtest/gtest.h>

#include <string>

#include "career/club_cup_places.h"
#include "game/career.h"
#include "game/fresh_career.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"

namespace {

using quindaro::CupsState;
using quindaro::EuropeanRun;

// An Austrian club placed `place` (from 0) in the last table of ten.
quindaro::Career PlacedAt(int place)
{
    quindaro::Career c = quindaro::FreshCareer();
    c.league->country = "Austria";
    for (int i = 0; i < 10; ++i) c.leagueTable->tableClubs.push_back("Club " + std::to_string(i));
    c.nextMatch->ownSide = "Club " + std::to_string(place);
    return c;
}

// Austria sends its fourth and fifth; a club in a European cup goes there.
TEST(ClubCupPlaces, ThePlacesOfTheLastTableAndNoEuropeanCup)
{
    const struct {
        int place;
        EuropeanRun european;
        bool holds;
    } cases[] = {
        {2, EuropeanRun::NotQualified, false}, {3, EuropeanRun::NotQualified, true},
        {4, EuropeanRun::NotQualified, true},  {5, EuropeanRun::NotQualified, false},
        {3, EuropeanRun::UefaCup, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        quindaro::Career career = PlacedAt(c.place);
        career.runs->european = c.european;
        EXPECT_EQ(quindaro::HoldsClubCupPlace(career), c.holds);
    }
}

// The cup's weeks: the season's first week of a club that holds a place,
// every week from its start, and none once it is over or after the first
// matchday.
TEST(ClubCupPlaces, TheWeeksTheSeasonPageNamesTheCupIn)
{
    const struct {
        const char* name;
        CupsState::Start start;
        int matchday;
        int place;
        bool named;
    } cases[] = {
        {"the season's first week, placed", CupsState::Start::NextWeek, 0, 3, true},
        {"the season's first week, not placed", CupsState::Start::NextWeek, 0, 6, false},
        {"the first matchday, placed", CupsState::Start::NextWeek, 1, 3, false},
        {"a later matchday, placed", CupsState::Start::NextWeek, 12, 3, false},
        {"the cup running", CupsState::Start::ClubCup, 0, 6, true},
        {"the cup over", CupsState::Start::AfterClubCup, 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quindaro::Career career = PlacedAt(c.place);
        career.cups->seasonStart = c.start;
        career.week->matchday = c.matchday;
        EXPECT_EQ(quindaro::InClubCupWeeks(career), c.named);
    }
}

}  // namespace
