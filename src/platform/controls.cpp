/*
 * Implements the screen controls' properties and input events. Every getter and setter calls touch
 * first, so the owning form is loaded before any field is read or written. A real change calls
 * changed, which reports the control to its form only once until its dirty flag is cleared, and
 * geometry setters also tell the form its layout moved. Input entry points pass takesInput and
 * then hand the handler to the stage's dispatch. Setters that fire events here do so only on an
 * actual change and not while the form is designing.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/counts.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/text.h"

namespace platform {

// Each control registers with its owner as it is built; a negative index marks a control outside
// any array.
Control::Control(Form& owner, ControlKind kind, std::string name, int index)
    : form_(&owner), kind_(kind), name_(std::move(name)), index_(index)
{
    owner.registerControl(*this);
}

// For a form «F», control «bo» and index 3 the result is «F.bo(3)»; without an index it is «F.bo».
std::string Control::fullName() const
{
    std::string n = form_->name();
    n += '.';
    n += name_;
    if (index_ >= 0) {
        n += '(';
        n += std::to_string(index_);
        n += ')';
    }
    return n;
}

void Control::touch() const { form_->ensureLoaded(); }

bool Control::designing() const { return form_->designing(); }

// dirty_ keeps a control from being reported twice until it is cleared, as reset does.
void Control::changed()
{
    if (dirty_) return;
    dirty_ = true;
    form_->markDirty(*this);
}

// Restores the shared properties to Common's defaults, then the kind's own through resetOwn.
void Control::reset()
{
    c_ = Common{};
    resetOwn();
    dirty_ = false;  // a fresh load is drawn whole by the host
}

int Control::left() const { touch(); return c_.left; }
int Control::top() const { touch(); return c_.top; }
int Control::width() const { touch(); return c_.width; }
int Control::height() const { touch(); return c_.height; }
// Shared by the four geometry setters: an equal value does nothing. Widths and heights arrive
// clamped, so setWidth(-5) stores 0.
void Control::assignGeometry(int& field, int value)
{
    touch();
    if (field == value) return;
    field = value;
    changed();
    form_->geometryChanged();
}
void Control::setLeft(int v) { assignGeometry(c_.left, v); }
void Control::setTop(int v) { assignGeometry(c_.top, v); }
void Control::setWidth(int v) { assignGeometry(c_.width, std::max(0, v)); }
void Control::setHeight(int v) { assignGeometry(c_.height, std::max(0, v)); }
void Control::move(int l, int t, int w, int h)
{
    setLeft(l);
    setTop(t);
    setWidth(w);
    setHeight(h);
}
bool Control::visible() const { touch(); return c_.visible; }
void Control::setVisible(bool v) { assign(c_.visible, v); }
bool Control::panel() const { touch(); return c_.panel; }
// The form hears of a geometry change even when the flag keeps its value.
void Control::setPanel(bool p)
{
    assign(c_.panel, p);
    form_->geometryChanged();  // a panel carries what lies on it
}
// An empty panel counts as not drawn. visible() loads the form before c_.panel is read.
bool Control::drawn() const { return visible() && (!c_.panel || form_->showsSomethingOn(*this)); }
bool Control::enabled() const { touch(); return c_.enabled; }
void Control::setEnabled(bool v) { assign(c_.enabled, v); }
const Font& Control::font() const { touch(); return c_.font; }
void Control::setFont(const Font& f) { assign(c_.font, f); }
// Copies the font, changes one field and sets the whole font back through setFont.
void Control::setFontSize(double points)
{
    Font f = font();
    f.size = points;
    setFont(f);
}
void Control::setFontBold(bool bold)
{
    Font f = font();
    f.bold = bold;
    setFont(f);
}
Color Control::foreColor() const { touch(); return c_.fore; }
void Control::setForeColor(Color c) { assign(c_.fore, c); }
Color Control::backColor() const { touch(); return c_.back; }
void Control::setBackColor(Color c) { assign(c_.back, c); }
bool Control::transparent() const { touch(); return c_.transparent; }
const std::string& Control::toolTip() const { touch(); return c_.toolTip; }
void Control::setToolTip(const std::string& t) { assign(c_.toolTip, t); }
void Control::setTransparent(bool t) { assign(c_.transparent, t); }

namespace {
// Input as a user gives it: only to a visible, enabled control of a screen
// that takes input, at a point that no screen above covers. (x, y) lie in
// the control; the middle when the input names no point.
bool takesInput(const Control& c, int x = -1, int y = -1)
{
    const Form& f = c.form();
    if (!f.stage().acceptsInput(f) || !c.visible() || !c.enabled()) return false;
    // With no point given, the middle is tested: width 80 and height 40 give (40, 20).
    if (x < 0 || y < 0) {
        x = c.width() / 2;
        y = c.height() / 2;
    }
    // Form at (100, 50), control at (30, 20) and point (40, 20) are tested at screen point (170,
    // 90).
    return !f.stage().coveredAt(f, f.left() + c.left() + x, f.top() + c.top() + y);
}
}  // namespace

void Control::click()
{
    if (takesInput(*this) && onClick) form_->stage().dispatch(onClick);
}
void Control::dblClick()
{
    if (takesInput(*this) && onDblClick) form_->stage().dispatch(onDblClick);
}
void Control::mouseDown(MouseButton b, int shift, int x, int y, std::optional<double> stamp)
{
    if (!takesInput(*this, x, y)) return;
    Stage& stage = form_->stage();
    // pressed_ is set even without a handler, so the matching mouseUp can clear it.
    stage.pressed_ = this;
    if (onMouseDown) stage.dispatch([&] {
        Stage::StampedInput input(stage, stamp);
        onMouseDown(b, shift, x, y);
    });
}
void Control::mouseUp(MouseButton b, int shift, int x, int y, std::optional<double> stamp)
{
    Stage& stage = form_->stage();
    if (stage.pressed_ == this) stage.pressed_ = nullptr;
    // The release goes to the control that was pressed, wherever the pointer is.
    if (stage.acceptsInput(*form_) && visible() && enabled() && onMouseUp) {
        stage.dispatch([&] {
            Stage::StampedInput input(stage, stamp);
            onMouseUp(b, shift, x, y);
        });
    }
}
void Control::mouseMove(MouseButton b, int shift, int x, int y)
{
    if (takesInput(*this, x, y) && onMouseMove) form_->stage().dispatch([&] { onMouseMove(b, shift, x, y); });
}

// --- Label

const std::string& Label::caption() const { touch(); return caption_; }
// onChange fires only on a real change outside design, so design's initial captions fire nothing.
void Label::setCaption(const std::string& text)
{
    touch();
    if (text == caption_) return;
    caption_ = text;
    changed();
    if (onChange && !designing()) onChange();
}
Align Label::alignment() const { touch(); return align_; }
void Label::setAlignment(Align a) { assign(align_, a); }
bool Label::wordWrap() const { touch(); return wrap_; }
void Label::setWordWrap(bool w) { assign(wrap_, w); }
bool Label::showsAmount() const { touch(); return amount_; }
void Label::setShowsAmount(bool a) { assign(amount_, a); }
void Label::setAmountUnit(std::string_view unit) { assign(unit_, std::string(unit)); }
std::string Label::shownText() const
{
    touch();
    // An amount label formats the caption with shownAmount and adds the unit after a space, but
    // only when both are non-empty.
    if (!amount_) return caption_;
    std::string shown = shownAmount(caption_);
    if (!unit_.empty() && !shown.empty()) shown += " " + unit_;
    return shown;
}

// --- CommandButton, Image, Frame

const std::string& CommandButton::caption() const { touch(); return caption_; }
void CommandButton::setCaption(const std::string& text) { assign(caption_, text); }
bool CommandButton::wordWrap() const { touch(); return wrap_; }
void CommandButton::setWordWrap(bool w) { assign(wrap_, w); }
const std::string& Image::picture() const { touch(); return picture_; }
void Image::setPicture(const std::string& file) { assign(picture_, file); }
bool Image::stretch() const { touch(); return stretch_; }
int Image::borderStyle() const { touch(); return border_; }
void Image::setBorderStyle(int b) { assign(border_, b); }
void Image::setStretch(bool s) { assign(stretch_, s); }
const std::string& Image::mouseIcon() const { touch(); return mouseIcon_; }
void Image::setMouseIcon(const std::string& file) { assign(mouseIcon_, file); }
const std::string& Frame::caption() const { touch(); return caption_; }
void Frame::setCaption(const std::string& text) { assign(caption_, text); }

// --- ListControl

void ListControl::checkIndex(int i, const char* what) const
{
    // Valid indices are 0 to count - 1; the error names the control, the property and the list's
    // size.
    if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) {
        throw GameError(std::string("Índice fuera de rango: ") + fullName() + "." + what + "(" + std::to_string(i) +
                        "); la lista tiene " + counted(items_.size(), nouns::kEntry) + ".");
    }
}
int ListControl::listCount() const { touch(); return static_cast<int>(items_.size()); }
const std::string& ListControl::list(int i) const
{
    touch();
    checkIndex(i, "List");
    return items_[static_cast<std::size_t>(i)];
}
void ListControl::setList(int i, const std::string& text)
{
    touch();
    checkIndex(i, "List");
    if (items_[static_cast<std::size_t>(i)] == text) return;
    items_[static_cast<std::size_t>(i)] = text;
    changed();
}
void ListControl::addItem(const std::string& text)
{
    touch();
    items_.push_back(text);
    changed();
}
void ListControl::addItem(const std::string& text, int at)
{
    touch();
    // at may equal the count, which appends.
    if (at < 0 || static_cast<std::size_t>(at) > items_.size()) {
        throw GameError("Índice fuera de rango: " + fullName() + ".AddItem(" + std::to_string(at) + ")");
    }
    items_.insert(items_.begin() + at, text);
    // The selection moves with its entry: selected 2 and an insert at 1 give 3. selectionChanged
    // is not called, since the chosen entry stays the same.
    if (index_ >= at) ++index_;
    changed();
}
void ListControl::clear()
{
    touch();
    // An empty list with no selection changes nothing; otherwise selectionChanged runs after the
    // selection drops to -1.
    if (items_.empty() && index_ == -1) return;
    items_.clear();
    index_ = -1;
    changed();
    selectionChanged();
}
int ListControl::listIndex() const { touch(); return index_; }
void ListControl::setListIndex(int i)
{
    touch();
    // -1 clears the selection without a range check.
    if (i != -1) checkIndex(i, "ListIndex");
    if (i == index_) return;
    index_ = i;
    changed();
    // Runs before onClick, so a ComboBox's text is already current when the handler reads it.
    selectionChanged();
    if (onClick && !designing()) onClick();
}
const std::vector<std::string>& ListControl::items() const { touch(); return items_; }

const std::string& ComboBox::text() const { touch(); return text_; }
// The text shows the chosen entry; no Change event for it.
void ComboBox::selectionChanged()
{
    const int i = listIndex();
    text_ = i >= 0 ? list(i) : std::string();
}
bool ComboBox::editable() const { touch(); return editable_; }
void ComboBox::setEditable(bool e) { assign(editable_, e); }
void ComboBox::setText(const std::string& t)
{
    touch();
    if (t == text_) return;
    text_ = t;
    changed();
    if (onChange && !designing()) onChange();
}

// --- TextBox

namespace {
// Cuts UTF-8 text after `n` characters.
std::string cutChars(const std::string& s, int n)
{
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A byte not of the form 10xxxxxx starts a character, and the cut falls before character n
        // + 1. «añb» with n = 2 keeps «añ», since a and ñ make two characters.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}
}  // namespace

const std::string& TextBox::text() const { touch(); return text_; }
void TextBox::setText(const std::string& t)
{
    touch();
    // The text is filtered, then cut, then compared, so input that reduces to the current text
    // changes nothing. maxLength 0 means no limit.
    const std::string kept = fileCharsOnly_ ? keepCp1252Printable(t) : t;
    const std::string cut = maxLength_ > 0 ? cutChars(kept, maxLength_) : kept;
    if (cut == text_) return;
    text_ = cut;
    changed();
    if (onChange && !designing()) onChange();
}
int TextBox::maxLength() const { touch(); return maxLength_; }
void TextBox::setMaxLength(int n) { assign(maxLength_, std::max(0, n)); }
Align TextBox::alignment() const { touch(); return align_; }
void TextBox::setAlignment(Align a) { assign(align_, a); }
void TextBox::setFileCharsOnly(bool only) { assign(fileCharsOnly_, only); }

// --- CheckBox, OptionButton

const std::string& CheckBox::caption() const { touch(); return caption_; }
void CheckBox::setCaption(const std::string& text) { assign(caption_, text); }
int CheckBox::value() const { touch(); return value_; }
void CheckBox::setValue(int v)
{
    touch();
    // Anything but 0, 1 or 2 is a GameError, raised before any change.
    if (v < 0 || v > 2) throw GameError("Valor no válido para " + fullName() + ": " + std::to_string(v));
    if (v == value_) return;
    value_ = v;
    changed();
    if (onClick && !designing()) onClick();
}

const std::string& OptionButton::caption() const { touch(); return caption_; }
void OptionButton::setCaption(const std::string& text) { assign(caption_, text); }
bool OptionButton::value() const { touch(); return value_; }
int OptionButton::group() const { touch(); return group_; }
void OptionButton::setGroup(int g) { assign(group_, g); }
void OptionButton::setValue(bool v)
{
    touch();
    if (v == value_) return;
    value_ = v;
    changed();
    // Clearing one option leaves the others alone. Setting one clears every other option button of
    // its group on the form by writing value_ directly, so only this button's onClick runs.
    if (!v) return;
    for (Control* c : form().controls()) {
        if (c != this && c->kind() == ControlKind::OptionButton) {
            auto& other = static_cast<OptionButton&>(*c);
            if (other.group_ == group_ && other.value_) {
                other.value_ = false;
                other.changed();
            }
        }
    }
    if (onClick && !designing()) onClick();
}

// --- Shape

ShapeKind Shape::shape() const { touch(); return shape_; }
void Shape::setShape(ShapeKind s) { assign(shape_, s); }
Color Shape::borderColor() const { touch(); return border_; }
void Shape::setBorderColor(Color c) { assign(border_, c); }
int Shape::borderWidth() const { touch(); return borderWidth_; }
void Shape::setBorderWidth(int w) { assign(borderWidth_, std::max(0, w)); }
bool Shape::filled() const { touch(); return filled_; }
void Shape::setFilled(bool f) { assign(filled_, f); }
Color Shape::fillColor() const { touch(); return fill_; }
void Shape::setFillColor(Color c) { assign(fill_, c); }

// --- Timer: its enabled state is the control's enabled state

Timer::Timer(Form& f, std::string name, int index) : Control(f, ControlKind::Timer, std::move(name), index) {}
void Timer::resetOwn() { interval_ = 0; }
int Timer::interval() const { touch(); return interval_; }
void Timer::setInterval(int ms)
{
    touch();
    // A negative interval becomes 0, which keeps the timer inactive.
    ms = std::max(0, ms);
    if (ms == interval_) return;
    interval_ = ms;
    changed();
    form().stage().host().timerChanged(*this);
}
void Timer::setTimerEnabled(bool e)
{
    // Repeating the current state skips the host notice.
    if (e == enabled()) return;
    setEnabled(e);
    form().stage().host().timerChanged(*this);
}
bool Timer::active() const
{
    // isLoaded is tested first because enabled() would load the form through touch.
    return form().isLoaded() && !form().stage().ending() && enabled() && interval_ > 0;
}
void Timer::tick()
{
    if (active() && onTimer) form().stage().dispatch(onTimer);
}

// --- ProgressBar, sliders and up-down arrows

int ProgressBar::min() const { touch(); return min_; }
int ProgressBar::max() const { touch(); return max_; }
int ProgressBar::value() const { touch(); return value_; }
void ProgressBar::setMin(int v) { assign(min_, v); }
void ProgressBar::setMax(int v) { assign(max_, v); }
void ProgressBar::setValue(int v) { assign(value_, v); }

int RangeControl::min() const { touch(); return min_; }
int RangeControl::max() const { touch(); return max_; }
int RangeControl::value() const { touch(); return value_; }
void RangeControl::setMin(int v) { assign(min_, v); }
void RangeControl::setMax(int v) { assign(max_, v); }
void RangeControl::setValue(int v)
{
    touch();
    // Clamped whichever bound is larger: min 10, max 0 and value 15 give 10.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    changed();
    if (onChange && !designing()) onChange();
}

int Slider::tickFrequency() const { touch(); return tick_; }
void Slider::setTickFrequency(int t) { assign(tick_, t); }

void UpDown::up()
{
    // Refused like a click at the control's middle. At a bound the clamp keeps the value, yet
    // onUpClick or onDownClick still runs.
    if (!takesInput(*this)) return;
    setValue(value() + 1);
    if (onUpClick) onUpClick();
}
void UpDown::down()
{
    if (!takesInput(*this)) return;
    setValue(value() - 1);
    if (onDownClick) onDownClick();
}

// --- ImageList

ImageList::ImageList(Form& f, std::string name, int index) : Control(f, ControlKind::ImageList, std::move(name), index) {}
void ImageList::add(const std::string& file)
{
    touch();
    files_.push_back(file);
    changed();
}
int ImageList::count() const { touch(); return static_cast<int>(files_.size()); }
const std::string& ImageList::picture(int k) const
{
    touch();
    // Pictures count from 1: k = 1 reads the first file added, and 0 or anything past count() is a
    // GameError.
    if (k < 1 || static_cast<std::size_t>(k) > files_.size()) {
        throw GameError("Índice fuera de rango: " + fullName() + ".ListImages(" + std::to_string(k) + ")");
    }
    return files_[static_cast<std::size_t>(k) - 1];
}

}  // namespace platform
