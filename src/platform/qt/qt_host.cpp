#include "platform/qt/qt_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "platform/qt/qt_services.h"
#include "platform/qt/widgets.h"

namespace platform::qt {

namespace {
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 768;

// The window: keeps the stage fitted with its aspect ratio.
class StageView : public QGraphicsView {
public:
    StageView(QGraphicsScene* scene, std::function<void()> onResize)
        : QGraphicsView(scene), onResize_(std::move(onResize)) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QGraphicsView::resizeEvent(e);
        onResize_();
    }

private:
    std::function<void()> onResize_;
};
}  // namespace

QtHost::QtHost(std::filesystem::path programDir) : programDir_(std::move(programDir))
{
    scene_ = new QGraphicsScene(this);
    stageWidget_ = new QWidget;
    stageWidget_->setFixedSize(kStageWidth, kStageHeight);
    QPalette pal = stageWidget_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    stageWidget_->setPalette(pal);
    stageWidget_->setAutoFillBackground(true);
    scene_->addWidget(stageWidget_);
    scene_->setSceneRect(0, 0, kStageWidth, kStageHeight);
    view_ = new StageView(scene_, [this] { fitView(); });
    view_->setWindowTitle("Quindaro");
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setBackgroundBrush(Qt::black);
    view_->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    showError_ = [this](const std::string& message) {
        useSpanishStandardTexts();
        QMessageBox::critical(view_, "Quindaro", QString::fromStdString(message));
    };
    heartbeat_ = new QTimer(this);
    heartbeat_->setSingleShot(true);
    heartbeat_->setTimerType(Qt::PreciseTimer);
    QObject::connect(heartbeat_, &QTimer::timeout, this, [this] { fireTimers(); });
    since_.start();
    qApp->installEventFilter(this);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { endSession(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { endSession(); });
}

QtHost::~QtHost()
{
    qApp->removeEventFilter(this);
    delete view_;
}

void QtHost::attach(platform::Stage& stage) { stage_ = &stage; }

QtHost::Desktop QtHost::primaryDesktop()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {QRect(0, 0, kStageWidth, kStageHeight), QRect(0, 0, kStageWidth, kStageHeight)};
    return {screen->geometry(), screen->availableGeometry()};
}

QMargins QtHost::windowFrame() const
{
    // The frame the window manager puts round the window, and never less
    // than room for a title bar and borders: it may not be known yet.
    const QRect outer = view_->frameGeometry();
    const QRect inner = view_->geometry();
    return QMargins(std::max(8, inner.left() - outer.left()), std::max(40, inner.top() - outer.top()),
                    std::max(8, outer.right() - inner.right()), std::max(8, outer.bottom() - inner.bottom()));
}

QSize QtHost::windowSize(const Desktop& d) const
{
    const QSize room = d.available.marginsRemoved(windowFrame()).size();
    QSize size(kStageWidth, kStageHeight);
    if (size.width() > room.width() || size.height() > room.height()) size.scale(room, Qt::KeepAspectRatio);
    return size;
}

void QtHost::fitWindow()
{
    const Desktop d = desktop_();
    const QSize size = windowSize(d);
    const QMargins frame = windowFrame();
    const QSize outer = size.grownBy(frame);
    // Wholly on the free part of the desktop, in its middle.
    const QPoint corner(d.available.left() + std::max(0, (d.available.width() - outer.width()) / 2),
                        d.available.top() + std::max(0, (d.available.height() - outer.height()) / 2));
    view_->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size));
}

void QtHost::showWindow()
{
    // A screen of at least the stage's size: the game takes it whole at
    // once, with no window shown before. A smaller screen (a laptop at
    // 125 %) gets a window that fits it.
    const Desktop d = desktop_();
    if (d.whole.width() >= kStageWidth && d.whole.height() >= kStageHeight) {
        setFullScreen(true);
        return;
    }
    fitWindow();
    view_->show();
    fitView();
}

QSize QtHost::shownSize() const { return fullScreen_ ? desktop_().whole.size() : windowSize(desktop_()); }

void QtHost::afterFirstFrame(std::function<void()> then)
{
    // The view's viewport paints the scene: its first paint at the size the
    // player sees is the first frame.
    struct Watch : QObject {
        std::function<void()> then;
        std::function<bool()> atFinalSize;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && then && atFinalSize()) {
                QTimer::singleShot(0, std::exchange(then, nullptr));
            }
            return false;
        }
    };
    auto* watch = new Watch;
    watch->setParent(this);
    watch->then = std::move(then);
    watch->atFinalSize = [this] { return view_->viewport()->size() == shownSize(); };
    view_->viewport()->installEventFilter(watch);
}

void QtHost::fitView()
{
    const QSize s = view_->viewport()->size();
    if (s == QSize(kStageWidth, kStageHeight)) {
        view_->resetTransform();
        view_->centerOn(kStageWidth / 2.0, kStageHeight / 2.0);
    } else {
        view_->fitInView(QRectF(0, 0, kStageWidth, kStageHeight), Qt::KeepAspectRatio);
    }
}

