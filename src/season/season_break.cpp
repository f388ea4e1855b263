#include "season/season_break.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

namespace {
// The season-end tables stay hidden until the season's end shows them.
void list(platform::ListBox& l, int x, int y, int w, int h)
{
    layout::list(l, x, y, w, h);
    l.hide();
}

void heading(platform::Label& l, int x, int y, const char* text)
{
    layout::text(l, x, y, 300, 26, text, 14.25, layout::kCaptionBlue);
    l.hide();
}

void frame(platform::Shape& s, int x, int y, int w, int h)
{
    layout::frame(s, x, y, w, h);
    s.hide();
}
}  // namespace

SeasonBreakScreen::SeasonBreakScreen(Game& g)
    : Form(g.stage(), "saison"), tabver(*this, "tabver"), punkteso(*this, "punkteso"), List1(*this, "List1", {2, 3}),
      Label1(*this, "Label1", {1}), Torl(*this, "Torl", {0}), Shape1(*this, "Shape1", 2), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void SeasonBreakScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kSeasonBreakBack.file));
    // the five best scorers, upper right
    frame(Shape1[1], 624, 16, 390, 150);
    heading(Torl[0], 640, 24, "Tabla de goleadores");
    list(List1[3], 640, 56, 290, 100);
    list(List1[2], 934, 56, 64, 100);
    // the final table, lower right
    frame(Shape1[0], 624, 178, 390, 574);
    heading(Label1[1], 640, 186, "Tabla");
    list(tabver, 640, 218, 290, 524);
    list(punkteso, 934, 218, 64, 524);
    layout::button(Command1, 60, 690, 520, 40, "");
}

void SeasonBreakScreen::Command1_Click()
{
    if (Command1.caption() == "Empezando la segunda parte de la temporada") {
        // The winter break is over: on with the season's second half.
        hide();
        g_.erg->show();
        return;
    }
    auto& match = *g_.Form2;
    match.Spieltag = 0;
    match.Runde = 0;
    match.Rundeue = 0;
    match.gewp = 1;
    match.gewue = 1;
    match.b = 0;
    match.bue = 0;
    match.cu = 0;
    g_.HZ->champpunkt = 0;
    // Every club starts the new season without points; the table keeps
    // last season's order until the first league week.
    auto& store = *g_.Form3;
    for (int k = 0; k < store.punkte.listCount(); ++k) store.punkte.setList(k, "0");
    store.Label1[4].setCaption("en pausa");
    unload();
    g_.erg->show();
}

}  // namespace quindaro
