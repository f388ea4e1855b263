/*
 * Converts twips to pixels, truncating for Down and otherwise rounding to nearest, halves to even.
 */
#include "frame/twips_bar.h"

#include "platform/text.h"

namespace quindaro {

int TwipsToPixels(int twips, TwipsRounding rounding)
{
    if (rounding == TwipsRounding::Down) return twips / layout::kTwipsPerPixel;
    return static_cast<int>(platform::roundHalfEven(twips / static_cast<double>(layout::kTwipsPerPixel)));
}

}  // namespace quindaro
