#pragma once
// The season's calendar, written once: how many rounds a league plays, the
// matchday whose press ends the season and the one before the winter
// break, and the league matchdays after which the cups and the national
// team play. The weekly cycle, the match screen and the saved-game reader
// all read it here.

#include <algorithm>
#include <array>

namespace quindaro::calendar {

// A league of ten clubs plays four rounds, a larger one two; a round has
// one matchday per other club. `lastTeamIndex` is the league's clubs less one.
constexpr int Rounds(int lastTeamIndex) { return lastTeamIndex <= 9 ? 4 : 2; }

// The matchday counter reaches this at the press after the season's last
// match, and that press ends the season: 37, 35 or 39 for 10, 18 or 20 clubs.
constexpr int LastMatchday(int lastTeamIndex) { return Rounds(lastTeamIndex) * lastTeamIndex + 1; }

// Half the rounds played: the winter break.
constexpr int WinterBreakMatchday(int lastTeamIndex) { return Rounds(lastTeamIndex) / 2 * lastTeamIndex + 1; }

// The league matchdays after which a national-cup round is drawn, one a round.
inline constexpr std::array<int, 6> kCupDrawMatchdays = {1, 5, 15, 17, 27, 29};
// The league matchdays of the European ties, one a tie.
inline constexpr std::array<int, 7> kEuropeanMatchdays = {3, 9, 13, 19, 23, 25, 31};
// The league matchdays after which the national team may play.
inline constexpr std::array<int, 4> kNationalMatchdays = {7, 11, 21, 33};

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

// Every cup and European matchday lies within the shortest season.
static_assert(kCupDrawMatchdays.back() < LastMatchday(17) && kEuropeanMatchdays.back() < LastMatchday(17));

}  // namespace quindaro::calendar
