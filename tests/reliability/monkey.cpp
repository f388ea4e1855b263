/*
 * Drives the game with random input across whole careers and checks after every action what a
 * player would notice. `run` starts a watchdog thread, a fresh game and a career loaded near its
 * season's end, then alternates between the sensible player's next step (`forward`) and a random
 * input on the top screen (`act`), calling `check` after each. Modal screens reach `respond`
 * through the host's default responder, which keeps acting and checking until the modal closes.
 * One random stream `rng_` picks every choice, `log_` keeps the last notes for the report, and
 * `last_` holds the previous snapshot that `checkCareer` compares with. Any failure throws
 * `Broken`, which `run` turns into its returned report, while a game's end starts a new game.
 */
#include "reliability/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "career/career_record_screen.h"
#include "career/season_calendar.h"
#include "career/season_screen.h"
#include "frame/message_box.h"
#include "life/private_life_screen.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/player.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/training.h"
#include "support/match_parts.h"
#include "platform/text.h"
#include "state/world.h"
#include "support/league_balance.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"
#include "training/training_screen.h"

namespace reliability {

namespace {

// Thrown only by `fail`; `run` catches it apart from the game's own errors so the report keeps the
// given reason.
struct Broken {
    std::string why;
};

// The watchdog: a handler that never returns stops the run with the log.
struct Watchdog {
    // Bumped by `note` at every action; the watchdog thread compares it every 250 ms to tell a
    // hang from slow progress.
    std::atomic<long> progress{0};
    std::atomic<bool> stop{false};
    // Guards `lastReport`, written by `note` on the game thread and printed by the watchdog
    // thread.
    std::mutex mutex;
    std::string lastReport;
    std::thread thread;

    // The thread counts 250 ms ticks in a row with no new progress and exits after `seconds * 4`
    // of them, e.g. 240 ticks for 60 s. `_Exit` ends the process without unwinding, since the game
    // thread is stuck inside a handler.
    explicit Watchdog(int seconds)
    {
        thread = std::thread([this, seconds] {
            long seen = -1;
            int still = 0;
            while (!stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                const long now = progress.load();
                // The first tick compares against -1, so the count starts at 0 whatever `progress`
                // holds.
                still = now == seen ? still + 1 : 0;
                seen = now;
                if (still >= seconds * 4) {
                    std::lock_guard<std::mutex> lock(mutex);
                    std::fprintf(stderr, "no action returned within %d s (a hang)\n%s\n", seconds, lastReport.c_str());
                    std::fflush(stderr);
                    std::_Exit(3);
                }
            }
        });
    }
    // Setting `stop` before joining lets the thread leave its loop within one 250 ms sleep.
    ~Watchdog()
    {
        stop = true;
        thread.join();
    }
};

// Form name and control name joined by a dot, used in every note and failure about a control.
std::string describe(const platform::Control& c) { return c.form().name() + "." + c.fullName(); }

}  // namespace

// Looks at every three-letter window, case-insensitive, for "nan" or "inf" not touching an ASCII
// letter on either side. "NaN" and "x inf" match, "infantil" does not because a letter follows;
// digits are not letters, so "1inf" matches. Text under three characters never matches.
bool readsAsBadNumber(const std::string& text)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Writing the bound as `i + 3 <= size` keeps the unsigned subtraction from wrapping on short
    // text.
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const std::string word{lower(text[i]), lower(text[i + 1]), lower(text[i + 2])};
        if (word != "nan" && word != "inf") continue;
        const bool before = i == 0 || !letter(text[i - 1]);
        const bool after = i + 3 == text.size() || !letter(text[i + 3]);
        if (before && after) return true;
    }
    return false;
}

namespace {

// Texts typed into text boxes: empty and blank input, signs, huge and exponent numbers, a comma
// decimal, non-ASCII letters and path-like text.
const char* const kTyped[] = {"Nico", "", "7", "123456", "-5", "abc", "1e9", "2,5", "  ", "ñandú", "99999999999999999999",
                              "x;y", "../../etc", "Zoë"};

}  // namespace

// --- file dialogs

