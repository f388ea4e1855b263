#pragma once
// The controls of a screen: small value classes with the properties the game
// uses. Every read or write loads the owning screen first, as the game
// expects; every change marks the control dirty for the host.

// A rule's file is compiled with QUINDARO_RULE_SOURCE (cmake/rules.cmake):
// it works on the career and reaches the player through game/rules.h, and
// may include no screen, nor game/game.h, which holds them.
#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot name a screen: include game/rules.h, not game/game.h or a screen's header"
#endif

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace platform {

class Form;

struct Font {
    std::string name = "Arial";
    double size = 8.25;  // points at 96 dpi
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };

enum class ControlKind {
    Label, CommandButton, Image, ListBox, ComboBox, TextBox, CheckBox, OptionButton,
    Frame, Shape, Timer, ProgressBar, Slider, UpDown, ImageList,
};

// Drawn, but the mouse passes through it to what lies beneath: an outline
// shape, a frame without a border, and the kinds never drawn.
class Control;
bool letsMouseThrough(const Control& c);
// Buttons, lists, fields and frames: drawn above labels, pictures and shapes.
bool isWindowed(ControlKind k);

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

using MouseHandler = std::function<void(MouseButton button, int shift, int x, int y)>;

class Control {
public:
    Control(Form& owner, ControlKind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Form& form() const { return *form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    std::string fullName() const;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);

    bool visible() const;
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const;
    void setEnabled(bool v);
    // A panel: the ground of the controls that lie within its rectangle,
    // drawn only while one of them shows something. It carries them just
    // above it and lets the mouse through to the screen.
    bool panel() const;
    void setPanel(bool p);
    // Whether the screen draws the control now: visible, and a panel only
    // with something shown on it.
    bool drawn() const;

    const Font& font() const;
    void setFont(const Font& f);
    void setFontSize(double points);
    void setFontBold(bool bold);
    Color foreColor() const;
    void setForeColor(Color c);
    Color backColor() const;
    void setBackColor(Color c);
    bool transparent() const;  // back style: transparent
    void setTransparent(bool t);
    const std::string& toolTip() const;
    void setToolTip(const std::string& t);

    // Events, wired once in the screen's constructor; they survive unloads.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MouseHandler onMouseMove;
    // Whether a click or a press runs game code: its own handlers, or for an
    // element of a control array the array's (which sets this).
    bool takesClicks() const
    {
        return arrayTakesClicks ? arrayTakesClicks() : onClick || onMouseDown || onMouseUp || onDblClick;
    }
    std::function<bool()> arrayTakesClicks;
    // The button held down on the control was taken from it: a modal box
    // opened over its screen. The hold is over; a release that still comes
    // belongs to no hold.
    std::function<void()> onPressLost;

    // Input from the host or a test, as a user would give it.
    void click();
    void dblClick();
    // A press or release may carry the time the input system stamped it,
    // in seconds; a hold is timed by these stamps (see platform/hold.h).
    void mouseDown(MouseButton b, int shift, int x, int y, std::optional<double> stamp = {});
    void mouseUp(MouseButton b, int shift, int x, int y, std::optional<double> stamp = {});
    void mouseMove(MouseButton b, int shift, int x, int y);

    // For the host: the control changed since the last synchronisation.
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }
    // Back to the default of its kind; the screen's design() follows.
    void reset();

protected:
    void touch() const;    // loads the owning screen when needed
    void changed();        // marks dirty
    bool designing() const;
    template <class T>
    void assign(T& field, const T& value)
    {
        touch();
        if (field == value) return;
        field = value;
        changed();
    }
    virtual void resetOwn() {}
    // For resetOwn: a kind whose default back style is transparent.
    void defaultTransparent() { c_.transparent = true; }

private:
    // A position or size: the screen's stacking may change with it.
    void assignGeometry(int& field, int value);
    struct Common {
        int left = 0, top = 0, width = 100, height = 20;
        bool visible = true;
        bool enabled = true;
        Font font;
        Color fore = colors::kBlack;
        Color back = colors::kFace;
        bool transparent = false;
        bool panel = false;
        std::string toolTip;
    };
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Common c_;
    bool dirty_ = false;
    friend class Stage;
    void losePress() { if (onPressLost) onPressLost(); }
};

class Label : public Control {
public:
    Label(Form& f, std::string name, int index = -1) : Control(f, ControlKind::Label, std::move(name), index) {}
    const std::string& caption() const;
    void setCaption(const std::string& text);  // runs onChange when the text changes
    Align alignment() const;
    void setAlignment(Align a);
    bool wordWrap() const;
    void setWordWrap(bool w);
    // The caption is an amount the game reads back as a number; the screen
    // shows it with a point between thousands (shownAmount).
    bool showsAmount() const;
    void setShowsAmount(bool a);
    // The unit shown after a shown amount, a blank between ("1.500 €");
    // none unless set.
    void setAmountUnit(std::string_view unit);
    // What the screen shows of the caption.
    std::string shownText() const;
    std::function<void()> onChange;

private:
    void resetOwn() override
    {
        caption_.clear();
        align_ = Align::Left;
        wrap_ = true;
        amount_ = false;
        unit_.clear();
    }
    std::string caption_;
    Align align_ = Align::Left;
    bool wrap_ = true;
    bool amount_ = false;
    std::string unit_;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, int index = -1)
        : Control(f, ControlKind::CommandButton, std::move(name), index) {}
    const std::string& caption() const;
    void setCaption(const std::string& text);
    // A long caption wraps onto further lines instead of running past the edges.
    bool wordWrap() const;
    void setWordWrap(bool w);

private:
    void resetOwn() override { caption_.clear(); wrap_ = false; }
    std::string caption_;
    bool wrap_ = false;
};

