#pragma once
// One run of the program: every screen, the module variables and the
// services. A test makes a fresh Game on the test host.

#include "career/ver.h"
#include "frame/career_setup.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "frame/sound_service.h"
#include "frame/start_screen.h"
#include "platform/form.h"
#include "platform/services.h"
// screens of the other subsystems

namespace quindaro {

class Game {
public:
    explicit Game(const platform::Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Stage& stage() { return stage_; }
    const platform::Services& services() const { return services_; }
    platform::Random& random() { return services_.random; }
    platform::Clock& clock() { return services_.clock; }

    // Shows the first screen.
    void begin();
    // The main window's sound switch.
    bool soundOn() const { return Form10.object().soundaus == 0; }

private:
    const platform::Services services_;
    platform::Stage stage_;

public:
    Ver ver;

    // start-up, set-up, main window and message box
    platform::Screen<StartScreen> start;
    platform::Screen<MessageBox> Form17;
    platform::Screen<SoundService> sound;
    platform::Screen<CareerSetupScreen> Formstart;
    platform::Screen<MainWindow> Form10;
    // league data, season store and career record
    // match, chance, weekly cycle, training, seasons, private life
};

}  // namespace quindaro
