#pragma once
// A fresh game on the test host. Message boxes are recorded and answered
// with their visible close button unless a test scripts another answer.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/message_box.h"
#include "game/game.h"
#include "support/money_figures.h"
#include "support/test_host.h"

namespace quindaro {
class MessageBox;
}

namespace testing_support {

struct ShownMessage {
    std::string title;
    std::string text;
    int picture = 0;  // the one visible picture 1..9, 0 for none, -1 for several
    bool quitButtons = false;  // "Salir" and "Continuar" instead of the lone "Continuar"
};

class GameRig {
public:
    GameRig();
    TestPlatform platform;
    quindaro::Game& game() { return *game_; }
    quindaro::Game& g() { return *game_; }
    // Every message box shown so far.
    std::vector<ShownMessage> messages;
    // Answers the next message box with "Salir".
    void answerNextWithEnd();
    // Runs `whileUp` while the next message box is up (the user acting
    // beneath it), then answers it as the default does.
    void whileNextBoxIsUp(std::function<void()> whileUp);
    // The set-up screen as the start-up leaves it (a new game loaded), with
    // its start jingle forgotten.
    void showSetup();
    // A career started from the set-up screen with its defaults and this
    // name, then the main window on top; sounds and messages forgotten. Its
    // first training week draws six zeros.
    void startCareer(const std::string& name = "Nico");
    // «Comenzar carrera» pressed on the set-up screen as it stands; a career
    // that starts draws six zeros for its first training week.
    void pressStart();
    // The career's first training week, unless its start ran it: one
    // training without points, whose six draws change no skill and leave
    // the fitness as it is.
    void startTraining();
    // The other leagues' season is drawn each time the title page comes
    // up. Unless a test follows those draws, they run off the script.
    // Scripts the draws of `times` such draws and puts them on the script:
    // every champion and cup winner row 0, relegated rows from the top of
    // the ladder and promoted rows from its start.
    void rollTitles(int times = 1);
    // Puts the other leagues' draws on the script, for a test that pushes
    // them itself.
    void titleRollsOnScript() { platform.random.offScript = nullptr; }
    // Builds the game (done by the constructor; again after changing the
    // platform's program folder).
    void rebuild();

private:
    void record(platform::Form& form);
    std::unique_ptr<quindaro::Game> game_;
};

// Runs an input that may end the program; true when it did.
template <class F>
bool endsProgram(F&& f)
{
    try {
        f();
    } catch (const platform::ProgramEnd&) {
        return true;
    }
    return false;
}

// Every screen the player can see, shown one after another through `show`
// (the message box with a notice in it); `each` runs while it is up.
void ShowEveryScreen(quindaro::Game& g, const std::function<void(const std::function<void()>&)>& run,
                     const std::function<void(platform::Form&)>& each);

// The career's money a case starts from (support/money_figures.h), and the
// private-life screen shows it as the game would.
void PlantMoney(quindaro::Game& g, const PlantedMoney& m);
// The career's money, each figure as the private-life screen shows it.
MoneyFigures MoneyNow(const quindaro::Game& g);

// A skill a case starts from (index as the training screen lists them),
// rounded down as a saved game reads it, and shown.
void PlantSkill(quindaro::Game& g, int index, double value);
void PlantSkill(quindaro::Game& g, int index, const std::string& value);
// A skill as the training screen's column shows it.
std::string SkillText(quindaro::Game& g, int index);

// The week's training a case starts from: a trained value (index as the
// training screen lists them), or the training open or closed; the training
// screen shows it.
void PlantTrained(quindaro::Game& g, int index, int value);
// A total a case starts from, set through the skills (or the trained
// values): the rows in `kept` stay as they stand, the others share the
// rest evenly, the first of them any odd points.
void PlantSkillTotal(quindaro::Game& g, int total, std::initializer_list<int> kept = {});
void PlantTrainedTotal(quindaro::Game& g, int total, std::initializer_list<int> kept = {});
void PlantTrainingOpen(quindaro::Game& g, bool open);

// The main window's "Guardar partida" and "Cargar partida", clicked.
void ClickSave(quindaro::Game& g);
void ClickLoad(quindaro::Game& g);

// Icon 0..9 of a framed screen's navigation bar, as the player clicks it.
platform::Image& NavIcon(quindaro::FramedScreen& screen, int index);

// The message box's way on, never the end: its lone "Continuar", or "Continuar" on
// the quit question.
void GoOn(quindaro::MessageBox& box);

}  // namespace testing_support
