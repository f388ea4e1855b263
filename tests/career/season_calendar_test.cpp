// The season's calendar against the shape of the seasons it serves: the
// league sizes' rounds, and the weeks of the cups and the national team
// among the league matchdays. The weekly cycle's tests derive their weeks
// from the calendar; these hold the calendar itself to the game's seasons.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "career/season_calendar.h"

namespace calendar = quindaro::calendar;

namespace {

// The league sizes: the press that ends the season comes after four rounds
// of a ten-club league or two of a larger one, and the winter break halfway.
TEST(SeasonCalendar, RoundsOfEachLeagueSize)
{
    struct Case {
        int lastTeamIndex;
        bool small;
        int winterBreak;
        int seasonEnd;
    } cases[] = {{9, true, 19, 37}, {17, false, 18, 35}, {19, false, 20, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastTeamIndex);
        EXPECT_EQ(calendar::IsSmallLeague(c.lastTeamIndex), c.small);
        EXPECT_EQ(calendar::WinterBreakMatchday(c.lastTeamIndex), c.winterBreak);
        EXPECT_EQ(calendar::LastMatchday(c.lastTeamIndex), c.seasonEnd);
        EXPECT_EQ(calendar::RoundStart(c.lastTeamIndex, 1), c.lastTeamIndex + 1);
    }
    EXPECT_GT(calendar::kNoMatchday, calendar::LastMatchday(calendar::kLargestLastIndex));
}

// The weeks that leave the league matchday out, one kind each, in the order
// the game plays them: six cup rounds, seven European ties, and the
// national team's days. A qualification season has one friendly and three
// qualifiers, a season without them two friendlies.
TEST(SeasonCalendar, SpecialWeeksOfTheSeason)
{
    EXPECT_EQ(calendar::kCupDrawMatchdays, (std::array<int, 6>{1, 5, 15, 17, 27, 29}));
    EXPECT_EQ(calendar::kEuropeanMatchdays, (std::array<int, 7>{3, 9, 13, 19, 23, 25, 31}));
    EXPECT_EQ(calendar::kFriendlyMatchdays, (std::array<int, 2>{7, 21}));
    EXPECT_EQ(calendar::kQualifierMatchdays, (std::array<int, 3>{11, 21, 33}));

    std::vector<int> national(calendar::kFriendlyMatchdays.begin(), calendar::kFriendlyMatchdays.end());
    national.insert(national.end(), calendar::kQualifierMatchdays.begin(), calendar::kQualifierMatchdays.end());
    const std::set<int> nationalDays(national.begin(), national.end());
    const int friendliesInQualification = static_cast<int>(std::count_if(
        calendar::kFriendlyMatchdays.begin(), calendar::kFriendlyMatchdays.end(),
        [](int d) { return !calendar::IsOneOf(calendar::kQualifierMatchdays, d); }));
    EXPECT_EQ(friendliesInQualification, 1);

    // No week holds two kinds of special match, and every list runs forward.
    std::set<int> seen(calendar::kCupDrawMatchdays.begin(), calendar::kCupDrawMatchdays.end());
    for (int d : calendar::kEuropeanMatchdays) EXPECT_TRUE(seen.insert(d).second) << d;
    for (int d : nationalDays) EXPECT_TRUE(seen.insert(d).second) << d;
    EXPECT_TRUE(std::is_sorted(calendar::kCupDrawMatchdays.begin(), calendar::kCupDrawMatchdays.end()));
    EXPECT_TRUE(std::is_sorted(calendar::kEuropeanMatchdays.begin(), calendar::kEuropeanMatchdays.end()));
    EXPECT_TRUE(std::is_sorted(calendar::kFriendlyMatchdays.begin(), calendar::kFriendlyMatchdays.end()));
    EXPECT_TRUE(std::is_sorted(calendar::kQualifierMatchdays.begin(), calendar::kQualifierMatchdays.end()));
}

// The qualification is judged after the last league match of the shortest
// season, the one of 18 clubs, the league week after the last qualifier;
// a new coach may come from matchday 25 to 32.
TEST(SeasonCalendar, VerdictAndCoachWeeks)
{
    EXPECT_EQ(calendar::kQualificationVerdictMatchday, calendar::LastMatchday(17) - 1);
    EXPECT_EQ(calendar::kQualificationVerdictMatchday, calendar::kQualifierMatchdays.back() + 1);
    EXPECT_EQ(calendar::kNewCoachFirstMatchday, 25);
    EXPECT_EQ(calendar::kNewCoachLastMatchday, 32);
}

}  // namespace
