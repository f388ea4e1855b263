#include "match/between_periods_screen.h"

#include <string>

#include "frame/sound_service.h"
#include "game/game.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::Font;

namespace {
constexpr Color kText = Color::rgb(255, 255, 255);

// Twips as laid out for this screen, drawn in pixels.
void place(platform::Label& l, int left, int top, int width, int height, const std::string& caption,
           const char* font, double size, bool bold)
{
    l.move(left / 15, top / 15, width / 15, height / 15);
    l.setCaption(caption);
    l.setFont(Font{font, size, bold});
    l.setForeColor(kText);
    l.setTransparent(true);
}
}  // namespace

BetweenPeriodsScreen::BetweenPeriodsScreen(Game& g)
    : Form(g.stage(), "HZ"), Label5(*this, "Label5"), hb(*this, "hb", 2), ab(*this, "ab"), aa(*this, "aa"),
      st(*this, "st"), Label1(*this, "Label1"), Label3(*this, "Label3"), Label2(*this, "Label2", {2, 3}),
      tb(*this, "tb"), ta(*this, "ta"), minus(*this, "minus"), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void BetweenPeriodsScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(Color::rgb(0, 96, 48));
    place(Label5, 5040, 840, 4575, 615, "Mitad", "Arial", 20.25, true);
    place(Label3, 4200, 1470, 6270, 1035, "Resultado Final", "Arial", 20.25, true);
    Label3.hide();
    place(st, 6510, 2520, 2295, 375, "Marcador", "Verdana", 14.25, false);
    place(hb[0], 5460, 3045, 3015, 495, "-", "Arial", 14.25, false);
    place(ab, 8925, 3045, 615, 495, "0", "Verdana", 14.25, false);
    place(minus, 6930, 3570, 615, 375, "-", "Arial", 14.25, false);
    minus.hide();
    place(hb[1], 5460, 3990, 3255, 495, "-", "Arial", 14.25, false);
    place(aa, 8925, 3990, 615, 495, "0", "Verdana", 14.25, false);
    place(Label1, 4515, 6300, 5415, 1815, "", "Arial", 20.25, true);
    place(Label2[2], 5355, 6615, 3225, 495, "", "Arial", 14.25, true);
    Label2[2].hide();
    place(tb, 8925, 6615, 615, 495, "0", "Arial", 14.25, false);
    tb.hide();
    place(Label2[3], 5355, 7350, 3255, 495, "", "Arial", 14.25, true);
    Label2[3].hide();
    place(ta, 8925, 7350, 615, 495, "0", "Arial", 14.25, false);
    ta.hide();
    Command1.move(6360 / 15, 9120 / 15, 2055 / 15, 495 / 15);
    Command1.setCaption("continuar");
    Command1.setFont(Font{"Arial", 9.75, true});
}

void BetweenPeriodsScreen::Command1_Click()
{
    auto& match = *g_.Form2;
    match.Image8.setWidthTwips(20);
    Label1.setCaption("");
    Label3.setCaption("");
    const std::string phase = Label5.caption();
    if (phase == "Tiempo extra") {
        RequestSound(g_, 1);
        match.halbzeit = 30;
        match.Label2[11].setCaption("-");
        match.abc = 1;
        match.show();
        match.start_Click();
    } else if (phase == "Mitad") {
        Label3.hide();
        RequestSound(g_, 1);
        match.halbzeit = 70;
        match.show();
        match.start_Click();
    } else if (phase == "Fase final") {
        Label3.hide();
        match.show();
        match.start_Click();
    }
    // "segunda pierna" and "Tiro Penal" come with the second leg and the
    // shoot-out.
}

}  // namespace quindaro
