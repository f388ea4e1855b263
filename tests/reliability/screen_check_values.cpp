// The screens' check's values: what a name of the function being walked
// stands for, and the value of a chain.

#include "reliability/screen_check_values.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace screen_check {

// Names that hand out an element of what they are called on, or an iterator or pointer into it;
// access lets such a call on a part of the career stay in that part.
bool ElementAccess(const std::string& name)
{
    static const std::set<std::string> names{"at",  "front", "back", "value", "begin",
                                             "end", "rbegin", "rend", "data", "get"};
    return names.contains(name);
}

bool Iterator(const std::string& name)
{
    return name == "begin" || name == "end" || name == "rbegin" || name == "rend" || name == "data";
}

// Tells a binary or postfix operator from a prefix one by the word before it: in `a * b` the star
// follows an operand and multiplies, while in `= *p` it dereferences.
bool OperandEnd(const std::string& w)
{
    return IsName(w) || w == ")" || w == "]" || w == "this" ||
           (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0])) != 0);
}

Type Values::Plain(Type type)
{
    type.reference = false;
    return type;
}

const Tokens& Values::t() const { return *frames_.back().def->words; }

const std::string& Values::w(std::size_t i) const
{
    static const std::string none;
    return i < t().size() ? t()[i].text : none;
}

std::string Values::text(std::size_t from, std::size_t to) const
{
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += w(i);
    return out;
}

const std::string& Values::owner() const { return frames_.back().def->owner; }

// `*this` reaches the game only when KindOf classes the owner's type as the game; a class of any
// other kind makes it reach nothing.
Value Values::self() const
{
    const Type type = TypeNamed(owner());
    return Value{type, KindOf(p_, type) == Reach::Game ? Reach::Game : Reach::None};
}

const Value* Values::local(const std::string& name) const
{
    const auto& scopes = frames_.back().scopes;
    for (auto s = scopes.rbegin(); s != scopes.rend(); ++s) {
        if (const auto found = s->find(name); found != s->end()) return &found->second;
    }
    return nullptr;
}

void Values::declare(const std::string& name, Value v)
{
    if (!name.empty()) frames_.back().scopes.back()[name] = std::move(v);
}

// Replaces the class's template parameters in `type` by the object's arguments, nested arguments
// first. Only an unqualified name equal to parameter k is replaced: it takes argument k's name,
// scope and arguments, adds its pointers and joins its constness. Example: for parameter T and
// object `Box<int*>`, a member of type `T*` becomes `int` with two pointers.
Type Values::substitute(Type type, const ClassInfo& c, const Type& object) const
{
    for (Type& arg : type.args) arg = substitute(arg, c, object);
    for (std::size_t k = 0; k < c.templateParams.size() && k < object.args.size(); ++k) {
        if (type.name != c.templateParams[k] || !type.scope.empty()) continue;
        const Type& by = object.args[k];
        type.name = by.name;
        type.scope = by.scope;
        type.args = by.args;
        type.pointers += by.pointers;
        type.constant = type.constant || by.constant;
        break;
    }
    return type;
}

std::optional<Values::Member> Values::member(const Type& object, const std::string& name, bool call, int depth) const
{
    const Type type = p_.resolved(object);
    const ClassInfo* c = p_.classOf(type.name);
    if (c == nullptr || depth > 8) return std::nullopt;
    if (call) {
        if (const auto f = c->functions.find(name); f != c->functions.end())
            return Member{substitute(f->second.returns, *c, type), c->name, &f->second};
        if (byName_.contains(c->name + "::" + name)) return Member{Type{}, c->name, nullptr};
    } else if (const auto d = c->data.find(name); d != c->data.end()) {
        return Member{substitute(d->second, *c, type), c->name, nullptr};
    }
    // Bases are searched depth first in the order listed, and the first match wins; each base is
    // substituted first, so `Base<T>` is read with this object's T.
    for (const Type& base : c->bases) {
        if (auto found = member(substitute(base, *c, type), name, call, depth + 1)) return found;
    }
    return std::nullopt;
}

