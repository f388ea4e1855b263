// The screens' check's reading of the source: words, types, declarations,
// classes and functions.

#include <algorithm>
#include <cctype>
#include <cstring>

#include "reliability/screen_check_model.h"
#include "support/source_files.h"

namespace screen_check {

namespace {

// Reads C++ source as words and records the program's shape: namespaces, aliases, classes with
// their bases, data and member functions, and every function with its parameters. `Tokenize` turns
// each file into words with their lines, and the bracket helpers (`Closer`, `AngleCloser`,
// `StatementEnd`, `Split`) let `ReadType` and `ReadDeclaration` read a type or a declarator from a
// run of words. A `Reader` walks one file's namespace and class scopes and queues each function as
// a `Pending` with its words. Once every file is read, `Read` settles each function's owner, marks
// a function a rule when a parameter reaches what a rule changes, keeps the screens' bodies as
// definitions, and then turns classes built over a rule's target into rule classes.
bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The words `IsName` refuses. `this` is among them, so `this->x` never counts `this` as a name,
// and so are the alternative tokens `and`, `or` and `not`.
const std::set<std::string>& Keywords()
{
    static const std::set<std::string> words{
        "if", "else", "for", "while", "do", "switch", "case", "default", "break", "continue", "return", "goto", "try",
        "catch", "throw", "new", "delete", "this", "sizeof", "alignof", "alignas", "decltype", "typeid", "static_cast",
        "dynamic_cast", "const_cast", "reinterpret_cast", "using", "namespace", "typedef", "template", "typename",
        "class", "struct", "union", "enum", "public", "private", "protected", "friend", "virtual", "operator", "true",
        "false", "nullptr", "static", "const", "constexpr", "consteval", "constinit", "inline", "extern", "mutable",
        "volatile", "explicit", "noexcept", "co_await", "co_return", "co_yield", "requires", "concept",
        "static_assert", "thread_local", "register", "override", "final", "and", "or", "not"};
    return words;
}

// Words of a built-in type. `ReadType` reads a run of them and keeps the last one as the name, so
// `unsigned long long` is named `long`.
const std::set<std::string>& Builtins()
{
    static const std::set<std::string> words{"unsigned", "signed", "short", "long", "int", "char", "bool", "float",
                                             "double", "void", "wchar_t", "char8_t", "char16_t", "char32_t", "auto"};
    return words;
}

// The specifiers a declaration may start with, which say nothing of its type.
const std::set<std::string>& Specifiers()
{
    // `ReadType` skips these before the type, so `static inline Career& c` reads as `Career`.
    // `const` is not here because it sets `Type::constant`.
    static const std::set<std::string> words{"volatile", "static", "inline", "constexpr", "consteval", "constinit",
                                             "mutable", "virtual", "explicit", "typename", "extern", "thread_local",
                                             "register", "struct", "class", "enum", "union", "friend"};
    return words;
}

// The `>` that closes the `<` at `open`; `end` if none.
std::size_t AngleCloser(const Tokens& t, std::size_t open, std::size_t end)
{
    // Brackets are skipped whole, so a `>` inside `(a > b)` does not close the angle. A `;`, `{`
    // or `}` reached first means the `<` was a comparison: `a < b;` gives `end`.
    int depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        const std::string& w = t[i].text;
        if (w == "<") {
            ++depth;
        } else if (w == ">") {
            if (--depth == 0) return i;
        } else if (w == "(" || w == "[") {
            i = Closer(t, i, end);
        } else if (w == ";" || w == "{" || w == "}") {
            return end;
        }
    }
    return end;
}

// Where the statement that starts at `i` ends: its semicolon, outside brackets.
std::size_t StatementEnd(const Tokens& t, std::size_t i, std::size_t end)
{
    // Brackets are skipped, so the `;` inside a `for` header or a lambda's body does not end the
    // statement. Returns `end` when no `;` is found.
    for (; i < end; ++i) {
        const std::string& w = t[i].text;
        if (w == "(" || w == "[" || w == "{") i = Closer(t, i, end);
        else if (w == ";") return i;
    }
    return end;
}

// The parts of a list between commas, outside brackets, and outside the
// angle brackets that follow a name before any `=`.
std::vector<std::pair<std::size_t, std::size_t>> Split(const Tokens& t, std::size_t from, std::size_t to)
{
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t start = from;
    bool defaulted = false;
    // The loop runs up to `to` itself and checks `i == to` before it reads `t[i]`, so the last
    // part is kept.
    for (std::size_t i = from; i <= to; ++i) {
        if (i == to || t[i].text == ",") {
            if (i > start) parts.emplace_back(start, i);
            start = i + 1;
            defaulted = false;
            continue;
        }
        const std::string& w = t[i].text;
        // `Closer` gives `to` for an unclosed bracket. The cap at `to - 1` lets the next step
        // still reach `i == to` and keep the part. A `<` right after a name starts a template's
        // arguments, so the comma in `map<int, int> m` splits nothing. Once an `=` is seen, `b <
        // c` in a default is a comparison.
        if (w == "(" || w == "[" || w == "{") i = std::min(Closer(t, i, to), to - 1);
        else if (w == "=") defaulted = true;
        else if (w == "<" && !defaulted && i > from && IsName(t[i - 1].text)) i = std::min(AngleCloser(t, i, to), to - 1);
    }
    return parts;
}

}  // namespace

