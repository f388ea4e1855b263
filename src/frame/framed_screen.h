#pragma once
// A game screen in the frame: the player header along the top, the
// navigation bar of ten icons (both in frame/screen_frame.h), and the quit
// question on Esc. Every framed screen derives from it.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include <memory>
#include <string>

#include "game/stored_words.h"
#include "platform/form.h"

namespace quindaro {

class Game;
class ScreenFrame;

class FramedScreen : public platform::Form {
public:
    FramedScreen(Game& g, std::string name);
    ~FramedScreen() override;

    // The header and the navigation bar.
    ScreenFrame& screenFrame() { return *frame_; }
    // Shows the career's player and his nation's flag in the header.
    void ShowHeader();

protected:
    // Header, bar and background into their design state; every framed
    // screen's design() starts with it.
    void designFrame(const std::string& background);
    // The quit question on Esc.
    void Form_KeyPress(int keyAscii) override;

    Game& g_;

private:
    std::unique_ptr<ScreenFrame> frame_;
};

// The quit question: Esc asks whether to end the game.
void ConfirmQuitOnEscape(Game& g, int keyAscii);
// The question itself, also asked by the window's close button.
void AskToQuit(Game& g);

}  // namespace quindaro
