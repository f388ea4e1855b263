#pragma once
// Every window the program shows reaches the screen, also when a window
// manager starts at the same moment as the game (a session's autostart, a
// desktop that restarts its window manager).

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace platform::qt {

// A window manager that is starting has already taken over the requests to
// map windows, but may drop those that arrive before it is ready: the window
// then stays unmapped and the screen black for good. From the moment a
// window is shown until the X server has mapped it, or a window manager holds
// it, the request is repeated every quarter of a second; a repeated request
// for a window that is already on its way changes nothing. Away from X11
// (offscreen, Wayland) it does nothing.
class MapRequests : public QObject {
public:
    // Watches every window of the application from now on.
    MapRequests();
    ~MapRequests() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks again for the windows still unmapped; forgets the others.
    void repeat();

    std::vector<QPointer<QWindow>> waiting_;
    QTimer timer_;
};

}  // namespace platform::qt
