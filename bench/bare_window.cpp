// The yardstick of the start-up benchmark: a bare window shown as the game
// shows itself (full screen on a screen that holds the stage, else a window
// of the stage's size) that reports its first drawn frame and ends.

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/qt/first_frame.h"

namespace {
// The first paint has been drawn once the event loop comes back to this.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(platform::qt::reportFirstFrame() ? 0 : 1); });
        }
        return false;
    }

private:
    bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    FirstPaint watch;
    window.installEventFilter(&watch);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().width() >= 1024 && screen->geometry().height() >= 768) {
        window.setGeometry(screen->geometry());
        window.showFullScreen();
    } else {
        window.resize(1024, 768);
        window.show();
    }
    return QApplication::exec();
}
