#pragma once
// The layout check over a walk through a game's screens: a Qt host draws
// the game that runs on the test host, and every fault is kept with the
// first state that showed it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "qt/host_probe.h"
#include "qt/layout_check.h"
#include "support/case_names.h"
#include "support/control_texts.h"
#include "support/game_rig.h"
#include "support/source_paths.h"

namespace layout_walk {

// A text the drawing shows the player, with its screen and control.
struct Shown {
    platform::Form* form;
    platform::Control* control;
    std::string name;  // the control's full name
    std::string text;
    std::optional<std::string> drawn;  // a label's text as the host draws it
};

// Each text the drawing shows the player: of every control shown on every
// shown screen, in z-order.
inline std::vector<Shown> ShownTexts(platform::qt::QtHost& host)
{
    std::vector<Shown> out;
    for (platform::Form* form : host.stage().zOrder()) {
        QWidget* fw = HostProbe::widgetFor(host, *form);
        if (!fw || fw->isHidden()) continue;
        for (platform::Control* c : form->controls()) {
            QWidget* w = HostProbe::widgetFor(host, *c);
            if (!w || !w->isVisibleTo(fw)) continue;
            std::optional<std::string> drawn;
            if (c->kind() == platform::ControlKind::Label) {
                if (auto* label = qobject_cast<QLabel*>(w)) drawn = label->text().toStdString();
            }
            for (auto& text : testing_support::TextsOf(*c)) out.push_back({form, c, c->fullName(), std::move(text), drawn});
        }
    }
    return out;
}

// A check of what the screens say, run at every state a walk looks at.
class TourCheck {
public:
    virtual ~TourCheck() = default;
    virtual void look(const std::vector<Shown>& shown, const std::string& where) = 0;
    // A failure that names the kind of check and every fault it saw.
    virtual void expectClean() = 0;
};

class Walk {
public:
    // A host that draws the stage; the game goes on running on its own host.
    std::unique_ptr<platform::qt::QtHost> draw(platform::Stage& stage)
    {
        auto host = std::make_unique<platform::qt::QtHost>(testing_support::AssetsDir());
        HostProbe::quietErrors(*host);
        host->attach(stage);
        return host;
    }
    // Brings the drawing up to date and checks it.
    void look(platform::qt::QtHost& host, const std::string& where)
    {
        host.sync();
        ++looks;
        if (!checks.empty()) {
            const auto shown = ShownTexts(host);
            // A state that shows the same texts as one looked at before
            // tells the checks nothing new: each keeps a fault's first state.
            std::string texts;
            for (const auto& s : shown) {
                texts += s.form->name() + '\x1f' + s.name + '\x1f' + s.text + '\x1f' + (s.drawn ? *s.drawn : "\x1e") + '\x1d';
            }
            if (textStates_.insert(std::move(texts)).second) {
                for (TourCheck* check : checks) check->look(shown, where);
                dumpNewTexts(shown, where);
            }
        }
        // QUINDARO_LAYOUT_SHOTS=folder: a picture of the top screen at every look.
        if (const char* dir = std::getenv("QUINDARO_LAYOUT_SHOTS"); dir && !host.stage().zOrder().empty()) {
            if (QWidget* top = HostProbe::widgetFor(host, *host.stage().zOrder().back())) {
                const QString name = QString("%1-%2.png").arg(looks).arg(QString::fromStdString(where)).replace(' ', '_');
                top->grab().save(QString(dir) + "/" + name);
            }
        }
        if (!checkLayout) return;
        for (auto& fault : layout_check::Check(host)) {
            // One line per control and fault, whatever caption showed it first.
            std::string key = fault.screen + " " + fault.control + ": " + fault.problem;
            faults.emplace(std::move(key), Found{fault.text(), where});
        }
    }
    void expectClean() const
    {
        if (faults.empty()) return;
        std::string all;
        for (const auto& [key, f] : faults) all += "  " + f.text + "   [" + f.where + "]\n";
        ADD_FAILURE() << faults.size() << " layout faults in " << looks << " screen states:\n" << all;
    }

    struct Found {
        std::string text;
        std::string where;  // the first state that showed it
    };
    std::map<std::string, Found> faults;  // by screen, control and kind of fault
    long looks = 0;
    // Also run at every look, with the drawing up to date.
    std::vector<TourCheck*> checks;
    bool checkLayout = true;

private:
    // QUINDARO_TEXT_DUMP=file: every text shown for the first time, with its
    // screen, control and the state that showed it, for a reader to go through.
    static void dumpNewTexts(const std::vector<Shown>& shown, const std::string& where)
    {
        const char* file = std::getenv("QUINDARO_TEXT_DUMP");
        if (!file) return;
        static std::unordered_set<std::string> seen;
        std::ofstream out(file, std::ios::app);
        for (const auto& s : shown) {
            const std::string& text = s.drawn ? *s.drawn : s.text;
            if (text.empty() || !seen.insert(s.form->name() + '\x1f' + text).second) continue;
            out << where << " | " << s.form->name() << " | " << s.name << " | " << text << '\n';
        }
    }
    std::unordered_set<std::string> textStates_;  // what the checks have looked at
};

// A new career's screens drawn and looked at by one check alone: a check's
// own tests plant a fault and look.
struct OneCheck {
    explicit OneCheck(TourCheck& check)
    {
        rig.startCareer();
        walk.checkLayout = false;
        walk.checks.push_back(&check);
        drawn = walk.draw(rig.g().stage());
    }
    void look(const std::string& where) { walk.look(*drawn, where); }
    testing_support::GameRig rig;
    Walk walk;
    std::unique_ptr<platform::qt::QtHost> drawn;
};

// The checks of the words, each beside its own tests: no placeholder shown
// (placeholder_test.cpp), one way of addressing the player
// (address_test.cpp), every word spelt (spelling_test.cpp) and counts that
// agree with their noun (count_check_test.cpp), scores written «2-1»
// (score_check_test.cpp).
std::unique_ptr<TourCheck> PlaceholderCheck();
std::unique_ptr<TourCheck> AddressCheck();
std::unique_ptr<TourCheck> SpellingCheck();
std::unique_ptr<TourCheck> CountCheck();
std::unique_ptr<TourCheck> ScoreCheck();

// The walk's ways through the game; each looks at every state it reaches.
struct League {
    int country;
    int clubs;
    std::uint64_t seed;
};
inline constexpr League kLeagues[] = {{6, 10, 12}, {0, 18, 12}, {1, 20, 12}};
inline std::string Named(const League& l) { return testing_support::LeagueCaseName(l.country, l.clubs, l.seed); }
inline void PrintTo(const League& l, std::ostream* out) { *out << Named(l); }
// A season end and the next season's start, before every action of the player.
void SeasonTurn(Walk& walk, const League& league);
// Every situation of a chance, each answer, then a shot and its outcome.
void EveryChance(Walk& walk);
// The screen states the screens' own tests reach and a season does not.
void ScreenStates(Walk& walk);
// The card between the periods as the match leaves it: every message of
// the breaks and both verdicts of a shoot-out.
void BreakCards(Walk& walk);

}  // namespace layout_walk
