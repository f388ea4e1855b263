/*
 * Builds the main window's menu from the form's labels and binds each label's click to an action.
 * It also handles the two settings the menu shows: the waiting time after each chance, kept in
 * g_.settings.waitAfterChance and moved along a fixed ladder of steps, and the sound switch in
 * g_.settings.soundsOff. Help entries are laid out from the HelpTopics table by index. OpenNewGame
 * resets the career screens and the waiting time, and unloads this window and the set-up, so both
 * load again on their next show.
 */
#include "top/main_window.h"

#include <array>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "platform/text.h"
#include "savegame/save_load.h"
#include "season/career_start.h"
#include "top/career_setup.h"
#include "top/start_screen.h"
#include "training/shot_practice_screen.h"

namespace quindaro {

using platform::Align;

namespace {
// The waiting times, in seconds, that the arrows step through, in rising order; StepWait relies on
// that order.
constexpr std::array<double, 5> kWaitSteps = {0.1, 0.5, 1, 2, 3};
}  // namespace

MainWindow::MainWindow(Game& g)
    : FramedScreen(g, "Form10"), optionsHeading(*this, "Label30"), loadEntry(*this, "Label10"),
      saveEntry(*this, "Label17"), newGameEntry(*this, "Label9"), waitCaption(*this, "Label3"),
      waitValue(*this, "Label4"), quitEntry(*this, "Label1"), musicOnEntry(*this, "Label15"),
      musicOffEntry(*this, "Label13"), versionHeading(*this, "Label31"), versionEntry(*this, "Label6"),
      practiceHeading(*this, "Label32"), practiceEntry(*this, "Label24"), helpHeading(*this, "Label33"),
      helpEntries{{{*this, "Label5"},
                   {*this, "Label14"},
                   {*this, "Label12"},
                   {*this, "Label23"},
                   {*this, "Label11"},
                   {*this, "Label7"},
                   {*this, "Label19"},
                   {*this, "Label20"},
                   {*this, "Label16"},
                   {*this, "Label18"},
                   {*this, "Label22"}}},
      waitArrows(*this, "Image1", 2)
{
    waitArrows.onClick = [this](int i) { StepWait(i); };
    quitEntry.onClick = [this] { QuitGame(); };
    versionEntry.onClick = [this] { ShowVersion(); };
    newGameEntry.onClick = [this] { NewGame(); };
    loadEntry.onClick = [this] { LoadGame(); };
    saveEntry.onClick = [this] { SaveGame(); };
    musicOffEntry.onClick = [this] { MusicOff(); };
    musicOnEntry.onClick = [this] { MusicOn(); };
    practiceEntry.onClick = [this] { OpenShotPractice(); };
    // i is captured by value, so each entry keeps its own topic index after the loop ends.
    for (std::size_t i = 0; i < helpEntries.size(); ++i) helpEntries[i].onClick = [this, i] { ShowHelp(i); };
}

void MainWindow::design()
{
    designFrame(std::string(pic::kMainBack.file));

    using layout::heading;
    // The menu's entries: navy, not bold.
    auto entry = [](platform::Label& l, int x, int y, int w, const char* text) {
        layout::label(l, x, y, w, text, 14.25, false, colors::kInk, 24);
    };
    heading(optionsHeading, 42, 175, 430, "Opciones");
    entry(loadEntry, 42, 210, 300, "Cargar partida");
    entry(saveEntry, 42, 238, 300, "Guardar partida");
    entry(newGameEntry, 42, 266, 300, "Nueva partida");
    entry(waitCaption, 42, 294, 385, "Segundos de espera tras cada ocasión");
    entry(waitValue, 427, 294, 29, "1");
    waitValue.setFontBold(true);
    waitValue.setAlignment(Align::Right);
    // Index 1 is the up arrow, placed at x 457, and index 0 is the down arrow at x 480, matching
    // StepWait's arrow argument.
    waitArrows[1].move(457, 287, pic::kArrowUp.width, pic::kArrowUp.height);
    waitArrows[1].setPicture(std::string(pic::kArrowUp.file));
    waitArrows[0].move(480, 287, pic::kArrowDown.width, pic::kArrowDown.height);
    waitArrows[0].setPicture(std::string(pic::kArrowDown.file));
    entry(quitEntry, 42, 322, 300, "Salir del juego");
    entry(musicOnEntry, 41, 350, 155, "Encender música");
    entry(musicOffEntry, 200, 350, 155, "Apagar música");
    heading(versionHeading, 42, 399, 430, "Versión");
    entry(versionEntry, 42, 462, 300, "Información sobre la versión");
    heading(practiceHeading, 532, 175, 440, "Práctica de tiro");
    entry(practiceEntry, 532, 210, 440, "Tirar contra la pared");
    heading(helpHeading, 532, 266, 440, "Ayuda");
    const auto topics = HelpTopics();
    for (std::size_t i = 0; i < helpEntries.size(); ++i) {
        // Entries sit 28 pixels apart starting at y 301, so the eleventh topic lands at 301 + 280
        // = 581.
        entry(helpEntries[i], 532, 301 + 28 * static_cast<int>(i), 300, topics[i].entry);
    }
}

void MainWindow::Form_Activate()
{
    // The value is rewritten on every activation, so a waiting time changed elsewhere, for example
    // reset by OpenNewGame, shows when the window comes back.
    waitValue.setCaption(waitText());
    ShowHeader();
}

std::string MainWindow::waitText() const
{
    return platform::numText(g_.settings.waitAfterChance, g_.services().decimalSeparator);
}

void MainWindow::StepWait(int arrow)
{
    double& wait = g_.settings.waitAfterChance;
    std::size_t at = 0;
    while (at + 1 < kWaitSteps.size() && kWaitSteps[at] < wait) ++at;
    if (arrow == 1) {
        // At the top or bottom step the click does nothing and the caption stays as it is.
        if (at + 1 >= kWaitSteps.size()) return;
        wait = kWaitSteps[at + 1];
    } else {
        if (at == 0) return;
        wait = kWaitSteps[at - 1];
    }
    waitValue.setCaption(waitText());
}

void MainWindow::QuitGame() { OpenExitDialog(g_); }

void MainWindow::ShowVersion()
{
    ShowMessage(g_, "Quindaro, versión " QUINDARO_VERSION, "Quindaro", MessagePicture::ThreePlayers);
}

void MainWindow::NewGame() { OpenNewGame(g_); }

// Asked first while a career runs; kept, the career stays as it was.
void OpenNewGame(Game& g)
{
    // The rule asks the question and decides; when the old career is kept, nothing here is
    // touched.
    if (StartNewGame(g.rules()) == NewGameChoice::Kept) return;
    // The new career starts from nothing, and so do the screens that showed
    // the old one, its set-up and the main window.
    g.unloadCareerScreens();
    g.settings.waitAfterChance = 1;  // the sound switch stays as it is
    g.careerSetup.object().unload();
    // Both forms are unloaded, so their next show loads them again from nothing.
    g.mainWindow.object().unload();
    g.careerSetup->show();
}

void MainWindow::LoadGame() { LoadCareer(g_); }

void MainWindow::SaveGame() { SaveCareer(g_); }

void MainWindow::OpenShotPractice() { g_.shotPracticeScreen->show(); }

void MainWindow::MusicOff()
{
    // The cue is requested while soundsOff is still false, and MusicOn sets soundsOff to false
    // before its cue, so both cues go out with sounds switched on.
    PlaySoundAlways(g_, SoundCue::MusicOff);
    g_.settings.soundsOff = true;
}

void MainWindow::MusicOn()
{
    g_.settings.soundsOff = false;
    PlaySoundAlways(g_, SoundCue::MusicOn);
}

}  // namespace quindaro
