#pragma once
// The player's health: its stored words, and an injury or a suspension
// counted down by one match.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "game/stored_words.h"

namespace quindaro {

enum class Health : std::uint8_t;

struct Career;

// The stored word of each Health, in its order.
inline constexpr std::string_view kHealthWords[] = {words::kFit, words::kInjured, words::kSuspended};
inline std::string_view HealthWord(Health h) { return kHealthWords[static_cast<std::size_t>(h)]; }
// The Health a stored word names, if any.
inline std::optional<Health> HealthOfWord(std::string_view word)
{
    for (std::size_t i = 0; i < std::size(kHealthWords); ++i) {
        if (kHealthWords[i] == word) return static_cast<Health>(i);
    }
    return std::nullopt;
}

// When the player's health is `status` (injured or suspended) he misses the
// coming match (the sheet's line-up says why) and one week of it is over in
// both counts, the week's and his life's weeks out; at 0 weeks or below it
// is over: fit, both counts 0. Returns whether it counted; the caller shows
// the sheet.
bool CountDownHealth(Career& c, Health status);

}  // namespace quindaro