void QtHost::setFullScreen(bool on)
{
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
        // The screen's geometry set directly: without a window manager to
        // honour the full-screen request the window still fills the screen.
        view_->setGeometry(desktop_().whole);
        view_->showFullScreen();
    } else {
        view_->showNormal();
        fitWindow();
    }
    fitView();
}

const QPixmap& QtHost::pixmap(const std::string& file)
{
    const QString key = QString::fromStdString(file);
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        QPixmap pm;
        pm.load(QString::fromStdString((programDir_ / file).string()));
        it = pixmaps_.insert(key, pm);
    }
    return it.value();
}

void QtHost::adoptPicture(const std::string& file, QImage image)
{
    // converted in place: no second copy of a full-screen picture
    pixmaps_.insert(QString::fromStdString(file), QPixmap::fromImage(std::move(image)));
}

void QtHost::dispatch(const std::function<void()>& handler)
{
    if (ended_ || !stage_ || stage_->ending()) return;
    ++dispatchDepth_;
    try {
        stage_->dispatch(handler);
    } catch (const platform::ProgramEnd&) {
        endAll();
    } catch (const platform::GameError& e) {
        fail(e.what());
    } catch (const std::exception& e) {
        fail(std::string("Error interno: ") + e.what());
    }
    --dispatchDepth_;
    if (ended_) return;
    // A modal screen that has closed lets its caller go on.
    for (auto& l : loops_) {
        if (!l.form->isVisible()) l.loop->quit();
    }
    sync();
}

void QtHost::fail(const std::string& message)
{
    if (ended_ || failing_) return;  // one message, whatever follows
    failing_ = true;
    // The end first: no timer ticks and no handler runs behind the message.
    if (stage_) stage_->beginEnd();
    stopTimers();
    setFullScreen(false);
    showError_(message);
    endAll(1);
}

void QtHost::endAll(int exitCode)
{
    if (ended_) return;
    ended_ = true;
    if (stage_) stage_->beginEnd();
    stopTimers();
    for (auto& l : loops_) l.loop->quit();
    setFullScreen(false);
    view_->hide();
    QCoreApplication::exit(exitCode);
}

void QtHost::runModal(platform::Form& form)
{
    sync();
    if (ended_) return;
    if (modalStarts_ && !modalStarts_(form)) {
        form.hide();
        return;
    }
    QEventLoop loop;
    loops_.push_back(Loop{&loop, &form});
    if (form.isVisible() && !stage_->ending()) loop.exec();
    loops_.pop_back();
    // The caller goes on; showModal() unwinds it when the game is ending.
    if (ended_) stage_->beginEnd();
}

std::int64_t QtHost::now() const { return since_.elapsed(); }

void QtHost::stopTimers()
{
    heartbeat_->stop();
    timerQueue_.clear();
}

void QtHost::timerChanged(platform::Timer& timer)
{
    if (ended_) return;
    timerQueue_.changed(timer, now());
    scheduleTimers();
}

void QtHost::scheduleTimers()
{
    std::int64_t due = 0;
    if (ended_ || !timerQueue_.earliest(due)) {
        heartbeat_->stop();
        return;
    }
    heartbeat_->start(static_cast<int>(std::clamp<std::int64_t>(due - now(), 0, 1000000)));
}

void QtHost::fireTimers()
{
    // Every timer due now fires once, in the queue's order; one that fell
    // behind (a slow handler) goes on from now instead of catching up.
    const std::int64_t until = now();
    std::int64_t due = 0;
    while (platform::Timer* t = timerQueue_.nextDue(until, due)) {
        if (ended_) return;
        timerQueue_.fired(*t, until);
        scheduleTimers();  // timers keep ticking inside a modal box the tick opens
        dispatch([t] { t->tick(); });
    }
    scheduleTimers();
}

QtHost::FormView& QtHost::viewFor(platform::Form& form)
{
    FormView& view = views_[&form];
    if (!view.widget) {
        view.widget = new FormWidget(*this, form, stageWidget_);
        for (platform::Control* c : form.controls()) {
            if (QWidget* w = createWidget(*this, *c, view.widget)) view.controls[c] = w;
        }
        restack(form, view);
    }
    return view;
}

void QtHost::restack(platform::Form& form, FormView& view)
{
    // The model's order changes only when something moves or is resized;
    // the widgets are raised again only when it did change.
    if (view.stackedAt == form.geometryVersion()) return;
    view.stackedAt = form.geometryVersion();
    const auto& order = form.stackingOrder();
    if (order == view.stacked) return;
    view.stacked = order;
    for (platform::Control* c : order) {
        auto it = view.controls.find(c);
        if (it != view.controls.end()) it->second->raise();
    }
}

void QtHost::syncLayout()
{
    for (platform::Form* form : stage_->forms()) {
        const bool shown = form->isLoaded() && form->isVisible();
        if (shown) {
            viewFor(*form);
        }
        auto it = views_.find(form);
        if (it != views_.end() && !shown) it->second.widget->hide();
    }
    for (platform::Form* form : stage_->zOrder()) {
        FormView& view = viewFor(*form);
        syncForm(*form, view);
        view.widget->show();
        view.widget->raise();
    }
    seenLayout_ = stage_->layoutVersion();
}