std::optional<std::filesystem::path> MonkeyFileDialog::open(const platform::FileDialogRequest&)
{
    // `next` is set by `loadNearSeasonEnd`; it answers one open only and is then cleared, so later
    // opens are random again.
    if (next) {
        auto p = *next;
        next.reset();
        lastAnswer = "good " + p.filename().string();
        ++goodOpens;
        return p;
    }
    // Sorted because directory order is unspecified; with a fixed order the same seed picks the
    // same file.
    std::vector<std::filesystem::path> saved;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        if (e.path().extension() == ".kvq") saved.push_back(e.path());
    }
    std::sort(saved.begin(), saved.end());
    // Four even answers: cancel, a saved game, a missing file and a damaged copy. With no saved
    // game case 1 falls through, so "missing" then takes half the opens.
    switch (rng_() % 4) {
    case 0:
        lastAnswer = "cancelled";
        return std::nullopt;
    case 1:
        if (!saved.empty()) {
            auto p = saved[rng_() % saved.size()];
            lastAnswer = "good " + p.filename().string();
            ++goodOpens;
            return p;
        }
        [[fallthrough]];
    case 2:
        lastAnswer = "missing";
        return dir_ / "no_such_game.kvq";
    default:
        lastAnswer = "damaged";
        return damagedCopy();
    }
}

std::optional<std::filesystem::path> MonkeyFileDialog::save(const platform::FileDialogRequest&)
{
    // One save in four is cancelled. The rest rotate over three names by `saves_ % 3`, so saves 1,
    // 2, 3, 4 write juego1, juego2, juego0, juego1 and overwriting is exercised.
    if (rng_() % 4 == 0) {
        lastAnswer = "cancelled";
        return std::nullopt;
    }
    ++saves_;
    auto p = dir_ / ("juego" + std::to_string(saves_ % 3) + ".kvq");
    lastAnswer = "save " + p.filename().string();
    return p;
}

// Takes the bytes of the first `.kvq` file the directory lists, or a short fixed text when there
// is none, damages them one of three ways, and writes the result.
std::filesystem::path MonkeyFileDialog::damagedCopy()
{
    std::string bytes;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        if (e.path().extension() != ".kvq") continue;
        std::ifstream in(e.path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        break;
    }
    if (bytes.empty()) bytes = "KWP\r\n1\r\n";
    switch (rng_() % 3) {
    case 0:  // cut short
        // `rng_() % size` is below the size, so the copy is always shorter and may be empty.
        bytes.resize(rng_() % bytes.size());
        break;
    case 1:  // bytes flipped
        // Eight random positions get random bytes; the same position can be hit twice.
        for (int k = 0; k < 8; ++k) bytes[rng_() % bytes.size()] = static_cast<char>(rng_() % 256);
        break;
    default: {  // a line replaced
        // An extra "xx" line goes in after the first line end at or after a random point; with no
        // line end there the bytes stay as read.
        auto at = bytes.find('\n', rng_() % bytes.size());
        if (at != std::string::npos) bytes.insert(at + 1, "xx\r\n");
        break;
    }
    }
    // The `.bad` extension keeps this file out of both `.kvq` listings, so a damaged copy is never
    // offered as a good save or damaged again.
    auto p = dir_ / "damaged.kvq.bad";
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    return p;
}

// --- the monkey

namespace {
// Set by `run` for its duration so `note` can feed the watchdog; null outside a run, when `note`
// skips it.
Watchdog* watchdog = nullptr;

// The matchday whose press ends the season.
int SeasonEndMatchday(int lastEntry) { return quindaro::calendar::LastMatchday(lastEntry); }

// A career in the ten-club league played by the sensible player to three
// matchdays before its season's end, saved into `dir`; empty when it does
// not get there.
std::filesystem::path NearSeasonEndSave(const std::filesystem::path& dir)
{
    // Plays up to three matchdays before the season's end with a cap of 20000, then saves and
    // reloads into a second file and keeps only the first; any failure returns an empty path.
    SoakPlayer player(12, 6, -1);
    auto& g = player.g();
    const int end = SeasonEndMatchday(g.career.world->lastClubRow);
    if (!player.playUntil([&] { return g.career.week->matchday >= end - 3; }, 20000)) return {};
    const auto file = dir / "cerca-del-final.kvq";
    const auto again = dir / "cerca-del-final-otra.kvq";
    if (!player.saveAndReload(file, again)) return {};
    std::filesystem::remove(again);
    return file;
}
}  // namespace

Monkey::Monkey(std::uint64_t seed) : seed_(seed), rng_(seed) {}

Monkey::~Monkey() = default;

