// The new training week: the week's condition points from the fitness the
// match left, no bonus, nothing allotted, the coach waiting. The training
// button itself is opened by the week's flags.

#include <string>

#include "game/rules.h"
#include "state/skill.h"
#include "state/training.h"
#include "training/skills.h"
#include "training/training.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void PrepareTrainingWeek(Career& c)
{
    TrainingState& t = Training(c);
    t.conditionPoints = ConditionPoints(static_cast<double>(SkillOf(c, Skill::Fitness)));
    t.bonusPoints = 0;
    t.weekPoints = t.conditionPoints + t.bonusPoints;
    t.freePoints = t.weekPoints;
    t.coachShown = false;
    t.coachComment = std::string(kAwaitingTraining);
    t.allotted = {};
    t.allotmentCounted = {};
    t.spentCounted = 0;
    t.allotmentOpen = {true, true, true, true, true};
}

}  // namespace quindaro
