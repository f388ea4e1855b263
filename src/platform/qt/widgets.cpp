/*
 * Builds and keeps up to date the Qt widgets that show the game's platform controls. createWidget
 * makes one widget per control kind, connects its signals so each user action reaches the model
 * through host.dispatch, and sets its focus policy. syncWidget later copies the model's state onto
 * the widget, mostly with signals blocked, so those writes do not come back as user actions. The
 * custom widgets paint from their control or pass their mouse events on to it. StageComboBox and
 * DropDownListPlace keep drop-down lists inside the stage's scene.
 */
#include "platform/qt/widgets.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "platform/text.h"

namespace platform::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

platform::MouseButton toButton(Qt::MouseButton b)
{
    // Any other button, including no button during a move, counts as Left.
    switch (b) {
    case Qt::RightButton: return platform::MouseButton::Right;
    case Qt::MiddleButton: return platform::MouseButton::Middle;
    default: return platform::MouseButton::Left;
    }
}

int shiftState(Qt::KeyboardModifiers m)
{
    // The modifiers become bit flags: Shift 1, Control 2, Alt 4. For example, Ctrl+Alt gives 6.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The time the window system stamped the event, in seconds; events made
// without one (stamp 0) carry none.
std::optional<double> stampOf(const QMouseEvent& e)
{
    // The stamp is in milliseconds, so 123456 gives 123.456 seconds.
    if (e.timestamp() == 0) return std::nullopt;
    return static_cast<double>(e.timestamp()) / 1000.0;
}

Qt::Alignment toQAlign(platform::Align a)
{
    switch (a) {
    case platform::Align::Right: return Qt::AlignRight;
    case platform::Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// foreRole is WindowText for captions, and Text for lists and fields that draw on Base.
void setColors(QWidget* w, const platform::Control& c, QPalette::ColorRole foreRole = QPalette::WindowText)
{
    QPalette p = w->palette();
    p.setColor(foreRole, toQColor(c.foreColor()));
    p.setColor(QPalette::Window, toQColor(c.backColor()));
    p.setColor(QPalette::Base, toQColor(c.backColor()));
    w->setPalette(p);
    // Only an opaque control fills its background, so a transparent one shows what lies beneath
    // it.
    w->setAutoFillBackground(!c.transparent());
}

// Two arrows side by side in a column, as the training screen expects.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(QtHost& host, platform::UpDown& control, QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* up = new QToolButton(this);
        auto* down = new QToolButton(this);
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        up->setFocusPolicy(Qt::NoFocus);
        down->setFocusPolicy(Qt::NoFocus);
        up->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        down->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(up);
        layout->addWidget(down);
        // Both arrows capture the host and the control by reference, so both must outlive this
        // widget.
        QObject::connect(up, &QToolButton::clicked, this, [&host, &control] { host.dispatch([&] { control.up(); }); });
        QObject::connect(down, &QToolButton::clicked, this,
                         [&host, &control] { host.dispatch([&] { control.down(); }); });
    }
};

// Lists drop below their box with a scroll bar, not laid over the box with
// scroll arrows; one style for every drop-down list, owned by the program.
class ListBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        // A value of 0 here makes the list open below the box instead of over it.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

QStyle* DropDownStyle()
{
    // The QPointer turns null if the style is ever deleted, and the next call then makes a new
    // one.
    static QPointer<ListBelowStyle> style;
    if (!style) {
        style = new ListBelowStyle;
        // The application object owns the style, and every StageComboBox shares it.
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// A drop-down list that opens within the stage.
class StageComboBox : public QComboBox {
public:
    explicit StageComboBox(QWidget* parent) : QComboBox(parent) { setStyle(DropDownStyle()); }

    void showPopup() override
    {
        // The base class opens the list first, so it already has its size and Qt's own position
        // before being moved.
        QComboBox::showPopup();
        QWidget* popup = view()->window();
        QGraphicsProxyWidget* shown = popup->graphicsProxyWidget();
        QGraphicsProxyWidget* own = ownProxy();
        // A box that is not shown on a graphics scene keeps Qt's own placement.
        if (!shown || !own || !own->scene()) return;  // not on the stage
        const QRectF stage = own->scene()->sceneRect();
        // The box's rectangle goes from the combo, to the widget the proxy holds, to scene
        // coordinates.
        const QRectF box = own->mapRectToScene(QRectF(mapTo(own->widget(), QPoint(0, 0)), QSizeF(size())));
        const QRectF opened = shown->sceneBoundingRect();
        // Row height comes from row 0. The frame is the popup's height minus its viewport's
        // height.
        const ListRows rows{double(view()->sizeHintForRow(0)),
                            double(popup->height() - view()->viewport()->height())};
        const QRectF list = DropDownListPlace(stage, box, opened, rows);
        // The geometry is expressed in the parent item's coordinates when the proxy has a parent.
        if (list != opened) shown->setGeometry(shown->parentItem() ? shown->parentItem()->mapRectFromScene(list) : list);
        // The chosen item shows whole; with none chosen, the list's top
        // (its first row).
        view()->scrollTo(model()->index(std::max(currentIndex(), 0), modelColumn(), rootModelIndex()));
    }

private:
    QGraphicsProxyWidget* ownProxy() const
    {
        // Walks up the parent chain and returns the first widget embedded through a proxy.
        for (const QWidget* w = this; w; w = w->parentWidget()) {
            if (QGraphicsProxyWidget* p = w->graphicsProxyWidget()) return p;
        }
        return nullptr;
    }
};

}  // namespace

QRectF DropDownListPlace(const QRectF& stage, const QRectF& box, QRectF list, ListRows rows)
{
    // A list already inside the stage keeps its place; only its rows are trimmed below.
    if (!stage.contains(list)) {
        const double below = stage.bottom() - box.bottom(), above = box.top() - stage.top();
        const double height = list.height();
        // Example: stage 0 to 600, box from 480 to 500, list 200 tall. There are 100 below and 480
        // above, so the list ends at 480. A list 550 tall fits neither side, so it fills the
        // larger side: 0 to 480.
        if (height <= below) {
            list.moveTop(box.bottom());
        } else if (height <= above) {
            list.moveBottom(box.top());
        } else if (below >= above) {
            list.setTop(box.bottom());
            list.setBottom(stage.bottom());
        } else {
            list.setTop(stage.top());
            list.setBottom(box.top());
        }
        // The right edge is clamped first and the left edge last, so a list wider than the stage
        // ends up flush with the stage's left edge.
        if (list.right() > stage.right()) list.moveRight(stage.right());
        if (list.left() < stage.left()) list.moveLeft(stage.left());
    }
    // Whole rows only: a list cut short gives up the part of a row at its
    // end away from the box.
    if (rows.height > 0) {
        // Whole rows that fit, never fewer than one; 1e-6 absorbs rounding. Example: height 130,
        // frame 4, rows of 20 gives floor(6.3) = 6, so whole = 124.
        const double fit = std::max(1.0, std::floor((list.height() - rows.frame) / rows.height + 1e-6));
        const double whole = rows.frame + fit * rows.height;
        if (whole < list.height()) {
            // A list below the box loses its bottom. A list above the box loses its top, so it
            // stays against the box.
            if (list.center().y() >= box.center().y()) {
                list.setHeight(whole);
            } else {
                list.setTop(list.bottom() - whole);
            }
        }
    }
    return list;
}

ButtonWidget::ButtonWidget(QtHost& host, platform::Control& control, QWidget* parent)
    : QPushButton(parent), host_(host), control_(control)
{
    // Tracking reports moves even when no button is held.
    setMouseTracking(true);
}

void ButtonWidget::mouseMoveEvent(QMouseEvent* e)
{
    const auto pos = e->position().toPoint();
    host_.dispatch([&] { control_.mouseMove(toButton(e->button()), shiftState(e->modifiers()), pos.x(), pos.y()); });
    // The base handler still runs, so the button's own hover and press behaviour is kept.
    QPushButton::mouseMoveEvent(e);
}

namespace {
// Room the button's frame keeps around a wrapped caption.
constexpr int kWrapMarginX = 8;
constexpr int kWrapMarginY = 2;
}  // namespace

void ButtonWidget::setCaption(const QString& text, bool wrap)
{
    if (!wrap) {
        // Without wrapping, the button draws its own text and the label is hidden.
        if (wrapped_ != nullptr) wrapped_->hide();
        setText(text);
        return;
    }
    // The button's own text is cleared so it does not show beneath the label.
    setText(QString());
    if (wrapped_ == nullptr) {
        // A label inside the button carries the lines; clicks go through it.
        wrapped_ = new QLabel(this);
        wrapped_->setWordWrap(true);
        wrapped_->setAlignment(Qt::AlignCenter);
        wrapped_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The label is made once and reused by later calls.
        placeWrapped();
    }
    wrapped_->setText(text);
    wrapped_->show();
}

void ButtonWidget::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    // The label is resized along with the button.
    if (wrapped_ != nullptr) placeWrapped();
}

void ButtonWidget::placeWrapped()
{
    // An inset of 8 horizontally and 2 vertically: a 100 x 30 button gives a label of 84 x 26 at
    // (8, 2).
    wrapped_->setGeometry(rect().adjusted(kWrapMarginX, kWrapMarginY, -kWrapMarginX, -kWrapMarginY));
}

QFont toQFont(const platform::Font& font)
{
    QFont f(qs(font.name));
    // Point sizes are meant at 96 dots per inch.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QColor toQColor(platform::Color c) { return QColor(c.r, c.g, c.b); }

// --- FormWidget

FormWidget::FormWidget(QtHost& host, platform::Form& form, QWidget* parent)
    : QWidget(parent), host_(host), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FormWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!form_.isLoaded()) return;  // painting never loads a screen
    p.fillRect(rect(), toQColor(form_.backColor()));
    if (!form_.picture().empty()) {
        // The picture is drawn at its own size from the top-left corner, without scaling.
        const QPixmap& pm = host_.pixmap(form_.picture());
        if (!pm.isNull()) p.drawPixmap(0, 0, pm);
    }
}

