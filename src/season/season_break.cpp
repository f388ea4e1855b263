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
    : Form(g.stage(), "saison"), Shape3(*this, "Shape3"), tabver(*this, "tabver"), punkteso(*this, "punkteso"), List1(*this, "List1", {2, 3}),
      Label1(*this, "Label1", {1}), Torl(*this, "Torl", {0}), Shape1(*this, "Shape1", 2), Command1(*this, "Command1"),
      Label2(*this, "Label2", 5), ueber(*this, "ueber"), spa(*this, "spa"), frau(*this, "frau", 2), Frame1(*this, "Frame1"),
      Option1(*this, "Option1", 2), fin(*this, "fin"), gehaltab(*this, "gehaltab"), gehalt(*this, "gehalt"),
      we(*this, "we", 4), Steig(*this, "Steig"), wechsel(*this, "wechsel"), Image1(*this, "Image1", 10),
      Image2(*this, "Image2"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Option1.onClick = [this](int i) { Option1_Click(i); };
    Image1.onClick = [this](int i) { Image1_Click(i); };
    wechsel.onClick = [this] { wechsel_Click(); };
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
    layout::button(Command1, 60, 690, 520, 40, "Empezando la segunda parte de la temporada");

    // left: title, newspaper, break training, finances, transfers
    layout::text(Label2[4], 360, 60, 240, 60, "Receso de invierno", 20, layout::kWhite);
    Label2[4].setWordWrap(true);
    layout::frame(Shape3, 24, 150, 572, 520);
    Shape3.setFilled(true);
    Shape3.setFillColor(platform::Color::rgb(244, 246, 248));
    layout::text(Label2[0], 40, 158, 540, 24, "Gol - Revista Deportiva", 14, layout::kCaptionBlue);
    layout::text(ueber, 40, 184, 540, 26, "Terminada la ronda de ida", 13, layout::kValueRed);
    layout::text(spa, 40, 212, 540, 60, "", 10, layout::kDarkGrey);
    spa.setWordWrap(true);

    layout::text(Label2[1], 40, 280, 540, 22, "Entrenamiento privado", 12, layout::kCaptionBlue);
    layout::text(frau[0], 40, 304, 360, 44,
                 "Quieres usar la pausa de temporada para ejercitarte con un entrenador personal?", 10, layout::kDarkGrey);
    frau[0].setWordWrap(true);
    layout::text(frau[1], 40, 350, 360, 20, "Costo: 7.000,-.", 10, layout::kDarkGrey);
    Frame1.move(410, 300, 170, 72);
    Frame1.setTransparent(true);
    Option1[0].move(418, 314, 160, 24);
    Option1[0].setCaption("Entrenamiento privado");
    Option1[1].move(418, 340, 160, 24);
    Option1[1].setCaption("Ningún entrenamiento");
    Option1[1].setValue(true);

    layout::text(Label2[2], 40, 384, 540, 22, "Finanzas", 12, layout::kCaptionBlue);
    layout::text(fin, 40, 408, 540, 44, "Tu salario se mantiene sin cambio !", 10, layout::kDarkGrey);
    fin.setWordWrap(true);
    layout::text(gehaltab, 40, 454, 360, 20, "Salario durante la temporada de pausa", 10, layout::kDarkGrey);
    layout::text(gehalt, 400, 454, 120, 20, "7500", 10, layout::kValueRed);

    layout::text(Label2[3], 40, 486, 540, 22, "Cambios", 12, layout::kCaptionBlue);
    layout::text(we[0], 40, 510, 540, 22, "No hay noticias", 10, layout::kDarkGrey);
    layout::text(we[1], 40, 534, 220, 22, "", 10, layout::kValueRed);
    layout::text(we[2], 260, 534, 60, 22, "", 10, layout::kValueRed);
    layout::text(we[3], 320, 534, 200, 22, "", 10, layout::kDarkGrey);
    layout::text(Steig, 540, 534, 40, 22, "0", 10, layout::kDarkGrey);
    Steig.hide();
    layout::button(wechsel, 440, 620, 140, 34, "Cambios");
    wechsel.hide();
    for (int i = 0; i < 10; ++i) {
        Image1[i].move(40 + 40 * i, 572, 36, 27);
        Image1[i].setStretch(true);
        Image1[i].hide();
    }
    Image2.hide();
}

void SeasonBreakScreen::Form_Load()
{
    letztechance = 0;
    veralt.clear();
    wechsleja = 0;
    offerCountry.clear();
    offerTierOffset = 0;
    salaryByLevel = {700, 750, 1000, 1500, 2000, 3000, 4000, 8000, 13000, 20000, 40000};
    breakTrainingChoice = Option1[1].value() ? 1 : 0;
}

void SeasonBreakScreen::Option1_Click(int index)
{
    if (index == 0 || index == 1) breakTrainingChoice = static_cast<std::int16_t>(index);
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
