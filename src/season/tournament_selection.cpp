/*
 * Reckons the line-up score for a tournament match and charges the fitness cost of the training
 * before it, to the trained values too when asked.
 */
#include "season/tournament_selection.h"

#include <cmath>

#include "game/rules.h"
#include "platform/text.h"
#include "state/national_team.h"
#include "state/skill.h"
#include "state/training.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

double TournamentSelectionScore(const TrainingState& training, double rating)
{
    // Rating 5, trained total 350, gain 2: 2 + 3 + 2 = 7, which the national tournament's bands
    // put on the bench.
    return std::floor(rating / 2) + std::floor(training.trainedTotal() / 100.0) + training.gain;
}

bool ChargeTournamentTraining(Career& c, bool fullAction, TrainingCharge charge)
{
    if (c.nationalTeam->squadLevel < 2 || SkillOf(c, Skill::Fitness) < 10) return false;
    const long long cost = fullAction ? 5 : 2;
    AddToSkill(c, Skill::Fitness, -cost);
    if (charge == TrainingCharge::SkillsAndTrained) {
        AddToTrained(c, Skill::Fitness, -cost);
    }
    return true;
}

}  // namespace quindaro
