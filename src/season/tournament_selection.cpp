#include "season/tournament_selection.h"

#include <cmath>

#include "game/game.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/player.h"
#include "state/training.h"
#include "training/skills.h"
#include "training/training.h"
#include "training/training_screen.h"

namespace quindaro {

double TournamentSelectionScore(const TrainingState& training, double rating)
{
    return std::floor(rating / 2) + std::floor(training.trainedTotal() / 100.0) + training.gain;
}

bool ChargeTournamentTraining(Game& g, bool fullAction, TrainingCharge charge)
{
    if (g.career.nationalTeam->squadLevel < 2 || SkillOf(g, Skill::Fitness) < 10) return false;
    const long long cost = fullAction ? 5 : 2;
    AddToSkill(g, Skill::Fitness, -cost);
    if (charge == TrainingCharge::SkillsAndTrained) {
        AddToTrained(g, Skill::Fitness, -cost);
        ShowTraining(g);
    }
    return true;
}

}  // namespace quindaro
