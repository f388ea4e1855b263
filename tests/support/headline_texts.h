#pragma once
// The papers' result headlines, the rules' own sentence tables: what a
// rule's test reads of the shown texts without the screens.

#include <string>
#include <vector>

namespace shown_texts {

// Every paper's result headlines, penalties too, with their holes.
std::vector<std::string> HeadlineTexts();

}  // namespace shown_texts
