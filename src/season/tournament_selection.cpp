#include "season/tournament_selection.h"

#include <cmath>

#include "game/game.h"
#include "platform/text.h"
#include "training/training_screen.h"

namespace quindaro {

double TournamentSelectionScore(Game& g, double rating)
{
    auto& training = *g.Form1;
    return std::floor(rating / 2) + std::floor(platform::val(training.nT[6].caption()) / 100) +
           training.dif;
}

}  // namespace quindaro
