/*
 * Checks the sound cues against a file list kept in this test. Each cue requested through the game
 * must play exactly one file, named as listed and taken from the program folder, and SoundFileOf
 * must give the same name. The settings flag soundsOff must silence RequestSound for every cue,
 * while PlaySoundAlways still plays. The rig's platform records each played file and its folder,
 * so the tests compare list sizes before and after each call.
 */
#include <gtest/gtest.h>

#include "frame/sound_service.h"
#include "support/game_rig.h"

using quindaro::SoundCue;
using testing_support::GameRig;

namespace {

// What each cue is heard as: the file written out here, apart from the
// game's own table, so that a swapped or mistyped entry there shows.
const struct {
    SoundCue cue;
    const char* file;
} kCueFiles[] = {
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
};

}  // namespace

TEST(Sound, EachCuePlaysItsFileFromTheProgramFolder)
{
    // The table must have as many entries as the game's kSoundFiles. Without this check a cue left
    // out of the table would go untested while the loop still passed.
    ASSERT_EQ(std::size(kCueFiles), quindaro::kSoundFiles.size()) << "a cue missing from the list above";
    GameRig rig;
    const auto& sound = rig.platform.sound;
    for (const auto& c : kCueFiles) {
        const auto before = sound.played.size();
        quindaro::RequestSound(rig.g(), c.cue);
        // This is an ASSERT because, if no file was added, the checks below would read an older
        // entry from played and folders.
        ASSERT_EQ(sound.played.size(), before + 1) << c.file;
        EXPECT_EQ(sound.played.back(), c.file);
        EXPECT_EQ(sound.folders.back(), rig.platform.programDir) << c.file;
        EXPECT_EQ(quindaro::SoundFileOf(c.cue), c.file);
    }
}

// Off, a request plays nothing and the jingles of the switch still play.
TEST(Sound, TheSwitchSilencesEveryCue)
{
    GameRig rig;
    auto& g = rig.g();
    auto& played = rig.platform.sound.played;
    // The off pass runs first, so the second pass also shows that switching the sounds back on
    // takes effect at once.
    for (const bool off : {true, false}) {
        g.settings.soundsOff = off;
        for (const auto& c : kCueFiles) {
            // Clearing before each cue makes the expected sizes count only this cue's two calls.
            played.clear();
            quindaro::RequestSound(g, c.cue);
            EXPECT_EQ(played.size(), off ? 0u : 1u) << c.file << (off ? " while off" : " while on");
            // PlaySoundAlways adds one file whatever the flag says, so the list holds 1 entry when
            // off (nothing from RequestSound) and 2 when on.
            quindaro::PlaySoundAlways(g, c.cue);
            EXPECT_EQ(played.size(), off ? 1u : 2u) << c.file << (off ? " while off" : " while on");
        }
    }
}
