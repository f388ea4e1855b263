// The screens' check on a few lines at a time: for each form a screen may
// write, bind or call in, the place the check names, and the harmless
// look-alike it lets be. The lines stand beside a small copy of the game's
// own declarations (the game, the career, the session, the set-up, the
// rules and some screens), as the check reads src/.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reliability/screen_check.h"

namespace {

using screen_check::Check;
using screen_check::Event;
using screen_check::Finding;

// The declarations every case is checked against. Topic<T> has both a const and a non-const
// operator->, so a const path reaches only a const T. Rules holds references, so a copy of Rules
// still reaches the same career, session and set-up. The functions under the rules heading take a
// non-const reference to the career, a topic's state, the session, the set-up or the rules. Those
// under reads take const references or plain values. FramedScreen gives each screen the game
// through g_, and the Label members caption and List1.
constexpr const char* kGame = R"(
namespace platform {
class Form {
public:
    void show();
    void hide();
};
template <class T>
class Screen {
public:
    T* operator->();
    T& operator*();
    T& object();
};
class Label {
public:
    void setCaption(const std::string& text);
    void clear();
    void Open();
};
class Random {
public:
    void randomize();
};
}  // namespace platform

template <class T>
class Topic {
public:
    T* operator->();
    const T* operator->() const;
    T& operator*();
};

struct MatchWeekState { int matchday = 0; };
struct ClubRow { std::string name; int points = 0; };
struct LeagueState {
    std::vector<ClubRow> clubs;
    int nation = 0;
    int clubRow = 0;
    void tidy();
    int count() const;
};
struct CareerRecordState {
    int season = 0;
    int goals[3];
    std::vector<std::string> scorerNames;
};
struct TrainingState { int points = 0; };
struct SeasonRunsState { int european = 0; };
struct ProfileState { std::string name; };
struct CareerScoreState { int total = 0; };
struct NewsState { std::string headline; };

struct Career {
    Topic<MatchWeekState> week;
    Topic<LeagueState> league;
    Topic<CareerRecordState> record;
    Topic<TrainingState> training;
    Topic<SeasonRunsState> runs;
    Topic<ProfileState> profile;
    Topic<CareerScoreState> score;
    Topic<NewsState> news;
};

struct Session {
    struct StudioVisit {
        int answered = 0;
        int wall = 0;
    };
    struct PaidActionsVisit {
        std::array<bool, 5> popularityBought{};
    };
    PaidActionsVisit paidActionsVisit;
    StudioVisit studioVisit;
    bool told = false;
};

struct SetupChoice {
    std::string name;
    std::optional<int> clubRow;
};
struct SetupState {
    SetupChoice choice;
    int startTotal() const;
};

struct Rules {
    Career& career;
    Session& session;
    Topic<SetupState>& setup;
    platform::Random& random;
};

// the rules
WeekPlayed PlayWeek(Rules& r);
void CloseSeason(Rules& r);
void BookCash(Career& c, int amount);
void CapSkills(TrainingState& t);
void Training(TrainingState& t);
void SortClubsByStrength(Career& c);
void RecomputeCareerScore(CareerScoreState& s);
void LeavePaidActions(Session& s);
void ChooseClub(Topic<SetupState>& setup, int row);
// reads
bool PaidActionOpen(const Session& s, int help);
int SkillOf(const Career& c, int skill);
CareerScoreState ScoreAsItStands(const CareerScoreState& s);

class ChanceView;
class ChanceEngine {
public:
    ChanceEngine(Rules& r, ChanceView& view);
    const ChanceState& state() const;
    void Continue();
    void Tick();
};

class A;
class B;
class SeasonScreen;
class FramedScreen;

class Game {
public:
    Rules& rules() { return rules_; }
    void begin();
    FramedScreen& mainFrame();

    Career career;
    Session session;
    Topic<SetupState> setup;
    platform::Screen<A> a;
    platform::Screen<B> b;
    platform::Screen<SeasonScreen> seasonScreen;

private:
    Rules rules_;
};

class FramedScreen : public platform::Form {
public:
    void ShowHeader();
    platform::Label caption, List1;

protected:
    Game& g_;
};

class A : public FramedScreen {};
class B : public FramedScreen {};
class SeasonScreen : public FramedScreen {};
class SeasonBreakScreen : public FramedScreen {};
class ChanceScreen : public FramedScreen, public ChanceView {
public:
    ChanceEngine Engine();
};
)";

// kGame goes in as game.h and the case's code as a.cpp, so any place a finding reports, such as
// a.cpp:6, counts lines from the start of the code string.
Check Checked(const std::string& code) { return Check({{"game.h", kGame}}, {{"a.cpp", code}}); }

