/*
 * Builds and runs the game's single message dialog, which the Game holds in g.messageBox. design()
 * sets up the background, title, text, the "Continuar" button, two hidden answer buttons and nine
 * hidden pictures. ShowMessage and AskQuestion fill that box, show one picture and open it
 * modally. showQuestion swaps "Continuar" for the two answers and reports whether the right answer
 * closed the box.
 */
#include "frame/message_box.h"

#include "frame/field_layout.h"
#include "frame/question.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::Font;

namespace {
// Areas of the background picture.
constexpr int kPanelWidth = 280;   // shaded left panel behind the pictures
constexpr int kTextLeft = 296;     // text area
constexpr int kTextWidth = 574;
constexpr int kTitleLeft = 306;    // title band, right of its green accent bar
constexpr int kTitleWidth = 564;
constexpr int kButtonLeft = 8;     // light box behind the buttons
constexpr int kButtonTop = 208;
constexpr int kButtonWidth = 264;
constexpr int kButtonHeight = 40;
}  // namespace

MessageBox::MessageBox(Game& g)
    : Form(g.stage(), "Form17"),
      Label1(*this, "Label1"), Label2(*this, "Label2"), Label3(*this, "Label3"), Label4(*this, "Label4"),
      Label5(*this, "Label5"), Image1(*this, "Image1"), Image2(*this, "Image2"), Image3(*this, "Image3"),
      Image4(*this, "Image4"), Image5(*this, "Image5"), Image6(*this, "Image6"), Image7(*this, "Image7"),
      Image8(*this, "Image8"), Image9(*this, "Image9")
{
    Label3.onClick = [this] { Label3_Click(); };
    Label4.onClick = [this] { Label4_Click(); };
    Label5.onClick = [this] { Label5_Click(); };
}

platform::Image& MessageBox::icon(int k)
{
    platform::Image* icons[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9};
    // Only 1..9 map to a picture field. Any other number, including a MessagePicture outside that
    // range, throws GameError before anything is shown.
    if (k < 1 || k > 9) throw platform::GameError("El mensaje no tiene la imagen " + std::to_string(k));
    return *icons[k - 1];
}

void MessageBox::design()
{
    move(80, 318, 886, 259);
    setPicture(std::string(pic::kMessageBack.file));

    auto label = [](platform::Label& l, int x, int y, int w, int h, Font f, Color c, Align a) {
        layout::text(l, x, y, w, h, "", f, c, a);
    };
    label(Label1, kTitleLeft, 14, kTitleWidth, 30, Font{"Arial", 14.25, true}, colors::kText, Align::Left);
    label(Label2, kTextLeft, 60, kTextWidth, 186, Font{"Arial", 9.75, true}, colors::kText, Align::Left);
    // "Continuar" spans the whole button box, inset 4 pixels top and bottom: x 8, y 212, 264 by
    // 32.
    label(Label3, kButtonLeft, kButtonTop + 4, kButtonWidth, kButtonHeight - 8, Font{"Arial", 18, true},
          colors::kHighlight, Align::Center);
    Label3.setCaption("Continuar");
    // The quit question: two buttons side by side on the same box.
    constexpr int kHalf = kButtonWidth / 2;
    // The box splits into halves of 132. The left answer sits at x 12 and the right at x 142, each
    // 126 wide and 32 high at y 211, with a 4-pixel gap between them. Both stay hidden until
    // showQuestion shows them.
    layout::button(Label4, kButtonLeft + 4, kButtonTop + 3, kHalf - 6, kButtonHeight - 8, "Salir");
    Label4.hide();
    layout::button(Label5, kButtonLeft + kHalf + 2, kButtonTop + 3, kHalf - 6, kButtonHeight - 8, "Seguir jugando");
    Label5.hide();

    for (int k = 1; k <= 9; ++k) {
        const auto& spec = pic::kMessageIcons[k - 1];
        auto& image = icon(k);
        // Each picture is centred in the 280-wide panel. For example, picture 6 is 193 wide and
        // lands at x 43. Every picture is 194 high, so from y 8 it ends at 202, just above the
        // button box at 208.
        image.move((kPanelWidth - spec.width) / 2, 8, spec.width, spec.height);
        image.setPicture(std::string(spec.file));
        image.hide();
    }
}

void MessageBox::Label3_Click() { unload(); }

void MessageBox::Label4_Click() { unload(); }

void MessageBox::Label5_Click()
{
    // Set before unload, so showQuestion reads it after showModal returns.
    rightChosen_ = true;
    unload();
}

bool MessageBox::showQuestion()
{
    Label4.show();
    Label5.show();
    Label3.hide();
    // Reset on each question, so any close that does not pass through Label5_Click reports false.
    rightChosen_ = false;
    showModal();
    return rightChosen_;
}

void ShowMessage(Game& g, const std::string& text, const std::string& title, MessagePicture picture)
{
    auto& box = *g.messageBox;
    box.Label2.setCaption(text);
    box.Label1.setCaption(title);
    // design() leaves all nine pictures hidden, and this shows the one the caller asked for.
    box.icon(picture).show();
    box.showModal();
}

bool AskQuestion(Game& g, const std::string& text, const std::string& title, MessagePicture picture,
                 const std::string& left, const std::string& right)
{
    auto& box = *g.messageBox;
    box.Label2.setCaption(text);
    box.Label1.setCaption(title);
    box.icon(picture).show();
    box.Label4.setCaption(left);
    box.Label5.setCaption(right);
    return box.showQuestion();
}

}  // namespace quindaro
