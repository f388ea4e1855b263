// What is drawn above what on a screen, and so what a press reaches: one
// rule for every host.

#include <cstddef>

#include "platform/form.h"

namespace platform {

bool isWindowed(ControlKind k)
{
    return k != ControlKind::Label && k != ControlKind::Image && k != ControlKind::Shape;
}

namespace {

bool drawn(ControlKind k) { return k != ControlKind::Timer && k != ControlKind::ImageList; }

struct Placed {
    Control* control;
    int left, top, right, bottom;
    int holder = -1;  // index of the innermost frame it lies in, -1 for none
};

// Whether control `innerAt` lies inside the rectangle of `outerAt`; of two
// frames of one rectangle, the later registered lies inside the earlier.
bool liesIn(const std::vector<Placed>& placed, std::size_t innerAt, std::size_t outerAt)
{
    if (innerAt == outerAt) return false;
    const Placed& inner = placed[innerAt];
    const Placed& outer = placed[outerAt];
    if (inner.left < outer.left || inner.top < outer.top || inner.right > outer.right || inner.bottom > outer.bottom) {
        return false;
    }
    const bool same =
        inner.left == outer.left && inner.top == outer.top && inner.right == outer.right && inner.bottom == outer.bottom;
    return !same || outerAt < innerAt;
}

// Appends what `holder` holds, bottom to top; each frame carries its own
// contents just above it.
void stack(const std::vector<Placed>& placed, int holder, std::vector<Control*>& out)
{
    for (const bool windowed : {false, true}) {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            if (p.holder != holder || isWindowed(p.control->kind()) != windowed) continue;
            out.push_back(p.control);
            if (p.control->kind() == ControlKind::Frame) stack(placed, static_cast<int>(i), out);
        }
    }
}

}  // namespace

bool letsMouseThrough(const Control& c)
{
    switch (c.kind()) {
    case ControlKind::Shape: return !static_cast<const Shape&>(c).filled();
    case ControlKind::Frame: return c.transparent();
    case ControlKind::Timer:
    case ControlKind::ImageList: return true;
    default: return false;
    }
}

const std::vector<Control*>& Form::stackingOrder() const
{
    if (stackedAt_ == geometryVersion_) return stacking_;
    std::vector<Placed> placed;
    for (Control* c : controls_) {
        if (drawn(c->kind())) {
            placed.push_back({c, c->left(), c->top(), c->left() + c->width(), c->top() + c->height()});
        }
    }
    // Each control's innermost frame: of two frames it lies in, the one
    // inside the other, or else the later registered, which is drawn above.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t f = 0; f < placed.size(); ++f) {
            if (placed[f].control->kind() != ControlKind::Frame || !liesIn(placed, i, f)) continue;
            const int best = placed[i].holder;
            if (best < 0 || !liesIn(placed, static_cast<std::size_t>(best), f)) placed[i].holder = static_cast<int>(f);
        }
    }
    stacking_.clear();
    stack(placed, -1, stacking_);
    stackedAt_ = geometryVersion_;
    return stacking_;
}

Control* Form::controlAt(int x, int y) const
{
    const auto& order = stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control& c = **it;
        if (!c.visible() || letsMouseThrough(c)) continue;
        if (x >= c.left() && y >= c.top() && x < c.left() + c.width() && y < c.top() + c.height()) return &c;
    }
    return nullptr;
}

Stage::PressTarget Stage::targetAt(int x, int y) const
{
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        const Form& f = **it;
        if (x >= f.left() && y >= f.top() && x < f.left() + f.width() && y < f.top() + f.height()) {
            return {&f, f.controlAt(x - f.left(), y - f.top())};
        }
    }
    return {};
}

Control* Stage::controlAt(int x, int y) const { return targetAt(x, y).control; }

void Stage::notePress(int x, int y) { firstPress_ = targetAt(x, y); }

bool Stage::secondPressReaches(int x, int y) const
{
    const PressTarget now = targetAt(x, y);
    return now.form != nullptr && now == firstPress_;
}

}  // namespace platform