// Keeps the findings' order, so EXPECT_EQ against a literal list checks both which definitions are
// named and the order the check gives them in.
std::vector<std::string> Names(const std::vector<Finding>& found)
{
    std::vector<std::string> names;
    for (const Finding& f : found) names.push_back(f.name);
    return names;
}

// Turns events into their lines in order; a single write on the third line of the checked code
// gives {3}.
std::vector<int> Lines(const std::vector<Event>& events)
{
    std::vector<int> lines;
    for (const Event& e : events) lines.push_back(e.line);
    return lines;
}

// A function counts as a rule by what it takes. PlayWeek, BookCash, CapSkills, LeavePaidActions
// and ChooseClub each take a non-const reference to the rules, the career, a topic's state, the
// session or the set-up. The reads take const references. Game::begin takes nothing, and
// SetupState::startTotal is a const member.
TEST(ScreenCheck, TheRulesAreWhatTakesTheCareerTheSessionOrTheSetUp)
{
    // No code of its own, so the set of rules comes from the declarations alone.
    const Check check = Checked("");
    // Each name is streamed into the failure message, so a failure says which function was
    // misjudged.
    for (const char* rule : {"PlayWeek", "BookCash", "CapSkills", "LeavePaidActions", "ChooseClub"})
        EXPECT_TRUE(check.rules().contains(rule)) << rule;
    for (const char* read : {"PaidActionOpen", "SkillOf", "ScoreAsItStands", "Game::begin", "SetupState::startTotal"})
        EXPECT_FALSE(check.rules().contains(read)) << read;
}

// A call is followed to what it calls by its owner: the object's type, the
// class of `this`, or a free function; a member of the same name elsewhere
// is not it.
TEST(ScreenCheck, ACallNamesTheFunctionItCalls)
{
    // One piece of code, and the two lists of definitions the check should name from it.
    struct Case {
        const char* what;
        const char* code;
        std::vector<std::string> shows;    // the show paths named
        std::vector<std::string> crowded;  // the presses named
    };
    // Game::begin is named, since it runs PlayWeek. The begin() calls in ShowRuns and
    // Command1_Click are std::vector's, not Game::begin. `names` copies scorerNames, so the press
    // runs only BookCash and is not crowded. Through g_.b->, (*g_.b) or `auto& other = *g_.b`, a
    // call reaches B's own member. caption.Open() is Label's, and the local lambda Open is not
    // A::Open. Inside A, Helper() and this->Helper() are A::Helper. B has no Helper, so Helper(g_)
    // reaches the free function that runs PlayWeek.
    const Case cases[] = {
        {"a rule in Game::begin, and a vector's begin in a showing and a press",
         "void Game::begin()\n{\n    PlayWeek(rules());\n    seasonScreen->show();\n}\n"
         "void SeasonScreen::ShowRuns()\n{\n    std::vector<std::string> rivals;\n"
         "    const bool any = std::any_of(rivals.begin(), rivals.end(), [](const std::string& r) { return !r.empty(); });\n"
         "    for (auto it = rivals.begin(); it != rivals.end(); ++it) List1.clear();\n}\n"
         "void SeasonScreen::Command1_Click()\n{\n    auto names = g_.career.record->scorerNames;\n"
         "    BookCash(g_.career, names.size());\n    names.begin();\n}\n",
         {"Game::begin"},
         {}},
        {"another screen's member through its handle",
         "void B::Open() { CloseSeason(g_.rules()); }\nvoid A::ShowAll()\n{\n    g_.b->Open();\n}\n", {"A::ShowAll"}, {}},
        {"a member of that name on another class",
         "void A::Open() { CloseSeason(g_.rules()); }\nvoid B::ShowAll()\n{\n    caption.Open();\n    (*g_.b).ShowHeader();\n}\n",
         {},
         {}},
        {"the class of `this`, and not a free function of that name",
         "void Helper(Game& g) { PlayWeek(g.rules()); }\nvoid A::Helper() { List1.clear(); }\n"
         "void A::ShowTable()\n{\n    Helper();\n    this->Helper();\n}\nvoid B::ShowTable() { Helper(g_); }\n",
         {"B::ShowTable"},
         {}},
        {"a base class's member",
         "void FramedScreen::ShowHeader() { BookCash(g_.career, 1); }\nvoid A::Form_Load() { caption.clear(); }\n"
         "void B::Form_Activate() { ShowHeader(); }\n",
         {"FramedScreen::ShowHeader", "B::Form_Activate"},
         {}},
        {"through what a member returns, and through the screen object",
         "void FramedScreen::ShowHeader() { SortClubsByStrength(g_.career); }\n"
         "void A::Form_Activate() { g_.mainFrame().ShowHeader(); }\n"
         "void SeasonScreen::ShowRows() { RecomputeCareerScore(*g_.career.score); }\n"
         "void B::ShowPage() { g_.seasonScreen.object().ShowRows(); }\n",
         {"FramedScreen::ShowHeader", "A::Form_Activate", "SeasonScreen::ShowRows", "B::ShowPage"},
         {}},
        {"a name bound to another screen",
         "void B::Open() { CloseSeason(g_.rules()); }\nvoid A::Click()\n{\n    BookCash(g_.career, 1);\n    auto& other = *g_.b;\n"
         "    other.Open();\n}\n",
         {},
         {"A::Click"}},
        {"a lambda of the same name as a member",
         "void A::Open() { CloseSeason(g_.rules()); }\nvoid A::ShowList()\n{\n    const auto Open = [this] { List1.clear(); };\n"
         "    Open();\n}\n",
         {},
         {}},
        {"a base's member by its class's name",
         "void FramedScreen::ShowHeader() { BookCash(g_.career, 1); }\nvoid A::ShowHeader()\n{\n    FramedScreen::ShowHeader();\n}\n",
         {"FramedScreen::ShowHeader", "A::ShowHeader"},
         {}},
    };
    // Each case gets a fresh Check over its own code; both lists are compared whole, and c.what
    // labels the failing case.
    for (const Case& c : cases) {
        Check check = Checked(c.code);
        EXPECT_EQ(Names(check.showsThatAct()), c.shows) << c.what;
        EXPECT_EQ(Names(check.crowdedPresses()), c.crowded) << c.what;
    }
    // A call it cannot follow, on what it cannot type, the check owns to;
    // a standard container's member and a typed call it does not.
    Check untyped = Checked("void Game::begin() {}\nvoid B::ShowAll() { BookCash(g_.career, 1); }\nvoid A::Click()\n{\n"
                            "    auto& screen = Unknown();\n    screen.ShowAll();\n    auto rows = Unknown();\n"
                            "    rows.begin();\n    g_.b->ShowAll();\n}\n");
    // Unknown is declared nowhere, so `screen` has no known type. Its ShowAll call, on the sixth
    // line of the code, is the one call reported. rows.begin() is let be as a standard container's
    // member, and g_.b->ShowAll() is typed through Screen<B>.
    EXPECT_EQ(untyped.untypedCalls(), std::vector<std::string>{"a.cpp:6 screen.ShowAll"});
}

