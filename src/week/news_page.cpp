#include "week/news_page.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"

namespace quindaro {

NewsPage::NewsPage(Game& g)
    : FramedScreen(g, "erg"), spaz(*this, "spaz"), frau(*this, "frau"), priv(*this, "priv"),
      sportl(*this, "sportl"), fin(*this, "fin"), Command1(*this, "Command1")
{
}

void NewsPage::design()
{
    designFrame(std::string(pic::kNewsBack.file));
    layout::label(spaz, 60, 190, 900, "-", 14, true);
    layout::label(priv, 60, 300, 900, "-", 12, false, layout::kNavy, 60);
    layout::label(sportl, 60, 380, 900, "No hay noticias", 12, false, layout::kNavy, 60);
    layout::label(fin, 60, 460, 900, "No hay noticias", 12, false, layout::kNavy, 60);
    layout::label(frau, 60, 560, 500, "Nada ocurre", 12, true);
    layout::button(Command1, 600, 552, 300, 36, "Contrayendo matrimonio");
    Command1.hide();
}

void NewsPage::Form_Activate()
{
    // The next match's lines (club, fixture venue, own strength) come before
    // the header once the weekly cycle fills this page.
    ShowHeader();
}

}  // namespace quindaro