bool IsKeyword(const std::string& word) { return Keywords().contains(word); }

// The first letter must be a letter or `_`, so numbers are refused. Built-in type words are
// refused too, so `ReadType`'s named branch never sees `int`.
bool IsName(const std::string& word)
{
    return !word.empty() && (std::isalpha(static_cast<unsigned char>(word[0])) != 0 || word[0] == '_') &&
           !Keywords().contains(word) && !Builtins().contains(word);
}

// `CodeOnly` leaves out comments and strings, and directives are dropped here. Lines count from 1.
Tokens Tokenize(const std::string& text)
{
    const std::string code = testing_support::CodeOnly(text);
    // Longer operators come first, so `->*` is matched before `->`. `>>` and `<<` are missing, so
    // `vector<vector<int>>` ends in two `>` words that `AngleCloser` counts one by one. Any other
    // character is a word of its own.
    static const char* const kOperators[] = {"<<=", ">>=", "...", "->*", "::", "->", "++", "--", "==", "!=", "<=",
                                             ">=",  "&&",  "||",  "+=",  "-=", "*=", "/=", "%=", "&=", "|=", "^="};
    Tokens tokens;
    int line = 1;
    bool lineStart = true;
    for (std::size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
        } else if (lineStart && c == '#') {  // a directive, with its continued lines
            for (; i < code.size() && code[i] != '\n'; ++i) {
                // A backslash-newline continues the directive. Its newline is counted here and
                // skipped, so the loop runs on to the next plain newline.
                if (code[i] == '\\' && i + 1 < code.size() && code[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
            }
        } else {
            lineStart = false;
            std::size_t j = i + 1;
            // A number takes name characters, dots and digit separators, so `1'000`, `0x1Fu` and
            // `2.5f` are one word each.
            if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                while (j < code.size() && (NameChar(code[j]) || code[j] == '.' || code[j] == '\'')) ++j;
            } else if (NameChar(c)) {
                while (j < code.size() && NameChar(code[j])) ++j;
            } else {
                for (const char* op : kOperators) {
                    if (code.compare(i, std::strlen(op), op) == 0) {
                        j = i + std::strlen(op);
                        break;
                    }
                }
            }
            tokens.push_back({code.substr(i, j - i), line});
            i = j;
        }
    }
    return tokens;
}

// All three kinds of bracket are counted together. `t[open]` must be an opener, and `end` is
// returned when the bracket is not closed before it.
std::size_t Closer(const Tokens& t, std::size_t open, std::size_t end)
{
    int depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        const std::string& w = t[i].text;
        if (w == "(" || w == "[" || w == "{") {
            ++depth;
        } else if ((w == ")" || w == "]" || w == "}") && --depth == 0) {
            return i;
        }
    }
    return end;
}