// Accepting the press makes this widget receive the matching release.
void FormWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void FormWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release inside the form clicks it, so dragging out before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        host_.dispatch([this] { form_.click(); });
    }
}

// --- LabelWidget and PictureWidget

LabelWidget::LabelWidget(QtHost& host, platform::Control& control, QWidget* parent)
    : QLabel(parent), host_(host), control_(control)
{
    setMouseTracking(true);
    // Plain text, so captions that look like markup are shown as they are.
    setTextFormat(Qt::PlainText);
}

void LabelWidget::mousePressEvent(QMouseEvent* e)
{
    const auto pos = e->position().toPoint();
    host_.dispatch([&] {
        control_.mouseDown(toButton(e->button()), shiftState(e->modifiers()), pos.x(), pos.y(), stampOf(*e));
    });
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const auto pos = e->position().toPoint();
    // Whether the release is inside is worked out before dispatch. mouseUp comes first and click
    // second, and a release outside gives mouseUp alone.
    const bool inside = rect().contains(pos);
    const auto button = e->button();
    host_.dispatch([&] {
        control_.mouseUp(toButton(button), shiftState(e->modifiers()), pos.x(), pos.y(), stampOf(*e));
        if (inside && button == Qt::LeftButton) control_.click();
    });
}

void LabelWidget::mouseMoveEvent(QMouseEvent* e)
{
    const auto pos = e->position().toPoint();
    host_.dispatch([&] { control_.mouseMove(toButton(e->button()), shiftState(e->modifiers()), pos.x(), pos.y()); });
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    host_.dispatch([&] { control_.dblClick(); });
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (!control_.form().isLoaded()) return;  // painting never loads a screen
    // The cast holds because createBareWidget makes this widget only for Image controls.
    auto& image = static_cast<platform::Image&>(control_);
    QPainter p(this);
    if (!image.transparent()) p.fillRect(rect(), toQColor(image.backColor()));
    if (!image.picture().empty()) {
        const QPixmap& pm = host_.pixmap(image.picture());
        // A stretched picture is scaled smoothly to fill the widget. Otherwise it is drawn at its
        // own size from the top-left, and only if it loaded.
        if (image.stretch()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), pm);
        } else if (!pm.isNull()) {
            p.drawPixmap(0, 0, pm);
        }
    }
    // Border style 1 draws a 2-pixel frame, inset by 1 so the whole stroke stays inside the
    // widget.
    if (image.borderStyle() == 1) {
        p.setPen(QPen(toQColor(image.foreColor()), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// --- ShapeWidget

ShapeWidget::ShapeWidget(platform::Shape& shape, QWidget* parent) : Covering<QWidget>(parent), shape_(shape) {}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    if (!shape_.form().isLoaded()) return;  // painting never loads a screen
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int bw = shape_.borderWidth();
    QPen pen(toQColor(shape_.borderColor()), bw);
    p.setPen(bw > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(shape_.filled() ? QBrush(toQColor(shape_.fillColor())) : QBrush(Qt::NoBrush));
    // The rectangle is inset by half the border width so the stroke stays inside; a border of 4
    // gives an inset of 2.
    QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    using platform::ShapeKind;
    const ShapeKind k = shape_.shape();
    // Square kinds use the largest centred square. A 100 x 60 area gives 60 x 60, from x = 20 to
    // 80.
    if (k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (k) {
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(r); break;
    case ShapeKind::RoundedRectangle:
    // The rounded kinds use a fixed corner radius of 8.
    case ShapeKind::RoundedSquare: p.drawRoundedRect(r, 8, 8); break;
    // Plain rectangles, squares and any other kind are drawn as rectangles.
    default: p.drawRect(r); break;
    }
}

// --- creation

static QWidget* createBareWidget(QtHost& host, platform::Control& control, QWidget* parent)
{
    using platform::ControlKind;
    switch (control.kind()) {
    case ControlKind::Label: return new LabelWidget(host, control, parent);
    case ControlKind::Image: return new PictureWidget(host, control, parent);
    case ControlKind::Shape: return new ShapeWidget(static_cast<platform::Shape&>(control), parent);
    case ControlKind::CommandButton: {
        auto* w = new ButtonWidget(host, control, parent);
        // A click reaches the model as the control's click, inside dispatch.
        QObject::connect(w, &QPushButton::clicked, w, [&host, &control] { host.dispatch([&] { control.click(); }); });
        return w;
    }
    case ControlKind::ListBox: {
        auto* w = new QListWidget(parent);
        auto& list = static_cast<platform::ListBox&>(control);
        // Every change of the current row goes to the model, since syncWidget blocks signals while
        // it writes.
        QObject::connect(w, &QListWidget::currentRowChanged, w,
                         [&host, &list](int row) { host.dispatch([&] { list.setListIndex(row); }); });
        QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                         [&host, &list] { host.dispatch([&] { list.dblClick(); }); });
        return w;
    }
    case ControlKind::ComboBox: {
        auto* w = new StageComboBox(parent);
        auto& combo = static_cast<platform::ComboBox&>(control);
        // An editable box takes the item's text before its index, so both agree when the index is
        // set.
        QObject::connect(w, &QComboBox::activated, w, [&host, &combo, w](int row) {
            host.dispatch([&] {
                if (combo.editable()) combo.setText(w->itemText(row).toStdString());
                combo.setListIndex(row);
            });
        });
        // A choice in the open list changes the text before it comes as
        // `activated`; taken as a typed text alone, the sync after it would
        // put the old choice back, so it is taken whole here.
        QObject::connect(w, &QComboBox::editTextChanged, w, [&host, &combo, w](const QString& t) {
            // The row and whether its text matches are read now, before dispatch, from the
            // widget's state at this moment.
            const int row = w->currentIndex();
            const bool listed = row >= 0 && w->itemText(row) == t;
            host.dispatch([&, row, listed, text = t.toStdString()] {
                if (!combo.editable()) return;
                combo.setText(text);
                // The index is set only when it differs, so a typed text that matches no item
                // leaves the index alone.
                if (listed && combo.listIndex() != row) combo.setListIndex(row);
            });
        });
        return w;
    }
    case ControlKind::TextBox: {
        auto* w = new QLineEdit(parent);
        auto& box = static_cast<platform::TextBox&>(control);
        // textEdited fires only for the user's typing, never for setText, so the correction below
        // does not loop.
        QObject::connect(w, &QLineEdit::textEdited, w, [&host, &box, w](const QString& t) {
            host.dispatch([&] { box.setText(t.toStdString()); });
            // What the field refused disappears as it is typed.
            if (box.form().isLoaded() && w->text().toStdString() != box.text()) {
                QSignalBlocker block(w);
                const int cursor = w->cursorPosition();
                w->setText(QString::fromStdString(box.text()));
                w->setCursorPosition(std::min(cursor, static_cast<int>(w->text().size())));
            }
        });
        return w;
    }
    case ControlKind::CheckBox: {
        auto* w = new QCheckBox(parent);
        auto& box = static_cast<platform::CheckBox&>(control);
        QObject::connect(w, &QCheckBox::clicked, w,
                         [&host, &box](bool on) { host.dispatch([&] { box.setValue(on ? 1 : 0); }); });
        return w;
    }
    case ControlKind::OptionButton: {
        auto* w = new QRadioButton(parent);
        w->setAutoExclusive(false);  // the model keeps the groups
        auto& option = static_cast<platform::OptionButton&>(control);
        QObject::connect(w, &QRadioButton::clicked, w,
                         [&host, &option] { host.dispatch([&] { option.setValue(true); }); });
        return w;
    }
    case ControlKind::Frame: return new FrameWidget(parent);
    case ControlKind::ProgressBar: {
        auto* w = new QProgressBar(parent);
        // Only the bar is shown, without a percentage.
        w->setTextVisible(false);
        return w;
    }
    case ControlKind::Slider: {
        auto* w = new QSlider(Qt::Horizontal, parent);
        w->setTickPosition(QSlider::TicksBelow);
        auto& slider = static_cast<platform::Slider&>(control);
        // valueChanged also fires on programmatic changes, which syncWidget blocks while it
        // writes.
        QObject::connect(w, &QSlider::valueChanged, w,
                         [&host, &slider](int v) { host.dispatch([&] { slider.setValue(v); }); });
        QObject::connect(w, &QSlider::sliderMoved, w, [&host, &slider] {
            host.dispatch([&] {
                if (slider.onScroll) slider.onScroll();
            });
        });
        // Pressing and releasing the handle reach the model as mouse events.
        QObject::connect(w, &QSlider::sliderPressed, w, [&host, &slider] {
            // Pressing the handle gives the model a left-button press with no modifiers and
            // position (0, 0).
            host.dispatch([&] { slider.mouseDown(platform::MouseButton::Left, 0, 0, 0); });
        });
        QObject::connect(w, &QSlider::sliderReleased, w, [&host, &slider] {
            host.dispatch([&] { slider.mouseUp(platform::MouseButton::Left, 0, 0, 0); });
        });
        return w;
    }
    case ControlKind::UpDown: return new UpDownWidget(host, static_cast<platform::UpDown&>(control), parent);
    case ControlKind::Timer:
    // Timers and image lists have no widget.
    case ControlKind::ImageList: return nullptr;
    }
    return nullptr;
}

QWidget* createWidget(QtHost& host, platform::Control& control, QWidget* parent)
{
    QWidget* w = createBareWidget(host, control, parent);
    if (!w) return nullptr;
    // Buttons are pressed with the mouse only: a button keeps no keyboard
    // focus that a later Space could press on another screen. Fields that
    // take keys (typing, arrows) get the focus by a click, never by Tab.
    using platform::ControlKind;
    const ControlKind k = control.kind();
    // Text boxes, lists, combo boxes and sliders take focus only by a click. All others never take
    // focus.
    const bool typed = k == ControlKind::TextBox || k == ControlKind::ListBox || k == ControlKind::ComboBox ||
                       k == ControlKind::Slider;
    w->setFocusPolicy(typed ? Qt::ClickFocus : Qt::NoFocus);
    return w;
}

void syncWidget(QtHost& host, platform::Control& control, QWidget* w)
{
    using platform::ControlKind;
    // Position, size, mouse pass-through, font, enabled state and tooltip are set for every kind.
    // The kind-specific parts follow, and visibility comes last.
    w->setGeometry(control.left(), control.top(), control.width(), control.height());
    w->setAttribute(Qt::WA_TransparentForMouseEvents, platform::letsMouseThrough(control));
    w->setFont(toQFont(control.font()));
    w->setEnabled(control.enabled());
    w->setToolTip(qs(control.toolTip()));
    switch (control.kind()) {
    case ControlKind::Label: {
        auto& c = static_cast<platform::Label&>(control);
        auto* l = static_cast<QLabel*>(w);
        l->setText(qs(c.shownText()));
        l->setWordWrap(c.wordWrap());
        l->setAlignment(toQAlign(c.alignment()) | Qt::AlignTop);
        setColors(l, c);
        break;
    }
    case ControlKind::Image: {
        // The picture's own mouse pointer, its hot spot in the middle.
        const auto& icon = static_cast<platform::Image&>(control).mouseIcon();
        // An empty icon name skips the host's picture lookup, and any cursor already set is
        // removed.
        const QPixmap& pm = icon.empty() ? QPixmap() : host.pixmap(icon);
        if (pm.isNull()) {
            w->unsetCursor();
        } else {
            w->setCursor(QCursor(pm));
        }
        w->update();
        break;
    }
    case ControlKind::Shape: w->update(); break;
    case ControlKind::CommandButton: {
        auto& c = static_cast<platform::CommandButton&>(control);
        auto* b = static_cast<ButtonWidget*>(w);
        b->setCaption(qs(c.caption()), c.wordWrap());
        // A button keeps the desktop's look unless the game paints it a colour.
        const bool painted = c.backColor() != platform::colors::kFace;
        b->setStyleSheet(painted ? QString("QPushButton { background-color: %1; color: %2; border: 1px solid #202020; }")
                                       .arg(toQColor(c.backColor()).name(), toQColor(c.foreColor()).name())
                                 : QString());
        break;
    }
    case ControlKind::ListBox: {
        auto& c = static_cast<platform::ListBox&>(control);
        auto* l = static_cast<QListWidget*>(w);
        QSignalBlocker block(l);
        const auto& items = c.items();
        // The items are rebuilt only when their count or any text differs, so the current row and
        // the scroll position survive each sync.
        bool same = l->count() == static_cast<int>(items.size());
        for (int i = 0; same && i < l->count(); ++i) same = l->item(i)->text().toStdString() == items[std::size_t(i)];
        if (!same) {
            l->clear();
            for (const auto& item : items) l->addItem(qs(item));
        }
        l->setCurrentRow(c.listIndex());
        setColors(l, c, QPalette::Text);
        break;
    }
    case ControlKind::ComboBox: {
        auto& c = static_cast<platform::ComboBox&>(control);
        auto* b = static_cast<QComboBox*>(w);
        QSignalBlocker block(b);
        // Editability is switched only when it changes.
        if (b->isEditable() != c.editable()) b->setEditable(c.editable());
        const auto& items = c.items();
        bool same = b->count() == static_cast<int>(items.size());
        for (int i = 0; same && i < b->count(); ++i) same = b->itemText(i).toStdString() == items[std::size_t(i)];
        if (!same) {
            b->clear();
            for (const auto& item : items) b->addItem(qs(item));
        }
        b->setCurrentIndex(c.listIndex());
        // An editable box then shows the model's text when it differs from the chosen item's text.
        if (c.editable() && b->currentText().toStdString() != c.text()) b->setEditText(qs(c.text()));
        break;
    }
    case ControlKind::TextBox: {
        auto& c = static_cast<platform::TextBox&>(control);
        auto* e = static_cast<QLineEdit*>(w);
        QSignalBlocker block(e);
        if (e->text().toStdString() != c.text()) e->setText(qs(c.text()));
        // A maximum length of zero or less means 32767 characters.
        e->setMaxLength(c.maxLength() > 0 ? c.maxLength() : 32767);
        e->setAlignment(toQAlign(c.alignment()) | Qt::AlignVCenter);
        setColors(e, c, QPalette::Text);
        break;
    }
    case ControlKind::CheckBox: {
        auto& c = static_cast<platform::CheckBox&>(control);
        auto* b = static_cast<QCheckBox*>(w);
        QSignalBlocker block(b);
        b->setText(qs(c.caption()));
        // Value 1 is checked, 2 is partly checked, and any other value is unchecked.
        b->setCheckState(c.value() == 1 ? Qt::Checked : (c.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
        setColors(b, c);
        break;
    }
    case ControlKind::OptionButton: {
        auto& c = static_cast<platform::OptionButton&>(control);
        auto* b = static_cast<QRadioButton*>(w);
        QSignalBlocker block(b);
        b->setText(qs(c.caption()));
        b->setChecked(c.value());
        setColors(b, c);
        break;
    }
    case ControlKind::Frame: {
        auto& c = static_cast<platform::Frame&>(control);
        static_cast<QGroupBox*>(w)->setTitle(qs(c.caption()));
        setColors(w, c);
        // A transparent frame is one without a border: it only groups.
        w->setStyleSheet(c.transparent() ? QStringLiteral("QGroupBox { border: 0; }") : QString());
        break;
    }
    case ControlKind::ProgressBar: {
        auto& c = static_cast<platform::ProgressBar&>(control);
        auto* b = static_cast<QProgressBar*>(w);
        // A maximum below the minimum collapses the range to the minimum. For example, min 10 and
        // max 5 give 10 to 10, with value 10.
        b->setRange(c.min(), std::max(c.min(), c.max()));
        b->setValue(std::clamp(c.value(), c.min(), std::max(c.min(), c.max())));
        break;
    }
    case ControlKind::Slider: {
        auto& c = static_cast<platform::Slider&>(control);
        auto* s = static_cast<QSlider*>(w);
        QSignalBlocker block(s);
        // Reversed bounds are swapped here instead, so min 10 and max 5 give a range of 5 to 10.
        s->setRange(std::min(c.min(), c.max()), std::max(c.min(), c.max()));
        s->setValue(c.value());
        s->setTickInterval(c.tickFrequency());
        // A tick frequency of 0 still gives a page step of 1.
        s->setPageStep(std::max(1, c.tickFrequency()));
        break;
    }
    case ControlKind::UpDown:
    case ControlKind::Timer:
    case ControlKind::ImageList: break;
    }
    // Visibility is applied last, after the widget is fully updated.
    w->setVisible(control.drawn());
}

}  // namespace platform::qt
