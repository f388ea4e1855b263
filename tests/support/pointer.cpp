/*
 * Plays a mouse on a platform::Stage: press finds the control under a stage pixel, keeps it in
 * pressed_ and sends it a mouse-down in that control's own coordinates; release hands the mouse-up
 * to the kept control and clears it. Click and doubleClick are built from press and release.
 */
#include "support/pointer.h"

namespace testing_support {

platform::Control* Pointer::hit(int x, int y) const { return stage_.controlAt(x, y); }

platform::Control* Pointer::press(int x, int y, platform::MouseButton b, std::optional<double> stamp)
{
    stage_.notePress(x, y);
    pressed_ = hit(x, y);
    if (pressed_) {
        const platform::Form& f = pressed_->form();
        // Stage pixel to control pixel: x 120 on a form at left 20, with the control at left 30,
        // gives 70.
        pressed_->mouseDown(b, 0, x - f.left() - pressed_->left(), y - f.top() - pressed_->top(), stamp);
    }
    return pressed_;
}

void Pointer::release(int x, int y, platform::MouseButton b, std::optional<double> stamp)
{
    platform::Control* target = pressed_;
    pressed_ = nullptr;
    if (!target) return;
    const platform::Form& f = target->form();
    target->mouseUp(b, 0, x - f.left() - target->left(), y - f.top() - target->top(), stamp);
}

void Pointer::click(int x, int y)
{
    platform::Control* target = press(x, y);
    release(x, y);
    if (target && hit(x, y) == target) target->click();
}

void Pointer::doubleClick(int x, int y)
{
    click(x, y);
    if (!stage_.secondPressReaches(x, y)) return;
    platform::Control* target = hit(x, y);
    if (!target) return;
    target->dblClick();
    const platform::Form& f = target->form();
    target->mouseUp(platform::MouseButton::Left, 0, x - f.left() - target->left(), y - f.top() - target->top());
    if (hit(x, y) == target) target->click();
}

}  // namespace testing_support
