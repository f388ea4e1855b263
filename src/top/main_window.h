#pragma once
// The main window: the menu of a running career, its two settings, and the
// navigation that every screen's bar leads to.

#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/framed_screen.h"
#include "frame/message_picture.h"

namespace quindaro {

// A help topic: its menu entry, its text in the message box and the box's
// picture.
struct HelpTopic {
    const char* entry;
    const char* text;
    MessagePicture picture;
};
// The topics in menu order, Label5 first.
std::span<const HelpTopic> HelpTopics();

class MainWindow : public FramedScreen {
public:
    explicit MainWindow(Game& g);

    platform::Label Label30, Label10, Label17, Label9, Label3, Label4, Label1, Label15, Label13;
    platform::Label Label31, Label6, Label32, Label24, Label33;
    platform::Label Label5, Label14, Label12, Label23, Label11, Label7, Label19, Label20, Label16, Label18, Label22;
    platform::ControlArray<platform::Image> Image1;  // 1 up, 0 down

    void Image1_Click(int index);              // waiting time stepper
    void Label1_Click();                       // "Salir del juego"
    void Label6_Click();                       // version
    void Label9_Click();                       // "Nueva partida"
    void Label10_Click();                      // load a game
    void Label13_Click();                      // sounds off
    void Label15_Click();                      // sounds on
    void Label17_Click();                      // save the game
    void Label24_Click();                      // shot practice
    // The help topics, in menu order.
    void Label5_Click();
    void Label14_Click();
    void Label12_Click();
    void Label23_Click();
    void Label11_Click();
    void Label7_Click();
    void Label19_Click();
    void Label20_Click();
    void Label16_Click();
    void Label18_Click();
    void Label22_Click();

    // The waiting time as the user reads it.
    std::string waitText() const;

protected:
    void design() override;
    void Form_Activate() override;

private:
    void showHelp(std::size_t topic);
};

// «Nueva partida» (the main window's, the career score's after the career's
// end): the career begun afresh (BeginNewGame), then the set-up opened from
// nothing in place of the main window.
void OpenNewGame(Game& g);

}  // namespace quindaro
