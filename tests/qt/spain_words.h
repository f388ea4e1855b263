#pragma once
// Spain's Spanish in every text a player reads: a table of American Spanish
// and calques with Spain's word for each, and the game's glossary, one term
// for each thing with the words it rules out. One matcher reads both.

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spain_words {

// Words a text must not say, and what it says instead. `forms` lists the
// forms, parted by "|"; a form of several words is a phrase; a form ending
// in "*" takes any ending ("enojad*": enojado, enojadas); one opening with
// "^" is the whole text ("^tabla": the heading «Tabla»).
struct Rule {
    std::string_view forms;
    std::string_view say;
};

// American Spanish and calques, with Spain's word.
std::span<const Rule> Variety();
// One term for each thing of the game, with the words it rules out.
std::span<const Rule> Glossary();

// The forms of the rules a text holds, as whole words, in any case.
struct Found {
    std::string form;  // as the rule writes it
    const Rule* rule;
};
std::vector<Found> Find(std::span<const Rule> rules, const std::string& text);

// One line per form found with its first places and the word to say, ""
// when no text holds one. `what` heads the lines.
std::string Report(std::span<const Rule> rules, const std::map<std::string, std::set<std::string>>& placesByText,
                   const std::string& what);

}  // namespace spain_words
