// The screens' check's walk through a function: which function each call
// calls, and the rules and writes on each way through it.

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "reliability/screen_check_values.h"

namespace screen_check {

namespace {

// The reaches a write is recorded for; writes through the rules or the game are not.
bool Part(Reach r) { return r == Reach::Career || r == Reach::Session || r == Reach::Setup; }

// A member call that changes the container, optional or string it is called on.
bool Changing(const std::string& name)
{
    // Used for a member call on a part of the career whose function the check cannot find, and,
    // through StandardMember, to keep standard members out of the untyped calls.
    static const std::set<std::string> names{
        "push_back", "emplace_back", "push_front", "emplace_front", "pop_back", "pop_front", "insert", "emplace",
        "emplace_hint", "try_emplace", "insert_or_assign", "erase", "clear", "resize", "assign", "swap", "reset",
        "fill", "sort", "reverse", "remove", "remove_if", "unique", "merge", "splice", "append", "replace", "release",
        "extract"};
    return names.contains(name);
}

// The arguments a standard algorithm writes through: every one for those
// that work in place, the output for those that copy; none for the rest.
std::vector<std::size_t> Written(const std::string& name, bool ranges, std::size_t count)
{
    static const std::set<std::string> inPlace{
        "sort", "stable_sort", "partial_sort", "nth_element", "reverse", "rotate", "shuffle", "random_shuffle", "fill",
        "fill_n", "generate", "generate_n", "iota", "replace", "replace_if", "remove", "remove_if", "unique",
        "partition", "stable_partition", "swap", "iter_swap", "swap_ranges", "next_permutation", "prev_permutation",
        "make_heap", "push_heap", "pop_heap", "sort_heap", "inplace_merge"};
    static const std::set<std::string> copying{"copy", "copy_if", "copy_backward", "move_backward", "reverse_copy",
                                               "replace_copy", "replace_copy_if", "remove_copy", "remove_copy_if",
                                               "unique_copy"};
    // Indexes follow the call's own arguments: `copy(first, last, out)` gives 2, `ranges::copy(r,
    // out)` gives 1, a binary `transform(f1, l1, f2, out, op)` gives 5 - 2 = 3, and `exchange(x,
    // y)` gives 0.
    std::vector<std::size_t> all;
    if (inPlace.contains(name)) {
        for (std::size_t k = 0; k < count; ++k) all.push_back(k);
        return all;
    }
    // `out` left at `count` means no index, and an index past the arguments is dropped, so a
    // two-argument `move` that isn't from ranges names none.
    std::size_t out = count;
    if (name == "exchange") out = 0;
    else if (copying.contains(name) || (name == "move" && count >= 2)) out = ranges ? 1 : 2;
    else if (name == "copy_n" || name == "rotate_copy") out = ranges || name == "copy_n" ? 2 : 3;
    else if (name == "transform" && count >= 3) out = count - 2;
    if (out < count) all.push_back(out);
    return all;
}

// A member the standard's containers, strings, optionals and pointers
// have: called on what the check cannot type, most likely theirs.
bool StandardMember(const std::string& name)
{
    static const std::set<std::string> reads{"size", "empty", "count", "find", "contains", "length", "substr",
                                             "c_str", "has_value", "value_or", "cbegin", "cend"};
    return Changing(name) || ElementAccess(name) || reads.contains(name);
}

// Plain and compound assignments only; `==`, `<=` and `>=` are not here, so comparisons never
// count as writes.
bool IsAssignment(const std::string& w)
{
    return w == "=" || w == "+=" || w == "-=" || w == "*=" || w == "/=" || w == "%=" || w == "&=" || w == "|=" ||
           w == "^=" || w == "<<=" || w == ">>=";
}

// Press records only rule calls handed something that reaches the world, weighing a way by them;
// Show records every rule call and writes; Writes records only writes, follows no call into the
// program, and joins both ways of a branch.
enum class Mode { Press, Show, Writes };

using Run = std::vector<Event>;

// The rules and the writes on the ways through a function of the screens,
// the functions of the screens it calls counted in.
class Walker : public Values {
public:
    Walker(const Program& p, const std::map<std::string, std::vector<std::size_t>>& byName, Mode mode)
        : Values(p, byName), mode_(mode)
    {
    }

