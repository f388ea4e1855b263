#pragma once
// The game's sounds, each named by what it is, and their files: a rule
// asks for one through the port to the player (game/rules.h);
// frame/sound_service.h plays them.

#include <array>
#include <string_view>

namespace quindaro {

enum class SoundCue {
    ShortWhistle,     // kick-off and the periods' starts
    CrowdCheer,       // kick and crowd cheer: a goal of the side, the set-up screen
    Click,            // interface click
    Shot,             // a kick of the ball
    Injury,           // blow, cry, crowd and whistle
    MusicOn,          // rising arpeggio
    MusicOff,         // falling arpeggio
    Roulette,         // roulette ball and bell: the casino's door
    GoalShout,        // the player's own goal: a shout over the cheer
    DoubleWhistle,    // the end of a match
    DoorBell,         // a new home
    JetPassing,       // an aeroplane
    CarHorn,          // a new car
    LongWhistle,      // the referee's decision: cards, dives
    CrowdBoos,        // the stands boo a blunder
    MisKick,          // a botched shot and the crowd's groan
    Fanfare,          // brass and timpani: the national team
    TrainingDrill,    // whistle and kicks: the training screen
    CameraShutters,   // the press
    ChimeRun,         // the career score
    WeddingBells,     // a marriage
    HardFoul,         // thud, groan and crowd
    NewspaperRustle,  // the news page
    Typewriter,       // the career record
    HarpSweep,        // the wife is happy
    SadTrombone,      // the wife is unhappy
    AnnouncerChime,   // the season table, a pleasant evening
    Lullaby,          // a music box
    TargetHit,        // a practice shot on target
    Stands,           // the crowd in the stands
};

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

}  // namespace quindaro
