#pragma once
// The playing of the game's sounds (game/sound_cue.h names them and their
// files).

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include "game/sound_cue.h"

namespace quindaro {

class Game;

// A sound of the game: only while the sounds are on.
void RequestSound(Game& g, SoundCue cue);
// The few sounds that play in every case.
void PlaySoundAlways(Game& g, SoundCue cue);

}  // namespace quindaro
