#include "frame/screen_frame.h"

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::Color;

namespace {
// The header box of the background pictures, top right.
constexpr int kHeaderTop = 20;
constexpr int kValueTop = 44;
}  // namespace

FramedScreen::FramedScreen(Game& g, std::string name)
    : Form(g.stage(), std::move(name)), Label26(*this, "Label26"), Label27(*this, "Label27"),
      Label25(*this, "Label25"), Label28(*this, "Label28"), Label29(*this, "Label29"), Label41(*this, "Label41"),
      Label81(*this, "Label81"), Label51(*this, "Label51"), Label101(*this, "Label101"), Label61(*this, "Label61"),
      Picture3(*this, "Picture3"), Image2000(*this, "Image2000", 10), g_(g)
{
    Image2000.onClick = [this](int i) { Image2000_Click(i); };
}

void FramedScreen::designFrame(const std::string& background)
{
    move(0, 0, 1024, 768);
    setPicture(background);
    setKeyPreview(true);

    auto caption = [](platform::Label& l, int x, int w, const char* text) {
        layout::text(l, x, kHeaderTop, w, 18, text, 9, colors::kMuted);
    };
    auto value = [](platform::Label& l, int x, int w) { layout::text(l, x, kValueTop, w, 34, "", 9, colors::kValueRed); };
    // name, flag, nation, age, club, strength, left to right
    caption(Label26, 316, 70, "Jugador:");
    value(Label41, 316, 190);
    Picture3.move(512, 36, 40, 30);
    caption(Label27, 564, 70, "País:");
    value(Label81, 564, 100);
    caption(Label25, 672, 50, "Edad:");
    value(Label51, 672, 50);
    caption(Label28, 730, 70, "Equipo:");
    value(Label101, 730, 200);
    caption(Label29, 940, 60, "Fuerza:");
    value(Label61, 940, 60);

    Image2000.forEach([](int i, platform::Image& area) {
        const Rect& r = kNavigationAreas[i];
        area.move(r.left, r.top, r.width, r.height);
    });
}

void FramedScreen::ShowHeader()
{
    const ProfileState& player = g_.career.profile;
    Label41.setCaption(player.name);
    Label81.setCaption(player.nation);
    Label51.setCaption(platform::numText(player.age));
    Label101.setCaption(player.club);
    Label61.setCaption(platform::numText(player.strength));
    Picture3.setPicture(g_.nationFlag());
}

void FramedScreen::Image2000_Click(int index) { g_.mainWindow().Image2000_Click(index); }

void FramedScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void ConfirmQuitOnEscape(Game& g, int keyAscii)
{
    if (keyAscii == 27) AskToQuit(g);
}

void AskToQuit(Game& g)
{
    auto& box = *g.Form17;
    box.Label2.setCaption("¿Salir del juego?");
    box.Label1.setCaption("Salir del juego");
    box.Image9.show();
    box.Label4.show();
    box.Label5.show();
    box.Label3.hide();
    box.showModal();
}

}  // namespace quindaro
