#include "frame/sound_service.h"

#include "game/game.h"

namespace quindaro {

SoundService::SoundService(Game& g) : Form(g.stage(), "sound"), Command2(*this, "Command2"), g_(g)
{
    Command2.onClick = [this] { Command2_Click(); };
}

void SoundService::design()
{
    move(0, 0, 120, 60);
    Command2.setCaption("Command1");
}

void SoundService::Form_Load()
{
    File1.path = g_.services().programDir;
}

void SoundService::Command2_Click()
{
    // A number outside the table plays the file of the previous request.
    if (song >= 0 && static_cast<std::size_t>(song) < kSoundFiles.size()) {
        File1.fileName = std::string(kSoundFiles[static_cast<std::size_t>(song)]);
    }
    if (File1.fileName.empty()) return;
    g_.services().sound.play(File1.path / File1.fileName);
}

void PlaySoundAlways(Game& g, int number)
{
    g.sound->song = number;
    g.sound->Command2_Click();
}

void RequestSound(Game& g, int number)
{
    if (g.soundOn()) PlaySoundAlways(g, number);
}

}  // namespace quindaro
