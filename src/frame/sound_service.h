#pragma once
// The hidden screen that plays the game's numbered sounds.

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/form.h"

namespace quindaro {

class Game;

// Sound number -> file in the program folder.
inline constexpr std::array<std::string_view, 31> kSoundFiles = {
    "sound2.wav", "whistleshort.wav", "sound2.wav", "klick.wav", "schuss.wav", "verletzt.wav",
    "musik_ein.wav", "musik_aus.wav", "cas.wav", "9.wav", "10.wav", "11.wav", "12.wav", "13.wav",
    "14.wav", "15.wav", "16.wav", "national.wav", "18.wav", "19.wav", "20.wav", "21.wav", "22.wav",
    "23.wav", "24.wav", "25.wav", "26.wav", "27.wav", "28.wav", "29.wav", "30.wav",
};

class SoundService : public platform::Form {
public:
    explicit SoundService(Game& g);

    // The number of the sound to play next.
    int song = 0;

    // Folder and current file of the file list.
    struct FileList {
        std::filesystem::path path;
        std::string fileName;
    } File1;

    platform::CommandButton Command2;

    // Plays sound `song`.
    void Command2_Click();

protected:
    void design() override;
    void Form_Load() override;

private:
    Game& g_;
};

// A sound request of the game: only while the sounds are on.
void RequestSound(Game& g, int number);
// The few requests that play in every case.
void PlaySoundAlways(Game& g, int number);

}  // namespace quindaro
