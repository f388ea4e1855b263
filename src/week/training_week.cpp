// The new training week: the week's condition points from the fitness the
// match left, no bonus, nothing allotted, the coach waiting. The training
// button itself is opened by the week's flags.

#include "game/game.h"
#include "game/label_numbers.h"
#include "training/skills.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"

namespace quindaro {

void PrepareTrainingWeek(Game& g)
{
    auto& training = *g.Form1;
    const int points = ConditionPoints(static_cast<double>(SkillOf(g, Skill::Fitness)));
    training.punkte[7].setCaption(platform::numText(points));
    training.bonus[0].setCaption("0");
    const int total = points + static_cast<int>(floorOf(training.bonus[0]));
    training.train.setCaption(platform::numText(total));
    training.Label5[5].setCaption(platform::numText(total));
    training.Picture1.hide();
    training.Label4.setCaption(std::string(kAwaitingTraining));
    for (int i = 0; i <= 4; ++i) training.Label5[i].setCaption("0");
    auto allotted = [&](int i) { return static_cast<std::int16_t>(floorOf(training.Label5[i])); };
    training.tschuss = allotted(0);
    training.tschnell = allotted(1);
    training.ttor = allotted(2);
    training.tclever = allotted(3);
    training.tstandart = allotted(4);
    training.tfit = static_cast<std::int16_t>(training.tschuss + training.tschnell + training.ttor + training.tclever +
                                              training.tstandart);
    for (int i = 0; i <= 4; ++i) training.UpDown1[i].setMax(5);
    for (int i = 0; i <= 4; ++i) training.UpDown1[i].setEnabled(true);
}

}  // namespace quindaro
