// The game on a real X server beside a real window manager: its window is
// mapped and shows the first screen whether the window manager starts at the
// same moment as the game (a session's autostart), not at all, or once the
// game already shows (then it takes the window over).

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "support/source_paths.h"
#include "support/test_host.h"

namespace qt_tests {
namespace {

using namespace std::chrono_literals;

// Far longer than the game takes to show, even beside busy processes: the
// checks wait for their condition and end as soon as it holds.
constexpr auto kPatience = 60s;

// A reply of the X server, freed with it.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// A program the test starts; ended with the test.
class Program {
public:
    Program(const QString& file, const QStringList& args, const QProcessEnvironment& env, const QString& dir = {})
    {
        process_.setProgram(file);
        process_.setArguments(args);
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(dir);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start();
        process_.waitForStarted(static_cast<int>(std::chrono::milliseconds(kPatience).count()));
    }
    ~Program()
    {
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    bool running() const { return process_.state() == QProcess::Running; }
    std::uint32_t pid() const { return static_cast<std::uint32_t>(process_.processId()); }

private:
    QProcess process_;
};

// An X server of the test's own at 1024 x 768, at a display number it picks
// itself, and the test's connection to it.
class XServer {
public:
    XServer()
    {
        server_.setProgram("Xvfb");
        // The server writes its display number once it takes connections.
        server_.setArguments({"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start();
        while (server_.waitForReadyRead(static_cast<int>(std::chrono::milliseconds(kPatience).count()))) {
            if (!server_.canReadLine()) continue;
            display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
            x_ = xcb_connect(display_.toUtf8().constData(), nullptr);
            break;
        }
    }
    ~XServer()
    {
        if (x_) xcb_disconnect(x_);
        server_.terminate();
        server_.waitForFinished(10000);
    }
    bool up() const { return x_ && !xcb_connection_has_error(x_); }
    const QString& display() const { return display_; }
    xcb_connection_t* x() const { return x_; }

    // The environment of a program on this display, with a home of its own.
    QProcessEnvironment environment(const std::filesystem::path& home) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", QString::fromStdString(home.string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.string()));
        env.remove("SESSION_MANAGER");
        // The display has no session bus: the game's accessibility finds
        // none at once, rather than waiting on one launched for the display.
        env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString("unix:path=" + (home / "no-session-bus").string()));
        env.remove("QUINDARO_FIRST_FRAME_SINCE");
        return env;
    }

private:
    QProcess server_;
    QString display_;
    xcb_connection_t* x_ = nullptr;
};

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    auto reply = owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{};
}

// The first 32-bit value of a window's property, when it has one.
std::optional<std::uint32_t> property(xcb_connection_t* x, xcb_window_t window, const char* name)
{
    auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom(x, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

// The windows under `parent`, at any depth: a window manager puts a frame
// round each window it holds.
void collect(xcb_connection_t* x, xcb_window_t parent, std::vector<xcb_window_t>& into)
{
    auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, parent), nullptr));
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        into.push_back(children[i]);
        collect(x, children[i], into);
    }
}

// The game's window that is on the screen, if any.
std::optional<xcb_window_t> shownWindow(xcb_connection_t* x, std::uint32_t pid)
{
    std::vector<xcb_window_t> windows;
    collect(x, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root, windows);
    for (const xcb_window_t w : windows) {
        if (property(x, w, "_NET_WM_PID") != pid) continue;
        auto attributes = owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, w), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return w;
    }
    return std::nullopt;
}

// Whether the window shows a picture: most of its pixels are not black.
bool drawn(xcb_connection_t* x, xcb_window_t window)
{
    auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (!geometry) return false;
    auto image = owned(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    if (!image || geometry->width == 0 || geometry->height == 0) return false;
    const int bytes = xcb_get_image_data_length(image.get());
    const std::uint8_t* data = xcb_get_image_data(image.get());
    long lit = 0;
    for (int i = 0; i + 3 < bytes; i += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data + i, sizeof pixel);
        if ((pixel & 0xffffffu) != 0) ++lit;
    }
    return lit * 2 > long{geometry->width} * geometry->height;
}

// Whether a window manager holds the window in its normal state.
bool held(xcb_connection_t* x, xcb_window_t window) { return property(x, window, "WM_STATE") == 1u; }

// Waits until `ok` holds, while the game runs; false when it never does.
bool waitFor(const Program& game, const std::function<bool()>& ok)
{
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until && game.running()) {
        if (ok()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return ok();
}

enum class Manager { None, WithTheGame, AfterTheGame };

TEST(WindowManager, GameShowsItsFirstScreenWhenTheWindowManagerStartsWithItOrNotAtAll)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("openbox").isEmpty()) {
        GTEST_SKIP() << "needs Xvfb and openbox (scripts/install-deps installs them)";
    }
    const QString game = QString::fromStdString(testing_support::GameProgram());
    const QString gameDir = QString::fromStdString(std::filesystem::path(testing_support::GameProgram()).parent_path().string());
    // The race with a starting window manager is lost only now and then:
    // that case is played several times, each on a fresh display.
    const struct {
        const char* what;
        Manager manager;
        int rounds;
    } cases[] = {
        {"a window manager starting at the same moment", Manager::WithTheGame, 4},
        {"no window manager", Manager::None, 1},
        {"a window manager starting once the game shows", Manager::AfterTheGame, 1},
    };
    for (const auto& c : cases) {
        for (int round = 1; round <= c.rounds; ++round) {
            SCOPED_TRACE(testing::Message() << c.what << ", round " << round);
            XServer server;
            ASSERT_TRUE(server.up()) << "Xvfb did not start";
            testing_support::TempDir home;
            const QProcessEnvironment env = server.environment(home.path());
            xcb_connection_t* x = server.x();
            std::optional<Program> manager;
            const auto startManager = [&] { manager.emplace("openbox", QStringList{"--sm-disable"}, env); };
            if (c.manager == Manager::WithTheGame) startManager();
            Program quindaro(game, {}, env, gameDir);
            const auto shows = [&](bool managed) {
                const auto w = shownWindow(x, quindaro.pid());
                return w && drawn(x, *w) && (!managed || held(x, *w));
            };
            if (c.manager == Manager::AfterTheGame) {
                ASSERT_TRUE(waitFor(quindaro, [&] { return shows(false); })) << "no window before the window manager";
                startManager();
            }
            EXPECT_TRUE(waitFor(quindaro, [&] { return shows(c.manager != Manager::None); }))
                << (quindaro.running() ? "the game's window is not on the screen with its first screen"
                                       : "the game ended");
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace qt_tests
