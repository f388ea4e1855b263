// Every kind of handler a player can set off, against one frame at 60 Hz:
// three seasons of a sensible player (a new career where one ends), then
// saving and loading, then a tour that opens every screen of the navigation
// bar and presses every control on it that answers. Each control pressed is
// a kind of its own (its screen, its name and its index), so a slow button
// pressed rarely is not hidden among the quick ones; the keys and the
// passing of time are kinds too. Each kind reports the median and the 95th
// percentile of its events, and those of the game's own logic are judged
// against the frame; an event that read or wrote a file is
// reported apart, as the disk may take longer than a frame. A handler's time
// leaves out the time it waited for a processor while other programs had
// it, so a busy machine does not make the game's logic slow, while a handler
// that waits on its own (a sleep, a lock) still counts whole. Also the
// memory after one week and after the play.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "frame/message_box.h"
#include "frame/screen_frame.h"
#include "support/framed_screens.h"
#include "support/game_rig.h"
#include "support/soak_player.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "top/start_screen.h"

namespace {

constexpr double kFrameMicros = 1e6 / 60.0;
constexpr std::uint64_t kSeed = 10;

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The files of a folder with their sizes and times: a change tells that a
// handler wrote.
using Snapshot = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;

Snapshot snapshot(const std::filesystem::path& dir)
{
    Snapshot s;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file(ec)) continue;
        s[e.path().string()] = {e.file_size(ec), e.last_write_time(ec)};
    }
    return s;
}

// Where the thread's time and the process's reads stand: the wall clock,
// the time the thread waited ready to run while others had the processor,
// and the read calls of the process, less those of the probe itself.
class Probe {
public:
    struct Sample {
        double wallMicros = 0;
        double waitMicros = 0;
        long long reads = 0;
    };

    Probe()
        : schedstat_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)),
          io_(::open("/proc/self/io", O_RDONLY | O_CLOEXEC))
    {
        // what one sample reads itself
        const Sample a = now();
        const Sample b = now();
        perSample_ = b.reads - a.reads;
        taken_ = 0;
    }
    ~Probe()
    {
        if (schedstat_ >= 0) ::close(schedstat_);
        if (io_ >= 0) ::close(io_);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // False where the system tells neither the waits nor the reads: the
    // wall clock alone, and only written files are told apart.
    bool complete() const { return schedstat_ >= 0 && io_ >= 0; }

    Sample now()
    {
        Sample s;
        s.wallMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
                           .count();
        // "<on the processor> <waiting for it> <slices>", in nanoseconds
        if (const std::string stat = read(schedstat_); !stat.empty()) {
            const char* wait = std::strchr(stat.c_str(), ' ');
            if (wait) s.waitMicros = std::strtod(wait, nullptr) / 1000.0;
        }
        const std::string io = read(io_);
        if (const auto at = io.find("syscr:"); at != std::string::npos) {
            s.reads = std::strtoll(io.c_str() + at + 6, nullptr, 10) - taken_ * perSample_;
        }
        ++taken_;
        return s;
    }

private:
    static std::string read(int fd)
    {
        if (fd < 0) return {};
        char buf[512];
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    }

    int schedstat_;
    int io_;
    long long perSample_ = 0;
    long long taken_ = 0;
};

// The events of one kind: the game's own logic, and those that read or
// wrote a file.
struct Kind {
    std::vector<double> logicMicros;
    std::vector<double> fileMicros;
};

// The median and the 95th percentile (nearest rank) of some times.
struct Spread {
    double median = 0;
    double p95 = 0;
};

Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    if (n == 0) return {};
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    const std::size_t rank = (95 * n + 99) / 100;  // the ceiling of 0.95 n
    return {median, v[rank - 1]};
}

class Timings {
public:
    explicit Timings(std::filesystem::path userDir) : userDir_(std::move(userDir)) {}

