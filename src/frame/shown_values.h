#pragma once
// Values the career keeps as "-" until they are known, as the screens show
// them: a value not known yet shows as nothing.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include <string>
#include <string_view>

#include "game/stored_words.h"

namespace quindaro {

// The value, or nothing while it is kept as "-".
inline std::string KnownOrBlank(std::string_view kept)
{
    return kept == words::kNoValue ? std::string() : std::string(kept);
}

// A side's strength with its word («Fuerza: 412»), beside or under the
// side's name; none known ("" or "-") shows nothing.
inline std::string StrengthShown(std::string_view strength)
{
    if (strength.empty() || strength == words::kNoValue) return {};
    return "Fuerza: " + std::string(strength);
}

}  // namespace quindaro
