#pragma once
// One Qt widget per control kind; each turns the user's input into the
// model's input calls, through the host's dispatch.

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRectF>
#include <QWidget>

#include "platform/controls.h"

namespace platform::qt {

class QtHost;

QFont toQFont(const platform::Font& font);
QColor toQColor(platform::Color c);

// The rows of an open list: the height of one, and what the list takes
// besides its rows (its frame), in stage pixels.
struct ListRows {
    double height;
    double frame;
};

// Where a drop-down list opened at `list` (stage pixels) is shown on the
// stage: where it opened when that is on the stage, else below its box where
// it fits there, above it where it fits there, otherwise on the larger side,
// cut to the stage and scrolled; never past the stage's sides. A list cut
// short shows whole rows only.
QRectF DropDownListPlace(const QRectF& stage, const QRectF& box, QRectF list, ListRows rows);

// A screen: its back colour and background picture; clicks on the free
// background go to the screen.
class FormWidget : public QWidget {
public:
    FormWidget(QtHost& host, platform::Form& form, QWidget* parent);
    platform::Form& form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QtHost& host_;
    platform::Form& form_;
};

// Labels and pictures take clicks, double clicks and mouse moves.
class LabelWidget : public QLabel {
public:
    LabelWidget(QtHost& host, platform::Control& control, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QtHost& host_;
    platform::Control& control_;
};

class PictureWidget : public LabelWidget {
public:
    using LabelWidget::LabelWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button; the mouse moving over it reaches the model too.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QtHost& host, platform::Control& control, QWidget* parent);
    // The caption, on one line or wrapped onto as many as it needs.
    void setCaption(const QString& text, bool wrap);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeWrapped();  // the wrapped caption inside the button's frame
    QtHost& host_;
    platform::Control& control_;
    QLabel* wrapped_ = nullptr;  // the wrapped caption's label, the button's one child label
};

// A widget that covers what lies beneath it: a press on it does nothing,
// and nothing beneath (the screen's own ground included) gets it.
template <class Base>
class Covering : public Base {
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

// A filled shape covers what lies beneath it; an outline lets the mouse
// through (see syncWidget).
class ShapeWidget : public Covering<QWidget> {
public:
    ShapeWidget(platform::Shape& shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Shape& shape_;
};

// A frame with a border covers what lies beneath it, as drawn; one without
// a border lets the mouse through.
using FrameWidget = Covering<QGroupBox>;

// Creates the widget of a control, or nullptr for kinds never drawn.
QWidget* createWidget(QtHost& host, platform::Control& control, QWidget* parent);
// Copies the control's properties onto its widget.
void syncWidget(QtHost& host, platform::Control& control, QWidget* widget);

}  // namespace platform::qt
