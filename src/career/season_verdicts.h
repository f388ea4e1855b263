#pragma once
// What the season page says of the season so far, read from the career:
// the national cup and the European cup won or lost in their finals, out
// of Europe after playing there, the summer club cup's weeks; and whether
// the week has a next match to name, and which tie of a cup it is.

#include <cstdint>
#include <string>
#include <vector>

namespace quindaro {

struct Career;
struct NextMatchState;

// The national cup: its final won, its final lost, or the run as the
// career keeps it (still in, out).
enum class CupVerdict : std::uint8_t { AsRun, Won, FinalLost };
// The international competition: the summer club cup in its weeks, the
// European final won or lost, out after playing a European tie, or the
// run as the career keeps it (its cup, or not qualified).
enum class EuropeanVerdict : std::uint8_t { AsRun, ClubCup, Won, FinalLost, Out };

struct SeasonVerdicts {
    CupVerdict cup = CupVerdict::AsRun;
    EuropeanVerdict european = EuropeanVerdict::AsRun;
    bool operator==(const SeasonVerdicts&) const = default;
};

// The cups as they stand this season. Before the season's first matchday
// the ties won and played are still last season's: no final of this season
// is played yet.
SeasonVerdicts SeasonVerdictsOf(const Career& c);

// A list of rivals with one met in it (a rival not met yet is kept as "-").
bool AnyRivalMet(const std::vector<std::string>& rivals);

// The next match as the season page names it: a week with a rival has a
// match; its heading names it unless it is a league week before the
// season's first matchday.
struct NextMatchVerdict {
    bool match = false;
    bool named = false;
    bool operator==(const NextMatchVerdict&) const = default;
};
NextMatchVerdict NextMatchVerdictOf(const NextMatchState& next);

// A European tie (counted from 1) is the competition's final: the last
// tie of the calendar.
bool EuropeanFinal(int tie);
// How many rounds of the national cup come after its round `round`
// (counted from 1): 0 in the final, 1 in the semi-finals; negative for a
// round past the calendar's last.
int CupRoundsAfter(int round);

}  // namespace quindaro
