#include "support/soak_player.h"

#include <algorithm>
#include <chrono>

#include "frame/screen_frame.h"
#include "platform/text.h"

namespace reliability {

namespace {
constexpr int kIconTraining = 7;
constexpr int kIconMatch = 8;

bool shown(const platform::Control& c) { return c.visible() && c.enabled(); }
}  // namespace

SoakPlayer::SoakPlayer(std::uint64_t seed, int country, int club)
    : rng_(seed), random_(platform_.clock, seed * 2654435761u + 1)
{
    platform_.host.defaultResponder = [this](platform::Form& f) { respond(f); };
    platform::Services s{platform_.clock, random_, platform_.sound, platform_.display, platform_.fileDialog,
                         platform_.host, platform_.programDir, platform_.userDir.path()};
    game_ = std::make_unique<quindaro::Game>(s);
    auto& g = *game_;
    g.Formstart.object().ensureLoaded();
    g.Formstart->show();
    auto& setup = *g.Formstart;
    setup.Image1[country].click();
    setup.Combo1.setListIndex(club);
    setup.Text1.setText("Nico");
    setup.Label1.click();
    g.Form10->show();
}

SoakPlayer::~SoakPlayer() = default;

int SoakPlayer::season() const
{
    return static_cast<int>(platform::val(game_->Form4->saison.caption()));
}

void SoakPlayer::note(const std::string& what)
{
    log_.push_back(std::to_string(steps_) + ": " + what);
    if (log_.size() > 50) log_.pop_front();
}

std::string SoakPlayer::lastActions() const
{
    std::string out;
    for (const auto& l : log_) out += "  " + l + "\n";
    return out;
}

void SoakPlayer::timed(const std::string& what, const std::function<void()>& action, const std::string& detail)
{
    note(detail.empty() ? what : what + " " + detail);
    game_->stage().takeSlowestEvent();
    action();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(game_->stage().takeSlowestEvent()).count();
    auto& kind = slowestBy_[what];
    kind = std::max(kind, static_cast<long>(us));
    if (us > slowest_) {
        slowest_ = static_cast<long>(us);
        slowestWhat_ = what;
    }
}

void SoakPlayer::respond(platform::Form& modal)
{
    // A message box: go on, never end the game. Any other modal screen:
    // its first button.
    for (int guard = 0; guard < 20 && modal.isVisible(); ++guard) {
        if (auto* box = dynamic_cast<quindaro::MessageBox*>(&modal)) {
            if (box->Label3.visible()) {
                timed("box: continuar", [&] { box->Label3.click(); });
            } else {
                timed("box: Continuar", [&] { box->Label5.click(); });
            }
            continue;
        }
        step();
    }
}

void SoakPlayer::navigate(int icon)
{
    auto& g = *game_;
    auto* top = dynamic_cast<quindaro::FramedScreen*>(g.stage().zOrder().back());
    if (top) {
        timed("icon " + std::to_string(icon), [&] { top->Image2000[icon].click(); }, "on " + top->name());
    } else {
        // no navigation bar in reach: let the time pass
        timed("wait", [&] { platform_.clock.advance(1.0); }, "on " + g.stage().zOrder().back()->name());
    }
}

void SoakPlayer::visitScorePage()
{
    if (dynamic_cast<quindaro::FramedScreen*>(game_->stage().zOrder().back())) navigate(2);
}

void SoakPlayer::onFramedScreen()
{
    auto& g = *game_;
    auto& training = *g.Form1;
    if (shown(training.Command1)) {
        if (!training.isVisible() || g.stage().zOrder().back() != &training) {
            navigate(kIconTraining);
            return;
        }
        // every point into the skills, then the week's training
        for (int k = 0; k < 5 && platform::val(training.Label5[5].caption()) > 0; ++k) {
            auto& spin = training.UpDown1[static_cast<int>(rng_() % 5)];
            timed("training points", [&] { g.stage().dispatch([&] { spin.setValue(spin.value() + 1); }); },
                  std::to_string(spin.index()));
        }
        timed("train", [&] { training.Command1.click(); });
        return;
    }
    navigate(kIconMatch);
}

void SoakPlayer::onMatch()
{
    auto& m = *g().Form2;
    if (shown(m.start)) {
        timed("Vamos!", [&] { m.start.click(); });
    } else if (shown(m.Command1)) {
        const int matchday = m.Spieltag;
        timed("next week", [&] { m.Command1.click(); });
        if (m.Spieltag != matchday && onLeagueWeek) onLeagueWeek();
        if (onWeekEnd) onWeekEnd();
    } else {
        timed("the match clock runs", [&] { platform_.clock.advance(0.5); });
    }
}

void SoakPlayer::onChance()
{
    auto& c = *g().action;
    if (shown(c.Command1)) {
        timed("Continuar", [&] { c.Command1.click(); });
        return;
    }
    // a choice: the first answer of the pair shown
    for (auto* pair : {&c.los, &c.konter, &c.fall, &c.fallfl, &c.losab, &c.losfo, &c.torw}) {
        platform::CommandButton* first = nullptr;
        pair->forEach([&](int, platform::CommandButton& b) {
            if (!first && shown(b)) first = &b;
        });
        if (first) {
            timed("choice", [&] { first->click(); }, first->fullName());
            return;
        }
    }
    // a shot: press a corner, hold near the best power, release
    const int zone = static_cast<int>(rng_() % 12);
    if (!c.Image16.exists(zone) || !shown(c.Image16[zone])) {
        timed("wait on the chance screen", [&] { platform_.clock.advance(0.2); });
        return;
    }
    auto& z = c.Image16[zone];
    const double hold = 0.3 + 0.1 * static_cast<double>(rng_() % 10);
    timed("shot with the power bar", [&] {
        z.mouseDown(platform::MouseButton::Left, 0, 2, 2);
        platform_.clock.advance(hold);
        z.mouseUp(platform::MouseButton::Left, 0, 2, 2);
    }, "at zone " + std::to_string(zone));
}

void SoakPlayer::step()
{
    ++steps_;
    auto& g = *game_;
    const auto& z = g.stage().zOrder();
    if (z.empty()) throw platform::GameError("nothing is shown");
    platform::Form* top = z.back();
    const std::string& name = top->name();
    if (name == "Form2") return onMatch();
    if (name == "action") return onChance();
    if (name == "HZ") return timed("half time: continuar", [&] { g.HZ->Command1.click(); });
    if (name == "saison") {
        if (onSeasonEnd && g.saison->Command1.caption() != "Empezando la segunda parte de la temporada") onSeasonEnd();
        return timed("season break button", [&] { g.saison->Command1.click(); }, g.saison->Command1.caption());
    }
    if (name == "titel") return timed("title screen", [&] { g.titel->Command1.click(); });
    if (dynamic_cast<quindaro::FramedScreen*>(top) || name == "Form10") return onFramedScreen();
    // any other screen: its first button that can be pressed
    for (auto* c : top->controls()) {
        if (c->kind() == platform::ControlKind::CommandButton && shown(*c)) {
            return timed("button", [&] { c->click(); }, name + "." + c->fullName());
        }
    }
    navigate(kIconMatch);
}

bool SoakPlayer::playUntilSeason(int target, long maxSteps)
{
    const long limit = steps_ + maxSteps;
    while (season() < target) {
        if (steps_ >= limit) return false;
        step();
    }
    return true;
}

}  // namespace reliability