void Monkey::newGame()
{
    // A fresh platform with each game: the host's timers belong to the old one.
    game_.reset();
    // The old game is released first, and the platform is rebuilt before the random source, dialog
    // and services that refer to it.
    platform_ = std::make_unique<testing_support::TestPlatform>();
    ++games_;
    // The game's random seed mixes the run's seed with the game count, e.g. seed 5 and game 1 give
    // 5 * 7919 + 1 = 39596, so each game differs yet repeats for the same seed.
    gameRandom_ = std::make_unique<platform::SystemRandom>(platform_->clock, seed_ * 7919 + static_cast<std::uint64_t>(games_));
    dialog_ = std::make_unique<MonkeyFileDialog>(rng_, saves_.path());
    // A modal shown by the game calls back into `respond`, so modal loops run nested inside the
    // game's own call.
    platform_->host.defaultResponder = [this](platform::Form& f) { respond(f); };
    platform::Services s{platform_->clock, *gameRandom_, platform_->sound, platform_->display, *dialog_, platform_->host,
                         platform_->programDir, platform_->userDir.path()};
    game_ = std::make_unique<quindaro::Game>(s);
    forward_ = std::make_unique<SoakPlayer>(seed_ * 31 + static_cast<std::uint64_t>(games_), *game_, *platform_);
    note("new game");
    game_->begin();
    // Resetting `last_` keeps `checkCareer` from comparing the new game with the old one.
    last_ = observe();
}

// From the start screen to the set-up screen's "Cargar partida", which
// takes the career saved near its season's end.
void Monkey::loadNearSeasonEnd()
{
    const auto file = NearSeasonEndSave(saves_.path());
    if (file.empty()) fail("the sensible player did not reach the season's end to save it");
    auto& g = *game_;
    note("start screen clicked");
    // Through `dispatch`, as with typed input, rather than calling the handler bare.
    g.stage().dispatch([&] { g.startScreen->Form_Click(); });
    if (topScreen() != &g.careerSetup.object()) fail("the start screen did not lead to the set-up screen");
    // Preset so the open dialog raised by `Label10.click()` returns this file instead of a random
    // answer.
    dialog_->next = file;
    note("load " + file.filename().string());
    g.careerSetup->Label10.click();
    // The load counts only if the main window ends on top and the matchday is still within three
    // of the season's end.
    if (topScreen() != &g.mainWindow.object() || g.career.week->matchday < SeasonEndMatchday(g.career.world->lastClubRow) - 3) {
        fail("the career saved near its season's end did not load: " + topScreen()->name() + " on top, matchday " +
             std::to_string(g.career.week->matchday));
    }
    last_ = observe();
}

// Each note carries the action count, and the log keeps the last 50. Under the lock the watchdog's
// report is rebuilt and progress bumped, so a hang prints the log as of the last note.
void Monkey::note(std::string what)
{
    log_.push_back(std::to_string(done_) + ": " + std::move(what));
    if (log_.size() > 50) log_.pop_front();
    if (watchdog) {
        std::lock_guard<std::mutex> lock(watchdog->mutex);
        watchdog->lastReport = report("hang");
        ++watchdog->progress;
    }
}

std::string Monkey::report(const std::string& why) const
{
    std::ostringstream out;
    out << "monkey seed " << seed_ << ", action " << done_ << ", game " << games_ << ": " << why
        << "\nlast actions:\n";
    for (const auto& l : log_) out << "  " << l << "\n";
    return out.str();
}

// Never returns; callers go on as if the condition held.
void Monkey::fail(const std::string& why) { throw Broken{why}; }

// The last form in the z-order is the top one; null when nothing is shown.
platform::Form* Monkey::topScreen() const
{
    const auto& z = game_->stage().zOrder();
    return z.empty() ? nullptr : z.back();
}

