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

// What a source file writes and names: its string literals that hold a
// word, outside comments and #include lines, with the line each one starts
// on (adjacent literals joined, as the compiler joins them; escapes read as
// a blank), and the names its code uses.
struct Literal {
    int line;
    std::string text;
};
struct SourceText {
    std::vector<Literal> literals;
    std::set<std::string> names;  // identifiers and keywords outside literals
};
SourceText ReadSource(const std::string& source);

class Check {
public:
    // Every word of the text, shown at the place.
    void add(const std::string& text, const std::string& place);
    // A whole text as the player reads it: its words, and each question and
    // exclamation opened with its mark (¿ ¡).
    void addWhole(const std::string& text, const std::string& place);
    // Words that are right though no dictionary holds them.
    void allow(const std::string& word) { allowed_.insert(word); }
    // Words that are wrong though the dictionary holds them.
    void reject(const std::string& word) { rejected_.insert(word); }
    // A name from the data files: where a text holds it whole, its words are
    // read as the name's and not looked up; its words alone are no words of
    // the game.
    void allowName(const std::string& name);

    // The words hunspell does not know, and the opening marks missing, with
    // their places; empty when all is right. `error` tells why hunspell could
    // not run.
    std::map<std::string, std::set<std::string>> unknown(std::string& error) const;
    // One line per unknown word with its first places, "" when none.
    std::string report(std::string& error) const;
    // Every text added, as it was shown, with its places.
    const std::map<std::string, std::set<std::string>>& texts() const { return texts_; }
    // Every text added, without the data files' names and paths, with its places.
    std::map<std::string, std::set<std::string>> shownTexts() const;

private:
    // The text without the data files' names and the file paths it holds.
    std::string withoutNames(const std::string& text) const;

    std::map<std::string, std::set<std::string>> texts_;  // the places, by text
    std::map<std::string, std::set<std::string>> unopened_;  // by the missing mark
    std::set<std::string> allowed_, rejected_;
    std::map<std::string, std::vector<std::string>> names_;  // by their first word, longest first
};

// Words the dictionary lacks and the game rightly shows, each with its kind;
// and words it holds that the game says only within a data file's name.
void AllowGameWords(Check& check);
// The club and player names in the data files and the best-of table shipped
// with the game: the texts filled from them hold them whole.
void AllowDataFileNames(Check& check, const std::string& assetsDir);

}  // namespace spelling