    // What definition `d` does on its busiest way.
    Run of(std::size_t d)
    {
        // Each definition is walked once per Walker; later calls get the run kept in done_.
        if (const auto known = done_.find(d); known != done_.end()) return known->second;
        // running_ holds the definitions now being walked; the empty run is not kept in done_,
        // though the runs of the callers that used it are.
        if (!running_.insert(d).second) return {};  // a call back into itself adds nothing
        const Definition& def = p_.definitions[d];
        frames_.push_back(Frame{&def, {{}}});
        for (const Declarator& param : def.params) {
            // A parameter reaches what its declared type binds to, since the caller's arguments
            // are not carried in.
            if (!param.name.empty()) declare(param.name, Value{Plain(param.type), BindingReach(p_, param.type)});
        }
        Run run = sequence(def.from, def.to);
        // Popping restores the caller's frame, so t(), w() and owner() refer to its tokens again.
        frames_.pop_back();
        running_.erase(d);
        done_[d] = run;
        return run;
    }

    std::vector<std::string> untyped;  // calls on an object of no known type, see Check::untypedCalls

private:
    std::size_t weight(const Run& run) const
    {
        // Press weighs a way by its rule calls alone, the other modes by all its events.
        if (mode_ != Mode::Press) return run.size();
        return static_cast<std::size_t>(
            std::count_if(run.begin(), run.end(), [](const Event& e) { return e.kind == Event::Kind::Rule; }));
    }
    // Of two ways, the busier; every write of both when all are wanted.
    Run longer(Run a, const Run& b) const
    {
        if (mode_ == Mode::Writes) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        }
        return weight(a) >= weight(b) ? a : b;
    }
    static void append(Run& run, const Run& more) { run.insert(run.end(), more.begin(), more.end()); }

    // A write through `v`, when it reaches the career, the session or the set-up.
    void write(const Value& v, std::size_t from, std::size_t to, Run& run) const
    {
        if (mode_ == Mode::Press || !Part(v.reach)) return;
        // The text is the written chain as it stands, and the line is that of its first word.
        run.push_back(Event{Event::Kind::Write, text(from, to), v.reach, frames_.back().def->file, t()[from].line});
    }

