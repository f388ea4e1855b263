#pragma once
// The fakes a rule's test needs without the screens: scripted draws, file
// calls that can fail on purpose, and a temporary folder. The test host
// (support/test_host.h) uses them too.

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "platform/services.h"

namespace testing_support {

class ScriptedRandom : public platform::Random {
public:
    void push(std::initializer_list<double> values);
    // The last `count` draws pushed taken back, for a step that did not draw.
    void dropLast(std::size_t count);
    double next() override;  // fails the test when the script has run out
    void randomize() override { ++randomizeCalls; }
    std::size_t remaining() const { return queue_.size(); }
    int randomizeCalls = 0;
    // After the script: draws run round 0.05, 0.15, ..., 0.95 instead of
    // failing, for a screen whose own draws a test does not follow.
    bool cycleAfterScript = false;
    // While this says so, draws run round like the cycle above (a round of
    // their own) and leave the script alone: for a screen whose draws a
    // test does not follow.
    std::function<bool()> offScript;

private:
    std::deque<double> queue_;
    int cycle_ = 0;
    int offCycle_ = 0;
};

// The system's file calls, unless a test puts in one of its own that fails
// as a full disk or another user's folder does.
class ScriptedFileCalls : public platform::SystemFileCalls {
public:
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        return onWrite ? onWrite(fd, data, size) : SystemFileCalls::write(fd, data, size);
    }
    int access(const char* path, int mode) override
    {
        return onAccess ? onAccess(path, mode) : SystemFileCalls::access(path, mode);
    }
    std::function<ssize_t(int fd, const void* data, std::size_t size)> onWrite;
    std::function<int(const char* path, int mode)> onAccess;
};

// A temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
