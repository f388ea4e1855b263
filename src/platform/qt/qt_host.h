#pragma once
// The Qt host: draws the screen model on one 1024 x 768 stage and feeds it
// the user's input. The only place besides app/ that knows Qt.

#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/error.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer_queue.h"

class QEventLoop;
class QGraphicsView;
class QGraphicsScene;
class QTimer;
class QWidget;

namespace platform::qt {

class FormWidget;

class QtHost : public QObject, public platform::Host {
    Q_OBJECT
public:
    explicit QtHost(std::filesystem::path programDir);
    ~QtHost() override;

    void attach(platform::Stage& stage);
    platform::Stage& stage() { return *stage_; }

    void runModal(platform::Form& form) override;
    void timerChanged(platform::Timer& timer) override;

    // Runs one piece of game code as an event: ends cleanly on the orderly
    // end or on a game error, then brings the widgets up to date.
    void dispatch(const std::function<void()>& handler);
    // Brings the widgets up to date with the model: only what changed.
    void sync();

    // The window that shows the 1024 x 768 stage.
    QGraphicsView* window() const { return view_; }
    void showWindow();
    // Runs `then` from the event loop once the stage has been drawn at the
    // size the player sees.
    void afterFirstFrame(std::function<void()> then);
    void setFullScreen(bool on);
    // The desktop the window lives on: the whole screen and the part of it
    // free of panels.
    struct Desktop {
        QRect whole, available;
    };

    // A picture of the program folder; a null pixmap when missing.
    const QPixmap& pixmap(const std::string& file);
    // Takes a picture of the program folder already decoded elsewhere.
    void adoptPicture(const std::string& file, QImage image);

    // Set when the game has ended; the application quits.
    bool ended() const { return ended_; }
    // The desktop session is ending (a logout) or the application quits:
    // from now on a close request ends the program at once.
    void endSession() { sessionEnding_ = true; }
    // Shows the error to the user and ends.
    void fail(const std::string& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A mouse event on the window: true when it is the second press of a
    // double-click that the rule keeps from the control, or its release.
    bool filterPairedPress(QEvent::Type type, QEvent* event);

private:
    // The tests' view of the host: the widgets it draws, and a desktop and
    // an error window of their own in place of these two.
    friend class QtHostProbe;
    static Desktop primaryDesktop();
    std::function<Desktop()> desktop_ = primaryDesktop;
    // The standard error box.
    std::function<void(const std::string&)> showError_;
    // Asked as a modal box starts: false closes it at once, unanswered (a
    // test that did not expect the box fails instead of waiting for a click).
    std::function<bool(platform::Form&)> modalStarts_;

    struct FormView {
        FormWidget* widget = nullptr;
        int loadCount = -1;
        std::unordered_map<const platform::Control*, QWidget*> controls;
        std::vector<platform::Control*> stacked;  // the widgets' order, bottom to top
        std::uint64_t stackedAt = 0;              // the screen's geometry version then
    };
    FormView& viewFor(platform::Form& form);
    // Raises the widgets into the model's stacking order when it changed.
    void restack(platform::Form& form, FormView& view);
    void syncLayout();
    void syncForm(platform::Form& form, FormView& view);
    void syncControl(platform::Control& control, QWidget* widget);
    void endAll(int exitCode = 0);
    void fitView();
    // The window's size on the desktop: the stage's, scaled down with its
    // aspect kept where the free part of the desktop (less the window's
    // frame) is smaller.
    QSize windowSize(const Desktop& d) const;
    QMargins windowFrame() const;
    // The viewport's size once shown: the whole screen, or the window's.
    QSize shownSize() const;
    // A window, not full screen: sized and placed to fit the desktop.
    void fitWindow();
    // The screen a widget draws, or nullptr.
    platform::Form* formOf(const QWidget* widget) const;
    // Whether keys typed into this widget may reach the game.
    bool takesKeys(const QWidget* widget) const;
    // A drop-down list of the stage is open.
    bool listOpen() const;
    void keepFocusOnTop();
    std::int64_t now() const;  // milliseconds since the host started
    void scheduleTimers();
    void stopTimers();
    void fireTimers();

    platform::Stage* stage_ = nullptr;
    std::filesystem::path programDir_;
    QGraphicsScene* scene_ = nullptr;
    QGraphicsView* view_ = nullptr;
    QWidget* stageWidget_ = nullptr;
    bool listHadKey_ = false;  // the key being delivered met an open list
    std::unordered_map<platform::Form*, FormView> views_;
    platform::TimerQueue timerQueue_;
    QTimer* heartbeat_ = nullptr;  // due at the queue's earliest timer
    QElapsedTimer since_;
    struct Loop {
        QEventLoop* loop;
        platform::Form* form;
    };
    std::vector<Loop> loops_;
    QHash<QString, QPixmap> pixmaps_;
    std::uint64_t seenLayout_ = 0;
    bool fullScreen_ = false;
    bool ended_ = false;
    bool failing_ = false;
    bool sessionEnding_ = false;
    bool swallowRelease_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace platform::qt
