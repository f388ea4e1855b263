// The league's rounds: on every matchday each club meets exactly one other.
// The player's club meets the others in season order, as its fixture list
// shows them; the rest of the clubs are paired around it by the circle
// method, so over one turn of the league (clubs - 1 matchdays) every pair
// meets once. Nothing is stored: the season order and the matchday give
// the whole round, also in a game saved before the clubs were paired.

#include <vector>

#include "week/league_pairs.h"

namespace quindaro {

std::vector<LeaguePair> LeagueRoundPairs(int clubs, int anchor, int matchday)
{
    std::vector<LeaguePair> pairs;
    if (clubs < 2 || anchor < 0 || anchor >= clubs || matchday < 1) return pairs;

    // The others in season order; a league of an odd size would rest one
    // club a matchday (the seat -1).
    std::vector<int> others;
    for (int k = 0; k < clubs; ++k) {
        if (k != anchor) others.push_back(k);
    }
    if (others.size() % 2 == 0) others.push_back(-1);
    const int n = static_cast<int>(others.size());
    const int turn = (matchday - 1) / n;
    const int j = (matchday - 1) % n;
    // The fixture list's venues: the second turn swaps the first's, and a
    // ten-club league plays its third turn as its second and its fourth as
    // its first.
    const bool swapped = turn % 4 == 1 || turn % 4 == 2;
    auto add = [&](int home, int away) {
        if (home < 0 || away < 0) return;
        pairs.push_back(swapped ? LeaguePair{away, home} : LeaguePair{home, away});
    };

    // The anchor's opponent: away at an even place of the first turn.
    if (j % 2 == 0) {
        add(others[j], anchor);
    } else {
        add(anchor, others[j]);
    }
    // The seats on either side of it, from the nearest outwards; the home
    // side changes from seat to seat, so each club mostly alternates.
    for (int i = 1; i <= n / 2; ++i) {
        const int up = others[(j + i) % n];
        const int down = others[(j - i + n) % n];
        if (i % 2 == 1) {
            add(up, down);
        } else {
            add(down, up);
        }
    }
    return pairs;
}

}  // namespace quindaro
