#pragma once
// Screens, their stacking on the stage, and control arrays.

// A rule's file is compiled with QUINDARO_RULE_SOURCE (cmake/rules.cmake):
// it works on the career and reaches the player through game/rules.h, and
// may include no screen, nor game/game.h, which holds them.
#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot name a screen: include game/rules.h, not game/game.h or a screen's header"
#endif

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/error.h"

namespace platform {

class Host;
class Form;

// Keeps every screen, which are shown and in which order, and which is
// active. The Qt host and the test host read the same model.
class Stage {
public:
    explicit Stage(Host& host) : host_(host) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Host& host() { return host_; }
    const std::vector<Form*>& forms() const { return forms_; }
    // Shown screens, bottom to top.
    const std::vector<Form*>& zOrder() const { return zOrder_; }
    Form* activeForm() const { return active_; }
    // The screen whose activation handler is running, or nullptr.
    Form* activating() const { return activating_; }
    // The innermost modal screen, or nullptr.
    Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
    // Whether input to `form` is allowed while a modal screen is up.
    bool acceptsInput(const Form& form) const;
    // Whether a shown screen above `form` covers the stage point (x, y).
    bool coveredAt(const Form& form, int x, int y) const;
    // The control that a press at the stage point (x, y) reaches: the one
    // drawn on top there on the topmost screen there; nullptr for a screen's
    // own ground or no screen.
    Control* controlAt(int x, int y) const;

    // The time the input system stamped the press or release being handled,
    // in seconds; none outside such input or for input without a stamp.
    std::optional<double> inputStamp() const { return inputStamp_; }
    // Sets the stamp for one handler's run.
    class StampedInput {
    public:
        StampedInput(Stage& s, std::optional<double> stamp) : s_(s), saved_(s.inputStamp_) { s.inputStamp_ = stamp; }
        ~StampedInput() { s_.inputStamp_ = saved_; }
        StampedInput(const StampedInput&) = delete;
        StampedInput& operator=(const StampedInput&) = delete;

    private:
        Stage& s_;
        std::optional<double> saved_;
    };

    // A double-click's second press reaches a control only if the pair's
    // first press took that same control: a click that opened a screen
    // presses nothing on it. Hosts note every press at its stage point and
    // ask before they deliver the second press of a pair.
    void notePress(int x, int y);
    bool secondPressReaches(int x, int y) const;

    // Bumped whenever a screen is loaded, unloaded, shown, hidden or raised.
    std::uint64_t layoutVersion() const { return layoutVersion_; }

    // Runs one event (a click, a key, a timer tick) for the host or a test.
    // When the outermost event of the running loop returns, the screen then
    // on top is activated, once, if it changed; screens shown and hidden in
    // between are never activated.
    void dispatch(const std::function<void()>& handler);
    // Control is back in an event loop: activate the screen on top if it
    // changed. Runs at once when no event is running.
    void settle();
    // True while an event of the running loop is being handled.
    bool inEvent() const { return levels_.back().depth > 0; }
    // The longest single event since the last call (an event that waits in
    // a modal box counts the wait too): how long a click can stall a frame.
    std::chrono::nanoseconds takeSlowestEvent()
    {
        const auto s = slowestEvent_;
        slowestEvent_ = {};
        return s;
    }

    // The window's close button: asks the game (onCloseRequest) unless a
    // modal box is up, which ignores it. The program never ends by it alone.
    void requestClose();
    std::function<void()> onCloseRequest;

    // The orderly end of the program has begun; no more handlers run.
    bool ending() const { return ending_; }
    void beginEnd() { ending_ = true; }

private:
    friend class Form;
    friend class Control;
    void add(Form& f) { forms_.push_back(&f); }
    void raise(Form& f, bool modal);
    void remove(Form& f);
    void layoutChanged() { ++layoutVersion_; }
    void updateActive();
    // A modal screen's own event loop, from its start to its end.
    void enterModalLoop(Form& f) { levels_.push_back(Level{&f, 0}); }
    void leaveModalLoop() { levels_.pop_back(); }

