#include "platform/qt/map_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::qt {

namespace {
constexpr int kRepeatMs = 250;
constexpr xcb_atom_t kNoAtom = XCB_ATOM_NONE;

// The atom of the window manager's own record of a window, or none while
// no window manager has ever run on the display.
xcb_atom_t wmStateAtom(xcb_connection_t* x)
{
    static const char kName[] = "WM_STATE";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, std::strlen(kName), kName), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : kNoAtom;
    std::free(reply);
    return atom;
}

// Whether nothing more is to be asked for the window: the X server has
// mapped it, a window manager holds it (iconified, say), or it is gone.
bool taken(xcb_connection_t* x, xcb_window_t window, xcb_atom_t wmState)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
    if (!attributes) return true;
    const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    if (mapped || wmState == kNoAtom) return mapped;
    xcb_get_property_reply_t* state =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, wmState, wmState, 0, 1), nullptr);
    bool held = false;
    if (state && xcb_get_property_value_length(state) >= 4) {
        std::uint32_t value = 0;  // withdrawn, normal (1) or iconic (3)
        std::memcpy(&value, xcb_get_property_value(state), sizeof value);
        held = value != 0;
    }
    std::free(state);
    return held;
}
}  // namespace

MapRequests::MapRequests()
{
    timer_.setInterval(kRepeatMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { repeat(); });
    QCoreApplication::instance()->installEventFilter(this);
}

MapRequests::~MapRequests()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool MapRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (window->isTopLevel() && std::find(waiting_.begin(), waiting_.end(), window) == waiting_.end()) {
            waiting_.emplace_back(window);
            timer_.start();
        }
    }
    return false;
}

void MapRequests::repeat()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    const xcb_atom_t wmState = x ? wmStateAtom(x) : kNoAtom;
    std::erase_if(waiting_, [&](const QPointer<QWindow>& window) {
        if (!x || !window || !window->isVisible() || window->isExposed()) return true;
        const auto id = static_cast<xcb_window_t>(window->winId());
        if (taken(x, id, wmState)) return true;
        xcb_map_window(x, id);
        return false;
    });
    if (x) xcb_flush(x);
    if (waiting_.empty()) timer_.stop();
}

}  // namespace platform::qt
