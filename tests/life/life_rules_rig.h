#pragma once
// A career at the end of a week, ready for its life events, for a rule's
// test (no game): the skills at known values, the news page's lines as the
// week's start leaves them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "life/news.h"
#include "life/weekly_events.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/week_cycle.h"
#include "support/rules_rig.h"
#include "training/training.h"

namespace life_testing {

// The draw r that gives x = floor(r * n) or x = round(r * n).
inline double below(int x, int n) { return (x + 0.5) / n; }
inline double nearest(int x, int n) { return x / static_cast<double>(n); }

struct RuleWeekEnd {
    testing_support::RulesRig rig;

    explicit RuleWeekEnd(const std::string& marker = "-")
    {
        rig.loadSetUp();
        rig.startTraining();
        for (int k = 0; k < 6; ++k) testing_support::PlantSkill(rig.rules(), k, 50);  // a total of 300
        rig.career.cycle->maritalStatus = marker;
        rig.career.life->married = marker == "Casado con";
        quindaro::News(rig.career).privateOpening = "Semana tranquila en lo personal.";
        quindaro::News(rig.career).privateNews = "";
        rig.port.played.clear();
    }
    void draws(std::initializer_list<double> r) { rig.random.push(r); }
    std::string skill(int k) { return testing_support::SkillText(rig.rules(), k); }
    std::vector<std::string> sounds() const { return rig.soundFiles(); }
    std::string frau() { return rig.career.news->privateOpening; }
    std::string priv() { return rig.career.news->privateNews; }
};

}  // namespace life_testing
