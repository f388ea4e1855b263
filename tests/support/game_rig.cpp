/*
 * Builds a game on the test platform and drives it as a player would. The constructor installs a
 * default responder that records each shown form and answers message boxes with GoOn; rebuild
 * makes a fresh game with the set-up loaded. The start and training helpers push six zero draws,
 * then restore the reseed count and the sounds, so a test sees only its own effects. The free
 * Plant helpers set career state through the rules, then redraw the screen that shows it.
 */
#include "support/game_rig.h"

#include <algorithm>
#include <stdexcept>

#include "frame/message_box.h"
#include "frame/screen_frame.h"
#include "life/private_life.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/training.h"
#include "training/skills.h"
#include "training/training.h"
#include "training/training_screen.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "support/rules_rig.h"

namespace testing_support {

GameRig::GameRig()
{
    // Runs for every form shown while no responder is pushed; only message boxes are recorded and
    // answered.
    platform.host.defaultResponder = [this](platform::Form& form) {
        record(form);
        auto* box = dynamic_cast<quindaro::MessageBox*>(&form);
        if (box) GoOn(*box);
    };
    // While the session draws the other leagues, draws are taken off the script, until
    // titleRollsOnScript clears this.
    platform.random.offScript = [this] { return game_->session.drawingOtherLeagues; };
    rebuild();
}

void GameRig::rebuild()
{
    // Assigning a new game destroys the old one, so any reference taken from game() before a
    // rebuild dangles.
    game_ = std::make_unique<quindaro::Game>(platform.services());
    // As in the running game, the set-up comes up before any other screen is
    // shown (its screen shows itself as it loads): later screens lie above it.
    quindaro::LoadSetUpLeagues(*game_);
    game_->careerSetup.object().ensureLoaded();
    // Sounds played while loading, such as the set-up's jingle, are forgotten.
    platform.sound.played.clear();
}

void GameRig::record(platform::Form& form)
{
    auto* box = dynamic_cast<quindaro::MessageBox*>(&form);
    if (!box) return;
    ShownMessage m;
    m.title = box->Label1.caption();
    m.text = box->Label2.caption();
    // picture becomes the number of the first visible icon; a second visible icon sets it to -1,
    // and any later icon keeps it -1. Icons 2 and 5 visible give -1; icon 4 alone gives 4.
    for (int k = 1; k <= 9; ++k) {
        if (box->icon(k).visible()) m.picture = m.picture == 0 ? k : -1;
    }
    // A quit question shows Label4 and Label5 without Label3.
    m.quitButtons = box->Label4.visible() && box->Label5.visible() && !box->Label3.visible();
    messages.push_back(m);
}

void GameRig::showSetup()
{
    game_->careerSetup->show();
    platform.sound.played.clear();
}

void GameRig::startCareer(const std::string& name)
{
    showSetup();
    game_->careerSetup->Text1.setText(name);
    pressStart();
    game_->mainWindow->show();
    platform.sound.played.clear();
    messages.clear();
}

void GameRig::pressStart()
{
    // The flag and the reseed count are read before the click so both can be compared or restored
    // after it.
    const bool started = game_->career.training->started;
    const int reseeds = platform.random.randomizeCalls;
    platform.random.push({0, 0, 0, 0, 0, 0});
    game_->careerSetup->Label1.click();
    // If the click started no training, the six zeros were not drawn and are dropped again; the
    // reseed count is restored either way.
    if (game_->career.training->started == started) platform.random.dropLast(6);
    platform.random.randomizeCalls = reseeds;
}

void GameRig::startTraining()
{
    if (game_->career.training->started) return;
    // Starting reads the set-up screen (its jingle) and reseeds once: neither
    // counts for the test that follows.
    const auto sounds = platform.sound.played.size();
    const int reseeds = platform.random.randomizeCalls;
    // Six zeros, one for each of the week's six draws.
    platform.random.push({0, 0, 0, 0, 0, 0});
    quindaro::StartTraining(game_->rules());
    platform.sound.played.resize(sounds);
    platform.random.randomizeCalls = reseeds;
}

void GameRig::rollTitles(int times)
{
    titleRollsOnScript();
    for (int k = 0; k < times; ++k) {
        // Each roll pushes twenty draws of 0.95, then twenty triples of 0.85, 0.75 and 0.65: 80
        // values per roll, so times = 2 pushes 160.
        for (int i = 0; i < 20; ++i) platform.random.push({0.95});
        for (int i = 0; i < 20; ++i) platform.random.push({0.85, 0.75, 0.65});
    }
}

void GameRig::answerNextWithEnd()
{
    platform.host.pushResponder([this](platform::Form& form) {
        record(form);
        // The reference dynamic_cast throws std::bad_cast if the next form shown is not a message
        // box.
        dynamic_cast<quindaro::MessageBox&>(form).Label4.click();
    });
}

void GameRig::whileNextBoxIsUp(std::function<void()> whileUp)
{
    platform.host.pushResponder([this, whileUp = std::move(whileUp)](platform::Form& form) {
        whileUp();
        // Once whileUp has run, the default responder records the form and answers it as usual.
        platform.host.defaultResponder(form);
    });
}

void ShowEveryScreen(quindaro::Game& g, const std::function<void(const std::function<void()>&)>& run,
                     const std::function<void(platform::Form&)>& each)
{
    // Each form gets two calls of run (show, then hide) with each in between, outside run.
    for (platform::Form* form : g.stage().forms()) {
        if (form->name() == "sound") continue;  // never shown to the user
        run([&] {
            // The form named Form17 is filled through g.messageBox with an injury notice and a
            // picture, so it is not shown blank.
            if (form->name() == "Form17") {
                quindaro::MessageBox& box = *g.messageBox;
                box.Label1.setCaption("Lesión");
                box.Label2.setCaption("Te has lesionado y no puedes seguir jugando.");
                box.Image4.show();
            }
            form->show();
        });
        each(*form);
        run([&] { form->hide(); });
    }
}

void ClickSave(quindaro::Game& g) { g.mainWindow->saveEntry.click(); }

void ClickLoad(quindaro::Game& g) { g.mainWindow->loadEntry.click(); }

platform::Image& NavIcon(quindaro::FramedScreen& screen, int index) { return screen.screenFrame().navigationAreas[index]; }

void GoOn(quindaro::MessageBox& box)
{
    // Label3 is the lone "Continuar"; without it, Label5 is "Continuar" on the quit question.
    if (box.Label3.visible()) {
        box.Label3.click();
    } else {
        box.Label5.click();
    }
}

void PlantSkill(quindaro::Game& g, int index, double value) { PlantSkill(g.rules(), index, value); }

// The text is read as a number with platform::val, then planted as a double.
void PlantSkill(quindaro::Game& g, int index, const std::string& value) { PlantSkill(g, index, platform::val(value)); }

std::string SkillText(quindaro::Game& g, int index) { return SkillText(g.rules(), index); }

void PlantTrained(quindaro::Game& g, int index, int value)
{
    // at() throws std::out_of_range for an index past the trained values; ShowTraining then
    // redraws the screen.
    quindaro::Training(g.career).trained.at(static_cast<std::size_t>(index)) = value;
    quindaro::ShowTraining(g);
}

void PlantSkillTotal(quindaro::Game& g, int total, std::initializer_list<int> kept)
{
    PlantSkillTotal(g.rules(), total, kept);
}

void PlantTrainedTotal(quindaro::Game& g, int total, std::initializer_list<int> kept)
{
    PlantTrainedTotal(g.rules(), total, kept);
    quindaro::ShowTraining(g);
}

void PlantTrainingOpen(quindaro::Game& g, bool open)
{
    quindaro::Training(g.career).open = open;
    quindaro::ShowTraining(g);
}

void PlantMoney(quindaro::Game& g, const PlantedMoney& m)
{
    PlantMoney(g.rules(), m);
    // ShowMoney redraws the private-life screen from the planted figures.
    g.privateLifeScreen->ShowMoney();
}

MoneyFigures MoneyNow(const quindaro::Game& g) { return MoneyNow(g.career); }

}  // namespace testing_support