    // An event of some kind begins (events may nest: a box answered inside
    // a handler).
    void begin() { open_.push_back({snapshot(userDir_), probe_.now()}); }
    // It has ended, its slowest event taking `micros` on the wall clock: a
    // file read or written since its beginning counts for it.
    void book(const std::string& kind, double micros)
    {
        if (open_.empty()) return;
        const Probe::Sample end = probe_.now();
        const Open started = std::move(open_.back());
        open_.pop_back();
        const bool wrote = snapshot(userDir_) != started.files;
        if (kind.empty()) return;  // a press that ran no handler
        const bool read = end.reads > started.at.reads;
        // the whole action less its waits for a processor bounds its slowest
        // event from above, as the wall clock does
        const double own = end.wallMicros - started.at.wallMicros - (end.waitMicros - started.at.waitMicros);
        const double taken = std::max(0.0, std::min(micros, own));
        auto& k = kinds_[kind];
        (wrote || read ? k.fileMicros : k.logicMicros).push_back(taken);
    }

    const std::map<std::string, Kind>& kinds() const { return kinds_; }
    bool complete() const { return probe_.complete(); }

private:
    struct Open {
        Snapshot files;
        Probe::Sample at;
    };

    std::filesystem::path userDir_;
    Probe probe_;
    std::vector<Open> open_;
    std::map<std::string, Kind> kinds_;
};

bool shown(const platform::Control& c) { return c.visible() && c.enabled(); }

// The tour: every screen the navigation bar opens, every control on it that
// answers a press, each pressed once as a player would, and the screens those
// presses open in turn.
class Tour {
public:
    Tour(reliability::SoakPlayer& player, Timings& timings) : p_(player), g_(player.g()), timings_(timings) {}

    // True when it got through to the new career's set-up and its start.
    bool run()
    {
        // the career score page last: its best-of update is the one press
        // that changes what follows
        for (int icon : {0, 1, 3, 4, 5, 6, 7, 9, 8, 2}) {
            if (!open(icon, true)) continue;
            platform::Form* screen = top();
            if (toured_.insert(screen->name()).second) {
                pressAll(*screen, [this, icon, screen] { return open(icon, false) && top() == screen; }, 0);
            }
        }
        // last, a new game from the main window: the career set-up
        if (!open(0, false)) return false;
        // the career under way is given up: «Empezar», the question's left button
        p_.platform().host.pushResponder(
            [](platform::Form& box) { dynamic_cast<quindaro::MessageBox&>(box).Label4.click(); });
        measure(g_.mainWindow->newGameEntry.fullName(), [&] { g_.mainWindow->newGameEntry.click(); });
        auto& setup = g_.careerSetup.object();
        if (top() != &setup) return false;
        pressAll(setup, [this, &setup] { return top() == &setup; }, 2);
        if (top() != &setup) return false;
        setup.Text1.setText("Nico");
        return measure(setup.Label1.fullName(), [&] { setup.Label1.click(); });
    }

private:
    using Reopen = std::function<bool()>;

    platform::Form* top() { return g_.stage().zOrder().back(); }

    // False when no handler ran.
    bool measure(const std::string& kind, const std::function<void()>& action)
    {
        timings_.begin();
        g_.stage().takeSlowestEvent();
        action();
        const auto ns = g_.stage().takeSlowestEvent();
        if (ns.count() == 0) {
            timings_.book("", 0);
            return false;
        }
        timings_.book(kind, std::chrono::duration<double, std::micro>(ns).count());
        return true;
    }

    // Back to a screen with the navigation bar, then the icon's screen.
    bool open(int icon, bool timed)
    {
        for (int k = 0; k < 50 && !testing_support::FramedOf(g_, top()); ++k) p_.step();
        // a screen the sensible player finds no way out of (the casino): put away
        for (int k = 0; k < 5 && !testing_support::FramedOf(g_, top()); ++k) {
            platform::Form* stuck = top();
            g_.stage().dispatch([stuck] { stuck->hide(); });
        }
        auto* bar = testing_support::FramedOf(g_, top());
        if (!bar || !bar->screenFrame().navigationAreas.exists(icon) || !shown(bar->screenFrame().navigationAreas[icon])) return false;
        auto& image = bar->screenFrame().navigationAreas[icon];
        if (timed) {
            measure(image.fullName(), [&] { image.click(); });
        } else {
            image.click();
        }
        return true;
    }

    // Controls that leave the career: a new game, and the file dialogs that
    // the save and load timings already cover.
    static bool leavesTheTour(const platform::Form& screen, const platform::Control& c)
    {
        const std::string& n = c.name();
        if (screen.name() == "Formstart") return n == "Label10";
        return screen.name() == "Form10" && (n == "Label9" || n == "Label10" || n == "Label17");
    }