Value Values::access(const Value& object, const std::string& name, bool call) const
{
    Value out;
    const auto found = member(object.type, name, call);
    if (found) out.type = Plain(found->type);
    switch (object.reach) {
    case Reach::Career:
    case Reach::Session:
    case Reach::Setup:
        // A data member of a part of the career stays in it, but a call's result does only for
        // element and iterator names; `size()` reaches nothing.
        if (!call || ElementAccess(name)) out.reach = object.reach;
        break;
    case Reach::Game:
    case Reach::Rules:
        // From the rules or the game, a typed member reaches what its type says: a call by its
        // return type's binding, data by its kind. The game and nothing are not carried on.
        // Untyped members go by the names below.
        if (found && found->type.known()) {
            const Reach r = call ? BindingReach(p_, found->type) : KindOf(p_, found->type);
            if (r != Reach::Game && r != Reach::None) out.reach = r;
        } else if (name == "career") {
            out.reach = Reach::Career;
        } else if (name == "session") {
            out.reach = Reach::Session;
        } else if (name == "setup") {
            out.reach = Reach::Setup;
        } else if (name == "rules" || name == "rules_") {
            out.reach = Reach::Rules;
        }
        break;
    case Reach::None:
        if (found) out.reach = BindingReach(p_, found->type);
        break;
    }
    if (call && Iterator(name) && out.reach != Reach::None) out.type.pointers = std::max(out.type.pointers, 1);
    return out;
}

// What `*v`, `v->` and `v[k]` reach: what it points to or holds.
Value Values::inside(const Value& v, const std::string& op) const
{
    Value out{Type{}, v.reach};
    const Type type = p_.resolved(v.type);
    // Tried in order: an array under `[`, a pointer, the class's own operator, then the first
    // template argument. Example: `int**` under `*` gives `int*`; a templated class with no known
    // `operator[]` gives its first argument under `[`.
    if (op == "[" && type.array) {
        out.type = type;
        out.type.array = false;
    } else if (type.pointers > 0) {
        out.type = type;
        --out.type.pointers;
    } else if (const auto f = member(type, "operator" + std::string(op == "[" ? "[]" : op), true)) {
        out.type = Plain(f->type);
        if (op == "->" && out.type.pointers > 0) --out.type.pointers;
    } else if (!type.args.empty()) {
        out.type = type.args[0];
    }
    out.type.reference = false;
    return out;
}

// The value of the expression from `from` to `to`, when it is a chain
// of names, members, calls and rows; none for anything else.
Value Values::eval(std::size_t from, std::size_t to)
{
    static const std::string none;
    const auto at = [&](std::size_t i) -> const std::string& { return i < to ? w(i) : none; };
    if (from >= to) return {};
    if (at(from) == "(" && Closer(t(), from, to) == to - 1) return eval(from + 1, to - 1);
    if (at(from) == "*") return inside(eval(from + 1, to), "*");
    if (at(from) == "&") {
        Value v = eval(from + 1, to);
        ++v.type.pointers;
        return v;
    }
    std::size_t i = from;
    Value v;
    if (at(i) == "this") {
        v = self();
        ++v.type.pointers;
        ++i;
    } else if (at(i) == "(") {
        const std::size_t close = Closer(t(), i, to);
        v = eval(i + 1, close);
        i = close + 1;
    } else if (at(i) == "::" || IsName(at(i))) {
        std::vector<std::string> parts;
        if (at(i) == "::") ++i;
        while (IsName(at(i))) {
            parts.push_back(at(i++));
            if (at(i) == "::" && IsName(at(i + 1))) ++i;
            else break;
        }
        if (at(i) == "(") {
            const std::size_t close = Closer(t(), i, to);
            v = called(parts, i, close);
            i = close + 1;
        } else if (parts.size() == 1 && local(parts[0]) != nullptr) {
            v = *local(parts[0]);
        } else if (parts.size() == 1) {
            v = access(self(), parts[0], false);
        } else {
            return {};
        }
    } else {
        return {};
    }
    // The tail, left to right: members, indexes, calls on the result and postfix steps. Any other
    // word, such as a binary operator, means the range is not a chain, and it has no value.
    while (i < to) {
        const std::string& op = at(i);
        if ((op == "." || op == "->") && IsName(at(i + 1))) {
            const Value base = op == "->" ? inside(v, "->") : v;
            if (at(i + 2) == "(") {
                v = access(base, at(i + 1), true);
                i = Closer(t(), i + 2, to) + 1;
            } else {
                v = access(base, at(i + 1), false);
                i += 2;
            }
        } else if (op == "[") {
            v = inside(v, "[");
            i = Closer(t(), i, to) + 1;
        } else if (op == "(") {
            v = {};
            i = Closer(t(), i, to) + 1;
        } else if (op == "++" || op == "--") {
            ++i;
        } else {
            return {};
        }
    }
    return v;
}

