/*
 * Runs the splash screen that starts the program, and later reuses the same form as its exit
 * dialog. The first click measures the desktop into g_.session, switches the display to 1024 × 768
 * when the desktop is not already about that size, and opens the career set-up. ShowExitDialog
 * uses the same form to ask whether to quit, and EndProgram restores the desktop mode saved at
 * start before ending the program.
 */
#include "top/start_screen.h"

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "platform/text.h"
#include "top/career_setup.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::DisplayMode;
using platform::Font;

// A desktop counts as fitting when it is within a pixel or two of 1024 × 768: 1024 × 768 and 1025
// × 770 fit, but 1280 × 1024 does not.
bool DesktopFits(int width, int height)
{
    return width >= 1023 && height >= 767 && width <= 1025 && height <= 770;
}

StartScreen::StartScreen(Game& g)
    : Form(g.stage(), "start"), Image1(*this, "Image1"), Label2(*this, "Label2"), Label3(*this, "Label3"),
      Label4(*this, "Label4"), Label5(*this, "Label5"), Label6(*this, "Label6"), Label7(*this, "Label7"), g_(g)
{
    Image1.onClick = [this] { Form_Click(); };
    Label2.onClick = [this] { Form_Click(); };
    Label3.onClick = [this] { Form_Click(); };
    Label4.onClick = [this] { Form_Click(); };
    Label5.onClick = [this] { Label5_Click(); };
    Label6.onClick = [this] { Label6_Click(); };
}

void StartScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kSplash.file));

    Image1.move(448, 470, pic::kLogo.width, pic::kLogo.height);
    Image1.setPicture(std::string(pic::kLogo.file));

    auto credit = [](platform::Label& l, int y, const char* text, double size, bool bold) {
        layout::text(l, 212, y, 600, 24, text, Font{"Arial", size, bold}, colors::kCredits, Align::Center);
    };
    credit(Label2, 640, "Una carrera de futbolista, semana a semana", 12, true);
    credit(Label3, 670, "Programación, gráficos y sonido: el equipo de Quindaro", 9.75, false);
    credit(Label4, 694, "Haz clic para comenzar", 9.75, true);

    // The exit dialog: its question in the sky over the name, its two
    // choices below it; hidden until asked.
    layout::text(Label7, 212, 84, 600, 40, "¿Quieres salir del juego?", 22, colors::kInk, Align::Center);
    Label7.hide();
    layout::button(Label6, 280, 294, 505, 40, "Seguir jugando");
    Label6.hide();
    layout::button(Label5, 280, 343, 505, 40, "Salir del juego");
    Label5.hide();
}

void StartScreen::Form_Click()
{
    // Once startupDone is 2, every later click on the splash does nothing, so the set-up is not
    // opened twice.
    if (g_.session.startupDone == 2) return;
    g_.session.startupDone = 2;
    // The measurement has to come first, because DesktopFits reads the sizes it stores.
    MeasureScreen();
    if (!DesktopFits(g_.session.startScreenWidth, g_.session.startScreenHeight)) {
        ShowMessage(g_, "El juego está pensado para una resolución de 1024 × 768 píxeles: se verá a pantalla completa, ajustado a tu monitor.", "Resolución óptima",
                    MessagePicture::ThreePlayers);
        Command1_Click();
    } else {
        Command3_Click();
    }
}

void StartScreen::MeasureScreen()
{
    auto& display = g_.services().display;
    g_.session.startScreenWidth = static_cast<std::int16_t>(display.screenWidth());
    g_.session.startScreenHeight = static_cast<std::int16_t>(display.screenHeight());
    DisplayMode& desktopMode = g_.session.desktopMode;
    // If the current mode cannot be read, a mode holding only the measured width and height is
    // kept instead.
    if (!display.enumMode(platform::Display::kCurrentMode, desktopMode)) {
        desktopMode = DisplayMode{};
        desktopMode.width = static_cast<std::uint32_t>(g_.session.startScreenWidth);
        desktopMode.height = static_cast<std::uint32_t>(g_.session.startScreenHeight);
    }
    desktopMode.fields = DisplayMode::kWidth | DisplayMode::kHeight;
    if (desktopMode.bitsPerPixel) desktopMode.fields |= DisplayMode::kBitsPerPixel;
    if (desktopMode.displayFrequency) desktopMode.fields |= DisplayMode::kDisplayFrequency;
}

void StartScreen::walkModes()
{
    auto& display = g_.services().display;
    // enumModeIndex is a member and is never reset here, so each walk goes on from where an
    // earlier one stopped; it ends at the first index where enumMode fails.
    enumResult = -1;
    do {
        enumResult = display.enumMode(enumModeIndex, displayModeRecord) ? 1 : 0;
        ++enumModeIndex;
    } while (enumResult != 0);
}

void StartScreen::Command1_Click()
{
    walkModes();
    displayModeRecord.fields = DisplayMode::kBitsPerPixel | DisplayMode::kWidth | DisplayMode::kHeight |
                               DisplayMode::kDisplayFrequency;
    displayModeRecord.width = 1024;
    displayModeRecord.height = 768;
    displayModeRecord.displayFrequency = 90;
    enumResult = g_.services().display.changeMode(displayModeRecord);
    // displaySwitched is set only when the change succeeded, so EndProgram undoes nothing after a
    // failed switch.
    g_.session.displaySwitched = enumResult == platform::Display::kChangeSuccessful;
    // Here the start screen unloads before the set-up loads; Command3_Click unloads it after the
    // set-up is shown.
    unload();
    LoadSetUpLeagues(g_);
    g_.careerSetup->show();
}

void StartScreen::Command3_Click()
{
    LoadSetUpLeagues(g_);
    g_.careerSetup->show();
    unload();
}

void StartScreen::Command4_Click() { unload(); }

// «Seguir jugando» unloads the start screen, which closes the exit dialog.
void StartScreen::Label6_Click() { Command4_Click(); }

void StartScreen::Label5_Click() { EndProgram(g_); }

void StartScreen::ShowExitDialog()
{
    Label4.hide();  // the picture no longer starts anything
    Label7.show();
    Label6.show();
    Label5.show();
    // When the desktop did not fit, the quit caption names the size measured at start, for example
    // «… de 1280 × 1024 píxeles».
    if (!DesktopFits(g_.session.startScreenWidth, g_.session.startScreenHeight)) {
        Label5.setCaption("Salir del juego y volver a la resolución de " + platform::numText(g_.session.startScreenWidth) +
                          " × " + platform::numText(g_.session.startScreenHeight) + " píxeles");
    }
    show();
}

void OpenExitDialog(Game& g) { g.startScreen->ShowExitDialog(); }

void EndProgram(Game& g)
{
    // Only a switch made at start is undone, back to the exact desktop mode.
    if (g.session.displaySwitched) {
        g.services().display.changeMode(g.session.desktopMode);
        // Cleared so that a second call does not change the mode again.
        g.session.displaySwitched = false;
    }
    g.stage().beginEnd();
    // Because of the throw, EndProgram never returns to its caller.
    throw platform::ProgramEnd{};
}

}  // namespace quindaro
