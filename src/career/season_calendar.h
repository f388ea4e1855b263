#pragma once
// The season's calendar, written once: how many rounds a league plays, the
// matchday whose press ends the season and the one before the winter
// break, the league matchdays after which the cups and the national team
// play, and the other matchdays the game's events are tied to. The weekly
// cycle, the match screen, the week's news and the saved-game reader all
// read it here.

#include <algorithm>
#include <array>

namespace quindaro::calendar {

// The league files hold leagues of 10, 18 and 20 clubs; `lastTeamIndex`
// is the league's clubs less one. No other size exists.
inline constexpr int kSmallLeagueLastIndex = 9;
inline constexpr int kMiddleLeagueLastIndex = 17;
inline constexpr int kLargestLastIndex = 19;
constexpr bool IsLeagueSize(int lastTeamIndex)
{
    return lastTeamIndex == kSmallLeagueLastIndex || lastTeamIndex == kMiddleLeagueLastIndex ||
           lastTeamIndex == kLargestLastIndex;
}

// A league of ten clubs plays four rounds, a larger one two; a round has
// one matchday per other club.
constexpr bool IsSmallLeague(int lastTeamIndex) { return lastTeamIndex <= kSmallLeagueLastIndex; }
constexpr int Rounds(int lastTeamIndex) { return IsSmallLeague(lastTeamIndex) ? 4 : 2; }

// The first matchday of round `round` (from 0); the one after the last
// round is the press that ends the season.
constexpr int RoundStart(int lastTeamIndex, int round) { return round * lastTeamIndex + 1; }

// The matchday counter reaches this at the press after the season's last
// match, and that press ends the season: 37, 35 or 39 for 10, 18 or 20 clubs.
constexpr int LastMatchday(int lastTeamIndex) { return RoundStart(lastTeamIndex, Rounds(lastTeamIndex)); }

// Half the rounds played: the winter break.
constexpr int WinterBreakMatchday(int lastTeamIndex) { return RoundStart(lastTeamIndex, Rounds(lastTeamIndex) / 2); }

// A matchday no season reaches: the place of a tie that never comes.
inline constexpr int kNoMatchday = 50;

// The league matchdays after which a national-cup round is drawn, one a round.
inline constexpr std::array<int, 6> kCupDrawMatchdays = {1, 5, 15, 17, 27, 29};
// The league matchdays of the European ties, one a tie.
inline constexpr std::array<int, 7> kEuropeanMatchdays = {3, 9, 13, 19, 23, 25, 31};

// The league matchdays after which the national team plays a friendly, in
// order; in a qualification season a qualifier takes a friendly's day.
inline constexpr std::array<int, 2> kFriendlyMatchdays = {7, 21};
// The league matchdays after which the qualifiers are played, in a
// qualification season.
inline constexpr std::array<int, 3> kQualifierMatchdays = {11, 21, 33};
// The league matchday whose match, once played, brings the verdict on the
// qualification.
inline constexpr int kQualificationVerdictMatchday = 34;

// The matchdays on which the club may get a new coach.
inline constexpr int kNewCoachFirstMatchday = 25;
inline constexpr int kNewCoachLastMatchday = 32;

// How many of `matchdays` have come by matchday `m`.
template <std::size_t N>
constexpr int ComeBy(const std::array<int, N>& matchdays, int m)
{
    return static_cast<int>(std::count_if(matchdays.begin(), matchdays.end(), [m](int d) { return d <= m; }));
}

template <std::size_t N>
constexpr bool IsOneOf(const std::array<int, N>& matchdays, int m)
{
    return std::find(matchdays.begin(), matchdays.end(), m) != matchdays.end();
}

// The shortest season is the one of 18 clubs.
inline constexpr int kShortestSeasonEnd = LastMatchday(kMiddleLeagueLastIndex);
static_assert(kShortestSeasonEnd < LastMatchday(kSmallLeagueLastIndex) && kShortestSeasonEnd < LastMatchday(kLargestLastIndex));

// Every cup, European and national matchday lies within the shortest
// season, and the qualification is judged after the last qualifier at a
// league match that every season plays.
static_assert(kCupDrawMatchdays.back() < kShortestSeasonEnd && kEuropeanMatchdays.back() < kShortestSeasonEnd);
static_assert(kFriendlyMatchdays.back() < kShortestSeasonEnd && kQualifierMatchdays.back() < kShortestSeasonEnd);
static_assert(kQualifierMatchdays.back() < kQualificationVerdictMatchday && kQualificationVerdictMatchday < kShortestSeasonEnd);
static_assert(kNewCoachFirstMatchday <= kNewCoachLastMatchday && kNewCoachLastMatchday < kShortestSeasonEnd);
static_assert(kNoMatchday > LastMatchday(kLargestLastIndex));

}  // namespace quindaro::calendar
