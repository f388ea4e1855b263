/*
 * SoakPlayer drives the game screen by screen as a player would, one step at a time, so long runs
 * can check reliability and timing. Each step() looks at the topmost form. advance() picks a
 * handler by the form's name for the match, chance, half-time, season-break, title and framed
 * screens; otherwise it presses the form's first shown button or the match icon. Modal forms are
 * answered through the host's default responder, which continues message boxes and keeps stepping.
 * Every action goes through run(), which logs it, keeps the last 50 lines and records the slowest
 * event per kind. One constructor owns its platform and game and sets up a career; the other
 * borrows both.
 */
#include "support/soak_player.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "frame/screen_frame.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/score.h"
#include "support/framed_screens.h"
#include "life/news_page_screen.h"
#include "match/between_periods_screen.h"
#include "support/match_parts.h"
#include "platform/text.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/career_score_screen.h"
#include "training/training_screen.h"

namespace reliability {

namespace {
// These are the indices into a framed screen's navigation areas for the training and match icons.
constexpr int kIconTraining = 7;
constexpr int kIconMatch = 8;

// A control counts only when it is both visible and enabled; a visible but disabled button is
// treated as absent.
bool shown(const platform::Control& c) { return c.visible() && c.enabled(); }
}  // namespace

// This constructor owns the test platform, the random source and the game, and begins play on the
// main window with a new career.
SoakPlayer::SoakPlayer(std::uint64_t seed, int country, int club, const std::string& name)
    : rng_(seed), ownPlatform_(std::make_unique<testing_support::TestPlatform>()), country_(country), club_(club),
      name_(name)
{
    platform_ = ownPlatform_.get();
    // The game's random source is seeded from the same seed after a multiply and add, so its draws
    // are seeded apart from rng_.
    ownRandom_ = std::make_unique<platform::SystemRandom>(platform_->clock, seed * 2654435761u + 1);
    // The responder is installed before the game is built, so any modal form shown during
    // construction or career set-up is answered by respond().
    platform_->host.defaultResponder = [this](platform::Form& f) { respond(f); };
    platform::Services s{platform_->clock, *ownRandom_, platform_->sound, platform_->display, platform_->fileDialog,
                         platform_->host, platform_->programDir, platform_->userDir.path()};
    ownGame_ = std::make_unique<quindaro::Game>(s);
    game_ = ownGame_.get();
    // The leagues are loaded before the set-up screen is shown and worked through by setUpCareer.
    quindaro::LoadSetUpLeagues(*game_);
    game_->careerSetup->show();
    setUpCareer();
}

void SoakPlayer::setUpCareer()
{
    auto& g = *game_;
    auto& setup = *g.careerSetup;
    timed(setup.Image1[country_], "set-up: league", [&] { setup.Image1[country_].click(); });
    // kWeakestClub picks the weakest club, any other negative value picks the strongest, and any
    // other value is used as the list index itself.
    const int club = club_ == kWeakestClub ? clubByStrength(false) : club_ < 0 ? clubByStrength(true) : club_;
    setup.Combo1.setListIndex(club);
    setup.Text1.setText(name_);
    // the start points into the skills a striker needs: shot power, speed,
    // goal instinct, cleverness, free kicks, fitness
    const int skills[6] = {15, 50, 25, 35, 15, 10};
    for (int i = 0; i < 6; ++i) {
        auto& slider = setup.Slider1[i];
        // Each slider value is set inside the stage's dispatch, and each setting is timed on its
        // own.
        timed(slider, "set-up: skill", [&] { g.stage().dispatch([&] { slider.setValue(skills[i]); }); });
    }
    timed(setup.Label1, "set-up: Jugar", [&] { setup.Label1.click(); });
    g.mainWindow->show();
}

void SoakPlayer::startOver()
{
    auto& g = *game_;
    // zOrder().back() is the topmost form, and the rest of this code reads the current screen from
    // it.
    platform::Form* top = g.stage().zOrder().back();
    auto& score = g.careerScoreScreen.object();
    // A new career starts only from the score page, when its new-game link is shown and the title
    // screen is not on top; otherwise advance() moves on toward it.
    if (top != &g.titleScreen.object() && score.isVisible() && shown(score.Label10)) {
        // the score page's link to a new game, then the set-up screen
        ++careers_;
        timed(score.Label10, "new career", [&] { score.Label10.click(); });
        // The career is set up only if the link actually led to the set-up screen.
        if (g.stage().zOrder().back() == &g.careerSetup.object()) setUpCareer();
        return;
    }
    // on to the score page: the title screen's "Terminar" leads there
    advance();
}

// This borrowing constructor owns nothing, sets up no career and installs no responder, so the
// caller's platform must already answer modal forms.
SoakPlayer::SoakPlayer(std::uint64_t seed, quindaro::Game& game, testing_support::TestPlatform& platform)
    : rng_(seed), platform_(&platform), game_(&game)
{
}

SoakPlayer::~SoakPlayer() = default;

// Saves to first, loads it back, then saves to second. The result is true only if both files exist
// and the file dialog used every queued answer.
bool SoakPlayer::saveAndReload(const std::filesystem::path& first, const std::filesystem::path& second)
{
    if (!toMainWindow()) return false;
    auto& main = *game_->mainWindow;
    platform_->fileDialog.answers.push_back(first);
    timed(main.saveEntry, "Guardar partida", [&] { main.saveEntry.click(); });
    if (!load(first)) return false;
    platform_->fileDialog.answers.push_back(second);
    timed(main.saveEntry, "Guardar partida", [&] { main.saveEntry.click(); });
    return std::filesystem::exists(first) && std::filesystem::exists(second) && platform_->fileDialog.answers.empty();
}

bool SoakPlayer::loadGame(const std::filesystem::path& file) { return toMainWindow() && load(file); }

bool SoakPlayer::toMainWindow()
{
    auto& g = *game_;
    // past a screen without the navigation bar (the awards) first
    for (int k = 0; k < 10 && !testing_support::FramedOf(g, g.stage().zOrder().back()); ++k) step();
    navigate(0);
    return g.stage().zOrder().back() == &g.mainWindow.object();
}

bool SoakPlayer::load(const std::filesystem::path& file)
{
    auto& main = *game_->mainWindow;
    platform_->fileDialog.answers.push_back(file);
    // respond() raises refusedLoads_ when it sees an error box, so a load that brought one counts
    // as failed even if the main window stays on top.
    const int refused = refusedLoads_;
    timed(main.loadEntry, "Cargar partida", [&] { main.loadEntry.click(); });
    return game_->stage().zOrder().back() == &main && refusedLoads_ == refused;
}

// The career counts as ended once the score's end message is non-empty.
bool SoakPlayer::careerEnded() const { return !game_->career.score->endMessage.empty(); }

// Matches each entry of the set-up club list with byStrength by name and returns the list index of
// the strongest or weakest club. If no name matches, it returns 0. The strict comparison keeps the
// first of equal strengths. For example, with strengths 1.2 at index 0 and 0.8 at index 3, asking
// for the weakest returns 3.
int SoakPlayer::clubByStrength(bool strongest)
{
    auto& setup = *game_->careerSetup;
    int best = 0;
    double bestStrength = 0;
    bool any = false;
    const auto& clubs = game_->career.leagueTable->byStrength;
    for (int k = 0; k < setup.Combo1.listCount(); ++k) {
        for (std::size_t j = 0; j < clubs.names.size() && j < clubs.strengths.size(); ++j) {
            if (clubs.names[j] != setup.Combo1.list(k)) continue;
            const double strength = clubs.strengths[j];
            if (!any || (strongest ? strength > bestStrength : strength < bestStrength)) {
                bestStrength = strength;
                best = k;
                any = true;
            }
        }
    }
    return best;
}

int SoakPlayer::season() const
{
    return game_->career.record->season;
}

void SoakPlayer::note(const std::string& what)
{
    // Each log line is prefixed with the step count. Once the log passes 50 lines the oldest is
    // dropped, so lastActions shows at most the last 50.
    log_.push_back(std::to_string(steps_) + ": " + what);
    if (verbose_) std::fprintf(stderr, "%s\n", log_.back().c_str());
    if (log_.size() > 50) log_.pop_front();
}

// Builds a report for a failed run: the recent actions, the forms from bottom to top, the enabled
// icons 0 to 9 of a framed top screen, the end message and the title button's caption.
std::string SoakPlayer::lastActions() const
{
    std::string out;
    for (const auto& l : log_) out += "  " + l + "\n";
    out += "  shown, bottom to top:";
    for (const auto* f : game_->stage().zOrder()) out += " " + f->name();
    if (auto* top = testing_support::FramedOf(*game_, game_->stage().zOrder().back())) {
        out += "\n  icons enabled:";
        for (int k = 0; k <= 9; ++k) {
            const auto& bar = top->screenFrame().navigationAreas;
            if (bar.exists(k) && bar[k].enabled()) out += " " + std::to_string(k);
        }
    }
    out += "\n  career end: " + game_->career.score->endMessage + "; title button: " + game_->titleScreen->Command1.caption();
    return out + "\n";
}

void SoakPlayer::timed(const std::string& what, const std::function<void()>& action, const std::string& detail)
{
    // For this overload the kind used for timing is the what text; the detail only goes into the
    // logged line.
    run(what, detail.empty() ? what : what + " " + detail, action);
}

void SoakPlayer::timed(const platform::Control& control, const std::string& what, const std::function<void()>& action,
                       const std::string& detail)
{
    // Timing is grouped by the control's full name, so every press of one control shares an entry
    // in slowestBy_.
    run(control.fullName(), detail.empty() ? what : what + " " + detail, action);
}

void SoakPlayer::run(const std::string& kind, const std::string& named, const std::function<void()>& action)
{
    note(named);
    if (onAction) onAction(named);
    // takeSlowestEvent is called before and after the action. The first result is thrown away so
    // that the second is read as the slowest event of this action alone.
    game_->stage().takeSlowestEvent();
    action();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(game_->stage().takeSlowestEvent()).count();
    auto& slowest = slowestBy_[kind];
    // slowestBy_ keeps the maximum for each kind, and slowest_ with slowestWhat_ keeps the maximum
    // over all kinds.
    slowest = std::max(slowest, static_cast<long>(us));
    if (us > slowest_) {
        slowest_ = static_cast<long>(us);
        slowestWhat_ = kind;
    }
    if (onTimed) onTimed(kind, static_cast<long>(us));
}

void SoakPlayer::respond(platform::Form& modal)
{
    // A message box: go on, never end the game. Any other modal screen:
    // its first button.
    for (int guard = 0; guard < 20 && modal.isVisible(); ++guard) {
        if (auto* box = dynamic_cast<quindaro::MessageBox*>(&modal)) {
            note("message: " + box->Label1.caption() + ": " + box->Label2.caption());
            // These two box titles count as a refused load, which load() uses to report failure.
            if (box->Label1.caption() == "Error" || box->Label1.caption() == "Archivo no válido") ++refusedLoads_;
            // Label3 is pressed when it is shown, otherwise Label5.
            if (box->Label3.visible()) {
                timed(box->Label3, "box: continuar", [&] { box->Label3.click(); });
            } else {
                timed(box->Label5, "box: Continuar", [&] { box->Label5.click(); });
            }
            continue;
        }
        // Any other modal form is handled by step(), which on a form without a special handler
        // presses its first shown button.
        step();
    }
}

void SoakPlayer::navigate(int icon)
{
    auto& g = *game_;
    auto* top = testing_support::FramedOf(g, g.stage().zOrder().back());
    if (top) {
        auto& image = top->screenFrame().navigationAreas[icon];
        // The detail names the screen the icon was clicked on.
        timed(image, "icon " + std::to_string(icon), [&] { image.click(); }, "on " + top->name());
    } else {
        // no navigation bar in reach: let the time pass
        timed("wait", [&] { platform_->clock.advance(1.0); }, "on " + g.stage().zOrder().back()->name());
    }
}

void SoakPlayer::visitScorePage()
{
    // The score page is icon 2, and it is reached only from a screen with a navigation bar.
    if (testing_support::FramedOf(*game_, game_->stage().zOrder().back())) navigate(2);
}

void SoakPlayer::onFramedScreen()
{
    auto& g = *game_;
    auto& training = *g.trainingScreen;
    // A shown Command1 on the training screen means training is possible this week.
    if (shown(training.Command1)) {
        // If another form is on top, this step only opens the training screen; a later step spends
        // the points and trains.
        if (!training.isVisible() || g.stage().zOrder().back() != &training) {
            navigate(kIconTraining);
            return;
        }
        // every point into the skills, then the week's training
        for (int k = 0; k < 5 && platform::val(training.Label5[5].caption()) > 0; ++k) {
            // mostly shot power, goal instinct and cleverness
            constexpr int kSkills[] = {0, 0, 2, 2, 3, 3, 1, 4};
            // rng_()%8 indexes kSkills; for example, 13 gives index 5, which is skill 3. At most
            // five points are spent per step, and spending stops once Label5[5] shows zero.
            auto& spin = training.UpDown1[kSkills[rng_() % 8]];
            timed(spin, "training points", [&] { g.stage().dispatch([&] { spin.setValue(spin.value() + 1); }); },
                  std::to_string(spin.index()));
        }
        timed(training.Command1, "train", [&] { training.Command1.click(); });
        return;
    }
    navigate(kIconMatch);
}

void SoakPlayer::onMatch()
{
    testing_support::MatchParts m{g()};
    // If start is shown the match is played, if Command1 is shown the week is ended, and otherwise
    // half a second of match clock passes.
    if (shown(m.start)) {
        timed(m.start, "Jugar", [&] { m.start.click(); });
    } else if (shown(m.Command1)) {
        // The matchday is read before the click, so onLeagueWeek runs only when the click moved to
        // a new matchday, while onWeekEnd runs every time.
        const int matchday = g().career.week->matchday;
        timed(m.Command1, "next week", [&] { m.Command1.click(); });
        // a proposal in the news: he says yes
        auto& news = g().newsPage.object();
        // The proposal is accepted only when the news page is on top with its button shown.
        if (g().stage().zOrder().back() == &news && shown(news.Command1)) {
            timed(news.Command1, "Contraer matrimonio", [&] { news.Command1.click(); }, news.privateOpening.caption());
        }
        if (g().career.week->matchday != matchday && onLeagueWeek) onLeagueWeek();
        if (onWeekEnd) onWeekEnd();
    } else {
        timed("the match clock runs", [&] { platform_->clock.advance(0.5); });
    }
}

void SoakPlayer::onChance()
{
    auto& c = *g().chanceScreen;
    // the outcome is told: on with the match
    const bool told = !c.firstResult.caption().empty() || !c.secondResult.caption().empty() || !c.verdict.caption().empty();
    if (told && shown(c.Command1)) {
        timed(c.Command1, "Continuar", [&] { c.Command1.click(); });
        return;
    }
    // a choice: the first answer of the pair shown
    for (auto* pair : {&c.soloPair, &c.counterPair, &c.highBallPair, &c.wingPair, &c.offsidePair, &c.quickFreeKickPair, &c.keeperPair}) {
        platform::CommandButton* first = nullptr;
        // In each pair the first shown button is taken, and the pairs are checked in the order
        // listed.
        pair->forEach([&](int, platform::CommandButton& b) {
            if (!first && shown(b)) first = &b;
        });
        if (first) {
            timed(*first, "choice", [&] { first->click(); }, first->fullName());
            return;
        }
    }
    // a shot: press a zone, hold for the best power (a quarter second), release
    const int zone = static_cast<int>(rng_() % 12);
    // If the drawn zone is missing or hidden, the player continues if it can and otherwise waits
    // 0.2 seconds of clock time.
    if (!c.Image16.exists(zone) || !shown(c.Image16[zone])) {
        if (shown(c.Command1)) return timed(c.Command1, "Continuar", [&] { c.Command1.click(); });
        timed("wait on the chance screen", [&] { platform_->clock.advance(0.2); });
        return;
    }
    auto& z = c.Image16[zone];
    const double hold = 0.25;
    timed(z, "shot with the power bar", [&] {
        // The press and release are at the same point, and the clock advanced between them sets
        // the hold time.
        z.mouseDown(platform::MouseButton::Left, 0, 2, 2);
        platform_->clock.advance(hold);
        z.mouseUp(platform::MouseButton::Left, 0, 2, 2);
    }, "at zone " + std::to_string(zone));
    note("shot: " + c.firstResult.caption() + " / " + c.secondResult.caption() + " / " + c.verdict.caption() + " power " + std::to_string(c.powerGauge.value()));
}

void SoakPlayer::step()
{
    ++steps_;
    // When starting over is on, an ended career goes to startOver instead of advance.
    if (startsOver_ && careerEnded()) return startOver();
    advance();
}

void SoakPlayer::advance()
{
    auto& g = *game_;
    const auto& z = g.stage().zOrder();
    // An empty stage throws GameError.
    if (z.empty()) throw platform::GameError("nothing is shown");
    platform::Form* top = z.back();
    const std::string& name = top->name();
    // The handlers are chosen by form name, checked in this order.
    if (name == "Form2") return onMatch();
    if (name == "action") return onChance();
    if (name == "HZ") return timed(g.betweenPeriodsScreen->Command1, "half time: continuar", [&] { g.betweenPeriodsScreen->Command1.click(); });
    if (name == "saison") {
        // onSeasonEnd is called unless Command1 shows the caption compared here.
        if (onSeasonEnd && g.seasonBreakScreen->Command1.caption() != "Empezar la segunda vuelta") onSeasonEnd();
        // an offer is taken now and then
        auto& change = g.seasonBreakScreen->acceptOfferButton;
        // When the accept button is shown, an offer is taken one time in three, when rng_()%3 is
        // zero.
        if (shown(change) && rng_() % 3 == 0) timed(change, "Cambiar", [&] { change.click(); }, g.seasonBreakScreen->transferNews[1].caption());
        return timed(g.seasonBreakScreen->Command1, "season break button", [&] { g.seasonBreakScreen->Command1.click(); }, g.seasonBreakScreen->Command1.caption());
    }
    if (name == "titel") {
        // onSeasonStart runs only if the click left the season unchanged and the career has not
        // ended.
        const int before = season();
        timed(g.titleScreen->Command1, "title screen", [&] { g.titleScreen->Command1.click(); });
        if (onSeasonStart && !careerEnded() && season() == before) onSeasonStart();
        return;
    }
    // Form10 is handled like a screen with a navigation bar.
    if (testing_support::FramedOf(*game_, top) || name == "Form10") return onFramedScreen();
    // any other screen: its first button that can be pressed
    for (auto* c : top->controls()) {
        if (c->kind() == platform::ControlKind::CommandButton && shown(*c)) {
            return timed(*c, "button", [&] { c->click(); }, c->fullName());
        }
    }
    // A form with no pressable button falls back to the match icon.
    navigate(kIconMatch);
}

bool SoakPlayer::playUntil(const std::function<bool()>& done, long maxSteps)
{
    // The limit counts from the current step, so repeated calls each get up to maxSteps more
    // steps.
    const long limit = steps_ + maxSteps;
    while (!done()) {
        // Returns false when the step limit is reached, or when the career has ended and starting
        // over is off.
        if (steps_ >= limit || (careerEnded() && !startsOver_)) return false;
        step();
    }
    return true;
}

bool SoakPlayer::playUntilSeason(int target, long maxSteps)
{
    // The target is reached once the career's season is at least target.
    return playUntil([&] { return season() >= target; }, maxSteps);
}

}  // namespace reliability
