#pragma once
// Spain's Spanish in every text a player reads, as the style sheet
// (docs/style.md) writes it down: a table of American Spanish and calques
// with Spain's word for each, the game's glossary, one term for each thing
// with the words it rules out, the competitions' names as they are
// capitalised, and the pieces of stored texts that keep their words until
// the career state holds them. One matcher reads the first two.

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spain_words {

// Words a text must not say, and what it says instead. A form of several
// words is a phrase; a form ending in "*" takes any ending ("enoj*":
// enojo, enojadas); one opening with "!" is a word the rule's stems do not
// mean ("estacion*", "!estación"); one opening with "^" is the whole text
// ("^tabla": the heading «Tabla»); one with a capital keeps its case.
struct Rule {
    std::vector<std::string> forms;
    std::string say;
};

// The tables of a style sheet's text.
struct Sheet {
    std::vector<Rule> variety;   // American Spanish and calques, with Spain's word
    std::vector<Rule> glossary;  // one term for each thing, with the words it rules out
    std::vector<std::string> competitions;  // names in their one spelling
    std::vector<std::string> pending;       // stored pieces that keep their words for now
    std::string error;                      // why a table could not be read, "" when all were
};
Sheet ReadSheet(const std::string& markdown);

// The project's style sheet, read once.
const Sheet& StyleSheet();
std::span<const Rule> Variety();
std::span<const Rule> Glossary();

// The forms of the rules a text holds, as whole words, in any case.
struct Found {
    std::string form;  // as the rule writes it
    const Rule* rule;
};
std::vector<Found> Find(std::span<const Rule> rules, const std::string& text);

// The competitions a text names in another spelling than the sheet's
// («segunda división» for «Segunda División»), as the text writes them.
std::vector<std::string> MisspeltCompetitions(const std::string& text);

// The text with the sheet's pending pieces blanked out.
std::string WithoutPending(const std::string& text);

// One line per form found with its first places and the word to say, ""
// when no text holds one. `what` heads the lines. Pending pieces are left out.
std::string Report(std::span<const Rule> rules, const std::map<std::string, std::set<std::string>>& placesByText,
                   const std::string& what);

// The same for the competitions' spelling.
std::string CompetitionReport(const std::map<std::string, std::set<std::string>>& placesByText);

}  // namespace spain_words
