/*
 * Builds the weekly news page. The constructor binds every label and the button to its named
 * control, design() draws the frame and then places and styles each control with its starting
 * text, and Form_Activate shows the header when the page comes up. The texts set here stay until
 * the page's labels are written over, and the marriage button starts hidden.
 */
#include "week/news_page.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

// Label2 is built as an array of four, and design() fills the entries Label2[0] to Label2[3].
NewsPage::NewsPage(Game& g)
    : FramedScreen(g, "erg"), Label2(*this, "Label2", 4), ueber(*this, "ueber"), spa(*this, "spa"),
      spaz(*this, "spaz"), frau(*this, "frau"), priv(*this, "priv"),
      sportl(*this, "sportl"), fin(*this, "fin"), Command1(*this, "Command1")
{
}

void NewsPage::design()
{
    designFrame(std::string(pic::kNewsBack.file));
    using platform::Font;
    // Positions in twips, as the page was laid out.
    using layout::textTwips;
    const platform::Color white = layout::kWhite;
    const platform::Color ink = layout::kDarkGrey;
    textTwips(Label2[0], 945, 2955, 10995, 1095, "Gol - Revista Deportiva", Font{"Verdana", 36, true},
              platform::Color::rgb(200, 16, 32));
    textTwips(ueber, 945, 3915, 11235, 375, "Nuevo jugador con", Font{"Verdana", 11.25}, ink);
    textTwips(spa, 945, 4275, 11295, 255, "Nuevo jugador con", Font{"Verdana", 9.75}, ink);
    textTwips(spaz, 945, 4515, 10935, 600, "-", Font{"Verdana", 9.75}, ink);
    textTwips(Label2[1], 675, 6615, 6855, 1095, "Privado", Font{"Arial", 21.75, true}, white);
    textTwips(frau, 675, 7095, 10935, 255, "Nada ocurre", Font{"Arial", 9.75, true}, white);
    textTwips(priv, 675, 7335, 10935, 495, "-", Font{"Arial", 9.75, true}, white);
    textTwips(Label2[2], 675, 8055, 4215, 495, "Finanzas", Font{"Arial", 21.75, true}, white);
    textTwips(fin, 675, 8535, 5655, 1335, "No hay noticias", Font{"Arial", 9.75, true}, white);
    textTwips(Label2[3], 6795, 8055, 2655, 1095, "Deportista", Font{"Arial", 21.75, true}, white);
    textTwips(sportl, 6795, 8535, 5295, 1215, "No hay noticias", Font{"Arial", 9.75, true}, white);
    // The button takes pixels, so twips are divided by 15 with integer division: 2595/15 gives
    // 173, and its top of 6615/15 = 441 matches the top of the Privado caption.
    Command1.move(2595 / 15, 6615 / 15, 1695 / 15, 495 / 15);
    Command1.setCaption("Contrayendo matrimonio");
    Command1.setFont(Font{"Arial", 9, true});
    Command1.hide();
}

void NewsPage::Form_Activate()
{
    // The next match's lines (club, fixture venue, own strength) come before
    // the header once the weekly cycle fills this page.
    ShowHeader();
}

}  // namespace quindaro
