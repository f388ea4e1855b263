#pragma once
// Sound, display modes and file dialogs on Qt.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "platform/services.h"

class QLocale;

namespace platform::qt {

class QtHost;
class SoundEffects;

// The decimal separator of a locale, as the game writes it into numbers;
// a separator outside plain ASCII falls back to the point.
char decimalSeparatorOf(const QLocale& locale);

// Standard dialogs and boxes speak Spanish like the game; loaded the first
// time one of them opens, not at start-up.
void useSpanishStandardTexts();

// The sound module in the first of the program's module folders that holds
// it; empty when none does.
std::filesystem::path findSoundModule(const std::filesystem::path& programDir);

class QtSound : public platform::Sound {
public:
    // Sounds through the module found for the program in `programDir`; with
    // none the game is silent, and says so on the standard error.
    explicit QtSound(const std::filesystem::path& programDir);
    ~QtSound() override;
    void play(const std::filesystem::path& file) override;

private:
    std::filesystem::path module_;
    std::unique_ptr<SoundEffects> effects_;  // from the sound module, at the first sound
    bool started_ = false;
};

// The display layer: the desktop's own mode and a 1024 x 768 mode, which is
// carried out by showing the stage full screen. The desktop itself is never
// switched.
class QtDisplay : public platform::Display {
public:
    explicit QtDisplay(QtHost& host) : host_(host) {}
    int screenWidth() override;
    int screenHeight() override;
    bool enumMode(int n, platform::DisplayMode& mode) override;
    int changeMode(const platform::DisplayMode& mode) override;

private:
    platform::DisplayMode desktop();
    QtHost& host_;
};

class QtFileDialog : public platform::FileDialog {
public:
    explicit QtFileDialog(QtHost& host) : host_(host) {}
    std::optional<std::filesystem::path> open(const platform::FileDialogRequest& request) override;
    std::optional<std::filesystem::path> save(const platform::FileDialogRequest& request) override;

private:
    QtHost& host_;
};

}  // namespace platform::qt
