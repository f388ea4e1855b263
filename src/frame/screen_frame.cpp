#include "frame/screen_frame.h"

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/question.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/profile.h"

namespace quindaro {

using platform::Color;

namespace {
// The header box of the background pictures, top right.
constexpr int kHeaderTop = 20;
constexpr int kValueTop = 44;
}  // namespace

ScreenFrame::ScreenFrame(platform::Form& screen, Game& g)
    : Label26(screen, "Label26"), Label27(screen, "Label27"), Label25(screen, "Label25"), Label28(screen, "Label28"),
      Label29(screen, "Label29"), Label41(screen, "Label41"), Label81(screen, "Label81"), Label51(screen, "Label51"),
      Label101(screen, "Label101"), Label61(screen, "Label61"), Picture3(screen, "Picture3"),
      Image2000(screen, "Image2000", 10)
{
    Image2000.onClick = [&g](int i) { g.navigate(i); };
}

void ScreenFrame::design()
{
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

void ScreenFrame::show(Game& g)
{
    const ProfileState& player = *g.career.profile;
    Label41.setCaption(player.name);
    Label81.setCaption(player.nation);
    Label51.setCaption(platform::numText(player.age));
    Label101.setCaption(player.club);
    Label61.setCaption(platform::numText(player.strength));
    Picture3.setPicture(g.nationFlag());
}

FramedScreen::FramedScreen(Game& g, std::string name)
    : Form(g.stage(), std::move(name)), g_(g), frame_(std::make_unique<ScreenFrame>(*this, g))
{
}

FramedScreen::~FramedScreen() = default;

void FramedScreen::designFrame(const std::string& background)
{
    move(0, 0, 1024, 768);
    setPicture(background);
    setKeyPreview(true);
    frame_->design();
}

void FramedScreen::ShowHeader() { frame_->show(g_); }

void FramedScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void ConfirmQuitOnEscape(Game& g, int keyAscii)
{
    if (keyAscii == 27) AskToQuit(g);
}

void AskToQuit(Game& g)
{
    const bool keepPlaying =
        AskQuestion(g, "¿Salir del juego?", "Salir del juego", MessagePicture::OnePlayer, "Salir", "Seguir jugando");
    if (!keepPlaying) g.endProgram();
}

}  // namespace quindaro
