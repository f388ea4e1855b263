// No label shows a placeholder as if it were text: a lone «-», «Nada
// ocurre», «en pausa», a club between stars or a count of «0.ª» may be a
// value the game keeps, never what the player reads.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QLabel>

#include "frame/message_box.h"
#include "game/game.h"
#include "qt/host_probe.h"
#include "qt/layout_walk.h"

namespace {

// Whole texts that only stand for "nothing here": a dash, the quiet week's
// old words, the qualification's mark before its verdict, and the rival of
// a week without a match.
const std::set<std::string> kPlaceholders = {"-", "Nada ocurre", "*", "en pausa"};

// Words that are text in one place and a placeholder anywhere else: the
// break's heading «Descanso» is no rival.
const std::map<std::string, std::set<std::string>> kOnlyAt = {{"Descanso", {"HZ.Label5"}}};

// A count kept in its own label beside the line that says it («Tu tercera
// ocasión de gol»): shown at none, the pair reads «0…».
const std::map<std::string, std::string> kCountOf = {{"action.Label1(0)", "action.Label1(1)"}};

// The marks between two numbers or two sides that are shown as their own
// label, not placeholders: the score's dash, and the dash between the clubs
// of a fixture or a tournament row (every element of the arrays named
// without an index).
const std::set<std::string> kDashesBetween = {"Form2.minus",     "HZ.minus",        "Form11.Label2",
                                              "wm.Label5",       "wm.st",           "uicup.st",
                                              "uicup.Label2(0)", "uicup.Label2(1)", "uicup.Label2(2)"};

// Texts read only with what follows them on the screen: a venue or the next
// rival's heading with no rival shown, the player's situation with none.
const struct {
    const char* control;
    std::set<std::string> texts;
    const char* partner;
} kReadWith[] = {
    {"Form3.Label1(9)", {"Partido en casa", "Partido fuera de casa"}, "Form3.Label1(4)"},
    {"Form3.Label1(0)", {"Próximo rival"}, "Form3.Label1(4)"},
    {"Form2.Label2(4)", {"Partido en casa", "Partido fuera de casa"}, "Form2.Label2(3)"},
    {"Form2.Label2(7)", {"Tu situación:"}, "Form2.aufg"},
};

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool DashBetween(const std::string& control)
{
    return kDashesBetween.count(control) > 0 || kDashesBetween.count(control.substr(0, control.find('('))) > 0;
}

bool Placeholder(const std::string& text, const std::string& control = "")
{
    const auto from = text.find_first_not_of(' ');
    if (from == std::string::npos) return false;
    const auto to = text.find_last_not_of(' ');
    const std::string whole = text.substr(from, to - from + 1);
    if (const auto only = kOnlyAt.find(whole); only != kOnlyAt.end()) return !only->second.count(control);
    // a name between the kept list's stars, a count that is none yet
    const bool starred = whole.size() > 1 && whole.front() == '*' && whole.back() == '*';
    return kPlaceholders.count(whole) > 0 || starred || whole.starts_with("0.ª") || whole.starts_with("0.º");
}

// Every label of every shown screen at every look of the walk.
class PlaceholderTour : public layout_walk::TourCheck {
public:
    void look(const std::vector<layout_walk::Shown>& shownTexts, const std::string& where) override
    {
        ++states;
        std::map<std::string, std::string> texts;  // of the shown controls
        for (const auto& s : shownTexts) texts[s.name] += s.text;
        for (const auto& [ending, count] : kCountOf) {
            const auto e = texts.find(ending), n = texts.find(count);
            if (e != texts.end() && n != texts.end() && Placeholder(n->second + e->second)) {
                shown.try_emplace(count + " «" + n->second + e->second + "»", where);
            }
        }
        for (const auto& r : kReadWith) {
            const auto t = texts.find(r.control), p = texts.find(r.partner);
            if (t != texts.end() && r.texts.count(t->second) && (p == texts.end() || Blank(p->second))) {
                shown.try_emplace(std::string(r.control) + " «" + t->second + "» without " + r.partner, where);
            }
        }
        for (const auto& s : shownTexts) {
            if (DashBetween(s.name)) continue;
            if (Placeholder(s.text, s.name)) shown.try_emplace(s.name + " «" + s.text + "»", where);
            // what the host draws, not only what the model says it shows:
            // the game's text, and nothing where the game shows nothing
            if (s.drawn && Placeholder(*s.drawn, s.name)) shown.try_emplace(s.name + " «" + *s.drawn + "» drawn", where);
            if (s.drawn && *s.drawn != s.text) {
                shown.try_emplace(s.name + " «" + *s.drawn + "» drawn where the game shows «" + s.text + "»", where);
            }
        }
    }
    void expectClean() override
    {
        EXPECT_GT(states, 0);
        std::string all;
        for (const auto& [control, where] : shown) all += "  " + control + "   [" + where + "]\n";
        EXPECT_TRUE(shown.empty()) << shown.size() << " controls show a placeholder:\n" << all;
    }

    std::vector<std::string> faults() const
    {
        std::vector<std::string> out;
        for (const auto& [fault, where] : shown) out.push_back(fault);
        return out;
    }

private:
    long states = 0;
    std::map<std::string, std::string> shown;  // control and text, at the first state that showed it
};

TEST(PlaceholderCheck, SeesTheWholeTextOnly)
{
    const struct {
        const char* text;
        bool placeholder;
    } cases[] = {
        {"-", true},           {" - ", true},         {"Nada ocurre", true}, {"2 - 1", false},
        {"Nada ocurre hoy.", false}, {"", false},      {"--", false},       {"en pausa", true},
        {"* Kingsmoor City * ", true}, {"Kingsmoor City", false}, {"*", true}, {"0.ª ocasión de gol", true},
        {"10.ª ocasión de gol", false}, {"Descanso", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Placeholder(c.text), c.placeholder) << "«" << c.text << "»";
    EXPECT_FALSE(Placeholder("Descanso", "HZ.Label5"));
}

// The host's drawing is read beside the game's: a label the host draws
// with a text of its own (a design caption, a dash) where the game shows
// nothing, or shows another text, is seen.
TEST(PlaceholderCheck, SeesWhatTheHostDrawsWhereTheGameShowsNothing)
{
    PlaceholderTour tour;
    layout_walk::OneCheck look(tour);
    auto& box = *look.rig.g().messageBox;
    box.Label1.setCaption("Entrenamiento pendiente");
    box.Label2.setCaption("");
    box.show();
    look.look("the box as the game shows it");
    tour.expectClean();
    auto* label = qobject_cast<QLabel*>(HostProbe::widgetFor(*look.drawn, box.Label2));
    ASSERT_NE(label, nullptr);
    label->setText("Texto");  // as a host keeping a design caption would draw it
    look.look("the box drawn with a text of the host's");
    EXPECT_EQ(tour.faults(), std::vector<std::string>{"Form17.Label2 «Texto» drawn where the game shows «»"});
}

}  // namespace

// The season tour (layout_walk_test.cpp) runs this check with the others.
std::unique_ptr<layout_walk::TourCheck> layout_walk::PlaceholderCheck() { return std::make_unique<PlaceholderTour>(); }
