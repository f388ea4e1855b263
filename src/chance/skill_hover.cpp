// The mouse over an answer button shows the skills that action draws on:
// their captions red, some others grey, and the values in their captions'
// colours. The colours stay when the mouse leaves.

#include <initializer_list>
#include <vector>

#include "chance/chance_screen.h"
#include "state/player.h"
#include "training/skills.h"

namespace quindaro {

namespace {
using enum Skill;

struct Hover {
    std::vector<Skill> red;
    std::vector<Skill> grey;
    std::vector<int> copied;  // rows whose values take their caption's colour
};

// One row per button, index 0 then 1.
struct PairHover {
    Hover button[2];
};

const PairHover kHighBall{{{{Speed, Instinct, Cleverness}, {}, {2, 3, 1, 0, 4}},
                           {{Instinct}, {Cleverness, Speed}, {2, 3, 1, 0, 4}}}};
const PairHover kWing{{{{Speed}, {ShotPower}, {2, 3, 1, 0, 4}}, {{ShotPower}, {Speed}, {2, 3, 1, 0, 4}}}};
const PairHover kRunOrShoot{{{{Speed}, {ShotPower}, {1, 0}}, {{ShotPower}, {Speed}, {0, 1}}}};
const PairHover kOffside{{{{Cleverness}, {Speed}, {3, 1}}, {{Speed, Cleverness}, {}, {1, 3}}}};
const PairHover kQuickFreeKick{{{{Cleverness}, {SetPieces}, {3, 4}}, {{SetPieces}, {Cleverness}, {4, 3}}}};
const PairHover kKeeper{{{{Speed, Fitness}, {ShotPower, Instinct, Cleverness}, {2, 0, 1, 3, 5}},
                         {{Instinct}, {ShotPower, Speed, Cleverness, Fitness}, {2, 0, 1, 3, 5}}}};

void Apply(ChanceScreen& s, const PairHover& pair, int index)
{
    if (index != 0 && index != 1) return;
    const Hover& h = pair.button[index];
    for (Skill k : h.red) s.skillCaptions[SkillIndex(k)].setForeColor(colors::kHighlight);
    for (Skill k : h.grey) s.skillCaptions[SkillIndex(k)].setForeColor(colors::kMuted);
    for (int i : h.copied) s.skillValues[i].setForeColor(s.skillCaptions[i].foreColor());
}
}  // namespace

void ChanceScreen::highBallPair_MouseMove(int index) { Apply(*this, kHighBall, index); }
void ChanceScreen::wingPair_MouseMove(int index) { Apply(*this, kWing, index); }
void ChanceScreen::counterPair_MouseMove(int index) { Apply(*this, kRunOrShoot, index); }
void ChanceScreen::soloPair_MouseMove(int index) { Apply(*this, kRunOrShoot, index); }
void ChanceScreen::offsidePair_MouseMove(int index) { Apply(*this, kOffside, index); }
void ChanceScreen::quickFreeKickPair_MouseMove(int index) { Apply(*this, kQuickFreeKick, index); }
void ChanceScreen::keeperPair_MouseMove(int index) { Apply(*this, kKeeper, index); }

}  // namespace quindaro
