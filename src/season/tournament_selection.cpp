#include "season/tournament_selection.h"

#include <cmath>

#include "game/game.h"
#include "platform/text.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

double TournamentSelectionScore(Game& g, double rating)
{
    const TrainingState& training = Training(g);
    return std::floor(rating / 2) + std::floor(training.trained[SkillIndex(Skill::Total)] / 100.0) + training.gain;
}

}  // namespace quindaro
