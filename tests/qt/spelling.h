#pragma once
// The spelling check of the texts a player reads: every word of every text
// is looked up in hunspell's Spanish dictionary, in one run of hunspell,
// and each unknown word is named with the places it is shown.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace spelling {

// The words of a text as a Spanish reader splits it: letters with their
// accents, ñ and ü make words; marks (¿ ¡ . , ; « » …), hyphens and
// apostrophes part them; a run holding a digit ("1.000", "3º", "90'") is a
// number and no word.
std::vector<std::string> Words(const std::string& text);

// The prose a source file writes: its string literals that hold a space and
// a lower-case letter, outside comments and #include lines, with the line
// each one starts on. Escapes read as a blank.
struct Literal {
    int line;
    std::string text;
};
std::vector<Literal> ProseLiterals(const std::string& source);

class Check {
public:
    // Every word of the text, shown at the place.
    void add(const std::string& text, const std::string& place);
    // A whole text as the player reads it: its words, and each question and
    // exclamation opened with its mark (¿ ¡).
    void addWhole(const std::string& text, const std::string& place);
    // Words that are right though no dictionary holds them.
    void allow(const std::string& word) { allowed_.insert(word); }
    void allowWordsOf(const std::string& text);

    // The words hunspell does not know, and the opening marks missing, with
    // their places; empty when all is right. `error` tells why hunspell could
    // not run.
    std::map<std::string, std::set<std::string>> unknown(std::string& error) const;
    // One line per unknown word with its first places, "" when none.
    std::string report(std::string& error) const;

    std::size_t words() const { return places_.size(); }

private:
    std::map<std::string, std::set<std::string>> places_;  // by word
    std::map<std::string, std::set<std::string>> unopened_;  // by the missing mark
    std::set<std::string> allowed_;
};

// Words the dictionary lacks and the game rightly shows, each with its kind.
void AllowGameWords(Check& check);
// Every word of the club and player names in the data files and the best-of
// table shipped with the game.
void AllowDataFileNames(Check& check, const std::string& assetsDir);

}  // namespace spelling