    // The call whose name stands at `i`: the function it calls, found by its
    // owner, and what that does; a writing member or algorithm on what a
    // rule changes is a write.
    void call(std::size_t i, std::size_t limit, std::size_t to, Run& run)
    {
        const std::string& name = w(i);
        const std::string before = i > limit ? w(i - 1) : "";
        const bool onObject = (before == "." || before == "->") && i >= limit + 2;
        Value object;
        std::vector<std::string> qualifiers;
        std::string key;
        if (onObject) {
            // The object is the chain ending just before the operator; after `->` it is what the
            // object points to.
            const std::size_t start = chainStart(i - 2, limit);
            object = eval(start, i - 1);
            if (before == "->") object = inside(object, "->");
            key = memberKey(object.type, name);
            // An untypable object whose member is not a standard one but is the member name of
            // some owned definition is reported once per call site, as a call the walk cannot
            // follow.
            if (key.empty() && !object.type.known() && !StandardMember(name)) {
                for (const Definition& d : p_.definitions) {
                    if (d.member() == name && !d.owner.empty()) {
                        untyped.push_back(frames_.back().def->file + ":" + std::to_string(t()[i].line) + " " +
                                             text(start, i + 1));
                        break;
                    }
                }
            }
        } else if (before == "::") {
            for (std::size_t k = i - 1; k > limit && w(k) == "::" && IsName(w(k - 1));) {
                qualifiers.insert(qualifiers.begin(), w(k - 1));
                if (k < limit + 2) break;
                k -= 2;
            }
            // `Base::f(…)` calls the class's member, `platform::f(…)` a free function
            const std::string member = qualifiers.empty() ? "" : qualifiers.back() + "::" + name;
            const bool ofClass = !member.empty() && (p_.classOf(qualifiers.back()) != nullptr ||
                                                     byName_.contains(member) || p_.rules.contains(member));
            key = ofClass ? member : name;
        } else {
            if (local(name) != nullptr) return;  // a lambda's call: its body was walked where it stands
            key = memberKey(self().type, name);
            // A member the program defines but the class info lacks still belongs to the owner.
            if (key.empty() && byName_.contains(owner() + "::" + name)) key = owner() + "::" + name;
            if (key.empty()) {
                if (p_.classOf(name) != nullptr) return;  // a constructor
                key = name;
            }
        }
        // Arguments are valued here; the scan that called this moves on word by word and so meets
        // the calls inside them itself.
        const std::size_t close = Closer(t(), i + 1, to);
        std::vector<Value> args;
        for (const auto& [from, end] : Arguments(i + 1, close)) args.push_back(eval(from, end));
        // Whether the call is given something that reaches the world, by an argument or by the
        // object.
        const bool handed = std::any_of(args.begin(), args.end(), [](const Value& v) { return v.reach != Reach::None; }) ||
                            (onObject && object.reach != Reach::None);
        const bool game = p_.rules.contains(key) || byName_.contains(key);
        // A standard algorithm: std-qualified, or an unqualified non-member call to nothing the
        // program defines or names as a rule. The first written argument in a part of the career
        // makes one write, whose text starts at the qualifiers, at `std` in `std::sort(…)`.
        if ((!qualifiers.empty() && qualifiers[0] == "std") || (qualifiers.empty() && !onObject && !game)) {
            const bool ranges = qualifiers.size() > 1 && qualifiers[1] == "ranges";
            for (std::size_t k : Written(name, ranges, args.size())) {
                if (Part(args[k].reach)) {
                    write(args[k], i - 2 * qualifiers.size(), close + 1, run);
                    break;
                }
            }
        }
        if (onObject && Part(object.reach)) {
            const auto found = member(object.type, name, true);
            // With the member function known, its own flags decide; otherwise a name from Changing
            // does, such as push_back or clear.
            const bool changes = found && found->function ? found->function->nonConst && !found->function->constant
                                                          : Changing(name);
            // The write's text runs from the object's first word to the call's `)`.
            if (changes) write(object, chainStart(i - 2, limit), close + 1, run);
        }
        // A rule call is one event and its body is not followed; in Press it counts only when
        // handed something, in Writes never.
        if (p_.rules.contains(key) && mode_ != Mode::Writes && (mode_ == Mode::Show || handed)) {
            run.push_back(Event{Event::Kind::Rule, key, Reach::None, frames_.back().def->file, t()[i].line});
        } else if (mode_ != Mode::Writes) {
            // Any other call into the program adds the busiest of the definitions under its key,
            // so of overloads only the heaviest way counts; a rule not handed anything in Press,
            // when also defined, falls here too.
            if (const auto defs = byName_.find(key); defs != byName_.end()) {
                Run most;
                for (std::size_t d : defs->second) most = weight(most) >= weight(of(d)) ? most : of(d);
                append(run, most);
            }
        }
    }

    bool lambdaStarts(std::size_t i, std::size_t from) const
    {
        // A `[` starts a lambda unless it opens an attribute `[[` or follows an operand, where it
        // indexes.
        return w(i) == "[" && w(i + 1) != "[" && (i == from || !OperandEnd(w(i - 1)));
    }

