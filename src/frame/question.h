#pragma once
// A question in the message box, laid out as the quit question: its text,
// title and picture, a way back on the left button and a way on on the right.

#include <string>

#include "frame/message_picture.h"

namespace quindaro {

class Game;

// Shows the question modally; true when the player chose `on`, false for
// `back`. The box's buttons end the program again afterwards, as the quit
// question has them.
bool AskQuestion(Game& g, const std::string& text, const std::string& title, MessagePicture picture,
                 const std::string& back, const std::string& on);

}  // namespace quindaro