// Logs message boxes. A box showing both `Label4` and `Label5` is taken as the quit question and
// gets `Label5` nine times in ten. Otherwise the top screen is acted on and checked until the
// modal hides or the stage ends, failing after 3000 rounds.
void Monkey::respond(platform::Form& modal)
{
    if (auto* box = dynamic_cast<quindaro::MessageBox*>(&modal)) {
        note("message: " + box->Label1.caption() + ": " + box->Label2.caption());
    }
    // The quit question: a user mostly goes on playing.
    if (auto* box = dynamic_cast<quindaro::MessageBox*>(&modal);
        box && box->Label4.visible() && box->Label5.visible() && rng_() % 10 != 0) {
        ++done_;
        note("go on playing");
        box->Label5.click();
    }
    int inside = 0;
    while (modal.isVisible() && !modal.stage().ending()) {
        if (++inside > 3000) fail("the modal screen " + modal.name() + " could not be closed by any input");
        platform::Form* top = topScreen();
        if (!top) fail("a modal screen is up but nothing is shown");
        act(*top);
        check();
    }
}

// Candidates are visible, enabled controls except decorative kinds; labels and images count only
// with a mouse handler. The roll out of 100 gives 0–7 a wait (also with no candidate), 8–13 a key,
// 14–17 a refused press and 18–99 a candidate.
void Monkey::act(platform::Form& top)
{
    ++done_;
    ++screens_[top.name()];
    std::vector<platform::Control*> candidates;
    for (auto* c : top.controls()) {
        if (!c->visible() || !c->enabled()) continue;
        switch (c->kind()) {
        case platform::ControlKind::Shape:
        case platform::ControlKind::Timer:
        case platform::ControlKind::ImageList:
        case platform::ControlKind::ProgressBar:
        case platform::ControlKind::Frame:
            continue;
        case platform::ControlKind::Label:
        case platform::ControlKind::Image:
            if (!c->onClick && !c->onMouseDown && !c->onMouseUp && !c->onDblClick) continue;
            break;
        default:
            break;
        }
        candidates.push_back(c);
    }
    const unsigned roll = static_cast<unsigned>(rng_() % 100);
    if (roll < 8 || candidates.empty()) {
        // the clock runs: the match minutes, the power bar, waits
        const double seconds = (rng_() % 2 == 0) ? 0.05 * static_cast<double>(1 + rng_() % 20) : 1.0 + rng_() % 6;
        note("wait " + platform::numText(seconds) + " s on " + top.name());
        platform_->clock.advance(seconds);
        return;
    }
    if (roll < 18 && roll >= 14) {
        pressRefused(top);
        return;
    }
    if (roll < 14) {
        static const int keys[] = {27, 13, 32, '1', '5', '9', 'a', 'Z', 8};
        const int k = keys[rng_() % std::size(keys)];
        note("key " + std::to_string(k) + " on " + top.name());
        top.keyPress(k);
        return;
    }
    auto* c = candidates[rng_() % candidates.size()];
    auto& stage = top.stage();
    switch (c->kind()) {
    case platform::ControlKind::TextBox: {
        auto& t = static_cast<platform::TextBox&>(*c);
        const std::string text = kTyped[rng_() % std::size(kTyped)];
        note("type \"" + text + "\" into " + describe(*c));
        // The note is logged even when the stage refuses input for this screen, so the log shows
        // what was tried.
        if (stage.acceptsInput(top)) stage.dispatch([&] { t.setText(text); });
        return;
    }
    case platform::ControlKind::ListBox:
    case platform::ControlKind::ComboBox: {
        auto& l = static_cast<platform::ListControl&>(*c);
        // An empty list or one time in three gets a plain click; otherwise a random row is chosen,
        // double-clicked one time in four.
        if (l.listCount() == 0 || rng_() % 3 == 0) {
            note("click " + describe(*c));
            c->click();
            return;
        }
        const int i = static_cast<int>(rng_() % static_cast<unsigned>(l.listCount()));
        note("choose " + std::to_string(i) + " in " + describe(*c));
        if (stage.acceptsInput(top)) stage.dispatch([&] { l.setListIndex(i); });
        if (rng_() % 4 == 0) c->dblClick();
        return;
    }
    case platform::ControlKind::CheckBox: {
        auto& b = static_cast<platform::CheckBox&>(*c);
        note("tick " + describe(*c));
        if (stage.acceptsInput(top)) stage.dispatch([&] { b.setValue(b.value() ? 0 : 1); });
        return;
    }
    case platform::ControlKind::OptionButton: {
        auto& o = static_cast<platform::OptionButton&>(*c);
        note("choose " + describe(*c));
        if (stage.acceptsInput(top)) stage.dispatch([&] { o.setValue(true); });
        return;
    }
    case platform::ControlKind::Slider:
    case platform::ControlKind::UpDown: {
        auto& r = static_cast<platform::RangeControl&>(*c);
        // The span counts both ends, e.g. min 0 and max 10 give 11 values; `max(1, …)` keeps the
        // modulus above zero when max is below min.
        const int span = std::max(1, r.max() - r.min() + 1);
        const int v = r.min() + static_cast<int>(rng_() % static_cast<unsigned>(span));
        note("set " + describe(*c) + " to " + std::to_string(v));
        if (stage.acceptsInput(top)) stage.dispatch([&] { r.setValue(v); });
        return;
    }
    default:
        break;
    }
    // A point inside the control; `max(1, …)` keeps a zero-sized control from a modulus of zero.
    const int x = static_cast<int>(rng_() % static_cast<unsigned>(std::max(1, c->width())));
    const int y = static_cast<int>(rng_() % static_cast<unsigned>(std::max(1, c->height())));
    // Half the controls with a mouse-down handler get a press, a hold of 0 to 1.95 s and a release
    // instead of a click.
    if (c->onMouseDown && rng_() % 2 == 0) {
        // press, hold a while, release: goal zones and power bars
        const double hold = 0.05 * static_cast<double>(rng_() % 40);
        note("hold " + describe(*c) + " " + platform::numText(hold) + " s");
        c->mouseDown(platform::MouseButton::Left, 0, x, y);
        // The press may close the form, so the move is sent only while it still shows.
        if (c->form().isVisible()) c->mouseMove(platform::MouseButton::Left, 0, x, y);
        platform_->clock.advance(hold);
        c->mouseUp(platform::MouseButton::Left, 0, x, y);
        return;
    }
    note("click " + describe(*c));
    const Seen before = observe();
    c->click();
    // Pressed again at once: a press the game has just closed off, and the
    // week's training or the week's end a second time, count for nothing.
    const bool weekly = c == &game_->trainingScreen.object().Command1 || c == &testing_support::MatchParts::AsItIs(*game_).Command1;
    // Only for controls on the game's stage, half the time. A new game or a good open since the
    // first press skips it, as the state then moves for another reason.
    if (&c->form().stage() == &game_->stage() && (weekly || !c->visible() || !c->enabled()) && rng_() % 2 == 0) {
        const Seen once = observe();
        if (once.game == before.game && once.opens == before.opens) {
            note("click again " + describe(*c));
            c->click();
            // Compared with the snapshot after the first press, so only the second press is
            // judged.
            expectUnchanged(once, "the repeated press on " + describe(*c));
        }
    }
}

