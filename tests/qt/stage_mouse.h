#pragma once
// The mouse on the real host as the user moves it: through the window, which
// may show the stage scaled, to whatever is drawn on top at the point.

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "qt/host_probe.h"

// A stage point as the window shows it.
inline QPoint onView(platform::qt::QtHost& host, QPoint stagePoint)
{
    QGraphicsProxyWidget* proxy = HostProbe::stageWidget(host)->graphicsProxyWidget();
    return host.window()->mapFromScene(proxy->mapToScene(QPointF(stagePoint)));
}

inline void pressStage(platform::qt::QtHost& host, QPoint stagePoint)
{
    QTest::mousePress(host.window()->viewport(), Qt::LeftButton, {}, onView(host, stagePoint));
}

// The release is stamped `heldMs` after the press before it (the input
// system's stamps, not the time the test took), 1 ms when not given.
inline void releaseStage(platform::qt::QtHost& host, QPoint stagePoint, int heldMs = -1)
{
    QTest::mouseRelease(host.window()->viewport(), Qt::LeftButton, {}, onView(host, stagePoint), heldMs);
    QCoreApplication::processEvents();
}

inline void clickStage(platform::qt::QtHost& host, QPoint stagePoint)
{
    pressStage(host, stagePoint);
    releaseStage(host, stagePoint);
}

// The widget drawn on top at a stage point: the one a press there reaches.
inline QWidget* topWidgetAt(platform::qt::QtHost& host, QPoint stagePoint)
{
    return HostProbe::stageWidget(host)->childAt(stagePoint);
}

// The colour the stage shows at a point.
inline QColor shownAt(platform::qt::QtHost& host, QPoint stagePoint)
{
    return HostProbe::stageWidget(host)->grab(QRect(stagePoint, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// The middle of a control, on the stage.
inline QPoint stageCentre(const platform::Control& c)
{
    const platform::Form& f = c.form();
    return {f.left() + c.left() + c.width() / 2, f.top() + c.top() + c.height() / 2};
}
