#pragma once
// The checks the tests hold the shown texts to: Spanish opening marks, the
// blanks where a sentence's pieces meet, and a sentence's holes for names.

#include <string>
#include <string_view>
#include <vector>

namespace text_checks {

// What is wrong with the marks of `text`: a closing mark without its opening
// mark before it, or an opening mark left open; empty when they pair.
std::string UnpairedMark(std::string_view text);

// The first fault of a text's blanks and marks, or "" when it reads well.
std::string WordingFault(const std::string& text);

// The holes of a sentence, in order: "-" for a score, "" for any other.
std::vector<std::string> Holes(const std::string& text);

}  // namespace text_checks
