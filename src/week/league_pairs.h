#pragma once
// The league's rounds: who meets whom, and where, on each matchday.

#include <vector>

namespace quindaro {

// One match of a league round, by the two clubs' season-order rows.
struct LeaguePair {
    int home = 0;
    int away = 0;
    bool operator==(const LeaguePair&) const = default;
};

// The matches of league matchday `matchday` (from 1) among `clubs` clubs in
// season order: the club in row `anchor` meets the others in season order,
// turn after turn, at the venues of its fixture list; every other club
// meets exactly one club. Empty for a matchday before 1 or a bad anchor.
std::vector<LeaguePair> LeagueRoundPairs(int clubs, int anchor, int matchday);

}  // namespace quindaro