    // A lambda: its captures and parameters bound, its body walked where it stands.
    std::size_t lambda(std::size_t i, std::size_t to, Run& run)
    {
        const std::size_t close = Closer(t(), i, to);
        std::map<std::string, Value> bound;
        // Only init-captures, `x = e` or `&x = e`, are bound; plain captures need no binding, as
        // the body walks in the same frame and sees the enclosing names.
        for (const auto& [from, end] : Arguments(i, close)) {
            std::size_t eq = from;
            while (eq < end && w(eq) != "=") ++eq;
            if (eq == from || eq >= end) continue;
            const bool reference = w(from) == "&";
            const std::string name = w(eq - 1);
            Value init = eval(eq + 1, end);
            // The initialiser's calls and writes count where the lambda stands, and a by-value
            // capture keeps only what copied keeps.
            scan(eq + 1, end, run);
            if (!reference) init = copied(init);
            bound[name] = init;
        }
        std::size_t j = close + 1;
        if (w(j) == "<") {
            while (j < to && w(j) != ">") ++j;
            ++j;
        }
        if (w(j) == "(") {
            const std::size_t params = Closer(t(), j, to);
            for (const auto& [from, end] : Arguments(j, params)) {
                if (const auto d = ReadDeclaration(t(), from, end, true); d && !d->empty() && !d->front().name.empty())
                    bound[d->front().name] = Value{Plain(d->front().type), BindingReach(p_, d->front().type)};
            }
            j = params + 1;
        }
        while (j < to && w(j) != "{" && w(j) != ";" && w(j) != ")" && w(j) != ",") ++j;
        // Specifiers such as mutable or a return type are skipped to the body; if `;`, `)` or `,`
        // comes first there is no body, and the walk resumes after the `]`.
        if (w(j) != "{") return close + 1;
        const std::size_t body = Closer(t(), j, to);
        // The body runs once here, in a scope of the bindings over the enclosing ones; a later
        // call of the lambda by name adds nothing.
        frames_.back().scopes.push_back(std::move(bound));
        append(run, sequence(j + 1, body));
        frames_.back().scopes.pop_back();
        return body + 1;
    }

    // The rules and writes of an expression, in the order they stand.
    void scan(std::size_t from, std::size_t to, Run& run)
    {
        // Calls nested in arguments are reached too, as the loop moves on by one word after each
        // call.
        for (std::size_t i = from; i < to; ++i) {
            const std::string& word = w(i);
            if (lambdaStarts(i, from)) {
                i = lambda(i, to, run) - 1;
            } else if (IsAssignment(word) && i > from) {
                const std::size_t start = chainStart(i - 1, from);
                write(eval(start, i), start, i, run);
            } else if (word == "++" || word == "--") {
                // After an operand the step is postfix and writes through the chain before it;
                // otherwise it is prefix and writes through the chain after it.
                if (i > from && OperandEnd(w(i - 1))) {
                    const std::size_t start = chainStart(i - 1, from);
                    write(eval(start, i), start, i, run);
                } else {
                    const std::size_t end = chainEnd(i + 1, to);
                    write(eval(i + 1, end), i + 1, end, run);
                }
            } else if (IsName(word) && i + 1 < to && w(i + 1) == "(") {
                call(i, from, to, run);
            }
        }
    }

    // A declaration, or an expression; what it does.
    void declarationOrExpression(std::size_t from, std::size_t to, Run& run, bool condition = false)
    {
        // A first word naming a local or a data member of `*this` makes an expression, so `x * y;`
        // is not read as declaring y.
        const bool known = local(w(from)) != nullptr || access(self(), w(from), false).type.known();
        const auto declared = known ? std::nullopt : ReadDeclaration(t(), from, to);
        // Every declarator needs a name or bindings, and in a condition an initialiser, else the
        // words are scanned as an expression.
        const bool usable = declared && std::all_of(declared->begin(), declared->end(), [&](const Declarator& d) {
            return (!d.name.empty() || !d.bound.empty()) && (!condition || d.initTo > d.initFrom);
        });
        if (!usable) {
            scan(from, to, run);
            return;
        }
        for (const Declarator& d : *declared) {
            const bool initialised = d.initTo > d.initFrom;
            // The initialiser is scanned and valued before the name is declared.
            if (initialised) scan(d.initFrom, d.initTo, run);
            const Value v = bind(d, initialised ? eval(d.initFrom, d.initTo) : Value{}, initialised);
            declare(d.name, v);
            for (const std::string& name : d.bound) declare(name, Value{Type{}, v.reach});
        }
    }

