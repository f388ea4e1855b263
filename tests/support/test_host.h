#pragma once
// The test host: scripted draws, a manual clock that fires timers, recorded
// sounds and display requests, scripted file dialogs and modal answers.
// The fakes a rule's test needs as well live in support/scripted_services.h.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer_queue.h"
#include "support/scripted_services.h"
#include "support/source_paths.h"

namespace testing_support {

class TestHost;

class ManualClock : public platform::Clock {
public:
    explicit ManualClock(TestHost& host) : host_(host) {}
    double timeOfDay() override { return timeOfDay_; }
    double monotonic() override { return monotonic_; }
    void setTimeOfDay(double seconds) { timeOfDay_ = seconds; }
    // Moves both clocks on, firing every timer that falls due, in order.
    void advance(double seconds);

private:
    friend class TestHost;
    void step(double seconds);
    TestHost& host_;
    double timeOfDay_ = 12 * 3600.0;
    double monotonic_ = 1000.0;
};

class RecordingSound : public platform::Sound {
public:
    void play(const std::filesystem::path& file) override
    {
        played.push_back(file.filename().string());
        folders.push_back(file.parent_path());
    }
    std::vector<std::string> played;              // file names, in order
    std::vector<std::filesystem::path> folders;  // the folder of each
};

class StubDisplay : public platform::Display {
public:
    StubDisplay();
    int screenWidth() override { return width; }
    int screenHeight() override { return height; }
    bool enumMode(int n, platform::DisplayMode& mode) override;
    int changeMode(const platform::DisplayMode& mode) override;
    // Desktop size and the listed modes; the current mode is the desktop's.
    void setDesktop(int w, int h);
    int width = 1280;
    int height = 1024;
    std::vector<platform::DisplayMode> modes;
    std::vector<platform::DisplayMode> requests;
    int answer = platform::Display::kChangeSuccessful;
};

class ScriptedFileDialog : public platform::FileDialog {
public:
    std::optional<std::filesystem::path> open(const platform::FileDialogRequest& r) override;
    std::optional<std::filesystem::path> save(const platform::FileDialogRequest& r) override;
    std::deque<std::optional<std::filesystem::path>> answers;  // nullopt: cancelled
    std::vector<platform::FileDialogRequest> requests;

private:
    std::optional<std::filesystem::path> answer();
};

class TestHost : public platform::Host {
public:
    // Answers a modal screen; must close it.
    using Responder = std::function<void(platform::Form&)>;

    void runModal(platform::Form& form) override;
    void timerChanged(platform::Timer& timer) override;

    void setClock(ManualClock& clock) { clock_ = &clock; }
    // The next modal screens are answered by these, in order; then by the
    // default responder.
    void pushResponder(Responder r) { scripted_.push_back(std::move(r)); }
    Responder defaultResponder;
    int modalDepth = 0;

    // Earliest due time of an active timer, if any is due by `until`.
    platform::Timer* nextDue(double until, double& due);
    void fired(platform::Timer& timer, double at);

private:
    std::deque<Responder> scripted_;
    platform::TimerQueue timers_;
    ManualClock* clock_ = nullptr;
};

// Every fake in one place. The program folder is the shipped assets folder;
// a test that changes files points it at a TempDir of its own.
struct TestPlatform {
    TestPlatform();
    TestHost host;
    ManualClock clock{host};
    ScriptedRandom random;
    RecordingSound sound;
    StubDisplay display;
    ScriptedFileDialog fileDialog;
    ScriptedFileCalls files;
    std::filesystem::path programDir = testing_support::AssetsDir();
    TempDir userDir;
    platform::Services services();
};

}  // namespace testing_support
