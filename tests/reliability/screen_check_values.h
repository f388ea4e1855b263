#pragma once
// The screens' check's values: what each name of the function being walked
// stands for (its type, when the check can tell, and what of the rules'
// world it reaches), and the value of a chain of names, members, calls and
// rows.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reliability/screen_check_model.h"

namespace screen_check {

struct Value {
    Type type;
    Reach reach = Reach::None;
};

// What a part of the career hands out of itself, in place: its elements,
// and the iterators over them.
bool ElementAccess(const std::string& name);
bool Iterator(const std::string& name);
// Whether a word ends an operand: a name, a number, `)`, `]`, `this`.
bool OperandEnd(const std::string& word);

class Values {
public:
    Values(const Program& p, const std::map<std::string, std::vector<std::size_t>>& byName) : p_(p), byName_(byName) {}

protected:
    // The function being walked (the last one called into), and its names
    // by scope.
    struct Frame {
        const Definition* def;
        std::vector<std::map<std::string, Value>> scopes;
    };

    // A member of a class or of its bases: its type (a function's, what it
    // returns) and the class that declares it.
    struct Member {
        Type type;
        std::string cls;
        const Function* function = nullptr;
    };

    static Type Plain(Type type);  // the reference left out

    const Tokens& t() const;
    const std::string& w(std::size_t i) const;
    std::string text(std::size_t from, std::size_t to) const;

    const std::string& owner() const;
    Value self() const;  // what `*this` is
    const Value* local(const std::string& name) const;
    void declare(const std::string& name, Value v);

    std::optional<Member> member(const Type& object, const std::string& name, bool call, int depth = 0) const;
    std::string memberKey(const Type& type, const std::string& name) const;
    Value access(const Value& object, const std::string& name, bool call) const;
    Value inside(const Value& v, const std::string& op) const;
    Value eval(std::size_t from, std::size_t to);
    Value called(const std::vector<std::string>& parts, std::size_t open, std::size_t close);
    Value copied(const Value& v) const;
    Value bind(const Declarator& d, const Value& init, bool initialised) const;

    std::vector<std::pair<std::size_t, std::size_t>> Arguments(std::size_t open, std::size_t close) const;
    std::size_t opener(std::size_t close, std::size_t limit) const;
    std::size_t chainStart(std::size_t last, std::size_t limit) const;
    std::size_t chainEnd(std::size_t first, std::size_t to) const;

    const Program& p_;
    const std::map<std::string, std::vector<std::size_t>>& byName_;
    std::vector<Frame> frames_;

private:
    Type substitute(Type type, const ClassInfo& c, const Type& object) const;
};

}  // namespace screen_check
