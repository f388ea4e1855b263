#pragma once
// The mouse as the Qt host moves it: a press goes to the control drawn on
// top under the pointer (a frame or filled shape there takes it and does
// nothing), and the release goes to the control that was pressed, wherever
// the pointer is by then.

#include <optional>

#include "platform/form.h"

namespace testing_support {

class Pointer {
public:
    explicit Pointer(platform::Stage& stage) : stage_(stage) {}
    // The control that takes the mouse at stage pixel x, y, or nullptr.
    platform::Control* hit(int x, int y) const;
    // Presses at x, y; returns the control pressed, or nullptr. A stamp is
    // the time the input system gave the event, as the Qt host passes it on.
    platform::Control* press(int x, int y, platform::MouseButton b = platform::MouseButton::Left,
                             std::optional<double> stamp = {});
    // Releases at x, y: the pressed control receives it.
    void release(int x, int y, platform::MouseButton b = platform::MouseButton::Left,
                 std::optional<double> stamp = {});
    // A click at x, y: press, release and, released on the control pressed,
    // its click.
    void click(int x, int y);
    // A double-click at x, y, as the Qt host delivers it: a click, then the
    // second press as a double-click and its release, which reach the
    // control only if it took the first press too.
    void doubleClick(int x, int y);

private:
    platform::Stage& stage_;
    platform::Control* pressed_ = nullptr;
};

}  // namespace testing_support