// Reads in three steps: the leading `const`, specifiers and `[[attributes]]`; then the name; then
// the trailing `const`, `*` and `&`.
std::optional<std::pair<Type, std::size_t>> ReadType(const Tokens& t, std::size_t i, std::size_t end)
{
    Type type;
    for (; i < end; ++i) {
        const std::string& w = t[i].text;
        if (w == "const") {
            type.constant = true;
        } else if (w == "[" && i + 1 < end && t[i + 1].text == "[") {
            i = Closer(t, i, end);
        } else if (!Specifiers().contains(w)) {
            break;
        }
    }
    if (i >= end) return std::nullopt;
    const std::string& w = t[i].text;
    if (w == "decltype") {
        if (i + 1 >= end || t[i + 1].text != "(") return std::nullopt;
        const std::size_t close = Closer(t, i + 1, end);
        // Only `decltype(auto)`, with the single word `auto` inside, is named as such. Any other
        // `decltype(...)` is named `decltype`, a type `KindOf` places nowhere.
        type.name = close == i + 3 && t[i + 2].text == "auto" ? "decltype(auto)" : "decltype";
        i = close + 1;
    } else if (Builtins().contains(w)) {
        while (i < end && Builtins().contains(t[i].text)) type.name = t[i++].text;
    } else if (w == "::" || IsName(w)) {
        if (w == "::") ++i;
        while (true) {
            // `::` followed by anything but a name is not a type.
            if (i >= end || !IsName(t[i].text)) return std::nullopt;
            const std::string part = t[i++].text;
            std::vector<Type> args;
            if (i < end && t[i].text == "<") {
                const std::size_t close = AngleCloser(t, i, end);
                // An unclosed `<` means the words were an expression such as `a < b;`, not a type.
                if (close >= end) return std::nullopt;
                for (const auto& [from, to] : Split(t, i + 1, close)) {
                    const auto arg = ReadType(t, from, to);
                    // A template argument that is not a whole type, such as `3` or `N + 1`, is
                    // kept as an unknown `Type` so the arguments keep their places.
                    args.push_back(arg && arg->second == to ? arg->first : Type{});
                }
                i = close + 1;
            }
            // A following `::name` makes this part a scope. Arguments on a scope part are dropped,
            // so `std::vector<int>::iterator` is named `iterator` with scope `{std, vector}` and
            // no arguments.
            if (i + 1 < end && t[i].text == "::" && IsName(t[i + 1].text)) {
                type.scope.push_back(part);
                ++i;
                continue;
            }
            type.name = part;
            type.args = std::move(args);
            break;
        }
    } else {
        return std::nullopt;
    }
    for (; i < end; ++i) {
        const std::string& after = t[i].text;
        if (after == "const") {
            // A `const` after a `*` makes the pointer const, not what it points to. So `Career*
            // const p` stays non-const and `Career const&` is const.
            if (type.pointers == 0) type.constant = true;
        } else if (after == "*") {
            ++type.pointers;
        } else if (after == "&" || after == "&&") {
            type.reference = true;
        } else if (after != "volatile") {
            break;
        }
    }
    return std::make_pair(type, i);
}

