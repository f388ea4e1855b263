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

}  // namespace savegame_test
