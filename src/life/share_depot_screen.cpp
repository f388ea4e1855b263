#include "life/share_depot_screen.h"

#include <cstdint>

#include "frame/field_layout.h"
#include "frame/screen_frame.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "platform/text.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;
using platform::val;

namespace {
// Per share: name and sector (Label1 elements), design price, divisor of the
// weekly step, floor and ceiling of the price.
struct Share {
    int nameLabel;
    const char* name;
    int sectorLabel;
    const char* sector;
    int price;
    double divisor;
    long long floor;
    long long ceiling;
};
constexpr Share kShares[4] = {
    {8, "Varelt", 7, "web", 14, 300, 1, 1000},
    {10, "IV Kontor", 9, "bienes raíces", 40, 400, 3, 1000},
    {12, "DDM", 11, "Finanzas", 70, 500, 5, 1000},
    {14, "MMW", 13, "Auto", 120, 600, 10, 10000},
};
}  // namespace

ShareDepotScreen::ShareDepotScreen(Game& g)
    : Form(g.stage(), "depot"), stuck(*this, "stuck", 4), tkurs(*this, "tkurs", 4), mkurs(*this, "mkurs", 4),
      lkurs(*this, "lkurs", 4), lq(*this, "lq"), vermogen(*this, "vermogen"), Label1(*this, "Label1", 15), g_(g)
{
}

void ShareDepotScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kDepotBack.file));
    setBackColor(platform::Color::rgb(224, 224, 224));
    setKeyPreview(true);
    layout::heading(Label1[0], 40, 20, 300, "Depósito");
    layout::label(Label1[4], 40, 70, 200, "Fortuna en acciones:", 11, true);
    layout::label(vermogen, 240, 70, 100, "0", 11, true);
    layout::label(Label1[5], 40, 300, 200, "Pieza/Depósito:", 11);
    layout::label(Label1[2], 40, 330, 200, "Actual precio por acción:", 11);
    layout::label(Label1[1], 40, 360, 200, "Max. precio por acción:", 11);
    layout::label(Label1[3], 40, 390, 200, "Min. precio por acción:", 11);
    Label1[6].hide();  // not used on this page
    for (int i = 0; i < 4; ++i) {
        const Share& s = kShares[i];
        const int x = 260 + 180 * i;
        const std::string price = numText(s.price);
        layout::label(Label1[s.nameLabel], x, 150, 160, s.name, 14, true);
        layout::label(Label1[s.sectorLabel], x, 180, 160, s.sector, 11);
        layout::label(stuck[i], x, 300, 100, "0", 11, true);
        layout::label(tkurs[i], x, 330, 100, price, 11, true);
        layout::label(mkurs[i], x, 360, 100, price, 11, true);
        layout::label(lkurs[i], x, 390, 100, price, 11, true);
    }
    layout::label(lq, 240, 96, 100, "1000", 11, true);
    lq.hide();
}

void ShareDepotScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

void UpdateSharePrices(Game& g)
{
    auto& depot = *g.depot;
    std::int32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const Share& s = kShares[i];
        g.random().randomize();
        const long long r = roundHalfEven(g.random().next() * 100);
        double factor = r < 50 ? -static_cast<double>(r) / s.divisor : static_cast<double>(r - 50) / s.divisor;
        const long long p = platform::fix(val(depot.tkurs[i].caption()));
        if (p <= s.floor) factor = 1;
        if (p >= s.ceiling) factor = -1;
        long long price = roundHalfEven(static_cast<double>(p) * factor + static_cast<double>(p));
        if (price <= s.floor) price = s.floor;
        depot.tkurs[i].setCaption(numText(price));
        if (platform::floorInt(val(depot.lkurs[i].caption())) >= price) depot.lkurs[i].setCaption(numText(price));
        if (platform::floorInt(val(depot.mkurs[i].caption())) <= price) depot.mkurs[i].setCaption(numText(price));
    }
    for (int i = 0; i < 4; ++i) {
        value += static_cast<std::int32_t>(roundHalfEven(val(depot.stuck[i].caption()) * val(depot.tkurs[i].caption())));
    }
    g.Form5->vakt.setCaption(numText(value));
}

}  // namespace quindaro