std::optional<std::vector<Declarator>> ReadDeclaration(const Tokens& t, std::size_t i, std::size_t end, bool parameter)
{
    // In `int* a, *b` only the first declarator keeps the `*` that `ReadType` read. Later
    // declarators start from the plain type and read their own `*` and `&`.
    const auto read = ReadType(t, i, end);
    if (!read) return std::nullopt;
    Type plain = read->first;
    plain.pointers = 0;
    plain.reference = false;
    std::size_t j = read->second;
    std::vector<Declarator> out;
    for (bool first = true;; first = false) {
        Declarator d;
        d.type = first ? read->first : plain;
        for (; !first && j < end; ++j) {
            if (t[j].text == "*") ++d.type.pointers;
            else if (t[j].text == "&" || t[j].text == "&&") d.type.reference = true;
            else if (t[j].text != "const") break;
        }
        // `...` of a pack, as in `Args&&... args`.
        if (j < end && t[j].text == "...") ++j;
        // A structured binding needs `auto`. `auto& [x, y] = z` gives `bound` `{x, y}` and no
        // name.
        if (j < end && t[j].text == "[" && d.type.automatic()) {
            const std::size_t close = Closer(t, j, end);
            for (std::size_t k = j + 1; k < close; ++k) {
                if (IsName(t[k].text)) d.bound.push_back(t[k].text);
            }
            j = close + 1;
        } else if (j < end && IsName(t[j].text)) {
            d.name = t[j++].text;
        } else if (!parameter || (j < end && t[j].text != "=" && t[j].text != "[")) {
            return std::nullopt;
        }
        while (j < end && t[j].text == "[") {
            d.type.array = true;
            j = Closer(t, j, end) + 1;
        }
        // A `=` initialiser runs to the next comma outside brackets. `parenthesised` is set only
        // when the whole initialiser is one pair of parentheses.
        if (j < end && t[j].text == "=") {
            std::size_t stop = j + 1;
            while (stop < end && t[stop].text != ",") {
                const std::string& w = t[stop].text;
                stop = w == "(" || w == "[" || w == "{" ? Closer(t, stop, end) + 1 : stop + 1;
            }
            d.initFrom = j + 1;
            d.initTo = std::min(stop, end);
            d.parenthesised = d.initFrom < d.initTo && t[d.initFrom].text == "(" &&
                              Closer(t, d.initFrom, end) + 1 == d.initTo;
            j = d.initTo;
        } else if (j < end && (t[j].text == "{" || t[j].text == "(")) {
            const std::size_t close = Closer(t, j, end);
            if (close >= end) return std::nullopt;
            d.initFrom = j + 1;
            d.initTo = close;
            j = close + 1;
        }
        out.push_back(std::move(d));
        // A parameter's part was already split at its commas, so it reads one declarator.
        if (j < end && t[j].text == "," && !parameter) {
            ++j;
            continue;
        }
        break;
    }
    // What follows must be `;` or `:` (a bit-field, or a range `for`). This refuses expressions:
    // `a * b + c;` reads type `a`, pointer, name `b`, then stops at `+`.
    if (j < end && t[j].text != ";" && t[j].text != ":") return std::nullopt;
    return out;
}

// Follows only one step of alias. An alias of a name to itself is ignored.
const ClassInfo* Program::classOf(const std::string& name) const
{
    if (const auto found = classes.find(name); found != classes.end()) return &found->second;
    if (const auto alias = aliases.find(name); alias != aliases.end() && alias->second.name != name) {
        if (const auto found = classes.find(alias->second.name); found != classes.end()) return &found->second;
    }
    return nullptr;
}

// At most eight steps, so a loop of aliases such as `using A = B; using B = A;` ends. Pointers add
// up and `const` and `&` carry over, so `CareerPtr&` with `using CareerPtr = Career*` gives
// `Career`, one pointer, a reference.
Type Program::resolved(Type type) const
{
    for (int step = 0; step < 8; ++step) {
        const auto alias = aliases.find(type.name);
        if (alias == aliases.end() || alias->second.name == type.name) break;
        const Type& to = alias->second;
        type.name = to.name;
        type.scope = to.scope;
        type.args = to.args;
        type.pointers += to.pointers;
        type.reference = type.reference || to.reference;
        type.constant = type.constant || to.constant;
    }
    return type;
}

Reach KindOf(const Program& program, const Type& written)
{
    const Type type = program.resolved(written);
    const std::string& name = type.name;
    if (name == "Game") return Reach::Game;
    if (name == "Rules" || program.ruleClasses.contains(name)) return Reach::Rules;
    if (name == "Career") return Reach::Career;
    if (name == "Session") return Reach::Session;
    if (name == "SetupState") return Reach::Setup;
    // `Topic<SetupState>` reaches the set-up; any other `Topic` reaches the career. A name ending
    // in `State` reaches the career, since `SetupState` was caught above.
    if (name == "Topic") return !type.args.empty() && type.args[0].name == "SetupState" ? Reach::Setup : Reach::Career;
    if (name.ends_with("State")) return Reach::Career;
    // A type declared inside one of them is a part of it.
    int depth = 0;
    // A class declared inside a career, session or set-up class reaches that one, found through up
    // to eight enclosing classes. Being nested in `Game` or `Rules` does not count.
    for (const ClassInfo* c = program.classOf(name); c != nullptr && !c->enclosing.empty() && depth < 8; ++depth) {
        const Reach outer = KindOf(program, TypeNamed(c->enclosing));
        if (outer == Reach::Career || outer == Reach::Session || outer == Reach::Setup) return outer;
        c = program.classOf(c->enclosing);
    }
    return Reach::None;
}

