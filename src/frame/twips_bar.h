#pragma once
// A bar drawn as a picture whose width the game keeps in twips: the game
// reads back exactly the width it wrote, the screen shows it in whole
// pixels, at least one.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include <algorithm>
#include <string>
#include <utility>

#include "frame/field_layout.h"
#include "platform/controls.h"

namespace quindaro {

// How a width in twips becomes whole pixels: rounded down, or to the
// nearest with halves to even.
enum class TwipsRounding { Down, HalfEven };
int TwipsToPixels(int twips, TwipsRounding rounding);

template <TwipsRounding R>
class TwipsBar : public platform::Image {
public:
    TwipsBar(platform::Form& f, std::string name) : platform::Image(f, std::move(name)) {}
    static constexpr int kTwipsPerPixel = layout::kTwipsPerPixel;
    static constexpr int kRestTwips = 15;  // one pixel

    int widthTwips() const
    {
        touch();
        return twips_;
    }
    void setWidthTwips(int twips)
    {
        touch();
        twips_ = twips;
        setWidth(std::max(1, TwipsToPixels(twips, R)));
    }

private:
    int twips_ = kRestTwips;
};

}  // namespace quindaro