// The value a call by name returns: the function's own, or, for the
// standard's helpers that hand on what they are given, its argument's.
Value Values::called(const std::vector<std::string>& parts, std::size_t open, std::size_t close)
{
    const std::string& name = parts.back();
    static const std::set<std::string> handOn{"begin", "end", "rbegin", "rend",      "next",
                                              "prev",  "ref", "move",   "addressof", "data"};
    // Unqualified or std-qualified helpers hand on their first argument's value, so `std::move(x)`
    // reaches what x reaches; begin, end and the like, and addressof, add a pointer when there is
    // none.
    if (handOn.contains(name) && (parts.size() == 1 || parts[0] == "std")) {
        const auto args = Arguments(open, close);
        if (args.empty()) return {};
        Value v = eval(args[0].first, args[0].second);
        if (Iterator(name) || name == "addressof") v.type.pointers = std::max(v.type.pointers, 1);
        return v;
    }
    if (parts.size() == 1 && local(name) != nullptr) return {};
    // Otherwise a member of `*this`, then a free function looked up by its last part alone, so
    // `ns::f` is found as f.
    if (parts.size() == 1 && member(self().type, name, true)) return access(self(), name, true);
    if (const auto f = p_.freeFunctions.find(name); f != p_.freeFunctions.end())
        return Value{Plain(f->second.returns), BindingReach(p_, f->second.returns)};
    return {};
}

// Splits the words between `open` and `close` at top-level commas into half-open ranges. Nested
// brackets are skipped whole, clamped before `close` so the last argument still ends there; empty
// pieces are dropped, so `()` gives none and `(a, g(b, c))` gives `a` and `g(b, c)`.
std::vector<std::pair<std::size_t, std::size_t>> Values::Arguments(std::size_t open, std::size_t close) const
{
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i <= close; ++i) {
        if (i == close || w(i) == ",") {
            if (i > start) parts.emplace_back(start, i);
            start = i + 1;
        } else if (w(i) == "(" || w(i) == "[" || w(i) == "{") {
            i = std::min(Closer(t(), i, close), close - 1);
        }
    }
    return parts;
}

std::size_t Values::opener(std::size_t close, std::size_t limit) const
{
    int depth = 0;
    for (std::size_t i = close + 1; i-- > limit;) {
        if (w(i) == ")" || w(i) == "]" || w(i) == "}") ++depth;
        else if ((w(i) == "(" || w(i) == "[" || w(i) == "{") && --depth == 0) return i;
    }
    return limit;
}