Reach BindingReach(const Program& program, const Type& type)
{
    // A `const` binding reaches nothing, and neither does `const Career*`. `Career* const` does
    // reach, because `ReadType` leaves that one non-const.
    if (type.constant) return Reach::None;
    const Reach kind = KindOf(program, type);
    // The game and the rules reach as they are, even when taken by value. A career, session or
    // set-up taken by value is a copy of its own, so it reaches only through a reference or a
    // pointer.
    if (kind == Reach::Game || kind == Reach::Rules) return kind;
    return type.reference || type.pointers > 0 ? kind : Reach::None;
}

namespace {

// A function as declared or defined, before its owner is known: a
// qualified name in a .cpp file names its class, which may be read later.
struct Pending {
    std::string file;
    // From the screens' list. Only these functions' bodies become definitions.
    bool screens = false;
    // Set when the function is read inside a class body. `void SeasonScreen::ShowRuns()` in a .cpp
    // file leaves this empty and has `qualifiers` `{SeasonScreen}`.
    std::string cls;                  // the class it is declared in
    std::vector<std::string> qualifiers;
    std::string name;
    int line = 0;
    Type returns;
    std::vector<Declarator> params;
    bool constant = false;
    const Tokens* words = nullptr;
    // Both stay 0 for a declaration, so `open < close` marks a body.
    std::size_t open = 0, close = 0;  // the body's braces; none when open == close
};

// Reads one file's words. The program and the pending list are shared by the readers of every
// file.
class Reader {
public:
    Reader(Program& program, std::vector<Pending>& pending, const Tokens& t, std::string file, bool screens)
        : p_(program), pending_(pending), t_(t), file_(std::move(file)), screens_(screens)
    {
    }

    // Each step moves at least one word, so a `next` that makes no progress cannot stall the loop.
    void scope(std::size_t i, std::size_t end, const std::string& cls)
    {
        while (i < end) i = std::max(next(i, end, cls), i + 1);
    }

private:
    // Past the last word this gives a blank word, so lookahead such as `w(i + 1)` matches no
    // operator and fails `IsName`.
    const std::string& w(std::size_t i) const
    {
        static const std::string none;
        return i < t_.size() ? t_[i].text : none;
    }

    // Reads the declaration at `i`; where the next one starts.
    std::size_t next(std::size_t i, std::size_t end, const std::string& cls)
    {
        const std::string& word = w(i);
        if (word == ";") return i + 1;
        if ((word == "public" || word == "private" || word == "protected") && w(i + 1) == ":") return i + 2;
        // Every part of `namespace a::b` is recorded, which `Read` uses to tell `platform::f` from
        // `Screen::f`. A namespace alias has no `{` and is skipped as a statement. The contents
        // are read with no class, so they are free.
        if (word == "namespace") {
            std::size_t j = i + 1;
            for (; j < end && (IsName(w(j)) || w(j) == "::"); ++j) {
                if (IsName(w(j))) p_.namespaces.insert(w(j));
            }
            if (w(j) != "{") return StatementEnd(t_, i, end) + 1;
            const std::size_t close = Closer(t_, j, end);
            scope(j + 1, close, "");
            return close + 1;
        }
        // The parameter names are held for the class that follows, and cleared by the next
        // declaration or function so they do not leak.
        if (word == "template" && w(i + 1) == "<") {
            const std::size_t close = AngleCloser(t_, i + 1, end);
            templateParams_.clear();
            // each parameter's last name before a default: `class... Args` is Args
            for (const auto& [from, to] : Split(t_, i + 2, close)) {
                std::string name;
                for (std::size_t k = from; k < to && w(k) != "="; ++k) {
                    if (IsName(w(k))) name = w(k);
                }
                templateParams_.push_back(name);
            }
            return close + 1;
        }
        // Only `using X = T;` makes an alias, and `X = X` is ignored. `using namespace` and `using
        // A::b` are skipped.
        if (word == "using") {
            if (IsName(w(i + 1)) && w(i + 2) == "=") {
                const std::size_t stop = StatementEnd(t_, i, end);
                if (const auto type = ReadType(t_, i + 3, stop); type && type->first.name != w(i + 1))
                    p_.aliases[w(i + 1)] = type->first;
            }
            return StatementEnd(t_, i, end) + 1;
        }
        if (word == "typedef" || word == "static_assert") return StatementEnd(t_, i, end) + 1;
        // `friend class X;` is skipped. A friend function is read as free, with no class.
        if (word == "friend") {
            if (w(i + 1) == "class" || w(i + 1) == "struct") return StatementEnd(t_, i, end) + 1;
            return declaration(i + 1, end, "");
        }
        if (word == "class" || word == "struct" || word == "union") return classDeclaration(i, end, cls);
        // The enumerators are skipped so they never become data members. `StatementEnd` then
        // passes any variable declared after the body.
        if (word == "enum") {
            std::size_t j = i;
            while (j < end && w(j) != "{" && w(j) != ";") ++j;
            if (w(j) == "{") j = Closer(t_, j, end);
            return StatementEnd(t_, j, end) + 1;
        }
        return declaration(i, end, cls);
    }

