#include "training/unfit_training.h"

#include "game/rules.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

bool LimitExhaustedTraining(Rules& r)
{
    if (SkillOf(r.career, Skill::Fitness) > kExhaustedFitness) return false;
    TrainingState& t = Training(r);
    t.conditionPoints = kExhaustedConditionPoints;
    t.weekPoints = t.conditionPoints + t.bonusPoints;
    t.freePoints = t.weekPoints;
    if (!t.open) return false;
    FitAllotment(t);
    return true;
}

bool CloseTrainingToTheInjured(Rules& r)
{
    if (r.career.life->health != Health::Injured) return false;
    Training(r).open = false;
    return true;
}

}  // namespace quindaro
