#pragma once
// The main window: the menu of a running career, its two settings, and the
// navigation that every screen's bar leads to.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/framed_screen.h"
#include "game/message_picture.h"

namespace quindaro {

// A help topic: its menu entry, its text in the message box and the box's
// picture.
struct HelpTopic {
    const char* entry;
    const char* text;
    MessagePicture picture;
};
inline constexpr std::size_t kHelpTopicCount = 11;
// The topics in menu order, top to bottom.
std::span<const HelpTopic> HelpTopics();

class MainWindow : public FramedScreen {
public:
    explicit MainWindow(Game& g);

    platform::Label optionsHeading;  // "Opciones"
    platform::Label loadEntry, saveEntry, newGameEntry;
    platform::Label waitCaption, waitValue;  // "Segundos de espera tras cada ocasión", its value
    platform::Label quitEntry, musicOnEntry, musicOffEntry;
    platform::Label versionHeading, versionEntry;
    platform::Label practiceHeading, practiceEntry;  // "Práctica de tiro", "Tirar contra la pared"
    platform::Label helpHeading;
    std::array<platform::Label, kHelpTopicCount> helpEntries;  // by topic, in menu order
    platform::ControlArray<platform::Image> waitArrows;  // 1 up, 0 down

    void StepWait(int arrow);    // the waiting time one step up (1) or down (0)
    void QuitGame();             // asks first
    void ShowVersion();
    void NewGame();              // «Nueva partida»: OpenNewGame
    void LoadGame();
    void SaveGame();
    void MusicOff();
    void MusicOn();
    void OpenShotPractice();
    void ShowHelp(std::size_t topic);  // in the message box

    // The waiting time as the user reads it.
    std::string waitText() const;

protected:
    void design() override;
    void Form_Activate() override;
};

// «Nueva partida» (the main window's, the career score's after the career's
// end): the rule asks while a career runs and begins the career afresh
// (StartNewGame); begun, the set-up opens from nothing in place of the
// main window.
void OpenNewGame(Game& g);

}  // namespace quindaro
