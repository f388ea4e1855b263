#pragma once
// The screens' check: it reads C++ source as the game writes it and finds
// what a screen's code does to what the rules change (the career, the
// session and the set-up): a write, a rule it runs, on one way through a
// handler or a showing. A call is followed to the function it calls by its
// owner (the object's type, the class of `this`, or a free function), and
// a name bound to the career, the session, the set-up, the rules or the
// game is followed in every form a screen may bind it. The same check runs
// on a few lines in a test and on the whole of src/.

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace screen_check {

struct Source {
    std::string file;  // "top/game.cpp"
    std::string text;
};

// What the rules change, as a name in a screen's code reaches it.
enum class Reach { None, Game, Rules, Career, Session, Setup };

// One thing a screen's code does: a rule it runs, or a write.
struct Event {
    enum class Kind { Rule, Write };
    Kind kind = Kind::Rule;
    std::string what;  // the rule's name ("PlayWeek", "Engine::step"); for a write, what it writes
    Reach reach = Reach::None;  // for a write: the career, the session or the set-up
    std::string file;
    int line = 0;
};

// A function of the screens' files (for a constructor, one statement of it:
// each hands a control its handler) and what it does on one way through it.
struct Finding {
    std::string file;
    int line = 0;
    std::string name;  // "SeasonScreen::ShowRuns", or a free function's
    std::vector<Event> events;
};

// "the career", "the session", "the set-up".
std::string Named(Reach reach);
// "PlayWeek, writes the session (top/x.cpp:12)".
std::string Listed(const std::vector<Event>& events);

class Check {
public:
    // `others`: the rest of the game, whose classes and rules the check
    // knows; `screens`: the screens' files, whose functions it walks.
    Check(const std::vector<Source>& others, const std::vector<Source>& screens);
    ~Check();
    Check(const Check&) = delete;
    Check& operator=(const Check&) = delete;

    // The rules: every function declared with a parameter that is what a
    // rule changes, not const ("PlayWeek", "Engine::step").
    const std::set<std::string>& rules() const;
    // The functions found in the screens' files, where each stands.
    std::vector<Finding> functions() const;

    // Every write of the career in the screens' files.
    std::vector<Event> careerWrites();
    // Every function that runs two rules or more on one way through it,
    // with the rules on its busiest way: a rule counts when it is handed
    // what a rule changes (or called on it).
    std::vector<Finding> crowdedPresses();
    // Every show path (Show…, Form_Load, Form_Activate, and Game::begin,
    // which shows the first screen) that runs a rule, whatever it is
    // handed, or writes the career, the session or the set-up, with what it
    // does on its busiest way.
    std::vector<Finding> showsThatAct();
    // The member calls whose object's type the check cannot tell, where a
    // function of the screens has that member's name and the standard's
    // containers have none ("top/x.cpp:12 screen.ShowAll"): what they
    // call, the check does not follow.
    std::vector<std::string> untypedCalls();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether a function of that name is a show path.
bool ShowPath(const std::string& name);

}  // namespace screen_check
