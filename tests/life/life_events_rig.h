#pragma once
// A career at the end of a week, ready for its life events, in a game: the
// skills at known values, the news page's lines as the week's start leaves
// them. A test that reads no screen takes RuleWeekEnd (life_rules_rig.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "life/life_rules_rig.h"
#include "life/news.h"
#include "life/weekly_events.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/week_cycle.h"
#include "support/game_rig.h"
#include "training/training.h"

namespace life_testing {

struct WeekEnd {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();

    explicit WeekEnd(const std::string& marker = "-")
    {
        rig.startTraining();
        for (int k = 0; k < 6; ++k) testing_support::PlantSkill(g, k, 50);  // a total of 300
        g.career.cycle->maritalStatus = marker;
        g.career.life->married = marker == "Casado con";
        quindaro::News(g.career).privateOpening = "Semana tranquila en lo personal.";
        quindaro::News(g.career).privateNews = "";
        rig.platform.sound.played.clear();
    }
    void draws(std::initializer_list<double> r) { rig.platform.random.push(r); }
    std::string skill(int k) { return testing_support::SkillText(g, k); }
    std::vector<std::string>& sounds() { return rig.platform.sound.played; }
    std::string frau() { return g.career.news->privateOpening; }
    std::string priv() { return g.career.news->privateNews; }
};

}  // namespace life_testing
