#pragma once
// The host's sound effects, built as a module of their own: the audio
// system and its libraries are loaded with the first sound, so none of them
// stands between the start and the first frame.

#include <filesystem>

namespace platform::qt {

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // Plays the WAV file `file`, cutting the sound that was playing.
    virtual void play(const std::filesystem::path& file) = 0;
};

// The module's file name, without its ending.
inline constexpr const char* kSoundEffectsModule = "quindaro_sound";
// The module's one entry: new effects, or nullptr without an audio output.
inline constexpr const char* kSoundEffectsEntry = "quindaro_sound_effects";
using SoundEffectsEntry = SoundEffects* (*)();

}  // namespace platform::qt
