#include "support/pointer.h"

namespace testing_support {

namespace {
// Kinds that let the mouse through to what lies beneath, as in the Qt host.
bool TakesMouse(const platform::Control& c)
{
    using platform::ControlKind;
    switch (c.kind()) {
    case ControlKind::Frame:
    case ControlKind::Shape:
    case ControlKind::Timer:
    case ControlKind::ImageList: return false;
    default: return true;
    }
}
}  // namespace

platform::Control* Pointer::hit(int x, int y) const
{
    const auto& forms = stage_.zOrder();
    for (auto f = forms.rbegin(); f != forms.rend(); ++f) {
        platform::Form& form = **f;
        if (x < form.left() || y < form.top() || x >= form.left() + form.width() || y >= form.top() + form.height()) {
            continue;
        }
        const int fx = x - form.left();
        const int fy = y - form.top();
        const auto& controls = form.controls();
        for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
            platform::Control& control = **c;
            if (!control.visible() || !TakesMouse(control)) continue;
            if (fx >= control.left() && fy >= control.top() && fx < control.left() + control.width() &&
                fy < control.top() + control.height()) {
                return &control;
            }
        }
        return nullptr;  // the screen's own background
    }
    return nullptr;
}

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
