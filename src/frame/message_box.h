#pragma once
// The one dialog of the game: a picture, a title, a text, "Continuar" and the
// quit question's two buttons.

#include "frame/message_picture.h"
#include "platform/form.h"

namespace quindaro {

class Game;

class MessageBox : public platform::Form {
public:
    explicit MessageBox(Game& g);

    platform::Label Label1;  // title
    platform::Label Label2;  // text
    platform::Label Label3;  // "Continuar"
    platform::CommandButton Label4;  // "Salir"
    platform::CommandButton Label5;  // "Seguir jugando"
    platform::Image Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9;

    // The picture field of MessageIcon k (1..9).
    platform::Image& icon(int k);
    platform::Image& icon(MessagePicture p) { return icon(static_cast<int>(p)); }

    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

protected:
    void design() override;

private:
    Game& g_;
};

// Fills the box (text, title, picture k) and shows it modally.
void ShowMessage(Game& g, const std::string& text, const std::string& title, MessagePicture picture);

}  // namespace quindaro
