// The rest of the league's week: every club draws a result from its
// strength, the own match replaces the two clubs' draws, the points are
// added and the table is rebuilt in points order. A lost cup or European
// match ends that run.

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/game.h"
#include "platform/text.h"
#include "week/list_rows.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

namespace {

// Points a table can hold, highest first; the rebuild walks them in order.
constexpr int kHighestPoints = 120;
constexpr int kLowestPoints = -180;

}  // namespace

int DrawnLeagueResult(double strength, double r)
{
    const long long v = floorInt(strength / 1.7) + floorInt(r * 67);
    if (v >= 63) return 3;
    if (v >= 50) return 1;
    return 0;
}

void SimulateLeagueRound(Game& g)
{
    auto& match = *g.Form2;
    auto& store = *g.Form3;
    auto& scratch = g.ver.tableScratch;
    // The work table holds 20 clubs, the largest league.
    const int last = std::min<int>(g.ver.lastTeamIndex, static_cast<int>(scratch.size()) - 1);

    if (match.Label2[6].caption() != "-") {
        std::array<int, 20> result{};
        std::array<std::string, 20> oldPoints{};
        for (int k = 0; k <= last; ++k) {
            const double strength = val(RowOrEmpty(store.List4, k));
            oldPoints[k] = RowOrEmpty(store.punkte, k);
            g.random().randomize();
            result[k] = DrawnLeagueResult(strength, g.random().next());
        }
        for (int k = 0; k <= last; ++k) {
            scratch[k].placed = 0;
            scratch[k].name = RowOrEmpty(store.List3, k);
        }

        const long long own = floorInt(val(match.tb.caption()));
        const long long other = floorInt(val(match.ta.caption()));
        const std::string& ownName = match.Label2[2].caption();
        const std::string& otherName = match.Label2[3].caption();
        // Sets the own match's two results in the rows of its clubs.
        auto ownMatch = [&](int ownResult, int otherResult) {
            for (int k = 0; k <= last; ++k) {
                if (scratch[k].name == ownName) result[k] = ownResult;
                if (scratch[k].name == otherName) result[k] = otherResult;
            }
        };

        if (other > own) {
            switch (match.Spielart) {
            case 0: ownMatch(0, 3); break;
            case 1: match.gewp = 0; break;
            case 2:
                if (store.wetin.caption() != "Champions league" || match.Rundeue > 3) {
                    match.gewue = 0;
                    store.wetin.setCaption("No está dentro");
                }
                break;
            default: break;
            }
        }

        if (match.Spieltag != 0) {
            if (other == own) {
                if (match.Spielart == 0) ownMatch(1, 1);
                if (match.Spielart == 1) match.gewp = 0;
            } else if (other < own) {
                if (match.Spielart == 0) ownMatch(3, 0);
                if (match.Spielart == 1) match.gewp = 1;
            }

            if (match.Spielart == 0) {
                store.tabver.clear();
                store.punkteso.clear();
                for (int k = 0; k <= last; ++k) {
                    const long long before = oldPoints[k].empty() ? 0 : floorInt(val(oldPoints[k]));
                    const long long points = before + result[k];
                    WriteRow(store.punkte, k, numText(points));
                    scratch[k].points = static_cast<std::int16_t>(std::clamp<long long>(points, INT16_MIN, INT16_MAX));
                }
                for (int t = kHighestPoints; t >= kLowestPoints; --t) {
                    for (int k = 0; k <= last; ++k) {
                        if (scratch[k].points != t || scratch[k].placed == 1) continue;
                        store.punkteso.addItem(numText(scratch[k].points));
                        store.tabver.addItem(scratch[k].name);
                        scratch[k].placed = 1;
                    }
                }
            }
        }
    }

    for (int k = 0; k <= last; ++k) scratch[k].placed = 0;
}

}  // namespace quindaro
