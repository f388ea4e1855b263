#include <gtest/gtest.h>

#include "frame/sound_service.h"
#include "support/game_rig.h"

using testing_support::GameRig;

TEST(Sound, NumbersToFiles)
{
    const struct {
        int number;
        const char* file;
    } cases[] = {{0, "sound2.wav"}, {1, "whistleshort.wav"}, {2, "sound2.wav"}, {5, "verletzt.wav"},
                 {6, "musik_ein.wav"}, {7, "musik_aus.wav"}, {8, "cas.wav"}, {9, "9.wav"},
                 {16, "16.wav"}, {17, "national.wav"}, {18, "18.wav"}, {30, "30.wav"}};
    GameRig rig;
    for (const auto& c : cases) quindaro::PlaySoundAlways(rig.g(), c.number);
    ASSERT_EQ(rig.platform.sound.played.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(rig.platform.sound.played[i], cases[i].file);
}

TEST(Sound, NumberOutsideTheTableRepeatsTheLastFile)
{
    GameRig rig;
    quindaro::Game g(rig.platform.services());  // nothing played yet, not even the start jingle
    g.sound->song = 31;
    g.sound->Command2_Click();  // no file at all
    EXPECT_TRUE(rig.platform.sound.played.empty());
    quindaro::PlaySoundAlways(g, 5);
    quindaro::PlaySoundAlways(g, -1);
    EXPECT_EQ(rig.platform.sound.played, (std::vector<std::string>{"verletzt.wav", "verletzt.wav"}));
}

TEST(Sound, PlaysFromTheProgramFolder)
{
    GameRig rig;
    quindaro::PlaySoundAlways(rig.g(), 1);
    EXPECT_EQ(rig.g().sound->File1.path, rig.platform.programDir);
    EXPECT_EQ(rig.g().sound->song, 1);
}
