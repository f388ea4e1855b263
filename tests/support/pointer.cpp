#include "support/pointer.h"

namespace testing_support {

platform::Control* Pointer::hit(int x, int y) const { return stage_.controlAt(x, y); }

platform::Control* Pointer::press(int x, int y, platform::MouseButton b)
{
    pressed_ = hit(x, y);
    if (pressed_) {
        const platform::Form& f = pressed_->form();
        pressed_->mouseDown(b, 0, x - f.left() - pressed_->left(), y - f.top() - pressed_->top());
    }
    return pressed_;
}

void Pointer::release(int x, int y, platform::MouseButton b)
{
    platform::Control* target = pressed_;
    pressed_ = nullptr;
    if (!target) return;
    const platform::Form& f = target->form();
    target->mouseUp(b, 0, x - f.left() - target->left(), y - f.top() - target->top());
}

}  // namespace testing_support
