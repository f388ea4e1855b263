#include "training/unfit_training.h"

#include "game/game.h"
#include "state/player.h"
#include "state/private_life.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

bool LimitExhaustedTraining(Game& g)
{
    if (SkillOf(g, Skill::Fitness) > kExhaustedFitness) return false;
    TrainingState& t = Training(g);
    t.conditionPoints = kExhaustedConditionPoints;
    t.weekPoints = t.conditionPoints + t.bonusPoints;
    t.freePoints = t.weekPoints;
    if (!t.open) return false;
    FitAllotment(t);
    return true;
}

bool CloseTrainingToTheInjured(Game& g)
{
    if (g.career.life->health != Health::Injured) return false;
    Training(g).open = false;
    return true;
}

}  // namespace quindaro
