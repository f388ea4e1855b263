#pragma once
// The zone of the goal at a pixel, as the shared geometry names it.

#include "chance/goal_zones.h"

namespace chance_testing {

// The zone at pixel x, y, or -1 outside the goal: where two columns
// overlap, the later column lies on top.
inline int ZoneAt(int x, int y)
{
    namespace goal = quindaro::goal;
    for (int k = goal::kZones - 1; k >= 0; --k) {
        const goal::Rect r = goal::ZonePixels(k);
        if (x >= r.left && x < r.right() && y >= r.top && y < r.bottom()) return k;
    }
    return -1;
}

}  // namespace chance_testing
