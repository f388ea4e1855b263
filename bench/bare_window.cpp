// The yardstick of the start-up benchmark: a bare window of the stage's size
// that reports its first drawn frame and ends.

#include <QApplication>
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
    window.resize(1024, 768);
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}