    class EventScope;
    // One running event loop: the main one, then one per modal screen.
    struct Level {
        Form* modal = nullptr;
        int depth = 0;  // events being handled
    };

    Host& host_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;
    std::vector<Form*> modal_;
    std::vector<Level> levels_{Level{}};
    Form* active_ = nullptr;
    Form* activating_ = nullptr;
    std::uint64_t layoutVersion_ = 1;
    bool ending_ = false;
    bool settling_ = false;
    std::chrono::nanoseconds slowestEvent_{};
    Control* pressed_ = nullptr;  // the control whose mouse button is down
    std::optional<double> inputStamp_;
    // What a press at a point reaches: the screen on top there and its
    // control (none for the screen's own ground).
    struct PressTarget {
        const Form* form = nullptr;
        Control* control = nullptr;
        bool operator==(const PressTarget&) const = default;
    };
    PressTarget targetAt(int x, int y) const;
    PressTarget firstPress_;
};

class Form {
public:
    Form(Stage& stage, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    Stage& stage() const { return *stage_; }
    const std::string& name() const { return name_; }

    bool isLoaded() const { return state_ != State::Unloaded; }
    bool isVisible() const { return visible_; }
    // How many times the screen has been loaded; the host rebuilds its
    // widgets when this changes.
    int loadCount() const { return loadCount_; }

    // Loads the screen if it is not loaded: controls into their design
    // state, then the load handler.
    void ensureLoaded();
    // Hides the screen; its controls return to their design state at the
    // next load, its variables keep their values.
    void unload();
    // Modeless: shows the screen above the others and activates it.
    void show();
    // Modal: returns when the screen has been hidden or unloaded.
    void showModal();
    // Hides without unloading.
    void hide();

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const std::string& picture() const { return picture_; }  // background
    void setPicture(const std::string& file);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    // Key presses reach the screen before its controls.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool k) { keyPreview_ = k; }

    // Input from the host or a test.
    void click();
    void keyPress(int keyAscii);

    const std::vector<Control*>& controls() const { return controls_; }
    // The drawn controls, bottom to top. Labels, pictures and shapes lie
    // below the other kinds, each in the order the screen registers them;
    // a control that lies inside a frame's or a panel's rectangle is drawn
    // just above it, together with whatever else lies inside it, so a frame
    // inside a frame carries its own contents above it.
    const std::vector<Control*>& stackingOrder() const;
    // Changes whenever a control moves or is resized: the stacking order
    // may have changed.
    std::uint64_t geometryVersion() const { return geometryVersion_; }
    // The control drawn on top at the screen point (x, y) that the mouse
    // stops at, or nullptr for the screen's own ground.
    Control* controlAt(int x, int y) const;
    // The controls changed since the last call, and the screen's own look.
    std::vector<Control*> takeDirty();
    bool lookDirty() const { return lookDirty_; }
    void clearLookDirty() { lookDirty_ = false; }
    bool designing() const { return state_ == State::Loading; }

protected:
    // Every control into its design state. Runs at each load.
    virtual void design() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Click() {}
    virtual void Form_KeyPress(int /*keyAscii*/) {}

private:
    friend class Control;
    friend class Stage;
    void registerControl(Control& c) { controls_.push_back(&c); }
    void markDirty(Control& c) { dirty_.push_back(&c); }
    void geometryChanged() { ++geometryVersion_; }
    // Whether a control within the panel's rectangle shows something.
    bool showsSomethingOn(const Control& panel) const;
    void notifyTimers();
    void activated() { Form_Activate(); }

    enum class State { Unloaded, Loading, Loaded };
    Stage* stage_;
    std::string name_;
    State state_ = State::Unloaded;
    bool visible_ = false;
    int loadCount_ = 0;
    int left_ = 0, top_ = 0, width_ = 1024, height_ = 768;
    std::string caption_;
    std::string picture_;
    Color backColor_ = colors::kFace;
    bool keyPreview_ = false;
    bool lookDirty_ = true;
    std::vector<Control*> controls_;
    std::vector<Control*> dirty_;
    std::uint64_t geometryVersion_ = 1;
    mutable std::vector<Control*> stacking_;  // stackingOrder() as of stackedAt_
    mutable std::uint64_t stackedAt_ = 0;
};

// Controls sharing one name, indexed from 0, with gaps allowed.
template <class T>
class ControlArray {
public:
    ControlArray(Form& owner, std::string name, int count) : ControlArray(owner, std::move(name), range(count)) {}
    ControlArray(Form& owner, std::string name, std::initializer_list<int> indexes)
        : ControlArray(owner, std::move(name), std::vector<int>(indexes)) {}
    ControlArray(Form& owner, std::string name, const std::vector<int>& indexes) : owner_(owner), name_(std::move(name))
    {
        for (int i : indexes) {
            if (i < 0) throw GameError("Índice negativo en " + name_);
            if (static_cast<std::size_t>(i) >= items_.size()) items_.resize(static_cast<std::size_t>(i) + 1);
            auto item = std::make_unique<T>(owner, name_, i);
            wire(*item, i);
            items_[static_cast<std::size_t>(i)] = std::move(item);
        }
    }

