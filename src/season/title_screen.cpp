#include "season/title_screen.h"

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

TitleScreen::TitleScreen(Game& g) : Form(g.stage(), "titel"), Command1(*this, "Command1"), Image1(*this, "Image1", 10),
      tme(*this, "tme"), tpo(*this, "tpo"), tch(*this, "tch"), tue(*this, "tue"), tfu(*this, "tfu"), ttor(*this, "ttor"),
      tauf(*this, "tauf", 3), tab(*this, "tab", 3), weltu(*this, "weltu"), welt(*this, "welt"),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 8, 10, 14}), Label1(*this, "Label1", 8), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Image1.onClick = [this](int i) { Image1_Click(i); };
}

void TitleScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kTitleBack.file));
    setBackColor(platform::Color::rgb(224, 224, 224));
    setKeyPreview(true);
    layout::button(Command1, 744, 690, 260, 40, "");
    for (int i = 0; i < 10; ++i) Image1[i].move(60 + 50 * i, 660, 40, 30);
    // the player's league and the cups
    const struct {
        platform::Label& caption;
        platform::Label& value;
        const char* text;
    } titles[] = {
        {Label2[1], tme, "Campeón"},
        {Label2[2], tpo, "Ganadores de la copa"},
        {Label2[6], tch, "Gandor de la Champions league"},
        {Label2[4], tue, "Gandor de la Copa UEFA"},
        {Label2[8], tfu, "Jugador del año"},
        {Label2[10], ttor, "Goleador"},
    };
    int y = 40;
    for (const auto& t : titles) {
        layout::text(t.caption, 40, y, 420, 22, t.text, 11, layout::kCaptionBlue);
        layout::text(t.value, 40, y + 22, 420, 24, "", 13, layout::kValueRed);
        y += 56;
    }
    layout::text(Label2[14], 40, y, 520, 22, "Equipo ascendente / Equipo descendente", 11, layout::kCaptionBlue);
    for (int k = 0; k < 3; ++k) {
        layout::text(tauf[k], 40, y + 24 + 24 * k, 260, 22, "", 11, layout::kValueRed);
        layout::text(tab[k], 300, y + 24 + 24 * k, 260, 22, "", 11, layout::kValueRed);
    }
    layout::text(weltu, 40, y + 110, 420, 22, "Campeón Mundial", 11, layout::kCaptionBlue);
    layout::text(welt, 40, y + 132, 420, 24, "", 13, layout::kValueRed);
    weltu.hide();
    welt.hide();
    // one country's outcome
    layout::text(Label2[0], 600, 40, 380, 22, "Campeón", 11, layout::kCaptionBlue);
    layout::text(Label1[0], 600, 62, 380, 24, "", 12, layout::kValueRed);
    layout::text(Label2[3], 600, 96, 380, 22, "Ganadores de la copa", 11, layout::kCaptionBlue);
    layout::text(Label1[1], 600, 118, 380, 24, "", 12, layout::kValueRed);
    layout::text(Label2[5], 600, 152, 380, 22, "Equipo ascendente / Equipo descendente", 11, layout::kCaptionBlue);
    for (int k = 0; k < 3; ++k) {
        layout::text(Label1[2 + k], 600, 176 + 24 * k, 190, 22, "", 11, layout::kValueRed);
        layout::text(Label1[5 + k], 790, 176 + 24 * k, 190, 22, "", 11, layout::kValueRed);
    }
}

void TitleScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void TitleScreen::Image1_Click(int)
{
    // Another country's champions come with the season start.
}

}  // namespace quindaro
