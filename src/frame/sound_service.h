#pragma once
// The files of the game's sounds (game/sound_cue.h), and their playing.

#include <array>
#include <string_view>

#include "game/sound_cue.h"

namespace quindaro {

class Game;

struct SoundFile {
    SoundCue cue;
    std::string_view file;  // in the program folder
};

// Every cue with its file, in the order of the enum.
inline constexpr std::array<SoundFile, 30> kSoundFiles = {{
    {SoundCue::ShortWhistle, "whistleshort.wav"},
    {SoundCue::CrowdCheer, "sound2.wav"},
    {SoundCue::Click, "klick.wav"},
    {SoundCue::Shot, "schuss.wav"},
    {SoundCue::Injury, "verletzt.wav"},
    {SoundCue::MusicOn, "musik_ein.wav"},
    {SoundCue::MusicOff, "musik_aus.wav"},
    {SoundCue::Roulette, "cas.wav"},
    {SoundCue::GoalShout, "9.wav"},
    {SoundCue::DoubleWhistle, "10.wav"},
    {SoundCue::DoorBell, "11.wav"},
    {SoundCue::JetPassing, "12.wav"},
    {SoundCue::CarHorn, "13.wav"},
    {SoundCue::LongWhistle, "14.wav"},
    {SoundCue::CrowdBoos, "15.wav"},
    {SoundCue::MisKick, "16.wav"},
    {SoundCue::Fanfare, "national.wav"},
    {SoundCue::TrainingDrill, "18.wav"},
    {SoundCue::CameraShutters, "19.wav"},
    {SoundCue::ChimeRun, "20.wav"},
    {SoundCue::WeddingBells, "21.wav"},
    {SoundCue::HardFoul, "22.wav"},
    {SoundCue::NewspaperRustle, "23.wav"},
    {SoundCue::Typewriter, "24.wav"},
    {SoundCue::HarpSweep, "25.wav"},
    {SoundCue::SadTrombone, "26.wav"},
    {SoundCue::AnnouncerChime, "27.wav"},
    {SoundCue::Lullaby, "28.wav"},
    {SoundCue::TargetHit, "29.wav"},
    {SoundCue::Stands, "30.wav"},
}};

// The file of `cue`.
std::string_view SoundFileOf(SoundCue cue);

// A sound of the game: only while the sounds are on.
void RequestSound(Game& g, SoundCue cue);
// The few sounds that play in every case.
void PlaySoundAlways(Game& g, SoundCue cue);

}  // namespace quindaro