    // The first `what` outside brackets, or `to`.
    std::size_t topLevel(std::size_t from, std::size_t to, const std::string& what) const
    {
        for (std::size_t i = from; i < to; ++i) {
            if (w(i) == "(" || w(i) == "[" || w(i) == "{") i = Closer(t(), i, to);
            else if (w(i) == what) return i;
        }
        return to;
    }

    // The head of an if, a while or a switch: an init-statement, a condition.
    Run head(std::size_t from, std::size_t to)
    {
        Run run;
        const std::size_t semicolon = topLevel(from, to, ";");
        // A top-level `;` ends an init-statement, walked as a statement of its own.
        if (semicolon < to) {
            declarationOrExpression(from, semicolon, run);
            from = semicolon + 1;
        }
        declarationOrExpression(from, to, run, true);
        return run;
    }

    // The statements from `from` to `to`, in a scope of their own.
    Run sequence(std::size_t from, std::size_t to)
    {
        frames_.back().scopes.emplace_back();
        Run run;
        for (std::size_t i = from; i < to;) {
            auto [ran, next] = statement(i, to);
            append(run, ran);
            // Each statement moves on by at least one word, so words no branch reads never stall
            // the loop.
            i = std::max(next, i + 1);
        }
        frames_.back().scopes.pop_back();
        return run;
    }

    // The statement at `i`, and where the next one starts: of an if and its
    // else only one runs.
    std::pair<Run, std::size_t> statement(std::size_t i, std::size_t to)
    {
        const std::string word = w(i);
        if (word == "{") {
            const std::size_t close = std::min(Closer(t(), i, to), to);
            return {sequence(i + 1, close), close + 1};
        }
        if (word == ";") return {{}, i + 1};
        if (word == "if" || word == "while" || word == "switch" || word == "for") {
            std::size_t open = i + 1;
            if (w(open) == "constexpr") ++open;
            if (w(open) != "(") return expression(i, to);
            const std::size_t close = std::min(Closer(t(), open, to), to);
            // The head's scope stays pushed through the body and the else, where its names are
            // seen.
            frames_.back().scopes.emplace_back();
            Run run;
            if (word == "for") {
                // A top-level `;` marks a classic for, whose init, condition and step are each
                // scanned once, before the body.
                const std::size_t first = topLevel(open + 1, close, ";");
                if (first < close) {
                    declarationOrExpression(open + 1, first, run);
                    const std::size_t second = topLevel(first + 1, close, ";");
                    scan(first + 1, second, run);
                    scan(std::min(second + 1, close), close, run);
                } else {
                    // Otherwise a range for: the element is bound as `range[k]` would be, so a
                    // reference into a part of the career still reaches it while a copy goes by
                    // bind.
                    const std::size_t colon = topLevel(open + 1, close, ":");
                    const Value range = eval(colon + 1, close);
                    scan(colon + 1, close, run);
                    if (const auto d = ReadDeclaration(t(), open + 1, colon); d && !d->empty()) {
                        const Value row = bind(d->front(), inside(range, "["), true);
                        declare(d->front().name, row);
                        for (const std::string& name : d->front().bound) declare(name, Value{Type{}, row.reach});
                    }
                }
            } else {
                append(run, head(open + 1, close));
            }
            std::size_t next = close + 1;
            if (word == "switch") {
                append(run, cases(next, to));
                next = std::min(Closer(t(), next, to), to) + 1;
            } else {
                auto [then, after] = statement(next, to);
                next = after;
                if (word == "if" && w(next) == "else") {
                    auto [otherwise, end] = statement(next + 1, to);
                    // Of an if and its else, longer keeps the busier way, or both in Writes.
                    then = longer(then, otherwise);
                    next = end;
                }
                append(run, then);
            }
            frames_.back().scopes.pop_back();
            return {run, next};
        }
        if (word == "do") {
            auto [body, next] = statement(i + 1, to);
            Run run = body;
            if (w(next) == "while" && w(next + 1) == "(") {
                const std::size_t close = Closer(t(), next + 1, to);
                scan(next + 2, close, run);
                next = close + 1;
            }
            return {run, next + (w(next) == ";" ? 1 : 0)};
        }
        if (word == "try") {
            auto [run, next] = statement(i + 1, to);
            Run caught;
            // The try block always counts; of its handlers only the busiest is added.
            while (w(next) == "catch" && w(next + 1) == "(") {
                auto [handler, after] = statement(Closer(t(), next + 1, to) + 1, to);
                caught = longer(caught, handler);
                next = after;
            }
            append(run, caught);
            return {run, next};
        }
        if (word == "return" || word == "co_return" || word == "throw") {
            const std::size_t end = topLevel(i, to, ";");
            Run run;
            scan(i + 1, end, run);
            return {run, end + 1};
        }
        if (word == "break" || word == "continue" || word == "goto") return {{}, topLevel(i, to, ";") + 1};
        return expression(i, to);
    }

