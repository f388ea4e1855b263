#include "life/private_life_screen.h"

#include <string>

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

PrivateLifeScreen::PrivateLifeScreen(Game& g)
    : FramedScreen(g, "Form5"), Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 23}),
      vakt(*this, "vakt"), verletzt(*this, "verletzt", 2), karten(*this, "karten"), zuf(*this, "zuf"), Picture1(*this, "Picture1", {2}),
      ImageList1(*this, "ImageList1"), Command1(*this, "Command1", {0}), Command3(*this, "Command3")
{
    Label1.onChange = [this](int i) { Label1_Change(i); };
    Command3.onClick = [this] { Command3_Click(); };
}

void PrivateLifeScreen::design()
{
    designFrame(std::string(pic::kPrivateBack.file));
    // Pictures 1..16: possessions, children and the partner's moods (10..16).
    for (const auto& spec : pic::kLifePictures) ImageList1.add(std::string(spec.file));

    auto money = [this](int caption, const char* text, platform::Label& value, const char* amount, int y) {
        layout::label(Label1[caption], 40, y, 200, text, 11);
        layout::label(value, 240, y, 90, amount, 11, true);
        value.setAlignment(platform::Align::Right);
    };
    layout::heading(Label1[0], 40, 170, 240, "Finanzas");
    layout::label(Label1[10], 240, 204, 90, "EUR", 11, true, layout::kDarkGrey);
    Label1[10].setAlignment(platform::Align::Right);
    money(2, "Salario por semana", Label1[6], "750", 228);
    money(23, "Fortuna en acciones", vakt, "0", 252);
    money(3, "Cuenta Bancaria", Label1[7], "750", 276);
    money(4, "Propiedades/Auto", Label1[8], "0", 300);
    money(5, "Fortuna ", Label1[9], "750", 324);
    layout::button(Command1[0], 350, 228, 150, 32, "Ir al Casino");
    layout::button(Command3, 350, 270, 150, 32, "Acciones");

    layout::heading(Label1[20], 540, 170, 200, "Condición");
    layout::label(verletzt[0], 540, 210, 120, "sano", 12, true);
    layout::label(verletzt[1], 670, 210, 40, "0", 12, true);
    layout::label(Label1[19], 540, 238, 150, "Tarjetas amarillas", 12);
    layout::label(karten, 690, 238, 40, "0", 12, true);

    layout::heading(Label1[1], 760, 170, 220, "Privado");
    layout::label(Label1[11], 760, 210, 220, "soltero", 12, true);
    layout::label(zuf, 760, 238, 220, "-", 12);
    layout::label(Label1[12], 760, 266, 40, "", 12, true);
    layout::label(Label1[13], 804, 266, 100, "Años", 12);
    Picture1[2].move(760, 480, pic::kLifePictures[9].width, pic::kLifePictures[9].height);
    Picture1[2].hide();
}

void PrivateLifeScreen::Form_Load()
{
    bank = 750;
    zufrieden = 0;
    fit = 0;
    fitge = 0;
    Label1[12].setCaption(g_.Form10->Label51.caption());
}

void PrivateLifeScreen::Form_Activate()
{
    ShowHeader();
    Picture1[2].setVisible(Label1[11].caption() != "soltero");
}

void PrivateLifeScreen::frau(std::int16_t& z)
{
    if (Label1[11].caption() == "soltero" || z < 0) return;
    static const struct {
        const char* mood;
        int image;
    } moods[] = {
        {"enojado", 10},  {"insatisfecho", 11}, {"normal", 11},    {"Contento", 12},
        {"muy contento", 13}, {"felíz", 14},    {"muy felíz", 15}, {"absolutamente felíz", 16},
    };
    const auto& row = moods[z > 7 ? 7 : z];
    zuf.setCaption(row.mood);
    Picture1[2].setPicture(ImageList1.picture(row.image));
}

void PrivateLifeScreen::Label1_Change(int)
{
    auto& score = *g_.Form6;
    score.scve.setCaption(platform::numText(platform::roundHalfEven(platform::val(Label1[9].caption()) / 10000)));
    score.totalscore();
}

void PrivateLifeScreen::Command3_Click()
{
    Command3.setEnabled(false);
    auto& paid = *g_.geldpunkt;
    paid.lq.setCaption(Label1[7].caption());
    paid.Label4.setCaption(g_.Form10->Label41.caption());
    paid.show();
}

}  // namespace quindaro
