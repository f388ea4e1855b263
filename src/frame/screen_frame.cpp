/*
 * Binds the header's labels and flag and the ten navigation click areas to named controls of a
 * form, and places them on the 1024×768 background. It then fills the header from the career's
 * profile. FramedScreen owns one ScreenFrame built on its own form. It sets the form up so the
 * frame can be designed, and routes Esc to the quit question. The window's close button also calls
 * AskToQuit.
 */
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
// Values sit below the 18-pixel caption boxes (20..38), leaving a 6-pixel gap.
constexpr int kValueTop = 44;
}  // namespace

ScreenFrame::ScreenFrame(platform::Form& screen, Game& g)
    : playerCaption(screen, "Label26"), nationCaption(screen, "Label27"), ageCaption(screen, "Label25"), clubCaption(screen, "Label28"),
      strengthCaption(screen, "Label29"), playerName(screen, "Label41"), playerNation(screen, "Label81"), playerAge(screen, "Label51"),
      playerClub(screen, "Label101"), playerStrength(screen, "Label61"), nationFlag(screen, "Picture3"),
      navigationAreas(screen, "Image2000", 10)
{
    // The handler captures the Game by reference, so the Game must outlive this frame. The clicked
    // area's index goes to navigate unchanged.
    navigationAreas.onClick = [&g](int i) { g.navigate(i); };
}

void ScreenFrame::design()
{
    // Every caption shares the header's top, an 18-pixel height, size 9 and the muted colour.
    // Values differ only in height (34) and red colour, and start with empty text until show fills
    // them.
    auto caption = [](platform::Label& l, int x, int w, const char* text) {
        layout::text(l, x, kHeaderTop, w, 18, text, 9, colors::kMuted);
    };
    auto value = [](platform::Label& l, int x, int w) { layout::text(l, x, kValueTop, w, 34, "", 9, colors::kValueRed); };
    // name, flag, nation, age, club, strength, left to right
    caption(playerCaption, 316, 70, "Jugador:");
    value(playerName, 316, 190);
    // The flag fits between the name's box (316..506) and the nation caption at 564.
    nationFlag.move(512, 36, 40, 30);
    caption(nationCaption, 564, 70, "País:");
    value(playerNation, 564, 100);
    caption(ageCaption, 672, 50, "Edad:");
    value(playerAge, 672, 50);
    caption(clubCaption, 730, 70, "Equipo:");
    value(playerClub, 730, 200);
    caption(strengthCaption, 940, 60, "Fuerza:");
    value(playerStrength, 940, 60);

    // The array was built with 10 areas, and each takes the rectangle at its own index in
    // kNavigationAreas.
    navigationAreas.forEach([](int i, platform::Image& area) {
        const Rect& r = kNavigationAreas[i];
        area.move(r.left, r.top, r.width, r.height);
    });
}

void ScreenFrame::show(Game& g)
{
    const ProfileState& player = *g.career.profile;
    playerName.setCaption(player.name);
    playerNation.setCaption(player.nation);
    // Age and strength are numbers, turned into text with numText; the other fields are shown as
    // stored.
    playerAge.setCaption(platform::numText(player.age));
    playerClub.setCaption(player.club);
    playerStrength.setCaption(platform::numText(player.strength));
    nationFlag.setPicture(g.nationFlag());
}

// The Form base is built before frame_, so the frame's controls find their names on this form.
FramedScreen::FramedScreen(Game& g, std::string name)
    : Form(g.stage(), std::move(name)), g_(g), frame_(std::make_unique<ScreenFrame>(*this, g))
{
}

FramedScreen::~FramedScreen() = default;

void FramedScreen::designFrame(const std::string& background)
{
    move(0, 0, 1024, 768);
    setPicture(background);
    // With key preview on, the form's key handler sees keys before any focused control, so Esc
    // works anywhere on the screen.
    setKeyPreview(true);
    frame_->design();
}

void FramedScreen::ShowHeader() { frame_->show(g_); }

void FramedScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void ConfirmQuitOnEscape(Game& g, int keyAscii)
{
    // 27 is the ASCII Escape code; every other key is ignored here.
    if (keyAscii == 27) AskToQuit(g);
}

void AskToQuit(Game& g)
{
    const bool keepPlaying =
        AskQuestion(g, "¿Salir del juego?", "Salir del juego", MessagePicture::OnePlayer, "Salir", "Seguir jugando");
    // The program ends only when AskQuestion returns false.
    if (!keepPlaying) g.endProgram();
}

}  // namespace quindaro
