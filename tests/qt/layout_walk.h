#pragma once
// The layout check over a walk through a game's screens: a Qt host draws
// the game that runs on the test host, and every fault is kept with the
// first state that showed it.

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "qt/host_probe.h"
#include "qt/layout_check.h"
#include "support/control_texts.h"
#include "support/source_paths.h"

namespace layout_walk {

// A check of what the screens say, run at every state a walk looks at.
class TourCheck {
public:
    virtual ~TourCheck() = default;
    virtual void look(platform::qt::QtHost& host, const std::string& where) = 0;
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
        for (TourCheck* check : checks) check->look(host, where);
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
};

// Each text the drawing shows the player, with its screen and control: of
// every control shown on every shown screen, in z-order.
template <class Visit>  // void(platform::Form&, platform::Control&, const std::string& text)
void EachShownText(platform::qt::QtHost& host, Visit&& visit)
{
    for (platform::Form* form : host.stage().zOrder()) {
        QWidget* fw = HostProbe::widgetFor(host, *form);
        if (!fw || fw->isHidden()) continue;
        for (platform::Control* c : form->controls()) {
            QWidget* w = HostProbe::widgetFor(host, *c);
            if (!w || !w->isVisibleTo(fw)) continue;
            for (const auto& text : testing_support::TextsOf(*c)) visit(*form, *c, text);
        }
    }
}

// The checks of the words, each beside its own tests: no placeholder shown
// (placeholder_test.cpp), one way of addressing the player
// (address_test.cpp), every word spelt (spelling_test.cpp) and counts that
// agree with their noun (count_check_test.cpp).
std::unique_ptr<TourCheck> PlaceholderCheck();
std::unique_ptr<TourCheck> AddressCheck();
std::unique_ptr<TourCheck> SpellingCheck();
std::unique_ptr<TourCheck> CountCheck();

// The walk's ways through the game; each looks at every state it reaches.
struct League {
    int country;
    int clubs;
    std::uint64_t seed;
};
inline constexpr League kLeagues[] = {{6, 10, 12}, {0, 18, 12}, {1, 20, 12}};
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
