#include "platform/form.h"

#include <algorithm>
#include <utility>

#include "platform/services.h"

namespace platform {

bool Stage::acceptsInput(const Form& form) const
{
    if (ending_ || !form.isVisible()) return false;
    const Form* modal = modalForm();
    if (!modal) return true;
    // Only the modal screen and what lies above it take input.
    auto it = std::find(zOrder_.begin(), zOrder_.end(), modal);
    auto at = std::find(zOrder_.begin(), zOrder_.end(), &form);
    return at != zOrder_.end() && at >= it;
}

bool Stage::coveredAt(const Form& form, int x, int y) const
{
    auto at = std::find(zOrder_.begin(), zOrder_.end(), &form);
    if (at == zOrder_.end()) return false;
    for (auto it = at + 1; it != zOrder_.end(); ++it) {
        const Form& f = **it;
        if (x >= f.left() && x < f.left() + f.width() && y >= f.top() && y < f.top() + f.height()) return true;
    }
    return false;
}

void Stage::raise(Form& f, bool modal)
{
    // A modal box ends a hold beneath it: the release will reach the box.
    if (modal && pressed_ && &pressed_->form() != &f) std::exchange(pressed_, nullptr)->losePress();
    std::erase(zOrder_, &f);
    const bool wasModal = std::find(modal_.begin(), modal_.end(), &f) != modal_.end();
    if (modal || wasModal || modal_.empty()) {
        zOrder_.push_back(&f);
    } else {
        // A screen shown modeless under a modal box stays below the box.
        auto box = std::find(zOrder_.begin(), zOrder_.end(), modal_.front());
        zOrder_.insert(box, &f);
    }
    if (modal) {
        std::erase(modal_, &f);
        modal_.push_back(&f);
    }
    layoutChanged();
    updateActive();
}

void Stage::remove(Form& f)
{
    std::erase(zOrder_, &f);
    std::erase(modal_, &f);
    layoutChanged();
    updateActive();
}

void Stage::updateActive()
{
    // Inside an event the activation waits until the event has returned.
    if (!inEvent()) settle();
}

// Counts one event of the running loop while it is handled, however it ends.
// The level is kept by position: a modal loop inside may grow the list.
class Stage::EventScope {
public:
    explicit EventScope(Stage& stage) : stage_(stage), at_(stage.levels_.size() - 1) { ++depth(); }
    ~EventScope() { --depth(); }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    bool outermost() { return depth() == 1; }

private:
    int& depth() { return stage_.levels_[at_].depth; }
    Stage& stage_;
    std::size_t at_;
};

void Stage::dispatch(const std::function<void()>& handler)
{
    bool outermost = false;
    const auto start = std::chrono::steady_clock::now();
    {
        EventScope event(*this);
        handler();
        outermost = event.outermost();
    }
    if (outermost) settle();
    slowestEvent_ = std::max(slowestEvent_, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::steady_clock::now() - start));
}

void Stage::requestClose()
{
    if (ending_ || modalForm() || !onCloseRequest) return;
    dispatch(onCloseRequest);
}

void Stage::settle()
{
    if (settling_ || ending_) return;
    // A modal box closed by this event: its loop ends and its caller goes on.
    const Form* modal = levels_.back().modal;
    if (modal && !modal->isVisible()) return;
    struct Settling {
        bool& flag;
        explicit Settling(bool& f) : flag(f) { flag = true; }
        ~Settling() { flag = false; }
    } settling(settling_);
    // An activation that shows another screen activates that one next; the
    // bound only stops two screens that keep showing each other.
    for (int guard = 0; guard < 64 && !ending_; ++guard) {
        Form* top = zOrder_.empty() ? nullptr : zOrder_.back();
        if (top == active_ || !top) {
            active_ = top;
            break;
        }
        active_ = top;
        EventScope event(*this);
        struct Activating {
            Form*& slot;
            Form* before;
            Activating(Form*& s, Form* f) : slot(s), before(s) { slot = f; }
            ~Activating() { slot = before; }
        } activating(activating_, top);
        top->activated();
    }
}

Form::Form(Stage& stage, std::string name) : stage_(&stage), name_(std::move(name)) { stage.add(*this); }

void Form::ensureLoaded()
{
    if (state_ != State::Unloaded) return;
    state_ = State::Loading;
    ++loadCount_;
    lookDirty_ = true;
    for (Control* c : controls_) c->reset();
    geometryChanged();
    dirty_.clear();
    design();
    state_ = State::Loaded;
    stage_->layoutChanged();
    notifyTimers();
    Form_Load();
}

void Form::unload()
{
    if (state_ == State::Unloaded) return;
    state_ = State::Unloaded;
    dirty_.clear();
    notifyTimers();
    const bool wasVisible = visible_;
    visible_ = false;
    if (wasVisible) {
        stage_->remove(*this);
    } else {
        stage_->layoutChanged();
    }
}

void Form::show()
{
    ensureLoaded();
    visible_ = true;
    stage_->raise(*this, false);
}

void Form::showModal()
{
    ensureLoaded();
    visible_ = true;
    stage_->raise(*this, true);
    if (visible_) {
        // The box's own loop: it activates the box as it starts.
        struct Loop {
            Stage& s;
            Loop(Stage& st, Form& f) : s(st) { s.enterModalLoop(f); }
            ~Loop() { s.leaveModalLoop(); }
        } loop(*stage_, *this);
        stage_->settle();
        if (visible_ && !stage_->ending()) stage_->host().runModal(*this);
    }
    if (stage_->ending()) throw ProgramEnd{};
    // Called outside any event (a test, the start): the screen below is
    // activated now, as it would be back in the main loop.
    if (!stage_->inEvent()) stage_->settle();
}

void Form::hide()
{
    ensureLoaded();  // hiding a screen that is not loaded loads it
    if (!visible_) return;
    visible_ = false;
    stage_->remove(*this);
}

void Form::move(int left, int top, int width, int height)
{
    ensureLoaded();
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    lookDirty_ = true;
}

void Form::setCaption(const std::string& c)
{
    ensureLoaded();
    if (c != caption_) {
        caption_ = c;
        lookDirty_ = true;
    }
}

void Form::setPicture(const std::string& file)
{
    ensureLoaded();
    if (file != picture_) {
        picture_ = file;
        lookDirty_ = true;
    }
}

void Form::setBackColor(Color c)
{
    ensureLoaded();
    if (!(c == backColor_)) {
        backColor_ = c;
        lookDirty_ = true;
    }
}

void Form::click()
{
    if (!stage_->acceptsInput(*this)) return;
    stage_->dispatch([this] { Form_Click(); });
}

void Form::keyPress(int keyAscii)
{
    if (!stage_->acceptsInput(*this) || !keyPreview_) return;
    stage_->dispatch([this, keyAscii] { Form_KeyPress(keyAscii); });
}

std::vector<Control*> Form::takeDirty()
{
    std::vector<Control*> out;
    out.swap(dirty_);
    // Any change may put something on a panel or take its last thing away.
    if (!out.empty()) {
        for (Control* c : controls_) {
            if (c->panel() && !c->dirty()) out.push_back(c);
        }
    }
    for (Control* c : out) c->clearDirty();
    return out;
}

void Form::notifyTimers()
{
    for (Control* c : controls_) {
        if (c->kind() == ControlKind::Timer) stage_->host().timerChanged(static_cast<Timer&>(*c));
    }
}

}  // namespace platform
