#pragma once
// The game's sounds, each named by what it is: a rule asks for one through
// the port to the player (game/rules.h); frame/sound_service.h holds the
// files and plays them.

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

}  // namespace quindaro