// A picture field: a picture file drawn at its own size or stretched.
class Image : public Control {
public:
    Image(Form& f, std::string name, int index = -1) : Control(f, ControlKind::Image, std::move(name), index) {}
    const std::string& picture() const;  // file name in the program folder, "" for none
    void setPicture(const std::string& file);
    bool stretch() const;
    void setStretch(bool s);
    int borderStyle() const;  // 0 none, 1 a thin frame
    void setBorderStyle(int b);
    // The mouse pointer over the picture: a picture file, "" for the arrow.
    const std::string& mouseIcon() const;
    void setMouseIcon(const std::string& file);

private:
    void resetOwn() override
    {
        picture_.clear();
        stretch_ = false;
        border_ = 0;
        mouseIcon_.clear();
        defaultTransparent();
    }
    std::string picture_;
    bool stretch_ = false;
    int border_ = 0;
    std::string mouseIcon_;
};
using PictureBox = Image;

// List box and combo box share their item handling.
class ListControl : public Control {
public:
    using Control::Control;
    int listCount() const;
    const std::string& list(int i) const;  // checked
    void setList(int i, const std::string& text);
    void addItem(const std::string& text);
    void addItem(const std::string& text, int at);
    void clear();
    int listIndex() const;
    void setListIndex(int i);  // -1 for none; a change runs onClick
    const std::vector<std::string>& items() const;

protected:
    void resetOwn() override { items_.clear(); index_ = -1; }
    // The chosen entry changed (listIndex, or -1 after clear()).
    virtual void selectionChanged() {}

private:
    void checkIndex(int i, const char* what) const;
    std::vector<std::string> items_;
    int index_ = -1;
};

class ListBox : public ListControl {
public:
    ListBox(Form& f, std::string name, int index = -1) : ListControl(f, ControlKind::ListBox, std::move(name), index) {}
};

class ComboBox : public ListControl {
public:
    ComboBox(Form& f, std::string name, int index = -1)
        : ListControl(f, ControlKind::ComboBox, std::move(name), index) {}
    const std::string& text() const;
    void setText(const std::string& t);  // a change runs onChange
    // An edit field the user may type in; otherwise a choice from the list.
    bool editable() const;
    void setEditable(bool e);
    std::function<void()> onChange;

private:
    void selectionChanged() override;
    void resetOwn() override
    {
        ListControl::resetOwn();
        text_.clear();
        editable_ = false;
    }
    std::string text_;
    bool editable_ = false;
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, int index = -1) : Control(f, ControlKind::TextBox, std::move(name), index) {}
    const std::string& text() const;
    void setText(const std::string& t);  // cut to maxLength; a change runs onChange
    int maxLength() const;                 // 0: no limit, in characters
    void setMaxLength(int n);
    Align alignment() const;
    void setAlignment(Align a);
    // Refuses, as typed, characters that the game's text files cannot hold.
    void setFileCharsOnly(bool only);
    std::function<void()> onChange;

