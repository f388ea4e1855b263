#include "top/main_window.h"

#include <array>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "platform/text.h"
#include "savegame/save_load.h"
#include "top/career_setup.h"
#include "top/start_screen.h"
#include "training/shot_practice_screen.h"

namespace quindaro {

using platform::Align;

namespace {
constexpr std::array<double, 5> kWaitSteps = {0.1, 0.5, 1, 2, 3};
}  // namespace

MainWindow::MainWindow(Game& g)
    : FramedScreen(g, "Form10"), Label30(*this, "Label30"), Label10(*this, "Label10"), Label17(*this, "Label17"),
      Label9(*this, "Label9"), Label3(*this, "Label3"), Label4(*this, "Label4"), Label1(*this, "Label1"),
      Label15(*this, "Label15"), Label13(*this, "Label13"), Label31(*this, "Label31"), Label6(*this, "Label6"),
      Label32(*this, "Label32"), Label24(*this, "Label24"), Label33(*this, "Label33"), Label5(*this, "Label5"),
      Label14(*this, "Label14"), Label12(*this, "Label12"), Label23(*this, "Label23"), Label11(*this, "Label11"),
      Label7(*this, "Label7"), Label19(*this, "Label19"), Label20(*this, "Label20"), Label16(*this, "Label16"),
      Label18(*this, "Label18"), Label22(*this, "Label22"), Image1(*this, "Image1", 2)
{
    Image1.onClick = [this](int i) { Image1_Click(i); };
    Label1.onClick = [this] { Label1_Click(); };
    Label6.onClick = [this] { Label6_Click(); };
    Label9.onClick = [this] { Label9_Click(); };
    Label10.onClick = [this] { Label10_Click(); };
    Label13.onClick = [this] { Label13_Click(); };
    Label15.onClick = [this] { Label15_Click(); };
    Label17.onClick = [this] { Label17_Click(); };
    Label24.onClick = [this] { Label24_Click(); };
    Label5.onClick = [this] { Label5_Click(); };
    Label14.onClick = [this] { Label14_Click(); };
    Label12.onClick = [this] { Label12_Click(); };
    Label23.onClick = [this] { Label23_Click(); };
    Label11.onClick = [this] { Label11_Click(); };
    Label7.onClick = [this] { Label7_Click(); };
    Label19.onClick = [this] { Label19_Click(); };
    Label20.onClick = [this] { Label20_Click(); };
    Label16.onClick = [this] { Label16_Click(); };
    Label18.onClick = [this] { Label18_Click(); };
    Label22.onClick = [this] { Label22_Click(); };
}

void MainWindow::design()
{
    designFrame(std::string(pic::kMainBack.file));

    using layout::heading;
    // The menu's entries: navy, not bold.
    auto entry = [](platform::Label& l, int x, int y, int w, const char* text) {
        layout::label(l, x, y, w, text, 14.25, false, colors::kInk, 24);
    };
    heading(Label30, 42, 175, 430, "Opciones");
    entry(Label10, 42, 210, 300, "Cargar partida");
    entry(Label17, 42, 238, 300, "Guardar partida");
    entry(Label9, 42, 266, 300, "Nueva partida");
    entry(Label3, 42, 294, 385, "Segundos de espera tras cada ocasión");
    entry(Label4, 427, 294, 29, "1");
    Label4.setFontBold(true);
    Label4.setAlignment(Align::Right);
    Image1[1].move(457, 287, pic::kArrowUp.width, pic::kArrowUp.height);
    Image1[1].setPicture(std::string(pic::kArrowUp.file));
    Image1[0].move(480, 287, pic::kArrowDown.width, pic::kArrowDown.height);
    Image1[0].setPicture(std::string(pic::kArrowDown.file));
    entry(Label1, 42, 322, 300, "Salir del juego");
    entry(Label15, 41, 350, 155, "Encender música");
    entry(Label13, 200, 350, 155, "Apagar música");
    heading(Label31, 42, 399, 430, "Versión");
    entry(Label6, 42, 462, 300, "Información sobre la versión");
    heading(Label32, 532, 175, 440, "Práctica de tiro");
    entry(Label24, 532, 210, 440, "Tirar contra la pared");
    heading(Label33, 532, 266, 440, "Ayuda");
    platform::Label* help[] = {&Label5,  &Label14, &Label12, &Label23, &Label11, &Label7,
                               &Label19, &Label20, &Label16, &Label18, &Label22};
    const auto topics = HelpTopics();
    for (std::size_t i = 0; i < std::size(help) && i < topics.size(); ++i) {
        entry(*help[i], 532, 301 + 28 * static_cast<int>(i), 300, topics[i].entry);
    }
}

void MainWindow::Form_Activate()
{
    Label4.setCaption(waitText());
    ShowHeader();
}

std::string MainWindow::waitText() const
{
    return platform::numText(g_.settings.waitAfterChance, g_.services().decimalSeparator);
}

void MainWindow::Image1_Click(int index)
{
    double& wait = g_.settings.waitAfterChance;
    std::size_t at = 0;
    while (at + 1 < kWaitSteps.size() && kWaitSteps[at] < wait) ++at;
    if (index == 1) {
        if (at + 1 >= kWaitSteps.size()) return;
        wait = kWaitSteps[at + 1];
    } else {
        if (at == 0) return;
        wait = kWaitSteps[at - 1];
    }
    Label4.setCaption(waitText());
}

void MainWindow::Label1_Click() { OpenExitDialog(g_); }

void MainWindow::Label6_Click()
{
    ShowMessage(g_, "Quindaro, versión " QUINDARO_VERSION, "Quindaro", MessagePicture::ThreePlayers);
}

void MainWindow::Label9_Click() { OpenNewGame(g_); }

void OpenNewGame(Game& g)
{
    // The new career starts from nothing, and so do its set-up and the main
    // window.
    BeginNewGame(g);
    g.careerSetup.object().unload();
    g.mainWindow.object().unload();
    LoadSetUpLeagues(g);
    g.careerSetup->show();
}

void MainWindow::Label10_Click() { LoadCareer(g_); }

void MainWindow::Label17_Click() { SaveCareer(g_); }

void MainWindow::Label24_Click() { g_.shotPracticeScreen->show(); }

void MainWindow::Label13_Click()
{
    PlaySoundAlways(g_, SoundCue::MusicOff);
    g_.settings.soundsOff = true;
}

void MainWindow::Label15_Click()
{
    g_.settings.soundsOff = false;
    PlaySoundAlways(g_, SoundCue::MusicOn);
}

}  // namespace quindaro
