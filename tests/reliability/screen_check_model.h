#pragma once
// What the screens' check reads from the source: the words of each file,
// the types it names, the classes with their members, the functions with
// their parameters, and where the bodies of the screens' functions are.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reliability/screen_check.h"

namespace screen_check {

struct Token {
    std::string text;
    int line = 0;
};
using Tokens = std::vector<Token>;

// The words of code (comments, strings and directives left out), each
// with its line.
Tokens Tokenize(const std::string& text);

bool IsName(const std::string& word);      // a name, no number and no keyword
bool IsKeyword(const std::string& word);   // if, return, this, new…
// The closer of the bracket at `open` ((, [ or {); `end` if none before it.
std::size_t Closer(const Tokens& t, std::size_t open, std::size_t end);

// A type as written: `const platform::Screen<SeasonScreen>&` is Screen,
// scope {platform}, one argument, a reference, not const.
struct Type {
    std::string name;                // the last part of its name; empty when not known
    std::vector<std::string> scope;  // the parts before it
    std::vector<Type> args;          // template arguments
    int pointers = 0;
    bool reference = false;
    bool constant = false;  // what it names, refers or points to is const
    bool array = false;     // declared with [N]
    bool known() const { return !name.empty(); }
    bool automatic() const { return name == "auto" || name == "decltype(auto)"; }
};

inline Type TypeNamed(std::string name)
{
    Type type;
    type.name = std::move(name);
    return type;
}

// The type that starts at `i`, and where it ends; none when no type starts there.
std::optional<std::pair<Type, std::size_t>> ReadType(const Tokens& t, std::size_t i, std::size_t end);

// One name a declaration declares, with its initialiser's words.
struct Declarator {
    std::string name;
    Type type;
    std::vector<std::string> bound;  // a structured binding's names
    std::size_t initFrom = 0, initTo = 0;  // the initialiser, its brackets left out
    bool parenthesised = false;            // `= (expr)`: an lvalue as it is
};

// The declaration that starts at `i` and ends before `end` (`Career& c =
// g_.career`, `int a = 0, b`, `auto& [x, y] = z`, a parameter); none when
// the words there are no declaration.
std::optional<std::vector<Declarator>> ReadDeclaration(const Tokens& t, std::size_t i, std::size_t end,
                                                       bool parameter = false);

struct Function {
    Type returns;
    bool nonConst = false;  // declared for a non-const object
    bool constant = false;  // declared for a const object
};

struct ClassInfo {
    std::string name;
    std::string enclosing;  // the class it is declared in
    std::vector<std::string> templateParams;
    std::vector<Type> bases;
    std::map<std::string, Type> data;
    std::map<std::string, Function> functions;
};

// A function of the screens' files: its body's words, from `from` to `to`.
struct Definition {
    std::string file;
    std::string name;   // "SeasonScreen::ShowRuns", or a free function's
    std::string owner;  // the class, for a member
    int line = 0;
    std::vector<Declarator> params;
    const Tokens* words = nullptr;
    std::size_t from = 0, to = 0;
    std::string member() const { return owner.empty() ? name : name.substr(owner.size() + 2); }
};

struct Program {
    std::vector<Tokens> files;  // kept for the definitions' words
    std::map<std::string, ClassInfo> classes;
    std::map<std::string, Type> aliases;
    std::map<std::string, Function> freeFunctions;
    std::set<std::string> namespaces;
    std::vector<Definition> definitions;  // of the screens' files
    std::set<std::string> rules;
    // The classes made over what a rule changes (an engine over the rules):
    // they hold it, as the rules do, and their members are rules too.
    std::set<std::string> ruleClasses;

    const ClassInfo* classOf(const std::string& name) const;
    Type resolved(Type type) const;  // aliases followed
};

// Reads every source's classes and functions, the rules among them, and the
// screens' definitions.
void Read(Program& program, const std::vector<Source>& others, const std::vector<Source>& screens);

// What a type reaches as a class ("Game", "Career", a topic…), and what a
// name declared with it reaches (a const one nothing; the career only
// through a reference or a pointer; the rules and the game as they are).
Reach KindOf(const Program& program, const Type& type);
Reach BindingReach(const Program& program, const Type& type);

}  // namespace screen_check
