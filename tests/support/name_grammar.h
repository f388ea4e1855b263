#pragma once
// The grammar of the names a sentence is filled with: a club's article
// contracted with «a» and «de» («al», «del»: never «a el», «de el»), a
// name that holds its own article kept whole («a El Salvador»), and the
// conjunction before a name as the join helper gives it («España e
// Italia», «Holanda u Otago»). Read over finished texts and over the code
// that builds them.

#include <set>
#include <string>
#include <vector>

namespace name_grammar {

// The names of the game's world that hold their own article.
inline const std::set<std::string> kHeldNames = {"El Salvador"};

// The first «a el» or «de el» of the text, with the words after it; "" when
// none. «El» that opens one of the held names (a name with its own article)
// is no club's article.
std::string ArticleFault(const std::string& text, const std::set<std::string>& heldNames);

// The first conjunction before one of the names that is not the one the
// join helper gives («y Italia», «o Holanda», «e España»); "" when none.
std::string JoinFault(const std::string& text, const std::set<std::string>& names);

// What the code of a source file builds by hand: a literal ending in «y»,
// «e», «o» or «u» joined by "+" to anything but a number, and one ending
// in «a» or «de» joined to a club with its article (clubNamed), one ending
// in an article joined to anything but a number or a competition («en el »
// + club), or a sentence hole «{el}» after «a» or «de». One line each, with its line.
std::vector<std::string> SourceFaults(const std::string& source);

// A club or a nation of `names` written into a literal of the code after an
// article or a conjunction («el Real Almadrén», «Italia y Hungría»): names
// come from the career and are joined and named by the helpers. One line
// each, with its line.
std::vector<std::string> NamesWrittenIn(const std::string& source, const std::set<std::string>& names);

}  // namespace name_grammar
