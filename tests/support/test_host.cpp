/*
 * Implements the test host's fakes. ManualClock moves only when a test calls advance. advance asks
 * TestHost for each timer due by the target time, steps the clock to that timer's due time,
 * records the firing and ticks the timer, then steps the rest of the way. TestHost keeps its
 * timers in a TimerQueue counted in whole milliseconds of the monotonic clock. It answers modal
 * screens from a queue of scripted responders before falling back to its default one. StubDisplay
 * lists fixed modes and records change requests, while ScriptedFileDialog hands out queued
 * answers.
 */
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace testing_support {

void ManualClock::step(double seconds)
{
    timeOfDay_ += seconds;
    // The time of day wraps at 24 hours while the monotonic clock keeps growing: 86000 plus 500
    // gives a time of day of 100.
    if (timeOfDay_ >= 86400.0) timeOfDay_ -= 86400.0;  // past midnight
    monotonic_ += seconds;
}

void ManualClock::advance(double seconds)
{
    const double until = monotonic_ + seconds;
    double due = 0;
    // The queue is asked again after every tick rather than once up front, so timers changed
    // during a tick are seen within the same advance.
    while (platform::Timer* t = host_.nextDue(until, due)) {
        // A due time at or before now leaves the clock where it is; the clock never moves
        // backwards.
        if (due > monotonic_) step(due - monotonic_);
        host_.fired(*t, due);
        t->tick();
    }
    // The clock always ends exactly at `until`, even when no timer fired.
    if (until > monotonic_) step(until - monotonic_);
}

StubDisplay::StubDisplay() { setDesktop(1280, 1024); }

void StubDisplay::setDesktop(int w, int h)
{
    width = w;
    height = h;
    modes.clear();
    auto mode = [](int mw, int mh, int bits, int hz) {
        platform::DisplayMode m;
        m.deviceName = "STUB";
        m.bitsPerPixel = static_cast<std::uint32_t>(bits);
        m.width = static_cast<std::uint32_t>(mw);
        m.height = static_cast<std::uint32_t>(mh);
        m.displayFrequency = static_cast<std::uint32_t>(hz);
        m.fields = platform::DisplayMode::kBitsPerPixel | platform::DisplayMode::kWidth |
                   platform::DisplayMode::kHeight | platform::DisplayMode::kDisplayFrequency;
        return m;
    };
    modes.push_back(mode(w, h, 32, 60));
    modes.push_back(mode(1024, 768, 24, 75));
}

bool StubDisplay::enumMode(int n, platform::DisplayMode& mode)
{
    // The current mode is always the first one listed, which setDesktop makes the desktop size at
    // 32 bits and 60 Hz.
    if (n == kCurrentMode) {
        mode = modes.front();
        return true;
    }
    if (n < 0 || static_cast<std::size_t>(n) >= modes.size()) return false;
    mode = modes[static_cast<std::size_t>(n)];
    return true;
}

int StubDisplay::changeMode(const platform::DisplayMode& mode)
{
    requests.push_back(mode);
    // The request is kept for inspection, and the test's preset `answer` is returned.
    return answer;
}

std::optional<std::filesystem::path> ScriptedFileDialog::answer()
{
    if (answers.empty()) {
        // Records a test failure and answers as if the dialog were cancelled, so the test goes on.
        ADD_FAILURE() << "a file dialog opened without a scripted answer";
        return std::nullopt;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::filesystem::path> ScriptedFileDialog::open(const platform::FileDialogRequest& r)
{
    requests.push_back(r);
    return answer();
}

std::optional<std::filesystem::path> ScriptedFileDialog::save(const platform::FileDialogRequest& r)
{
    requests.push_back(r);
    return answer();
}

void TestHost::runModal(platform::Form& form)
{
    // Scripted responders are each used once, in order; the default responder answers every modal
    // screen after them.
    Responder r;
    if (!scripted_.empty()) {
        r = std::move(scripted_.front());
        scripted_.pop_front();
    } else {
        r = defaultResponder;
    }
    if (!r) throw std::logic_error("a modal screen opened with nobody to answer it: " + form.name());
    // modalDepth counts nested modals while a responder runs, so a modal opened from inside a
    // responder sees a depth of 2.
    ++modalDepth;
    r(form);
    --modalDepth;
    // The responder must hide the form unless its stage is already ending; otherwise the screen
    // would stay open with nobody left to close it.
    if (form.isVisible() && !form.stage().ending()) {
        throw std::logic_error("the modal screen " + form.name() + " was not closed by its answer");
    }
}

namespace {
// The manual clock in whole milliseconds, as the timer queue counts.
std::int64_t toMs(double seconds) { return std::llround(seconds * 1000.0); }
}  // namespace

// Before a clock is set, timer changes are recorded at time 0.
void TestHost::timerChanged(platform::Timer& timer) { timers_.changed(timer, toMs(clock_ ? clock_->monotonic() : 0.0)); }

platform::Timer* TestHost::nextDue(double until, double& due)
{
    std::int64_t dueMs = 0;
    // Only what falls due by `until` itself, never a little after it.
    const auto untilMs = static_cast<std::int64_t>(std::floor(until * 1000.0 + 1e-6));
    platform::Timer* t = timers_.nextDue(untilMs, dueMs);
    if (t) due = static_cast<double>(dueMs) / 1000.0;
    return t;
}

void TestHost::fired(platform::Timer& timer, double at) { timers_.fired(timer, toMs(at)); }

TestPlatform::TestPlatform() { host.setClock(clock); }

platform::Services TestPlatform::services()
{
    // Every service is a fake held by this object, so the returned Services must not outlive it.
    return platform::Services{clock, random, sound, display, fileDialog, host, programDir, userDir.path(), '.', files};
}

}  // namespace testing_support
