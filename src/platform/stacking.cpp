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

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Whether a drawn control shows anything: a clear label without text, a
// clear picture without a file and a clear frame without a caption do not.
bool showsSomething(const Control& c)
{
    if (!c.drawn()) return false;
    switch (c.kind()) {
    case ControlKind::Label: return !c.transparent() || !blank(static_cast<const Label&>(c).shownText());
    case ControlKind::Image: {
        const auto& image = static_cast<const Image&>(c);
        return !c.transparent() || !image.picture().empty() || image.borderStyle() != 0;
    }
    case ControlKind::Frame: return !c.transparent() || !blank(static_cast<const Frame&>(c).caption());
    default: return drawn(c.kind());
    }
}

struct Placed {
    Control* control;
    int left, top, right, bottom;
    int holder = -1;  // index of the innermost frame or panel it lies in, -1 for none
};

// Frames and panels carry what lies in them.
bool holds(const Control& c) { return c.kind() == ControlKind::Frame || c.panel(); }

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
            if (holds(*p.control)) stack(placed, static_cast<int>(i), out);
        }
    }
}

}  // namespace

bool letsMouseThrough(const Control& c)
{
    if (c.panel()) return true;
    switch (c.kind()) {
    case ControlKind::Shape: return !static_cast<const Shape&>(c).filled();
    case ControlKind::Frame: return c.transparent();
    case ControlKind::Timer:
    case ControlKind::ImageList: return true;
    default: return false;
    }
}

bool Form::showsSomethingOn(const Control& panel) const
{
    const int left = panel.left(), top = panel.top();
    const int right = left + panel.width(), bottom = top + panel.height();
    for (const Control* c : controls_) {
        // Another panel shows nothing of its own.
        if (c == &panel || c->panel() || c->left() < left || c->top() < top || c->left() + c->width() > right ||
            c->top() + c->height() > bottom) {
            continue;
        }
        if (showsSomething(*c)) return true;
    }
    return false;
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
    // Each control's innermost frame or panel: of two it lies in, the one
    // inside the other, or else the later registered, which is drawn above.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t f = 0; f < placed.size(); ++f) {
            if (!holds(*placed[f].control) || !liesIn(placed, i, f)) continue;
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