// A name bound to the career, the session, the set-up, the rules or the
// game, in each form a screen may write it, is followed; a const one, or a
// copy, is a read.
TEST(ScreenCheck, ANameBoundToTheCareerIsFollowed)
{
    // A body placed in A::Click, and whether the check should see any write of the career in it.
    struct Case {
        const char* what;
        const char* body;  // a press of A's
        bool writes;
    };
    // Each "false" case stands beside a "true" twin that differs only in how the name is bound.
    // The parenthesised (g_.career) is an lvalue expression, so decltype(auto) deduces Career&;
    // the bare name deduces Career, a copy. [&c = g_.career] captures a reference and [c =
    // g_.career] a copy. for (auto club : ...) copies each row. clubs.at(2) hands out a reference
    // into the vector. tidy() is non-const and count() const. r.random.randomize() changes only
    // the draws, which are none of the things watched.
    const Case cases[] = {
        {"a reference", "Career& c = g_.career;\nc.week->matchday = 0;", true},
        {"a reference in braces", "Career& c{g_.career};\nc.week->matchday = 0;", true},
        {"a reference in brackets", "Career& c(g_.career);\n++c.record->season;", true},
        {"a forwarding reference", "auto&& c = g_.career;\nc.record->goals[1] = 2;", true},
        {"decltype(auto) of an lvalue", "decltype(auto) c = (g_.career);\nc.week->matchday = 0;", true},
        {"a pointer", "Career* c = &g_.career;\nc->week->matchday = 0;", true},
        {"an auto pointer", "auto c = &g_.career;\nc->week->matchday = 0;", true},
        {"an init-capture by reference", "auto reset = [&c = g_.career] { c.week->matchday = 0; };\nreset();", true},
        {"the game under another name", "Game& game = g_;\ngame.career.week->matchday = 0;", true},
        {"the game as auto&", "auto& game = g_;\n++game.career.record->season;", true},
        {"the rules under a name", "Rules& r = g_.rules();\nr.career.week->matchday = 0;", true},
        {"a copy of the rules", "auto r = g_.rules();\nr.career.record->goals[0] += 1;", true},
        {"a row of a loop", "for (auto& club : g_.career.league->clubs) club.points = 0;", true},
        {"an iterator", "auto it = g_.career.record->scorerNames.begin();\n*it = std::string();", true},
        {"an element handed out", "g_.career.league->clubs.at(2).points = 1;", true},
        {"a structured binding", "auto& [name, points] = g_.career.league->clubs.at(0);\npoints = 1;", true},
        {"a non-const member of a topic", "g_.career.league->tidy();", true},
        {"a const reference", "const Career& c = g_.career;\ncaption.setCaption(c.profile->name);", false},
        {"decltype(auto) of a name: a copy", "decltype(auto) c = g_.career;\nc.week->matchday = 0;", false},
        {"an init-capture by copy", "auto shown = [c = g_.career]() mutable { c.week->matchday = 0; };\nshown();", false},
        {"a copy of a topic", "auto s = *g_.career.score;\ns.total = 0;", false},
        {"a copy of a row of a loop", "for (auto club : g_.career.league->clubs) club.points = 0;", false},
        {"a const game", "const Game& seen = g_;\ncaption.setCaption(seen.career.profile->name);", false},
        {"a const member of a topic", "caption.setCaption(std::to_string(g_.career.league->count()));", false},
        {"the rules' draws", "Rules& r = g_.rules();\nr.random.randomize();", false},
    };
    // The body follows two lines of wrapper, so its first line is the third of a.cpp; only whether
    // any write is found is compared.
    for (const Case& c : cases) {
        Check check = Checked(std::string("void A::Click()\n{\n") + c.body + "\n}\n");
        EXPECT_EQ(!check.careerWrites().empty(), c.writes) << c.what;
    }
    // A helper of the screens handed the game, by any name.
    Check helper = Checked("void Refill(Game& whole)\n{\n    whole.career.week->matchday = 0;\n}\n"
                           "void Twice(Game& game)\n{\n    BookCash(game.career, 1);\n    CloseSeason(game.rules());\n}\n"
                           "void A::Click()\n{\n    Game& game = g_;\n    BookCash(game.career, 1);\n    PlayWeek(game.rules());\n}\n");
    // Only Refill's direct assignment, on the third line, is a career write. The BookCash,
    // CloseSeason and PlayWeek calls hand the career or rules to rules, and those are not listed
    // as writes.
    EXPECT_EQ(Lines(helper.careerWrites()), std::vector<int>{3});
    // Twice runs BookCash and CloseSeason on a parameter of its own name. A::Click runs BookCash
    // and PlayWeek through `game` bound to g_. Refill runs no rule and is not named.
    EXPECT_EQ(Names(helper.crowdedPresses()), (std::vector<std::string>{"Twice", "A::Click"}));
}

