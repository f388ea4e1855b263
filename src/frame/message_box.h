#pragma once
// The one dialog of the game: a picture, a title, a text, and "Continuar" or
// a question's two buttons (frame/question.h).

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include "game/message_picture.h"
#include "platform/form.h"

namespace quindaro {

class Game;

class MessageBox : public platform::Form {
public:
    explicit MessageBox(Game& g);

    platform::Label Label1;  // title
    platform::Label Label2;  // text
    platform::Label Label3;  // "Continuar"
    platform::CommandButton Label4;  // a question's left answer ("Salir" as designed)
    platform::CommandButton Label5;  // a question's right answer ("Seguir jugando" as designed)
    platform::Image Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9;

    // The picture field of MessageIcon k (1..9).
    platform::Image& icon(int k);
    platform::Image& icon(MessagePicture p) { return icon(static_cast<int>(p)); }

    // Each closes the box; Label5 answers a question with its right button.
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

    // Shows the box modally with the question's two buttons in place of
    // "Continuar"; true when the right one closed it.
    bool showQuestion();

protected:
    void design() override;

private:
    bool rightChosen_ = false;
};

// Fills the box (text, title, picture k) and shows it modally.
void ShowMessage(Game& g, const std::string& text, const std::string& title, MessagePicture picture);

}  // namespace quindaro