    void pressAll(platform::Form& screen, const Reopen& reopen, int depth)
    {
        const std::vector<platform::Control*> controls = screen.controls();
        for (platform::Control* c : controls) {
            if (c->name() == "Image2000" || leavesTheTour(screen, *c)) continue;
            if (top() != &screen && !reopen()) return;
            if (!shown(*c)) continue;
            const std::string kind = c->fullName();
            if (!press(kind, *c)) continue;
            platform::Form* now = top();
            // the exit question: the player goes on playing
            auto& exitDialog = g_.startScreen.object();
            if (now == &exitDialog && shown(exitDialog.Label6)) {
                measure(exitDialog.Label6.fullName(), [&] { exitDialog.Label6.click(); });
            } else if (now != &screen && depth < 2 && toured_.insert(now->name()).second) {
                // a screen this press opens: toured from the same press
                platform::Control* via = c;
                pressAll(*now, [this, reopen, via, &screen, now] {
                    if (!reopen() || top() != &screen || !shown(*via)) return false;
                    press("", *via);
                    return top() == now;
                }, depth + 1);
            }
        }
        // the keys a screen listens to: Return and Escape
        if (!screen.keyPreview()) return;
        for (int key : {13, 27}) {
            if (top() != &screen && !reopen()) return;
            measure(screen.name() + " key " + std::to_string(key),
                    [&] { g_.stage().dispatch([&] { screen.keyPress(key); }); });
        }
    }

    // Presses one control as its kind is pressed; false when no handler ran.
    bool press(const std::string& kind, platform::Control& c)
    {
        using platform::ControlKind;
        switch (c.kind()) {
        case ControlKind::ComboBox:
        case ControlKind::ListBox: {
            auto& list = static_cast<platform::ListControl&>(c);
            if (!list.onClick || list.listCount() == 0) return false;
            return measure(kind, [&] {
                g_.stage().dispatch([&] { list.setListIndex((list.listIndex() + 1) % list.listCount()); });
            });
        }
        case ControlKind::UpDown: {
            auto& spin = static_cast<platform::UpDown&>(c);
            return spin.onChange && measure(kind, [&] { g_.stage().dispatch([&] { spin.up(); }); });
        }
        case ControlKind::Slider: {
            auto& slider = static_cast<platform::Slider&>(c);
            return slider.onChange &&
                   measure(kind, [&] { g_.stage().dispatch([&] { slider.setValue(slider.value() + 1); }); });
        }
        default:
            break;
        }
        if (c.onMouseDown || c.onMouseUp) {
            return measure(kind, [&] {
                c.mouseDown(platform::MouseButton::Left, 0, 2, 2);
                p_.platform().clock.advance(0.25);
                c.mouseUp(platform::MouseButton::Left, 0, 2, 2);
                if (c.onClick) c.click();
            });
        }
        return c.onClick && measure(kind, [&] { c.click(); });
    }

    reliability::SoakPlayer& p_;
    quindaro::Game& g_;
    Timings& timings_;
    std::set<std::string> toured_;
};

// The first press of a new program: the splash, which measures the screen
// and opens the career set-up.
void splash(Timings& timings)
{
    testing_support::TestPlatform platform;
    platform::SystemRandom random(platform.clock, kSeed);
    const platform::Services s{platform.clock,      random,  platform.sound, platform.display, platform.fileDialog,
                               platform.host, platform.programDir, platform.userDir.path()};
    quindaro::Game g(s);
    platform.host.defaultResponder = [](platform::Form& f) {
        if (auto* box = dynamic_cast<quindaro::MessageBox*>(&f)) testing_support::GoOn(*box);
    };
    g.stage().dispatch([&] { g.begin(); });
    timings.begin();
    g.stage().takeSlowestEvent();
    g.startScreen->Image1.click();
    timings.book(g.startScreen->Image1.fullName(),
                 std::chrono::duration<double, std::micro>(g.stage().takeSlowestEvent()).count());
}

}  // namespace