    T& operator[](int i) { return at(i); }
    const T& operator[](int i) const { return const_cast<ControlArray*>(this)->at(i); }
    T& at(int i)
    {
        owner_.ensureLoaded();
        if (!exists(i)) {
            throw GameError("Índice fuera de rango: " + owner_.name() + "." + name_ + "(" + std::to_string(i) + ")");
        }
        return *items_[static_cast<std::size_t>(i)];
    }
    bool exists(int i) const
    {
        return i >= 0 && static_cast<std::size_t>(i) < items_.size() && items_[static_cast<std::size_t>(i)];
    }
    const std::string& name() const { return name_; }

    template <class F>
    void forEach(F&& f)
    {
        owner_.ensureLoaded();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i]) f(static_cast<int>(i), *items_[i]);
        }
    }

    // Shared handlers: the index of the element comes first.
    std::function<void(int)> onClick;
    std::function<void(int, MouseButton, int, int, int)> onMouseDown;
    std::function<void(int, MouseButton, int, int, int)> onMouseUp;
    std::function<void(int, MouseButton, int, int, int)> onMouseMove;
    std::function<void(int)> onPressLost;
    std::function<void(int)> onChange;

private:
    static std::vector<int> range(int count)
    {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(i);
        return v;
    }
    void wire(T& item, int i)
    {
        item.onClick = [this, i] { if (onClick) onClick(i); };
        item.onMouseDown = [this, i](MouseButton b, int s, int x, int y) { if (onMouseDown) onMouseDown(i, b, s, x, y); };
        item.onMouseUp = [this, i](MouseButton b, int s, int x, int y) { if (onMouseUp) onMouseUp(i, b, s, x, y); };
        item.onMouseMove = [this, i](MouseButton b, int s, int x, int y) { if (onMouseMove) onMouseMove(i, b, s, x, y); };
        item.arrayTakesClicks = [this, &item] { return onClick || onMouseDown || onMouseUp || item.onDblClick; };
        item.onPressLost = [this, i] { if (onPressLost) onPressLost(i); };
        if constexpr (requires { item.onChange; }) {
            item.onChange = [this, i] { if (onChange) onChange(i); };
        }
    }
    Form& owner_;
    std::string name_;
    std::vector<std::unique_ptr<T>> items_;
};

// A screen owned by the game: any use through -> or * loads it first.
// The handle can be declared and destroyed where T is only declared: it is
// made, and its way of being deleted chosen, where T is complete, so a
// screen's header is needed only by the files that use the screen.
template <class T>
class Screen {
public:
    template <class... Args>
    explicit Screen(Args&&... args) : form_(new T(std::forward<Args>(args)...), [](T* form) { delete form; })
    {
    }
    T* operator->() { form_->ensureLoaded(); return form_.get(); }
    T& operator*() { form_->ensureLoaded(); return *form_; }
    // The screen object without loading it.
    T& object() { return *form_; }
    const T& object() const { return *form_; }

private:
    std::unique_ptr<T, void (*)(T*)> form_;
};

}  // namespace platform
