#pragma once
// The services the game asks of its surroundings. Each has a real
// implementation (the Qt host, or plain C++ where no toolkit is needed) and
// a scripted one for the tests.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

class Form;
class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual double timeOfDay() = 0;
    // Seconds on a clock that never jumps back; for waits.
    virtual double monotonic() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform draw in [0, 1).
    virtual double next() = 0;
    // Stirs the clock into the generator's state.
    virtual void randomize() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a WAV file asynchronously, cutting off the sound before it;
    // silent when the file or the audio device is missing.
    virtual void play(const std::filesystem::path& file) = 0;
};

// A display mode record: the members the game reads and writes.
struct DisplayMode {
    static constexpr std::uint32_t kBitsPerPixel = 0x40000;
    static constexpr std::uint32_t kWidth = 0x80000;
    static constexpr std::uint32_t kHeight = 0x100000;
    static constexpr std::uint32_t kDisplayFrequency = 0x400000;

    std::string deviceName;
    std::uint32_t fields = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t displayFlags = 0;
    std::uint32_t displayFrequency = 0;

    bool operator==(const DisplayMode&) const = default;
};

class Display {
public:
    virtual ~Display() = default;
    static constexpr int kCurrentMode = -1;
    static constexpr int kChangeSuccessful = 0;
    static constexpr int kChangeBadMode = -2;

    // The primary screen's size in whole pixels.
    virtual int screenWidth() = 0;
    virtual int screenHeight() = 0;
    // Lists mode n (or the current mode for kCurrentMode) into the record;
    // false leaves the record untouched.
    virtual bool enumMode(int n, DisplayMode& mode) = 0;
    // Asks for the mode in the record, never stored in the user's settings.
    virtual int changeMode(const DisplayMode& mode) = 0;
};

struct FileDialogRequest {
    std::string title;
    std::string filter;       // e.g. "Partidas (*.kvq)|*.kvq"
    std::string defaultExt;   // without the dot
    std::string fileName;     // proposed name
    std::filesystem::path initialDir;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen file, or nullopt when the user cancelled.
    virtual std::optional<std::filesystem::path> open(const FileDialogRequest& request) = 0;
    // The same; a file already there is chosen without a question: the
    // game asks whether to replace it, in its own words.
    virtual std::optional<std::filesystem::path> save(const FileDialogRequest& request) = 0;
};

// What the stage needs of whoever draws it and feeds it input.
class Host {
public:
    virtual ~Host() = default;
    // Runs events until `form` is no longer the shown modal window.
    virtual void runModal(Form& form) = 0;
    // A timer's interval or enabled state changed, or its form was loaded
    // or unloaded.
    virtual void timerChanged(Timer& timer) = 0;
};

// The two calls of a file write that the system may refuse: putting bytes
// into an open file, and asking whether this user may write a path. A test
// puts in one that fails as a full disk or another user's folder does.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    // As write(2): the bytes put in, or -1 with errno set.
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    // As access(2): 0 when allowed, or -1 with errno set.
    virtual int access(const char* path, int mode) = 0;
};

// The system's own calls.
class SystemFileCalls : public FileCalls {
public:
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int access(const char* path, int mode) override;
    // One for whoever passes no other: it holds no state.
    static SystemFileCalls& shared();
};

// Everything the game needs from outside, passed in at construction.
struct Services {
    Clock& clock;
    Random& random;
    Sound& sound;
    Display& display;
    FileDialog& fileDialog;
    Host& host;
    std::filesystem::path programDir;  // data, pictures and sounds
    std::filesystem::path userDir;     // saved games and the best-of table
    char decimalSeparator = '.';       // the system's, for numbers shown with fractions
    FileCalls& files = SystemFileCalls::shared();  // what the file writers call
};

// The real clock and generator need no toolkit.
class SystemClock : public Clock {
public:
    double timeOfDay() override;
    double monotonic() override;
};

class SystemRandom : public Random {
public:
    explicit SystemRandom(Clock& clock, std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    double next() override;
    void randomize() override;

private:
    std::uint64_t step();
    Clock& clock_;
    std::uint64_t state_[4];
};

}  // namespace platform
