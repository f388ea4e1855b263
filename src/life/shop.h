#pragma once
// The shop of possessions behind the private-life screen's buttons 1..10.

#include <cstdint>
#include <optional>
#include <string>

#include "game/sound_cue.h"
#include "state/private_life.h"

namespace quindaro {

struct Career;

// One item of the shop: button index = row.
struct ShopItem {
    const char* name;  // the button says it with the price

    long long price;
    std::int16_t PrivateLifeState::*level;  // the possession level it raises
    std::int16_t value;                      // to this level
    bool onlyIfLower;  // a cheaper car or home never replaces a better one
    std::int16_t satisfaction;  // added to the partner's satisfaction
    std::optional<SoundCue> sound;
    bool secondRow;             // Picture2 instead of Picture1
    int box;                    // index of the picture box
    int image;                  // picture of the screen's image list
};

// Rows 1..10.
const ShopItem& ShopItemTable(int index);
// The caption of button `index`: the item and its price, "Casa (400.000 €)".
std::string ShopCaption(int index);

// Buys row `index` (1..10) when the bank holds its price (false: nothing
// bought); either way the partner's mood follows her satisfaction.
bool BuyShopItem(Career& c, int index);

}  // namespace quindaro