    std::size_t classDeclaration(std::size_t i, std::size_t end, const std::string& outer)
    {
        std::size_t j = i + 1;
        while (w(j) == "[" || w(j) == "alignas") j = (w(j) == "[" ? Closer(t_, j, end) : Closer(t_, j + 1, end)) + 1;
        std::string name;
        if (IsName(w(j))) name = w(j++);
        if (w(j) == "final") ++j;
        // A forward declaration such as `class X;`.
        if (w(j) == ";") return j + 1;
        std::vector<Type> bases;
        if (w(j) == ":") {
            ++j;
            while (j < end && w(j) != "{") {
                // Access words, `virtual` and commas between bases are passed over, and a word no
                // type starts at is skipped one at a time.
                if (w(j) == "public" || w(j) == "private" || w(j) == "protected" || w(j) == "virtual" || w(j) == ",") {
                    ++j;
                } else if (const auto base = ReadType(t_, j, end)) {
                    bases.push_back(base->first);
                    j = base->second;
                } else {
                    ++j;
                }
            }
        }
        // No body follows, so the words declare something of that type.
        if (w(j) != "{") return declaration(i, end, outer);  // `struct tm* t`: a declaration
        const std::size_t close = Closer(t_, j, end);
        if (!name.empty()) {
            // The entry is found by the bare name, so it merges with any earlier entry of that
            // name. Bases are replaced only when this reading found some.
            ClassInfo& info = p_.classes[name];
            info.name = name;
            info.enclosing = outer;
            info.templateParams = std::move(templateParams_);
            if (!bases.empty()) info.bases = std::move(bases);
        }
        templateParams_.clear();
        scope(j + 1, close, name);
        // `struct Visit { … } visit;`: members of that type
        std::size_t k = close + 1;
        // Names declared right after the body become data members of the enclosing class, typed by
        // this class: `struct Visit { … } visit;` inside `Foo` gives `Foo::visit` of type `Visit`.
        // This needs both classes to be named.
        for (; k < end && w(k) != ";"; ++k) {
            if (IsName(w(k)) && !outer.empty() && !name.empty()) p_.classes[outer].data[w(k)] = TypeNamed(name);
        }
        return k + 1;
    }

    std::size_t declaration(std::size_t i, std::size_t end, const std::string& cls)
    {
        std::size_t paren = end;
        std::string operatorName;
        // A `(` reached before `=`, `{`, `;` or (in a class) a bit-field's `:` makes a function,
        // so `int x = f(1);` stays a variable.
        for (std::size_t j = i; j < end; ++j) {
            const std::string& word = w(j);
            if (word == "operator") {
                std::size_t k = j + 1;
                // `operator()` and `operator[]` take their bracket pair into the name. Other
                // operators run to the `(`, as in `operator==`.
                if ((w(k) == "(" && w(k + 1) == ")") || (w(k) == "[" && w(k + 1) == "]")) {
                    k += 2;
                } else {
                    while (k < end && w(k) != "(") ++k;
                }
                operatorName = "operator";
                for (std::size_t m = j + 1; m < k; ++m) operatorName += (IsName(w(m)) && m > j + 1 ? " " : "") + w(m);
                paren = k;
                break;
            }
            if (word == "(") {
                paren = j;
                break;
            }
            if (word == "=" || word == "{" || word == ";" || (word == ":" && !cls.empty())) break;
            // Template angles and square brackets are skipped, so the `(` in
            // `std::function<void(int)> f;` is not taken for a function's.
            if (word == "<" && j > i && IsName(w(j - 1))) j = AngleCloser(t_, j, end);
            else if (word == "[") j = Closer(t_, j, end);
        }
        if (paren < end) return function(i, paren, operatorName, end, cls);
        const std::size_t stop = StatementEnd(t_, i, end);
        // Only a class keeps its variables, as data members. A variable at namespace scope is not
        // recorded.
        if (!cls.empty()) {
            if (const auto declared = ReadDeclaration(t_, i, stop)) {
                for (const Declarator& d : *declared) {
                    if (!d.name.empty()) p_.classes[cls].data[d.name] = d.type;
                }
            }
        }
        templateParams_.clear();
        return stop + 1;
    }