    std::pair<Run, std::size_t> expression(std::size_t i, std::size_t to)
    {
        // A plain statement runs to its top-level `;` and may be a declaration or an expression.
        const std::size_t end = topLevel(i, to, ";");
        Run run;
        declarationOrExpression(i, end, run);
        return {run, end + 1};
    }

    // A switch's body: only one of its cases runs, each from its label on.
    Run cases(std::size_t open, std::size_t to)
    {
        if (w(open) != "{") return {};
        const std::size_t close = std::min(Closer(t(), open, to), to);
        std::vector<std::pair<std::size_t, std::size_t>> labels;  // where each label starts, and its case's code
        // Labels are looked for only at the body's top level, so those of a nested switch stay
        // with it.
        for (std::size_t k = open + 1; k < close; ++k) {
            if (w(k) == "(" || w(k) == "[" || w(k) == "{") {
                k = Closer(t(), k, close);
            } else if (w(k) == "case" || w(k) == "default") {
                std::size_t colon = k;
                while (colon < close && w(colon) != ":") ++colon;
                labels.emplace_back(k, colon + 1);
                k = colon;
            }
        }
        Run most;
        for (std::size_t l = 0; l < labels.size(); ++l) {
            // Each case runs from its label to the next, with no fall-through, and longer keeps
            // the busiest, or all in Writes.
            const std::size_t end = l + 1 < labels.size() ? labels[l + 1].first : close;
            most = longer(most, sequence(labels[l].second, end));
        }
        return most;
    }

    Mode mode_;
    std::map<std::size_t, Run> done_;
    std::set<std::size_t> running_;
};

}  // namespace

std::string Named(Reach reach)
{
    switch (reach) {
    case Reach::Career: return "the career";
    case Reach::Session: return "the session";
    case Reach::Setup: return "the set-up";
    case Reach::Rules: return "the rules";
    case Reach::Game: return "the game";
    case Reach::None: break;
    }
    return "nothing";
}

// Events joined by commas, e.g. "runs R (a.cpp:3), writes the career through c.x (a.cpp:4)".
std::string Listed(const std::vector<Event>& events)
{
    std::string out;
    for (const Event& e : events) {
        if (!out.empty()) out += ", ";
        out += e.kind == Event::Kind::Rule ? "runs " + e.what : "writes " + Named(e.reach) + " through " + e.what;
        out += " (" + e.file + ":" + std::to_string(e.line) + ")";
    }
    return out;
}

