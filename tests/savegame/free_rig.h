#pragma once
// A game on the test host whose draws come from a plain generator, so the
// navigation may draw as often as it likes; message boxes are answered.

#include <filesystem>
#include <string>

#include "frame/message_box.h"
#include "game/game.h"
#include "support/game_rig.h"
#include "support/test_host.h"
#include "top/career_setup.h"
#include "top/main_window.h"

namespace savegame_test {

class FreeRig {
public:
    FreeRig()
        : random_(tp_.clock),
          game_(platform::Services{tp_.clock, random_, tp_.sound, tp_.display, tp_.fileDialog, tp_.host,
                                   tp_.programDir, tp_.userDir.path()})
    {
        tp_.host.defaultResponder = [](platform::Form& form) {
            auto& box = dynamic_cast<quindaro::MessageBox&>(form);
            lastTitle() = box.Label1.caption();
            testing_support::GoOn(box);
        };
        game_.careerSetup.object().ensureLoaded();
    }
    static std::string& lastTitle()
    {
        static std::string title;
        return title;
    }
    quindaro::Game& g() { return game_; }
    std::filesystem::path dir() const { return tp_.userDir.path(); }
    void load(const std::filesystem::path& file)
    {
        tp_.fileDialog.answers.push_back(file);
        game_.mainWindow->LoadGame();
    }
    void save(const std::filesystem::path& file)
    {
        tp_.fileDialog.answers.push_back(file);
        game_.mainWindow->SaveGame();
    }
    // Each icon of the navigation bar, clicked on the main window brought
    // to the top first, so every screen it reaches is prepared and shown.
    void visitEveryScreen()
    {
        for (int icon = 0; icon <= 9; ++icon) {
            game_.mainWindow->show();
            testing_support::NavIcon(*game_.mainWindow, icon).click();
        }
    }

private:
    testing_support::TestPlatform tp_;
    platform::SystemRandom random_;
    quindaro::Game game_;
};


}  // namespace savegame_test