// The writes the check sees, and the reads it lets be; every line of a
// write, counted in the file.
TEST(ScreenCheck, AWriteOfTheCareerIsSeenAndAReadLetBe)
{
    // A body, and whether it should yield any career write.
    struct Case {
        const char* code;
        bool writes;
    };
    // The wrapper takes the game as parameter g, so bodies can reach it through g as well as
    // through the member g_; the body starts on the third line.
    const auto press = [](const std::string& body) { return "void A::Press(Game& g)\n{\n" + body + "\n}\n"; };
    // Assigning into league->clubRow is a write, whatever the right side reads. *g.career.news is
    // assigned through Topic's operator*. Comparisons, const bindings and handing the rules to
    // PlayWeek are not writes.
    const Case cases[] = {
        {"g_.career.week->matchday = 0;", true},
        {"    g.career.league->clubRow = choice.clubRow.value_or(9);", true},
        {"*g.career.news = NewsBeforeTheSetUp();", true},
        {"++g_.career.record->season;", true},
        {"g_.career.record->goals[2] += 1;", true},
        {"g_.career.record->scorerNames.push_back(name);", true},
        {"auto& runs = *g.career.runs;\nruns.european = EuropeanRun::UefaCup;", true},
        {"TrainingState& t = *g_.career.training;\nt.points--;", true},
        {"auto& c = g.career;\n++c.record->season;", true},
        {"g_.rules().career.week->matchday = 0;", true},
        {"auto& c = g_.career;\nauto& week = *c.week;\nweek.matchday = 0;", true},
        {"caption.setCaption(g_.career.profile->name);", false},
        {"if (g_.career.week->matchday == 0) return;", false},
        {"if (g_.career.week->matchday >= 3 && g.career.week->matchday <= 9) return;", false},
        {"const auto& runs = *g.career.runs;\nshown = runs.european;", false},
        {"const ProfileState& p = *g_.career.profile;\ncaption.setCaption(p.name);", false},
        {"PlayWeek(g_.rules());", false},
        {"const bool over = g_.career.week->matchday != 0;", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Checked(press(c.code)).careerWrites().empty(), c.writes) << c.code;
    // Game's own career, in Game's members; elsewhere a bare career is a
    // name of the screen's own.
    EXPECT_EQ(Lines(Checked("void Game::startFreshCareer()\n{\n    career = FreshCareer();\n}\n"
                            "void Game::clear()\n{\n    rules().career.week->matchday = 0;\n    // career = FreshCareer();\n}\n"
                            "Game::Game(const Services& s)\n    : rules_{career, session}\n{\n}\n"
                            "std::string Game::flag() { return f(career.league->nation); }\n"
                            "void A::Reset()\n{\n    career = 0;\n}\n")
                        .careerWrites()),
              (std::vector<int>{3, 7}));
    // the line of the write, counted through the binding
    EXPECT_EQ(Lines(Checked(press("Rules& r = g_.rules();\n\nr.career.week->matchday = 0;")).careerWrites()), std::vector<int>{5});
}

// A standard algorithm that changes its range in place, or writes to its
// output, writes the career when that is the career's.
TEST(ScreenCheck, AWritingAlgorithmIsAWrite)
{
    // A body in A::Click, and whether an algorithm call in it should count as a career write.
    struct Case {
        const char* body;
        bool writes;
    };
    // sort, stable_sort, shuffle, reverse, fill, iota, swap and exchange change what they are
    // given, so they write when that is the career's. copy writes only its output: copying from
    // scorerNames into `names` is a read, and copying into scorerNames is a write. An unqualified
    // swap after `using std::swap` still counts. Sorting a copy of clubs and counting names change
    // nothing of the career.
    const Case cases[] = {
        {"std::sort(g_.career.league->clubs.begin(), g_.career.league->clubs.end(), ByPoints);", true},
        {"std::ranges::sort(g_.career.league->clubs, {}, &ClubRow::points);", true},
        {"std::stable_sort(std::begin(g_.career.record->scorerNames), std::end(g_.career.record->scorerNames));", true},
        {"std::swap(g_.career.week->matchday, shown);", true},
        {"using std::swap;\nswap(shown, g_.career.runs->european);", true},
        {"std::fill(std::begin(g_.career.record->goals), std::end(g_.career.record->goals), 0);", true},
        {"std::ranges::fill(g_.career.record->goals, 0);", true},
        {"std::reverse(g_.career.record->scorerNames.begin(), g_.career.record->scorerNames.end());", true},
        {"std::shuffle(g_.career.league->clubs.begin(), g_.career.league->clubs.end(), draws);", true},
        {"std::copy(names.begin(), names.end(), g_.career.record->scorerNames.begin());", true},
        {"std::ranges::copy(names, g_.career.record->scorerNames.begin());", true},
        {"std::exchange(g_.career.week->matchday, 0);", true},
        {"std::iota(g_.career.record->goals, g_.career.record->goals + 3, 0);", true},
        {"std::copy(g_.career.record->scorerNames.begin(), g_.career.record->scorerNames.end(), names.begin());", false},
        {"std::ranges::copy(g_.career.record->scorerNames, names.begin());", false},
        {"std::sort(names.begin(), names.end());", false},
        {"auto clubs = g_.career.league->clubs;\nstd::ranges::sort(clubs, {}, &ClubRow::points);", false},
        {"const auto n = std::count(g_.career.record->scorerNames.begin(), g_.career.record->scorerNames.end(), name);", false},
        {"std::swap(shown, other);", false},
    };
    // Fresh Check per case, so a write found in one body cannot carry into another.
    for (const Case& c : cases) {
        Check check = Checked(std::string("void A::Click()\n{\n") + c.body + "\n}\n");
        EXPECT_EQ(!check.careerWrites().empty(), c.writes) << c.body;
    }
}

// The session and the set-up are what a rule changes, as the career is: a
// showing that writes either, or hands either to a rule, is named; a read
// of either is not.
TEST(ScreenCheck, AShowingThatChangesTheSessionOrTheSetUpIsNamed)
{
    // A::ShowPage is a showing by its name; `named` says whether it should be the one showing
    // listed as acting.
    struct Case {
        const char* body;  // of A::ShowPage, a showing
        bool named;
    };
    // LeavePaidActions takes Session& and ChooseClub takes the set-up non-const, so both are
    // rules. Assignments through g_.session, a reference to studioVisit, the rules' session
    // reference or g_.setup-> are writes. PaidActionOpen takes a const Session and startTotal is
    // const, so both are reads. `SetupChoice choice = ...` copies, so resetting it leaves the
    // set-up alone.
    const Case cases[] = {
        {"LeavePaidActions(g_.session);", true},
        {"g_.session.paidActionsVisit = {};", true},
        {"g_.session.told = true;", true},
        {"++g_.session.studioVisit.answered;", true},
        {"auto& visit = g_.session.studioVisit;\nvisit.wall = 0;", true},
        {"Rules& r = g_.rules();\nr.session.told = true;", true},
        {"std::ranges::fill(g_.session.paidActionsVisit.popularityBought, false);", true},
        {"g_.setup->choice.clubRow.reset();", true},
        {"g_.setup->choice.name = std::string();", true},
        {"SetupChoice& choice = g_.setup->choice;\nchoice.clubRow = 3;", true},
        {"ChooseClub(g_.setup, 2);", true},
        {"caption.setCaption(PaidActionOpen(g_.session, 1) ? std::string() : std::string());", false},
        {"caption.setCaption(g_.setup->choice.name);", false},
        {"caption.setCaption(std::to_string(g_.setup->startTotal()));", false},
        {"const SetupChoice& choice = g_.setup->choice;\ncaption.setCaption(choice.name);", false},
        {"SetupChoice choice = g_.setup->choice;\nchoice.clubRow.reset();", false},
    };
    // Expects exactly {"A::ShowPage"} or nothing, so naming any other definition also fails.
    for (const Case& c : cases) {
        Check check = Checked(std::string("void A::ShowPage()\n{\n") + c.body + "\n}\n");
        EXPECT_EQ(Names(check.showsThatAct()), c.named ? std::vector<std::string>{"A::ShowPage"} : std::vector<std::string>{})
            << c.body;
    }
    // A press that changes the session and then the career runs two rules.
    Check press = Checked("void A::Click()\n{\n    LeavePaidActions(g_.session);\n    BookCash(g_.career, 1);\n}\n");
    // LeavePaidActions and BookCash are two rules, so the press is crowded even though only one of
    // them touches the career.
    EXPECT_EQ(Names(press.crowdedPresses()), std::vector<std::string>{"A::Click"});
    // The place of what the showing did, through a helper.
    Check helper = Checked("void A::Leave()\n{\n    g_.session.told = true;\n}\nvoid A::Form_Activate()\n{\n    Leave();\n}\n");
    // A::Leave is no showing by its name, so only A::Form_Activate, which calls it, is named.
    const auto found = helper.showsThatAct();
    // ASSERT stops the test here if the list is not exactly one name, so found[0] is never read
    // out of range.
    ASSERT_EQ(Names(found), (std::vector<std::string>{"A::Form_Activate"}));
    // The listed place is the write inside Leave, a.cpp:3, not the call to Leave on the seventh
    // line, and it names what was written: the session, through g_.session.told.
    EXPECT_EQ(screen_check::Listed(found[0].events), "writes the session through g_.session.told (a.cpp:3)");
}

// A press is named when one run of it can reach two rules, counting rules reached through helpers,
// other screens and bound names.
TEST(ScreenCheck, APressThatRunsTwoRulesIsNamed)
{
    // Code, and the definitions expected to be named as running two rules.
    struct Case {
        const char* what;
        const char* code;
        std::vector<std::string> crowded;  // the definitions named
    };
    // The branches of an if/else, or the cases of a switch, each run one rule, so no single path
    // runs two. A rule before the branches plus one inside a branch does. In a constructor, each
    // handler lambda counts as a press of its own; one lambda that runs two rules names A::A.
    // Handing the const-bound `seen`, or a copy of the career, to a rule counts as no rule. Each
    // call of Engine(), built over g_.rules(), is a rule: Command1_Click runs two and Timer1_Timer
    // one. Outside Game's members, a bare career and rules() are the screen's own.
    const Case cases[] = {
        {"two rules in a row",
         "void SeasonBreakScreen::Command1_Click()\n{\n    BookCash(g_.career, 5);\n    CloseSeason(g_.rules());\n}\n",
         {"SeasonBreakScreen::Command1_Click"}},
        {"a rule handed a topic, then the rules",
         "void Open(Game& g)\n{\n    CapSkills(*g.career.training);\n    PlayWeek(g.rules());\n    g.a->show();\n}\n",
         {"Open"}},
        {"one rule, then what it returned shown",
         "void Open(Game& g)\n{\n    const WeekPlayed w = PlayWeek(g.rules());\n    ShowWeekPlayed(g, w);\n}\n",
         {}},
        {"the branches of an if and its else",
         "void A::Click(int i)\n{\n    if (i == 0) {\n        PlayWeek(g_.rules());\n    } else if (i == 1)\n        "
         "CloseSeason(g_.rules());\n    else\n        BookCash(g_.career, 1);\n}\n",
         {}},
        {"a rule before the branches, one in a branch",
         "void A::Click(int i)\n{\n    BookCash(g_.career, 1);\n    if (i == 0) return;\n    else PlayWeek(g_.rules());\n}\n",
         {"A::Click"}},
        {"the cases of a switch",
         "void Navigate(Game& g, int icon)\n{\n    switch (icon) {\n    case Kind::One:\n        PlayWeek(g.rules());\n        "
         "break;\n    case 2: {\n        CloseSeason(g.rules());\n        break;\n    }\n    default:\n        break;\n    }\n}\n",
         {}},
        {"a helper of the screens that runs a rule, after a rule",
         "void A::Helper()\n{\n    PlayWeek(g_.rules());\n}\n\nvoid A::Click()\n{\n    BookCash(g_.career, 1);\n    Helper();\n}\n",
         {"A::Click"}},
        {"another screen's member that runs a rule, after a rule",
         "void B::Open() { CloseSeason(g_.rules()); }\n\nvoid A::Click()\n{\n    BookCash(g_.career, 1);\n    g_.b->Open();\n}\n",
         {"A::Click"}},
        {"a read of the career, and a rule handed what is no career",
         "void A::Show()\n{\n    caption.setCaption(SkillOf(g_.career, Skill::Fitness));\n    Training(state);\n    "
         "PlayWeek(g_.rules());\n}\n",
         {}},
        {"a constructor's handlers, each a press of its own",
         "A::A(Game& g)\n    : Form(g.stage(), \"a\"), g_(g)\n{\n    b.onClick = [this] { PlayWeek(g_.rules()); };\n    "
         "c.onClick = [this] { CloseSeason(g_.rules()); };\n}\n",
         {}},
        {"a lambda's body in a constructor that runs two",
         "A::A(Game& g)\n    : Form(g.stage(), \"a\"), g_(g)\n{\n    b.onClick = [this] {\n        PlayWeek(g_.rules());\n        "
         "CapSkills(*g_.career.training);\n    };\n}\n",
         {"A::A"}},
        {"a rule in a loop's body, after one",
         "void A::Click()\n{\n    CapSkills(*g_.career.training);\n    for (int i = 0; i < 3; ++i) BookCash(g_.career, i);\n}\n",
         {"A::Click"}},
        {"two rules through a name bound to the career",
         "void A::Click()\n{\n    Career& c = g_.career;\n    BookCash(c, 1);\n    CapSkills(*c.training);\n}\n", {"A::Click"}},
        {"two rules through auto& bound to the career",
         "void A::Click()\n{\n    auto& c = g_.career;\n    BookCash(c, 1);\n    PlayWeek(g_.rules());\n}\n", {"A::Click"}},
        {"two rules through a pointer to the career",
         "void A::Click()\n{\n    Career* c = &g_.career;\n    BookCash(*c, 1);\n    CapSkills(*c->training);\n}\n", {"A::Click"}},
        {"two rules through a name bound to the rules",
         "void A::Click()\n{\n    Rules& r = g_.rules();\n    PlayWeek(r);\n    CloseSeason(r);\n}\n", {"A::Click"}},
        {"two rules through a copy of the rules, one handed its career",
         "void A::Click()\n{\n    auto r = g_.rules();\n    PlayWeek(r);\n    BookCash(r.career, 2);\n}\n", {"A::Click"}},
        {"a topic bound through a name bound to the career",
         "void A::Click()\n{\n    auto& c = g_.career;\n    TrainingState& t = *c.training;\n    Training(t);\n    BookCash(c, "
         "1);\n}\n",
         {"A::Click"}},
        {"two rules through an init-capture",
         "void A::Click()\n{\n    const auto both = [&c = g_.career, this] {\n        BookCash(c, 1);\n        "
         "PlayWeek(g_.rules());\n    };\n    both();\n}\n",
         {"A::Click"}},
        {"one rule through a name bound to the rules, a read through a const one",
         "void A::Click()\n{\n    const Career& seen = g_.career;\n    Rules& r = g_.rules();\n    BookCash(seen, 1);\n    "
         "PlayWeek(r);\n}\n",
         {}},
        {"a copy of the career handed to a rule changes nothing",
         "void A::Click()\n{\n    auto c = g_.career;\n    BookCash(c, 1);\n    PlayWeek(g_.rules());\n}\n", {}},
        {"Game's own career and rules in its members",
         "void Game::playWeek()\n{\n    BookCash(career, 1);\n    PlayWeek(rules());\n}\n", {"Game::playWeek"}},
        {"Game's own rules as it holds them",
         "void Game::closeSeason()\n{\n    CloseSeason(rules_);\n    PlayWeek(this->rules());\n}\n", {"Game::closeSeason"}},
        {"two runs of an engine made over the rules",
         "ChanceEngine ChanceScreen::Engine() { return ChanceEngine(g_.rules(), *this); }\n"
         "void ChanceScreen::Command1_Click()\n{\n    Engine().Continue();\n    Engine().Tick();\n}\n"
         "void ChanceScreen::Timer1_Timer() { Engine().Tick(); }\n",
         {"ChanceScreen::Command1_Click"}},
        {"a bare career is the game's in Game's members only",
         "void A::Click()\n{\n    BookCash(career, 1);\n    PlayWeek(rules());\n}\n", {}},
    };
    // The names are compared in the order of their definitions in the code.
    for (const Case& c : cases) EXPECT_EQ(Names(Checked(c.code).crowdedPresses()), c.crowded) << c.what;
}

// A showing is named when it runs a rule or writes the career, directly or through a helper,
// another screen's member or an engine.
TEST(ScreenCheck, AShowingThatRunsARuleIsNamed)
{
    // Code, and the show paths expected to be named as running a rule.
    struct Case {
        const char* what;
        const char* code;
        std::vector<std::string> running;  // the show paths named
    };
    // A rule run on a copy still names the showing: RecomputeCareerScore takes its state
    // non-const. The free ShowPages counts as a showing by its name and is listed after
    // B::ShowAll, in file order. A press that runs a rule and then calls ShowTable is not named,
    // since ShowTable only clears the list. On the engine, Tick is a rule and state() a const
    // read. Shower runs PlayWeek but is not named, since its name only starts like Show.
    const Case cases[] = {
        {"a show that sorts the career",
         "void SeasonScreen::ShowTable()\n{\n    SortClubsByStrength(g_.career);\n    "
         "ShowRows(List1, g_.career.league->clubs);\n}\n",
         {"SeasonScreen::ShowTable"}},
        {"an activation that runs a rule through a helper",
         "void A::Sort() { SortClubsByStrength(g_.career); }\n\nvoid A::Form_Activate()\n{\n    ShowHeader();\n    Sort();\n}\n",
         {"A::Form_Activate"}},
        {"a load that runs a rule through a name bound to the rules",
         "void A::Form_Load()\n{\n    Rules& r = g_.rules();\n    PlayWeek(r);\n}\n", {"A::Form_Load"}},
        {"a show that runs a rule on a copy of the career",
         "void A::ShowScore()\n{\n    CareerScoreState s = *g_.career.score;\n    RecomputeCareerScore(s);\n    "
         "caption.setCaption(numText(s.total));\n}\n",
         {"A::ShowScore"}},
        {"a show that shows another screen's show, which runs a rule",
         "void B::ShowAll() { BookCash(g_.career, 1); }\n\nvoid ShowPages(Game& g)\n{\n    g.b->ShowAll();\n}\n",
         {"B::ShowAll", "ShowPages"}},
        {"a show that writes the career through a helper handed the game",
         "void Reset(Game& game) { game.career.week->matchday = 0; }\nvoid A::ShowWeek() { Reset(g_); }\n", {"A::ShowWeek"}},
        {"a show that reads",
         "void A::ShowScore()\n{\n    const CareerScoreState s = ScoreAsItStands(*g_.career.score);\n    "
         "caption.setCaption(numText(s.total));\n}\n",
         {}},
        {"a press that runs one rule, then shows",
         "void A::Command1_Click()\n{\n    PlayWeek(g_.rules());\n    ShowTable();\n}\n\nvoid A::ShowTable() { List1.clear(); }\n",
         {}},
        {"an engine made over the rules: its members are rules, its reads are not",
         "ChanceEngine ChanceScreen::Engine() { return ChanceEngine(g_.rules(), *this); }\n"
         "void ChanceScreen::Form_Activate() { Engine().Tick(); }\n"
         "void ChanceScreen::ShowChance() { caption.setCaption(Shown(Engine().state())); }\n",
         {"ChanceScreen::Form_Activate"}},
        {"a name that only starts like a show",
         "void A::Shower() { PlayWeek(g_.rules()); }\n", {}},
    };
    // A fresh Check per case; a failure is labelled with the case's `what`.
    for (const Case& c : cases) EXPECT_EQ(Names(Checked(c.code).showsThatAct()), c.running) << c.what;
}

}  // namespace