// The sensible player's next step: the week's way forward.
void Monkey::forward(platform::Form& top)
{
    ++done_;
    ++screens_[top.name()];
    note("forward on " + top.name());
    forward_->step();
}

// A press the game does not take: a visible control that is disabled, or
// one on a screen under the top one.
void Monkey::pressRefused(platform::Form& top)
{
    // Collects visible controls with a click or mouse-down handler that are on a screen below the
    // top one or disabled. Each is sent a click, a press and a release at (1, 1); the action
    // counts even when nothing is found.
    ++done_;
    ++screens_[top.name()];
    std::vector<platform::Control*> refused;
    for (auto* f : game_->stage().zOrder()) {
        for (auto* c : f->controls()) {
            if (!c->visible() || !(c->onClick || c->onMouseDown)) continue;
            if (f != &top || !c->enabled()) refused.push_back(c);
        }
    }
    if (refused.empty()) return;
    auto* c = refused[rng_() % refused.size()];
    note("refused press on " + describe(*c));
    const Seen before = observe();
    c->click();
    c->mouseDown(platform::MouseButton::Left, 0, 1, 1);
    c->mouseUp(platform::MouseButton::Left, 0, 1, 1);
    expectUnchanged(before, "the refused press on " + describe(*c));
}

void Monkey::expectUnchanged(const Seen& before, const std::string& press)
{
    const Seen now = observe();
    // A press that started a new game changes everything, so nothing is compared.
    if (now.game != before.game) return;
    if (now.money != before.money) fail(press + " changed the money");
    if (now.matchday != before.matchday || now.season != before.season) fail(press + " changed the week");
    if (now.skills != before.skills) fail(press + " changed a skill");
}

