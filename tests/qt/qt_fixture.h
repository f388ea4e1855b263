#pragma once
// Two small screens on the real Qt host: a panel with one control of every
// kind, and a modal box above it. The clock and generator are the real ones;
// sound, display and file dialog are the test fakes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hang_watch.h"
#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "platform/services.h"
#include "support/source_paths.h"
#include "support/test_host.h"

namespace qt_tests {

inline constexpr platform::Color kPanelBack = platform::Color::rgb(0, 0, 128);
inline constexpr platform::Color kTitleBack = platform::Color::rgb(0, 160, 0);
inline constexpr platform::Color kShapeFill = platform::Color::rgb(255, 200, 0);
inline constexpr platform::Color kBoxBack = platform::Color::rgb(200, 30, 30);
inline constexpr const char* kPicture = "form17_1.png";  // 110 x 194, opaque

// One control of every kind, each wired to a handler that writes to `log`.
class Panel : public platform::Form {
public:
    Panel(platform::Stage& stage, const platform::Services& services);

    platform::Label Title, Status;
    platform::CommandButton Accept;
    platform::Image Photo;
    platform::ListBox Names;
    platform::ComboBox Teams;
    platform::TextBox Player;
    platform::CheckBox Sounds;
    platform::OptionButton Left, Right;
    platform::Frame Box;
    platform::Shape Spot;
    platform::Timer Clock;
    platform::ProgressBar Progress;
    platform::Slider Strength;
    platform::UpDown Days;
    platform::ImageList Flags;
    platform::Label Note;  // design() leaves it as every load finds it

    std::vector<std::string> log;
    int ticks = 0;
    std::function<void()> onAccept;  // a test's own work for the button
    std::function<void()> onTick;    // and for the timer

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override { log.push_back("key " + std::to_string(keyAscii)); }
    void Form_Click() override { log.push_back("Panel"); }

private:
    const platform::Services& services_;
};

// A modal box: "continuar" closes it, "Salir" ends the program.
class Box : public platform::Form {
public:
    explicit Box(platform::Stage& stage);
    platform::Label Text, Continue, End;
    std::vector<std::string> log;

protected:
    void design() override;
};

struct QtHostTest : ::testing::Test {
    QtHostTest();
    ~QtHostTest() override;

    // The Qt widget of a control or screen; fails the test when there is none.
    QWidget* widget(const platform::Control& control);
    QWidget* widget(const platform::Form& form);
    // Runs `work` from the event loop once the current event has returned to
    // it: from inside a modal box, this is the user acting on the box. Work
    // still pending at the end of the test is dropped.
    void later(std::function<void()> work, int ms = 0);
    // Clicks the middle of a control's widget as the user would.
    void click(const platform::Control& control);

    platform::SystemClock clock;
    platform::SystemRandom random{clock};
    testing_support::RecordingSound sound;
    testing_support::StubDisplay display;
    testing_support::ScriptedFileDialog fileDialog;
    platform::qt::QtHost host{testing_support::AssetsDir()};
    platform::Services services{clock, random, sound, display, fileDialog, host, testing_support::AssetsDir(), {}};
    platform::Stage stage{host};
    Panel panel{stage, services};
    Box box{stage};
    HangWatch watchdog;
    std::unique_ptr<QObject> pending = std::make_unique<QObject>();  // owns the work of later()
};

}  // namespace qt_tests
