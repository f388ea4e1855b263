#pragma once
// A box that never lets its caller go would hang the suite: after a while
// far longer than any test takes, even on a busy machine, the test fails
// and every running event loop is told to end.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

class HangWatch {
public:
    static constexpr int kSeconds = 120;
    HangWatch()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            ADD_FAILURE() << "an event loop was still running after " << kSeconds << " s";
            QCoreApplication::exit(1);
        });
        timer_.start(kSeconds * 1000);
    }
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
};
