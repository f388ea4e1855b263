/*
 * Lays out the new-career screen as a 1024×768 dark green form with a centred white heading, and
 * loads each flag of pic::kFlags into the image list in table order; flagPicture later picks one
 * from that list by nation number.
 */
#include "frame/career_setup.h"

#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

CareerSetupScreen::CareerSetupScreen(Game& g) : Form(g.stage(), "Formstart"), Label20(*this, "Label20"), ImageList1(*this, "ImageList1"), g_(g) {}

void CareerSetupScreen::design()
{
    move(0, 0, 1024, 768);
    setBackColor(platform::Color::rgb(18, 74, 38));
    Label20.move(0, 340, 1024, 60);
    Label20.setCaption("Nueva carrera");
    Label20.setFont(platform::Font{"Arial", 27.75, true});
    Label20.setForeColor(platform::colors::kWhite);
    Label20.setTransparent(true);
    Label20.setAlignment(platform::Align::Center);
    for (const auto& flag : pic::kFlags) ImageList1.add(std::string(flag.file));
}

std::string CareerSetupScreen::flagPicture()
{
    // Nation numbers start at 1: a landnr of 0, a negative one or one past the list's count gives
    // an empty string rather than reaching the image list.
    if (landnr < 1 || landnr > ImageList1.count()) return {};
    return ImageList1.picture(landnr);
}

}  // namespace quindaro
