#pragma once
// The tests' one way into the Qt host: the stage, the widget that draws a
// control, full screen or not, the last error, and a desktop and an error
// window of the test's own.

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/qt/qt_host.h"
#include "platform/qt/widgets.h"

namespace platform::qt {

class QtHostProbe {
public:
    // The 1024 x 768 stage inside the window.
    static QWidget* stageWidget(const QtHost& host) { return host.stageWidget_; }
    static bool fullScreen(const QtHost& host) { return host.fullScreen_; }
    // The widget that draws a control or a screen; nullptr while none does.
    static QWidget* widgetFor(const QtHost& host, const platform::Control& control)
    {
        auto it = host.views_.find(&control.form());
        if (it == host.views_.end()) return nullptr;
        auto c = it->second.controls.find(&control);
        return c == it->second.controls.end() ? nullptr : c->second;
    }
    static QWidget* widgetFor(const QtHost& host, const platform::Form& form)
    {
        auto it = host.views_.find(const_cast<platform::Form*>(&form));
        return it == host.views_.end() ? nullptr : it->second.widget;
    }
    // `starts` is asked as each modal box starts; false closes the box.
    static void watchModals(QtHost& host, std::function<bool(platform::Form&)> starts)
    {
        host.modalStarts_ = std::move(starts);
    }
    // The message of the error that ended the game; empty while none did,
    // or while the host shows its errors in the standard box.
    static const std::string& lastError(const QtHost& host) { return errors()[&host]; }
    // Errors end the game without a message window.
    static void quietErrors(QtHost& host)
    {
        showErrorWith(host, [](const std::string&) {});
    }
    // Errors are shown by `show` in place of the message window.
    static void showErrorWith(QtHost& host, std::function<void(const std::string&)> show)
    {
        errors()[&host].clear();
        host.showError_ = [&host, show = std::move(show)](const std::string& message) {
            errors()[&host] = message;
            show(message);
        };
    }
    // The window is placed on this desktop instead of the primary screen's.
    static void fakeDesktop(QtHost& host, std::function<QtHost::Desktop()> desktop)
    {
        host.desktop_ = std::move(desktop);
    }

private:
    // The last error of each host that the probe has quieted.
    static std::map<const QtHost*, std::string>& errors()
    {
        static std::map<const QtHost*, std::string> byHost;
        return byHost;
    }
};

}  // namespace platform::qt

using HostProbe = platform::qt::QtHostProbe;