// Game::begin, a member named Show alone or followed by an upper-case letter, or Form_Activate or
// Form_Load: `ShowMenu` counts, `Shower` does not.
bool ShowPath(const std::string& name)
{
    if (name == "Game::begin") return true;  // the program's start: it shows the first screen
    const auto at = name.rfind("::");
    const std::string member = at == std::string::npos ? name : name.substr(at + 2);
    const bool shown = member.starts_with("Show") &&
                       (member.size() == 4 || std::isupper(static_cast<unsigned char>(member[4])) != 0);
    return shown || member == "Form_Activate" || member == "Form_Load";
}

struct Check::Impl {
    Program program;
    std::map<std::string, std::vector<std::size_t>> byName;

    // One Walker per walk, so each definition is walked once and its run shared by every caller;
    // `keep` chooses which become findings.
    std::vector<Finding> walk(Mode mode, const std::function<bool(const Definition&, const Run&)>& keep)
    {
        Walker walker(program, byName, mode);
        std::vector<Finding> found;
        for (std::size_t d = 0; d < program.definitions.size(); ++d) {
            const Definition& def = program.definitions[d];
            Run run = walker.of(d);
            if (keep(def, run)) found.push_back(Finding{def.file, def.line, def.name, std::move(run)});
        }
        return found;
    }
};

Check::Check(const std::vector<Source>& others, const std::vector<Source>& screens) : impl_(std::make_unique<Impl>())
{
    Read(impl_->program, others, screens);
    const auto& definitions = impl_->program.definitions;
    // Several definitions can share a name, such as overloads, so each name lists all their
    // indexes.
    for (std::size_t d = 0; d < definitions.size(); ++d) impl_->byName[definitions[d].name].push_back(d);
}

Check::~Check() = default;

const std::set<std::string>& Check::rules() const { return impl_->program.rules; }

std::vector<Finding> Check::functions() const
{
    std::vector<Finding> found;
    for (const Definition& d : impl_->program.definitions) found.push_back(Finding{d.file, d.line, d.name, {}});
    return found;
}

std::vector<Event> Check::careerWrites()
{
    std::vector<Event> writes;
    // Writes mode records each write in the definition where it stands, as calls are not followed;
    // only career writes are kept.
    for (const Finding& f : impl_->walk(Mode::Writes, [](const Definition&, const Run& run) { return !run.empty(); })) {
        for (const Event& e : f.events) {
            if (e.kind == Event::Kind::Write && e.reach == Reach::Career) writes.push_back(e);
        }
    }
    // Sorted by file and line, then one write kept per line.
    std::sort(writes.begin(), writes.end(),
              [](const Event& a, const Event& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    writes.erase(std::unique(writes.begin(), writes.end(),
                             [](const Event& a, const Event& b) { return a.file == b.file && a.line == b.line; }),
                 writes.end());
    return writes;
}

std::vector<Finding> Check::crowdedPresses()
{
    // The run holds only rule calls here, so a finding is a definition whose busiest way runs two
    // or more.
    return impl_->walk(Mode::Press, [](const Definition&, const Run& run) { return run.size() >= 2; });
}

std::vector<Finding> Check::showsThatAct()
{
    // A show function acts when its busiest way runs any rule, handed something or not, or writes
    // a part of the career.
    return impl_->walk(Mode::Show,
                       [](const Definition& def, const Run& run) { return ShowPath(def.name) && !run.empty(); });
}

std::vector<std::string> Check::untypedCalls()
{
    // A Press walk of every definition, done only for the untyped calls it collects; sorting then
    // dropping neighbours removes repeats.
    Walker walker(impl_->program, impl_->byName, Mode::Press);
    for (std::size_t d = 0; d < impl_->program.definitions.size(); ++d) walker.of(d);
    std::sort(walker.untyped.begin(), walker.untyped.end());
    walker.untyped.erase(std::unique(walker.untyped.begin(), walker.untyped.end()), walker.untyped.end());
    return walker.untyped;
}

}  // namespace screen_check
