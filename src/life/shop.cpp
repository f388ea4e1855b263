// The shop: a purchase moves the price from the bank to the possessions,
// pleases the partner and closes its row for good.

#include "life/shop.h"

#include <cmath>

#include "game/rules.h"
#include "life/money.h"
#include "life/private_life.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/private_life.h"

namespace quindaro {

namespace {
using L = PrivateLifeState;
// The blank after "Coche" in the small car is a non-breaking space, so its
// price keeps to one line.
const ShopItem kItems[10] = {
    {"Coche\u00A0pequeño", 10000, &L::car, 1, true, 1, SoundCue::CarHorn, false, 0, 5},
    {"Coche familiar", 20000, &L::car, 2, true, 1, SoundCue::CarHorn, false, 0, 6},
    {"Deportivo", 200000, &L::car, 3, false, 3, SoundCue::CarHorn, false, 0, 7},
    {"Piso", 300000, &L::home, 1, true, 1, SoundCue::DoorBell, false, 1, 2},
    {"Casa", 400000, &L::home, 2, true, 2, SoundCue::DoorBell, false, 1, 1},
    {"Mansión", 1000000, &L::home, 3, true, 2, SoundCue::DoorBell, false, 1, 3},
    {"Avión", 5000000, &L::plane, 1, false, 3, SoundCue::JetPassing, false, 4, 8},
    {"Castillo", 10000000, &L::home, 4, false, 4, SoundCue::DoorBell, false, 1, 4},
    {"Joyas", 100000, &L::jewels, 1, false, 2, std::nullopt, true, 0, 19},
    {"Reloj Relvano", 50000, &L::watch, 1, false, 1, std::nullopt, true, 1, 18},
};
}  // namespace

const ShopItem& ShopItemTable(int index)
{
    if (index < 1 || index > 10) throw platform::GameError("Artículo de la tienda inexistente: " + std::to_string(index));
    return kItems[index - 1];
}

std::string ShopCaption(int index)
{
    const ShopItem& item = ShopItemTable(index);
    return std::string(item.name) + " (" + MoneyText(static_cast<double>(item.price)) + ")";
}

bool BuyShopItem(Career& c, int index)
{
    const ShopItem& item = ShopItemTable(index);
    auto& life = *c.life;
    const bool affordable = std::floor(c.money->bank) >= static_cast<double>(item.price);
    if (affordable) {
        BuyPossession(c, item.price);
        life.satisfaction = static_cast<std::int16_t>(life.satisfaction + item.satisfaction);
        life.shopOpen[static_cast<std::size_t>(index - 1)] = false;
        std::int16_t& level = life.*item.level;
        if (!item.onlyIfLower || level < item.value) level = item.value;
    }
    // Bought or not, the partner's mood follows her satisfaction.
    SetPartnerMood(life);
    return affordable;
}

}  // namespace quindaro