// Where the chain that ends at `last` starts, with the `*` and `&` before it.
std::size_t Values::chainStart(std::size_t last, std::size_t limit) const
{
    std::size_t i = last;
    while (true) {
        // A closer jumps to its opener; a name or another closer before it makes the group a call
        // or an index, and the walk goes on left, otherwise the group itself starts the chain.
        if (w(i) == ")" || w(i) == "]") {
            const std::size_t open = opener(i, limit);
            if (open > limit && (IsName(w(open - 1)) || w(open - 1) == ")" || w(open - 1) == "]")) {
                i = open - 1;
                continue;
            }
            i = open;
            break;
        }
        const bool member = w(i - 1) == "." || w(i - 1) == "->" || w(i - 1) == "::";
        // A name after `.`, `->` or `::` steps back over the operator. Example: in `= *a.b[i]`,
        // from `]` the walk goes to `b`, then `a`, and takes the star, since the `=` before it
        // ends no operand.
        if ((IsName(w(i)) || w(i) == "this") && i >= limit + 2 && member) {
            i -= 2;
            continue;
        }
        break;
    }
    while (i > limit && (w(i - 1) == "*" || w(i - 1) == "&") && (i - 1 == limit || !OperandEnd(w(i - 2)))) --i;
    return i;
}

// Where the chain that starts at `first` ends.
std::size_t Values::chainEnd(std::size_t first, std::size_t to) const
{
    // Prefix stars and ampersands, then names, member operators and whole bracket groups; for
    // `*p.x[k] ;` the end is the `;`.
    std::size_t i = first;
    while (i < to && (w(i) == "*" || w(i) == "&")) ++i;
    while (i < to) {
        if (IsName(w(i)) || w(i) == "this" || w(i) == "." || w(i) == "->" || w(i) == "::") ++i;
        else if (w(i) == "(" || w(i) == "[") i = Closer(t(), i, to) + 1;
        else break;
    }
    return i;
}

// The class member `name` that a call on `type` calls: "Class::name".
std::string Values::memberKey(const Type& type, const std::string& name) const
{
    // The class named is the one that declares the member, so an inherited f called on a derived
    // object gives "Base::f"; empty when not found.
    if (const auto found = member(type, name, true)) return found->cls + "::" + name;
    return "";
}

// A copy of a value: a pointer, an iterator, the rules and an engine over
// them reach what they reached; a copy of a part of the career is the
// screen's own.
Value Values::copied(const Value& v) const
{
    // Only the value's type decides: a copied element of the career, with no pointer and a kind
    // other than the rules or the game, reaches nothing but keeps its type.
    const Reach kind = KindOf(p_, v.type);
    if (v.type.pointers > 0 || kind == Reach::Rules || kind == Reach::Game) return v;
    return Value{v.type, Reach::None};
}

// What a name declared as `d` reaches: a reference or a pointer what it is
// bound to (unbound, what its type says), a copy what `copied` keeps, a
// const one nothing.
Value Values::bind(const Declarator& d, const Value& init, bool initialised) const
{
    Value out;
    out.type = d.type.automatic() || !d.type.known() ? init.type : Plain(d.type);
    if (d.type.name == "auto" && d.type.pointers > 0 && init.type.pointers == 0) out.type.pointers = d.type.pointers;
    if (d.type.constant) return out;
    const Reach typed = BindingReach(p_, d.type);
    // A reference, a pointer or `decltype(auto) x = (e)` reaches what its initialiser reaches, or,
    // unbound or bound to what reaches nothing, what its declared type binds to.
    if (d.type.reference || d.type.pointers > 0 || (d.type.name == "decltype(auto)" && d.parenthesised)) {
        out.reach = initialised && init.reach != Reach::None ? init.reach : typed;
    } else {
        // A copy reaches what copied keeps; one declared of a rules or game type instead takes its
        // initialiser's reach, or unbound its type's.
        out.reach = initialised ? copied(init).reach : Reach::None;
        if (out.reach == Reach::None && (typed == Reach::Rules || typed == Reach::Game))
            out.reach = initialised ? init.reach : typed;
    }
    return out;
}

}  // namespace screen_check
