// The shop: a purchase moves the price from the bank to the possessions,
// pleases the partner, shows the item and closes its button for good.

#include "life/shop.h"

#include "frame/message_box.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "life/money.h"
#include "life/private_life_screen.h"
#include "platform/error.h"

namespace quindaro {

namespace {
using L = PrivateLifeScreen;
// The blank after "Coche" in the small car is a non-breaking space; the
// house has two blanks.
const ShopItem kItems[10] = {
    {"Coche\u00A0pequeño (10.000)", 10000, &L::auto_, 1, true, 1, 13, false, 0, 5},
    {"Coche familiar (20.000)", 20000, &L::auto_, 2, true, 1, 13, false, 0, 6},
    {"Deportivo (200.000)", 200000, &L::auto_, 3, false, 3, 13, false, 0, 7},
    {"Condominio (300.000)", 300000, &L::haus, 1, true, 1, 11, false, 1, 2},
    {"Casa (400.000)", 400000, &L::haus, 2, true, 2, 11, false, 1, 1},
    {"Villa (1.000.000)", 1000000, &L::haus, 3, true, 2, 11, false, 1, 3},
    {"Avión (5.000.000)", 5000000, &L::flug, 1, false, 3, 12, false, 4, 8},
    {"Castillo (10.000.000)", 10000000, &L::haus, 4, false, 4, 11, false, 1, 4},
    {"Joyas (100.000)", 100000, &L::schmuck, 1, false, 2, 0, true, 0, 19},
    {"Reloj Relvano (50.000)", 50000, &L::uhr, 1, false, 1, 0, true, 1, 18},
};
}  // namespace

const ShopItem& ShopItemTable(int index)
{
    if (index < 1 || index > 10) throw platform::GameError("Artículo de la tienda inexistente: " + std::to_string(index));
    return kItems[index - 1];
}

std::string ShopCaption(int index) { return ShopItemTable(index).caption; }

void PrivateLifeScreen::Buy(int index)
{
    const ShopItem& item = ShopItemTable(index);
    if (MoneyDown(Label1[7]) < static_cast<double>(item.price)) {
        ShowMessage(g_, "No tienes suficiente dinero.", "Sin dinero", 7);
        return;
    }
    BuyPossession(g_, item.price);
    zufrieden = static_cast<std::int16_t>(zufrieden + item.satisfaction);
    Command1[index].setEnabled(false);
    if (item.sound != 0) RequestSound(g_, item.sound);
    std::int16_t& level = this->*item.level;
    if (!item.onlyIfLower || level < item.value) {
        level = item.value;
        auto& box = item.secondRow ? Picture2[item.box] : Picture1[item.box];
        box.setPicture(ImageList1.picture(item.image));
    }
}

}  // namespace quindaro