// Numbers are compared as text. Before the career starts, only the game, the good-open count and
// the started flag are filled. Then come money (plus the private-life screen's labels when it is
// loaded), skills 0 to 6 each with its training label, the week, and points by club name.
Monkey::Seen Monkey::observe()
{
    Seen s;
    s.game = games_;
    s.opens = dialog_ ? dialog_->goodOpens : 0;
    auto& g = *game_;
    // A career is in play from its first week on, whichever screens the
    // player has opened.
    s.career = g.career.training->started;
    if (!s.career) return s;
    const auto& money = *g.career.money;
    for (const double amount : {money.bank, money.possessions, money.fortune, money.shares}) {
        s.money.push_back(platform::numText(amount));
    }
    const auto& life = g.privateLifeScreen.object();
    if (life.isLoaded()) {
        for (const platform::Label* l : {&life.Label1[7], &life.Label1[8], &life.Label1[9], &life.sharesValue}) {
            s.money.push_back(l->caption());
        }
    }
    for (int i = 0; i <= 6; ++i) {
        s.skills.push_back(platform::numText(g.career.player->skill(static_cast<quindaro::Skill>(i))));
        s.skills.push_back(g.trainingScreen.object().trainedLabels[i].caption());  // the week's training
    }
    s.matchday = g.career.week->matchday;
    s.season = g.career.record->season;
    s.lastEntry = g.career.world->lastClubRow;
    const auto& table = *g.career.leagueTable;
    // Rows are capped by the league's size and both vectors' lengths; `max(…, 0)` keeps a negative
    // last row from wrapping in the cast.
    const auto rows = std::min({static_cast<std::size_t>(std::max(g.career.world->lastClubRow + 1, 0)),
                                table.seasonOrder.names.size(), table.points.size()});
    for (std::size_t k = 0; k < rows; ++k) {
        s.points[table.seasonOrder.names[k]] = table.points[k];
    }
    return s;
}

// What a player would notice between two actions of one career.
void Monkey::checkCareer()
{
    const Seen now = observe();
    const Seen before = last_;
    // Updated before any return, so the next call always compares with this snapshot.
    last_ = now;
    if (!now.career) return;
    const int end = SeasonEndMatchday(now.lastEntry);
    if (now.matchday > end)
        fail("matchday " + std::to_string(now.matchday) + " is past the season's end at " + std::to_string(end));
    // Compared only within one game with no good open between, since a load moves every value.
    const bool played = before.career && now.game == before.game && now.opens == before.opens;
    if (!played) return;
    // One season later, every club's points must be 0.
    if (now.season == before.season + 1) {
        ++seasonStarts_;
        for (const auto& [club, points] : now.points) {
            if (points != 0) fail("the new season starts with " + std::to_string(points) + " points for " + club);
        }
    }
    if (now.matchday == end && before.matchday < end) ++seasonEnds_;
    // The week's commit: the press that closes the week and moves the matchday.
    if (now.season == before.season && now.matchday == before.matchday + 1) {
        const auto& g = *game_;
        const std::string header = platform::numText(g.career.profile->strength);
        const std::string total = platform::numText(g.career.player->skill(quindaro::Skill::Total));
        if (g.career.profile->strength && platform::val(header) != platform::val(total))
            fail("the header's strength " + header + " differs from the training total " + total);
    }
    // A club's points are the sum of its results: they move only with the
    // matchday, by one round in which every club plays once and each match
    // gives 3 and 0 or 1 and 1.
    if (now.points.size() != before.points.size() || now.season != before.season) return;
    // The season's end zeroes every club, which is no round and is skipped.
    bool cleared = now.matchday == end;  // the season's end sets every club back to 0
    for (const auto& entry : now.points) cleared = cleared && entry.second == 0;
    if (cleared) return;
    std::vector<long long> gained;
    for (const auto& [club, points] : now.points) {
        const auto was = before.points.find(club);
        // A club absent before means a different league, so the round is not judged.
        if (was == before.points.end()) return;  // the league changed
        gained.push_back(points - was->second);
    }
    const bool moved = std::any_of(gained.begin(), gained.end(), [](long long points) { return points != 0; });
    if (!moved) return;
    const std::string step =
        " from matchday " + std::to_string(before.matchday) + " to " + std::to_string(now.matchday);
    // Points may move only when the matchday goes up by one from at least 1, e.g. 4 to 5; a move
    // from 0 to 1 or 4 to 6 fails.
    if (now.matchday != before.matchday + 1 || before.matchday < 1) fail("the points moved" + step);
    // An empty text means the round's gains balance.
    const std::string fault = testing_support::UnbalancedRound(gained);
    if (!fault.empty()) fail("the league round" + step + ": " + fault);
}

