#pragma once
// The tests' one way into the Qt host: the widget that draws a control, the
// last error, and a desktop and an error window of the test's own.

#include <functional>
#include <string>
#include <utility>

#include "platform/qt/qt_host.h"

namespace platform::qt {

class QtHostProbe {
public:
    static QWidget* widgetFor(const QtHost& host, const platform::Control& control)
    {
        return host.widgetFor(control);
    }
    static QWidget* widgetFor(const QtHost& host, const platform::Form& form) { return host.widgetFor(form); }
    // The message of the error that ended the game; empty while none did.
    static const std::string& lastError(const QtHost& host) { return host.lastError_; }
    // Errors end the game without a message window.
    static void quietErrors(QtHost& host)
    {
        host.showError_ = [](const std::string&) {};
    }
    // Errors are shown by `show` in place of the message window.
    static void showErrorWith(QtHost& host, std::function<void(const std::string&)> show)
    {
        host.showError_ = std::move(show);
    }
    // The window is placed on this desktop instead of the primary screen's.
    static void fakeDesktop(QtHost& host, std::function<QtHost::Desktop()> desktop)
    {
        host.desktop_ = std::move(desktop);
    }
};

}  // namespace platform::qt

using HostProbe = platform::qt::QtHostProbe;
