// The mouse over an answer button shows the skills that action draws on:
// their captions red, some others grey, and the values in their captions'
// colours. The colours stay when the mouse leaves.

#include <initializer_list>
#include <vector>

#include "chance/chance_screen.h"

namespace quindaro {

namespace {
enum Skill { kShotPower = 0, kSpeed = 1, kInstinct = 2, kCleverness = 3, kSetPieces = 4, kFitness = 5 };

struct Hover {
    std::vector<int> red;
    std::vector<int> grey;
    std::vector<int> copied;  // values that take their caption's colour
};

// One row per button, index 0 then 1.
struct PairHover {
    Hover button[2];
};

const PairHover kHighBall{{{{kSpeed, kInstinct, kCleverness}, {}, {2, 3, 1, 0, 4}},
                           {{kInstinct}, {kCleverness, kSpeed}, {2, 3, 1, 0, 4}}}};
const PairHover kWing{{{{kSpeed}, {kShotPower}, {2, 3, 1, 0, 4}}, {{kShotPower}, {kSpeed}, {2, 3, 1, 0, 4}}}};
const PairHover kRunOrShoot{{{{kSpeed}, {kShotPower}, {1, 0}}, {{kShotPower}, {kSpeed}, {0, 1}}}};
const PairHover kOffside{{{{kCleverness}, {kSpeed}, {3, 1}}, {{kSpeed, kCleverness}, {}, {1, 3}}}};
const PairHover kQuickFreeKick{{{{kCleverness}, {kSetPieces}, {3, 4}}, {{kSetPieces}, {kCleverness}, {4, 3}}}};
const PairHover kKeeper{{{{kSpeed, kFitness}, {kShotPower, kInstinct, kCleverness}, {2, 0, 1, 3, 5}},
                         {{kInstinct}, {kShotPower, kSpeed, kCleverness, kFitness}, {2, 0, 1, 3, 5}}}};

void Apply(ChanceScreen& s, const PairHover& pair, int index)
{
    if (index != 0 && index != 1) return;
    const Hover& h = pair.button[index];
    for (int i : h.red) s.Label21[i].setForeColor(colors::kHighlight);
    for (int i : h.grey) s.Label21[i].setForeColor(colors::kMuted);
    for (int i : h.copied) s.nT[i].setForeColor(s.Label21[i].foreColor());
}
}  // namespace

void ChanceScreen::fall_MouseMove(int index) { Apply(*this, kHighBall, index); }
void ChanceScreen::fallfl_MouseMove(int index) { Apply(*this, kWing, index); }
void ChanceScreen::konter_MouseMove(int index) { Apply(*this, kRunOrShoot, index); }
void ChanceScreen::los_MouseMove(int index) { Apply(*this, kRunOrShoot, index); }
void ChanceScreen::losab_MouseMove(int index) { Apply(*this, kOffside, index); }
void ChanceScreen::losfo_MouseMove(int index) { Apply(*this, kQuickFreeKick, index); }
void ChanceScreen::torw_MouseMove(int index) { Apply(*this, kKeeper, index); }

}  // namespace quindaro
