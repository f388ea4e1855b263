#pragma once
// A career on the test host that saves and loads through the main window's
// entries, the file dialog answered by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "life/news.h"
#include "game/game.h"
#include "life/private_life.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "state/match.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "support/game_rig.h"
#include "support/source_paths.h"
#include "top/career_setup.h"
#include "training/training.h"

namespace savegame_test {

class CareerRig : public testing_support::GameRig {
public:
    std::filesystem::path dir() const { return platform.userDir.path(); }

    // A fresh career in league `country` (set-up flag 0..9), its first
    // training week run.
    void begin(int country = 0, const std::string& name = "Nico")
    {
        showSetup();
        g().careerSetup->Image1[country].click();
        startCareer(name);
        startTraining();
    }
    // "Guardar partida" into `file` (nothing for a cancel).
    void save(const std::optional<std::filesystem::path>& file)
    {
        platform.fileDialog.answers.push_back(file);
        testing_support::ClickSave(g());
    }
    // "Cargar partida" from the main window: a load draws nothing.
    void load(const std::optional<std::filesystem::path>& file)
    {
        platform.fileDialog.answers.push_back(file);
        testing_support::ClickLoad(g());
    }
    // The same from the set-up screen, right after the program started.
    void loadAtSetup(const std::filesystem::path& file)
    {
        showSetup();
        platform.fileDialog.answers.push_back(file);
        g().careerSetup->Label10.click();
    }
};

// A career with something in every corner: married with children, a home,
// a car, a plane and jewels, shares, injured, the coach hired, a rating
// below zero, numbers set on the match screen.
inline void MakeRich(quindaro::Game& g)
{
    auto& state = *g.career.life;
    state.married = true;
    g.career.cycle->maritalStatus = "Casado con";
    state.partner = "Ana";
    state.mood = 3;  // «contenta»
    state.satisfaction = 3;
    state.children = 2;
    g.career.score->children = 120;
    state.home = 2;
    state.car = 1;
    state.plane = 1;
    state.jewels = 1;
    for (std::size_t i : {1, 4, 6, 9}) state.shopOpen[i - 1] = false;
    testing_support::PlantMoney(g, {.salary = 1500, .bank = 25000, .possessions = 90000, .shares = 140, .fortune = 115140});
    g.career.depot->held[0] = 10;
    g.career.life->health = quindaro::Health::Injured;
    g.career.life->weeksOut = 3;
    g.career.cycle->weeksOut = 3;
    quindaro::TickPrivateCoach(state, true);
    state.paidActionsOpen = false;
    g.career.record->coach = -3;
    g.career.record->season = 3;
    quindaro::News(g.career).lead = "";
    quindaro::News(g.career).proposal = true;
    quindaro::News(g.career).privateOpening = "Lucía";
    g.career.cycle->nationalStanding = 412;
    g.career.match->clubStrength = 61;
    g.career.week->matchday = 5;
    g.career.score->weekScore = 345;
    g.career.score->enteredScore = 120.5;
    quindaro::Training(g.career).gain = 4;
    g.career.press->open[2] = false;
    g.career.runs->championsPoints = 7;
}

}  // namespace savegame_test
