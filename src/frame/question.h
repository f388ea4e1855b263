#pragma once
// A question in the message box: its text, title and picture, and two
// answers, one on the left button and one on the right.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include <string>

#include "game/message_picture.h"

namespace quindaro {

class Game;

// Shows the question modally; true when the player chose `right`, false
// for `left`.
bool AskQuestion(Game& g, const std::string& text, const std::string& title, MessagePicture picture,
                 const std::string& left, const std::string& right);

}  // namespace quindaro
