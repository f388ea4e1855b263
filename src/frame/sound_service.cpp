/*
 * Plays a cue's file from the program folder; RequestSound does so only while sounds are on.
 */
#include "frame/sound_service.h"

#include "game/game.h"

namespace quindaro {

void PlaySoundAlways(Game& g, SoundCue cue)
{
    g.services().sound.play(g.services().programDir / SoundFileOf(cue));
}

void RequestSound(Game& g, SoundCue cue)
{
    if (g.soundOn()) PlaySoundAlways(g, cue);
}

}  // namespace quindaro
