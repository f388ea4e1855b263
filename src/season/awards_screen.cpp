#include "season/awards_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

AwardsScreen::AwardsScreen(Game& g)
    : Form(g.stage(), "Form8"), Label1(*this, "Label1"), Label2(*this, "Label2"), Label3(*this, "Label3"),
      Label4(*this, "Label4"), Label5(*this, "Label5"), g_(g)
{
}

void AwardsScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kAwardsBack.file));
    setBackColor(platform::Color::rgb(224, 224, 224));
    layout::text(Label5, 40, 40, 600, 40, "", 24, layout::kCaptionBlue);
    layout::text(Label4, 40, 100, 60, 40, "1", 24, layout::kValueRed);
    layout::text(Label1, 110, 100, 500, 40, "", 24, layout::kValueRed);
    layout::text(Label2, 40, 160, 600, 30, "", 14, layout::kCaptionBlue);
    layout::text(Label3, 40, 200, 600, 30, "", 14, layout::kCaptionBlue);
}

}  // namespace quindaro