    std::size_t function(std::size_t i, std::size_t paren, const std::string& operatorName, std::size_t end,
                         const std::string& cls)
    {
        Pending f;
        f.file = file_;
        f.screens = screens_;
        f.cls = cls;
        f.words = &t_;
        std::size_t k = paren;
        if (!operatorName.empty()) {
            f.name = operatorName;
            while (k > i && w(k - 1) != "operator") --k;
            --k;
        } else {
            // With no name right before the `(` there is no function to record, so the statement
            // is skipped.
            if (k == i || !IsName(w(k - 1))) return StatementEnd(t_, i, end) + 1;
            f.name = w(--k);
            if (k > i && w(k - 1) == "~") f.name = "~" + f.name, --k;
        }
        f.line = t_[k].line;
        // Qualifiers are read backwards from the name: `platform::Screen::show` gives `{platform,
        // Screen}`.
        while (k >= i + 2 && w(k - 1) == "::" && IsName(w(k - 2))) {
            f.qualifiers.insert(f.qualifiers.begin(), w(k - 2));
            k -= 2;
        }
        // The return type is the words before the qualified name. A constructor has none, so its
        // return stays unknown.
        if (const auto returns = ReadType(t_, i, k)) f.returns = returns->first;
        const std::size_t close = Closer(t_, paren, end);
        for (const auto& [from, to] : Split(t_, paren + 1, close)) {
            // `(void)` and a C-style `...` declare no parameter.
            if (to == from + 1 && (w(from) == "void" || w(from) == "...")) continue;
            const auto param = ReadDeclaration(t_, from, to, true);
            if (param && !param->empty()) f.params.push_back(param->front());
        }
        std::size_t j = close + 1;
        // A trailing `const` marks a const member. `noexcept(...)`, ref-qualifiers, `override`,
        // `final`, a function-try `try` and attributes are passed over. `-> T` replaces the
        // leading `auto` with the trailing return type.
        while (j < end) {
            const std::string& word = w(j);
            if (word == "const") {
                f.constant = true;
                ++j;
            } else if (word == "noexcept" && w(j + 1) == "(") {
                j = Closer(t_, j + 1, end) + 1;
            } else if (word == "volatile" || word == "&" || word == "&&" || word == "noexcept" || word == "override" ||
                       word == "final" || word == "try") {
                ++j;
            } else if (word == "->") {
                if (const auto returns = ReadType(t_, j + 1, end)) {
                    f.returns = returns->first;
                    j = returns->second;
                } else {
                    ++j;
                }
            } else if (word == "[" && w(j + 1) == "[") {
                j = Closer(t_, j, end) + 1;
            } else {
                break;
            }
        }
        // Each initialiser is a name, optionally with template angles, followed by `(…)` or `{…}`
        // and perhaps `...`. Reading stops at the first one that is not, which leaves `j` on the
        // body's `{`.
        if (w(j) == ":") {  // a constructor's members and bases
            ++j;
            while (j < end) {
                while (j < end && (IsName(w(j)) || w(j) == "::")) ++j;
                if (w(j) == "<") j = AngleCloser(t_, j, end) + 1;
                if (w(j) != "(" && w(j) != "{") break;
                j = Closer(t_, j, end) + 1;
                if (w(j) == "...") ++j;
                if (w(j) != ",") break;
                ++j;
            }
        }
        std::size_t after;
        if (w(j) == "{") {
            f.open = j;
            f.close = Closer(t_, j, end);
            after = f.close + 1;
        } else {
            // No body, as with `;`, `= default;`, `= delete;` or `= 0;`.
            after = StatementEnd(t_, j, end) + 1;
        }
        templateParams_.clear();
        pending_.push_back(std::move(f));
        return after;
    }