void Monkey::check()
{
    auto& g = *game_;
    auto& stage = g.stage();
    // Every shown form must be loaded and visible, and a modal must be visible and on top.
    for (auto* f : stage.zOrder()) {
        if (!f->isLoaded()) fail("the shown screen " + f->name() + " is not loaded");
        if (!f->isVisible()) fail("the screen " + f->name() + " is in the order of shown screens but hidden");
    }
    if (auto* m = stage.modalForm()) {
        if (!m->isVisible()) fail("the modal screen " + m->name() + " is hidden but still modal");
        if (stage.zOrder().empty() || stage.zOrder().back() != m)
            fail("the modal screen " + m->name() + " is not on top");
    }
    for (auto* f : stage.zOrder()) {
        for (auto* c : f->controls()) {
            if (c->kind() == platform::ControlKind::Label) {
                const auto& text = static_cast<platform::Label*>(c)->caption();
                if (readsAsBadNumber(text)) fail(describe(*c) + " reads \"" + text + "\"");
            } else if (c->kind() == platform::ControlKind::ListBox) {
                for (const auto& item : static_cast<platform::ListBox*>(c)->items()) {
                    if (readsAsBadNumber(item)) fail(describe(*c) + " holds \"" + item + "\"");
                }
            }
        }
    }
    const auto& table = *g.career.leagueTable;
    const int clubs = g.career.world->lastClubRow + 1;
    // Row counts are checked only for a league of two or more clubs with a season order filled in.
    if (clubs > 1 && !table.seasonOrder.names.empty()) {
        // the points rows keep the entries of earlier loads behind the league's
        const struct {
            const char* what;
            std::size_t count;
            bool atLeast;
        } rows[] = {{"the season order", table.seasonOrder.names.size(), false},
                    {"its strengths", table.seasonOrder.strengths.size(), false},
                    {"the table", table.tableClubs.size(), false},
                    {"the table's points", table.tablePoints.size(), false},
                    {"the clubs' points", table.points.size(), true}};
        for (const auto& r : rows) {
            const int count = static_cast<int>(r.count);
            if (r.atLeast ? count < clubs : count != clubs) {
                fail("the league of " + std::to_string(clubs) + " clubs has " + std::to_string(count) + " rows in " +
                     r.what);
            }
        }
    }
    if (g.privateLifeScreen.object().isLoaded()) {
        // These two captions must never read as NaN or infinity and must parse to finite values.
        for (int k : {7, 9}) {
            const auto& text = g.privateLifeScreen.object().Label1[k].caption();
            if (readsAsBadNumber(text) || !std::isfinite(platform::val(text))) fail("money reads \"" + text + "\"");
        }
    }
    // Tracks the highest season reached once the career has started.
    if (g.career.training->started) maxSeason_ = std::max(maxSeason_, g.career.record->season);
    checkCareer();
}

std::string Monkey::run(long actions)
{
    budget_ = actions;
    // The watchdog lives on this frame; the global pointer is cleared before it is destroyed at
    // the end of `run`.
    Watchdog dog(60);
    watchdog = &dog;
    std::string failure;
    try {
        newGame();
        loadNearSeasonEnd();
        // `done_` also counts the actions `respond` takes inside modals, so the run can overshoot
        // the budget.
        while (done_ < budget_) {
            try {
                platform::Form* top = topScreen();
                if (!top) fail("no screen is shown");
                // half the time the week's way forward, as a player keeps playing
                if (rng_() % 2 == 0) forward(*top);
                else act(*top);
                check();
            } catch (const platform::ProgramEnd&) {
                note("the game ended");
                // A game that ends by itself is no failure: a new game starts and the budget
                // carries on.
                newGame();
            }
        }
    } catch (const Broken& b) {
        failure = report(b.why);
    } catch (const platform::GameError& e) {
        failure = report(std::string("game error: ") + e.what());
    } catch (const std::exception& e) {
        failure = report(std::string("exception: ") + e.what());
    }
    watchdog = nullptr;
    game_.reset();
    // Empty when the budget ran out with no failure, else the report with the last actions.
    return failure;
}

}  // namespace reliability