void QtHost::syncForm(platform::Form& form, FormView& view)
{
    if (!form.isLoaded()) return;
    if (view.loadCount != form.loadCount()) {
        view.loadCount = form.loadCount();
        form.takeDirty();
        for (auto& [control, widget] : view.controls) {
            syncControl(*const_cast<platform::Control*>(control), widget);
        }
        form.clearLookDirty();
        view.widget->setGeometry(form.left(), form.top(), form.width(), form.height());
        view.widget->update();
        restack(form, view);
        return;
    }
    for (platform::Control* c : form.takeDirty()) {
        auto it = view.controls.find(c);
        if (it != view.controls.end()) syncControl(*c, it->second);
    }
    restack(form, view);
    if (form.lookDirty()) {
        form.clearLookDirty();
        view.widget->setGeometry(form.left(), form.top(), form.width(), form.height());
        view.widget->update();
    }
}

void QtHost::syncControl(platform::Control& control, QWidget* widget) { syncWidget(*this, control, widget); }

void QtHost::sync()
{
    if (!stage_ || ended_) return;
    if (stage_->layoutVersion() != seenLayout_) syncLayout();
    for (auto& [form, view] : views_) {
        if (form->isLoaded()) syncForm(*form, view);
    }
    keepFocusOnTop();
}

platform::Form* QtHost::formOf(const QWidget* widget) const
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* fw = dynamic_cast<const FormWidget*>(w)) return &fw->form();
    }
    return nullptr;
}

bool QtHost::takesKeys(const QWidget* widget) const
{
    platform::Form* form = formOf(widget);
    if (!form) return true;  // not a screen's widget (a dialog of the host)
    const auto& z = stage_->zOrder();
    return !z.empty() && z.back() == form && stage_->acceptsInput(*form);
}

bool QtHost::listOpen() const
{
    const auto lists = stageWidget_->findChildren<const QComboBox*>();
    return std::any_of(lists.begin(), lists.end(), [](const QComboBox* list) { return list->view()->isVisible(); });
}

void QtHost::keepFocusOnTop()
{
    // The keyboard belongs to a field of the screen on top, or to nothing.
    QWidget* focus = QApplication::focusWidget();
    if (focus && !takesKeys(focus)) focus->clearFocus();
}

bool QtHost::filterPairedPress(QEvent::Type type, QEvent* event)
{
    // The second press of a double-click goes only to the control that took
    // the first: a click that opened a screen presses nothing on it. The
    // release of a swallowed press is swallowed with it.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF scene = view_->mapToScene(mouse->position().toPoint());
    const QPoint at = stageWidget_->graphicsProxyWidget()->mapFromScene(scene).toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
        swallowRelease_ = false;
        stage_->notePress(at.x(), at.y());
        return false;
    case QEvent::MouseButtonDblClick:
        swallowRelease_ = !stage_->secondPressReaches(at.x(), at.y());
        return swallowRelease_;
    default:
        return std::exchange(swallowRelease_, false);
    }
}

bool QtHost::eventFilter(QObject* watched, QEvent* event)
{
    if (!stage_) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // The window's close button or Alt+F4: the game's own quit question,
    // none while a modal box is up. A logout closes at once.
    if (type == QEvent::Close && watched == view_) {
        if (ended_) return false;
        if (sessionEnding_) {
            endAll();
            return false;
        }
        // The question is asked from the event loop, once the refused close
        // has returned: a box's loop inside it would let a second close through.
        event->ignore();
        QTimer::singleShot(0, this, [this] { dispatch([this] { stage_->requestClose(); }); });
        return true;
    }
    if (watched == view_->viewport() && filterPairedPress(type, event)) return true;
    const bool keyEvent = type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                          type == QEvent::ShortcutOverride || type == QEvent::InputMethod;
    // No key reaches a field of a screen that is hidden, covered or behind
    // a modal box.
    if (keyEvent && watched->isWidgetType() && !takesKeys(static_cast<QWidget*>(watched))) return true;
    // An open drop-down list keeps its keys: Esc closes it, Return chooses.
    // It acts on the key's shortcut check, which comes first: note there
    // whether a list was open.
    if (type == QEvent::ShortcutOverride && watched == view_->windowHandle()) listHadKey_ = listOpen();
    // A key press travels from the window to the focused widget and up its
    // parents, passing this filter at every step: take it once, at the window.
    if (type != QEvent::KeyPress || watched != view_->windowHandle()) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F11) {
        setFullScreen(!fullScreen_);
        return true;
    }
    int ascii = 0;
    if (key->key() == Qt::Key_Escape) ascii = 27;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ascii = 13;
    const bool listsKey = std::exchange(listHadKey_, false) || listOpen();
    if (ascii != 0 && !listsKey) {
        if (platform::Form* active = stage_->activeForm(); active && active->keyPreview()) {
            dispatch([active, ascii] { active->keyPress(ascii); });
            return ascii == 27;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::qt