    Program& p_;
    std::vector<Pending>& pending_;
    const Tokens& t_;
    std::string file_;
    bool screens_;
    std::vector<std::string> templateParams_;
};

// A constructor's body, one statement at a time: each hands a control its
// handler, a press of its own.
void AddDefinitions(Program& p, const Pending& f, const std::string& owner, const std::string& name)
{
    // A constructor is a member whose name is its owner's. Its body is split into statements; any
    // other function's body is kept whole, without its braces.
    const Tokens& t = *f.words;
    Definition d{f.file, name, owner, f.line, f.params, f.words, f.open + 1, f.close};
    if (owner.empty() || f.name != owner) {
        p.definitions.push_back(std::move(d));
        return;
    }
    for (std::size_t from = f.open + 1; from < f.close;) {
        const std::size_t stop = StatementEnd(t, from, f.close);
        // An empty statement, a lone `;`, gives no definition.
        if (stop > from) {
            Definition part = d;
            part.line = t[from].line;
            part.from = from;
            // The part takes its `;` but does not go past the body's closing brace.
            part.to = std::min(stop + 1, f.close);
            p.definitions.push_back(std::move(part));
        }
        from = stop + 1;
    }
}

}  // namespace

void Read(Program& p, const std::vector<Source>& others, const std::vector<Source>& screens)
{
    std::vector<Pending> pending;
    // Each `Pending` and `Definition` keeps a pointer into `p.files`. Reserving up front keeps
    // `push_back` from moving the token lists and leaving those pointers dangling.
    p.files.reserve(others.size() + screens.size());
    // The other files are read first, then the screens. A file's `screens` flag comes from which
    // list it is in.
    for (const auto* list : {&others, &screens}) {
        for (const Source& source : *list) {
            p.files.push_back(Tokenize(source.text));
            const Tokens& t = p.files.back();
            Reader(p, pending, t, source.file, list == &screens).scope(0, t.size(), "");
        }
    }
    // Owners are settled only after every file is read, because a qualifier is a namespace or a
    // class according to all the files, and `BindingReach` needs every alias and class.
    // `ruleClasses` is still empty here, so a parameter typed by an engine does not yet make a
    // rule.
    for (const Pending& f : pending) {
        std::string owner = f.cls;
        // `A::f` is a member of A, `platform::f` a free function
        if (owner.empty() && !f.qualifiers.empty()) {
            const std::string& qualifier = f.qualifiers.back();
            // The last qualifier decides. `platform::Screen::show` belongs to `Screen`, while
            // `platform::Show` is free because `platform` is a namespace.
            if (!p.namespaces.contains(qualifier) && qualifier != "std") owner = qualifier;
        }
        const std::string name = owner.empty() ? f.name : owner + "::" + f.name;
        // Free functions are kept by bare name, and all overloads share one entry.
        Function& known = owner.empty() ? p.freeFunctions[f.name] : p.classes[owner].functions[f.name];
        // The first known return type is kept, except that a non-const one replaces a const one.
        // With both `const T& f() const` and `T& f()`, the entry returns `T&`.
        if (!known.returns.known() || (known.returns.constant && !f.returns.constant)) known.returns = f.returns;
        (f.constant ? known.constant : known.nonConst) = true;
        for (const Declarator& param : f.params) {
            const Reach reach = BindingReach(p, param.type);
            // A rule takes the career, the session, the set-up or the rules in a way that reaches
            // them. `PlayWeek(Rules& r)` is a rule; `Show(Game& g)` is not.
            if (reach != Reach::None && reach != Reach::Game) p.rules.insert(name);
        }
        if (f.screens && f.open < f.close) AddDefinitions(p, f, owner, name);
    }
    // A class whose constructor is a rule, such as `Engine(Rules&)`, becomes a rule class. Its
    // members declared for a non-const object become rules, except its constructors, destructor
    // and operators. A member declared only for a const object does not.
    for (const auto& [name, c] : p.classes) {
        if (!p.rules.contains(name + "::" + name)) continue;
        p.ruleClasses.insert(name);
        for (const auto& [member, f] : c.functions) {
            if (f.nonConst && member != name && !member.starts_with("~") && !member.starts_with("operator"))
                p.rules.insert(name + "::" + member);
        }
    }
}

}  // namespace screen_check