private:
    void resetOwn() override
    {
        text_.clear();
        maxLength_ = 0;
        align_ = Align::Left;
        fileCharsOnly_ = false;
    }
    std::string text_;
    int maxLength_ = 0;
    Align align_ = Align::Left;
    bool fileCharsOnly_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, int index = -1) : Control(f, ControlKind::CheckBox, std::move(name), index) {}
    const std::string& caption() const;
    void setCaption(const std::string& text);
    int value() const;        // 0 unchecked, 1 checked, 2 greyed
    void setValue(int v);     // a change runs onClick

private:
    void resetOwn() override { caption_.clear(); value_ = 0; }
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, int index = -1)
        : Control(f, ControlKind::OptionButton, std::move(name), index) {}
    const std::string& caption() const;
    void setCaption(const std::string& text);
    bool value() const;
    void setValue(bool v);  // true clears the other options of its group and runs onClick
    int group() const;      // options of one group exclude each other
    void setGroup(int g);

private:
    void resetOwn() override { caption_.clear(); value_ = false; group_ = 0; }
    std::string caption_;
    bool value_ = false;
    int group_ = 0;
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, int index = -1) : Control(f, ControlKind::Frame, std::move(name), index) {}
    const std::string& caption() const;
    void setCaption(const std::string& text);

private:
    void resetOwn() override { caption_.clear(); }
    std::string caption_;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public Control {
public:
    Shape(Form& f, std::string name, int index = -1) : Control(f, ControlKind::Shape, std::move(name), index) {}
    ShapeKind shape() const;
    void setShape(ShapeKind s);
    Color borderColor() const;
    void setBorderColor(Color c);
    int borderWidth() const;
    void setBorderWidth(int w);
    bool filled() const;  // false: transparent inside
    void setFilled(bool f);
    Color fillColor() const;
    void setFillColor(Color c);

private:
    void resetOwn() override
    {
        shape_ = ShapeKind::Rectangle;
        border_ = colors::kBlack;
        borderWidth_ = 1;
        filled_ = false;
        fill_ = colors::kBlack;
    }
    ShapeKind shape_ = ShapeKind::Rectangle;
    Color border_ = colors::kBlack;
    int borderWidth_ = 1;
    bool filled_ = false;
    Color fill_ = colors::kBlack;
};

// Ticks every `interval` milliseconds while enabled and its screen is loaded.
class Timer : public Control {
public:
    Timer(Form& f, std::string name, int index = -1);
    int interval() const;
    void setInterval(int ms);
    void setTimerEnabled(bool e);
    // Loaded, enabled and with an interval above 0.
    bool active() const;
    std::function<void()> onTimer;
    void tick();  // from the host

private:
    void resetOwn() override;
    int interval_ = 0;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& f, std::string name, int index = -1)
        : Control(f, ControlKind::ProgressBar, std::move(name), index) {}
    int min() const;
    int max() const;
    int value() const;
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);

private:
    void resetOwn() override { min_ = 0; max_ = 100; value_ = 0; }
    int min_ = 0, max_ = 100, value_ = 0;
};

// A value kept within min..max: the base of sliders and up-down arrows.
class RangeControl : public Control {
public:
    using Control::Control;
    int min() const;
    int max() const;
    int value() const;
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);  // kept within min..max; a change runs onChange
    std::function<void()> onChange;

protected:
    void resetOwn() override { min_ = 0; max_ = 10; value_ = 0; }

private:
    int min_ = 0, max_ = 10, value_ = 0;
};

class Slider : public RangeControl {
public:
    Slider(Form& f, std::string name, int index = -1) : RangeControl(f, ControlKind::Slider, std::move(name), index) {}
    int tickFrequency() const;
    void setTickFrequency(int t);
    std::function<void()> onScroll;

private:
    void resetOwn() override
    {
        RangeControl::resetOwn();
        tick_ = 1;
    }
    int tick_ = 1;
};

class UpDown : public RangeControl {
public:
    UpDown(Form& f, std::string name, int index = -1) : RangeControl(f, ControlKind::UpDown, std::move(name), index) {}
    void up();    // the user's click on the upper arrow: one step up
    void down();  // and on the lower one: one step down
    std::function<void()> onUpClick;
    std::function<void()> onDownClick;
};

// A numbered set of pictures, from 1; never shown itself.
class ImageList : public Control {
public:
    ImageList(Form& f, std::string name, int index = -1);
    void add(const std::string& file);
    int count() const;
    const std::string& picture(int k) const;  // 1..count, checked

private:
    void resetOwn() override { files_.clear(); }
    std::vector<std::string> files_;
};

}  // namespace platform
