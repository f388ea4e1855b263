/*
 * Adjusts a week's training for an unfit player. An exhausted player gets one condition point, the
 * week's and free points are reset to that plus the bonus, and an open allotment is trimmed to
 * fit. An injured player's week is closed.
 */
#include "training/unfit_training.h"

#include "game/rules.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

bool LimitExhaustedTraining(Career& c)
{
    if (SkillOf(c, Skill::Fitness) > kExhaustedFitness) return false;
    TrainingState& t = Training(c);
    t.conditionPoints = kExhaustedConditionPoints;
    t.weekPoints = t.conditionPoints + t.bonusPoints;
    t.freePoints = t.weekPoints;
    // The points are reset even for a closed week, but only an open week has its allotment fitted.
    if (!t.open) return false;
    FitAllotment(t);
    return true;
}

bool CloseTrainingToTheInjured(Career& c)
{
    if (c.life->health != Health::Injured) return false;
    Training(c).open = false;
    return true;
}

}  // namespace quindaro