int main(int argc, char** argv)
{
    // `--quick`: one season instead of three, and no timing judged (the
    // tests' run: every step still has to get through); a number: the seed.
    bool quick = false;
    std::uint64_t seed = kSeed;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            quick = true;
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos && arg.size() < 20) {
            seed = std::stoull(arg);
        } else {
            std::fprintf(stderr, "usage: %s [--quick] [seed]\n", argv[0]);
            return 2;
        }
    }
    const int seasons = quick ? 1 : 3;

    // 18 clubs, the strongest club; a career that ends is followed by a new one
    reliability::SoakPlayer player(seed, 0, -1);
    player.startOverWhenCareerEnds();
    const std::filesystem::path userDir = player.platform().userDir.path();
    Timings timings(userDir);
    player.onAction = [&](const std::string&) { timings.begin(); };
    player.onTimed = [&](const std::string& kind, long micros) { timings.book(kind, static_cast<double>(micros)); };
    int weeks = 0;
    long afterOneWeek = 0;
    player.onWeekEnd = [&] {
        if (++weeks == 1) afterOneWeek = residentKiB();
    };
    int leagueWeeks = 0;
    player.onLeagueWeek = [&] { ++leagueWeeks; };
    int seasonStarts = 0;
    player.onSeasonStart = [&] { ++seasonStarts; };
    bool done = player.playUntil([&] { return seasonStarts >= seasons; }, 600000);
    // on into the next season: every screen of a normal week can be opened
    const int seasonsEnd = leagueWeeks;
    done = done && player.playUntil([&] { return leagueWeeks >= seasonsEnd + 3; }, 20000);
    const long afterSeasons = residentKiB();
    std::printf("%d season%s and three weeks: %s, %d weeks, %ld actions, %d career%s started over\n", seasons,
                seasons == 1 ? "" : "s", done ? "played" : "NOT FINISHED", weeks, player.steps(),
                player.careersStartedOver(), player.careersStartedOver() == 1 ? "" : "s");
    if (!done) std::printf("%s", player.lastActions().c_str());
    const bool saved = done && player.saveAndReload(userDir / "primera.kvq", userDir / "segunda.kvq");
    if (done && !saved) std::printf("SAVING AND LOADING DID NOT GET THROUGH\n");
    const bool toured = saved && Tour(player, timings).run();
    if (saved && !toured) std::printf("THE TOUR DID NOT REACH THE NEW CAREER'S SET-UP\n");
    splash(timings);

    if (!timings.complete()) {
        std::printf("(the system tells no processor waits or reads: wall-clock times, only writers told apart)\n");
    }
    std::printf("each kind of handler: events, median and 95th percentile, against one 60 Hz frame (%.0f us):\n",
                kFrameMicros);
    // a kind whose median or 95th percentile is a frame or more
    std::vector<std::string> slow;
    const auto row = [](const std::string& kind, const std::vector<double>& times) {
        const Spread s = spread(times);
        std::printf("  %-36s %5zu %9.1f us %9.1f us = %6.3f frames\n", kind.c_str(), times.size(), s.median, s.p95,
                    s.p95 / kFrameMicros);
        return s;
    };
    std::printf("  %-36s %5s %12s %12s\n", "the game's own logic", "n", "median", "95th");
    for (const auto& [kind, k] : timings.kinds()) {
        if (k.logicMicros.empty()) continue;
        const Spread s = row(kind, k.logicMicros);
        if (s.median >= kFrameMicros || s.p95 >= kFrameMicros) slow.push_back(kind);
    }
    std::printf("  %-36s %5s %12s %12s  (not judged: the disk may take longer)\n", "reading or writing a file", "n",
                "median", "95th");
    for (const auto& [kind, k] : timings.kinds()) {
        if (!k.fileMicros.empty()) row(kind, k.fileMicros);
    }
    std::printf("%zu kinds; %zu of the game's own logic at a frame or more%s\n", timings.kinds().size(), slow.size(),
                slow.empty() ? "" : ":");
    for (const auto& kind : slow) std::printf("  %s\n", kind.c_str());
    std::printf("memory: %ld KiB after one week, %ld KiB after the seasons and weeks (%+ld KiB)\n", afterOneWeek,
                afterSeasons, afterSeasons - afterOneWeek);
    const bool overFrame = !quick && !slow.empty();
    if (overFrame) std::printf("A KIND OF HANDLER OF THE GAME'S OWN LOGIC TAKES ONE FRAME OR MORE\n");
    return toured && !overFrame ? 0 : 1;
}
