#pragma once
// The formal address («usted») recognised by its grammar: the pronoun, a
// command in the third person (the present subjunctive of a verb that
// hunspell's Spanish dictionary holds as an infinitive: «indique»,
// «elija», «introduzca», «asegúrese»), and the pronouns that stand for the
// player beside such a command or at the head of a question put to him
// («¿Le gustaría…?», «Introduzca su nombre»).

#include <set>
#include <string>
#include <vector>

namespace address {

class Grammar {
public:
    // Reads the dictionary's entries; `error` tells why it could not.
    explicit Grammar(const std::string& dictionary = "/usr/share/hunspell/es_ES.dic");
    const std::string& error() const { return error_; }
    // Whether the dictionary holds the word, in lower case, as an entry of
    // its own (not only as a form made from one).
    bool holds(const std::string& word) const { return entries_.count(word) > 0; }

    // Whether a word, in lower case, is a third-person command: the present
    // subjunctive of a dictionary verb, with its pronouns joined behind
    // («asegúrese»), and no other word of its own (a noun such as «pase»)
    // nor the «tú» command of another verb («vende»).
    bool isFormalCommand(const std::string& word) const;

    // The first word of the text that addresses the player as «usted», ""
    // when none.
    std::string formalWord(const std::string& text) const;

private:
    bool isVerb(const std::string& infinitive) const;
    bool isEntry(const std::string& word) const { return holds(word); }
    // The infinitives a subjunctive form may come from, and those its «tú»
    // command reading would come from.
    std::vector<std::string> subjunctiveOf(const std::string& form) const;
    std::vector<std::string> familiarCommandOf(const std::string& form) const;
    bool isPlainFormalCommand(const std::string& word) const;

    std::set<std::string> entries_;
    std::set<std::string> verbs_;  // entries the dictionary conjugates
    std::string error_;
};

// A word in lower case, accented capitals too.
std::string Lower(std::string word);

}  // namespace address
