#include "game/sound_cue.h"

#include <cstddef>
#include <string>

#include "platform/error.h"

namespace quindaro {

namespace {
// Each cue is its own row of the table.
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < kSoundFiles.size(); ++i)
        if (static_cast<std::size_t>(kSoundFiles[i].cue) != i) return false;
    return true;
}
static_assert(InEnumOrder());  // the table follows the enum
}  // namespace

std::string_view SoundFileOf(SoundCue cue)
{
    const auto i = static_cast<std::size_t>(cue);
    if (i >= kSoundFiles.size()) throw platform::GameError("Sonido inexistente: " + std::to_string(i));
    return kSoundFiles[i].file;
}

}  // namespace quindaro
