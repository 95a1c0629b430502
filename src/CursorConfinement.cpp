// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CursorConfinement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>

#include "CursorConfinementPlatform.h"

namespace {
// How often the pointer is looked at while a confinement runs: about once a frame.
const int holdInterval = 16;

CursorConfinement::Backend *replacement = nullptr;
// The rectangle while a confinement runs; empty otherwise.
QRect confinedRect;
QPointer<QTimer> holdTimer;

// Qt keeps a screen's top-left corner where the platform has it and scales the rest of the
// screen from there by its device pixel ratio.
QRect toDevicePixels(const QRect &rect)
{
    const QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    return QRect(origin + (rect.topLeft() - origin) * ratio, rect.size() * ratio);
}

bool canMovePointer()
{
    return replacement || CursorConfinementPlatform::canMovePointer();
}

bool movePointer(const QPoint &pos)
{
    if (replacement)
        return replacement->movePointer(pos);
    QCursor::setPos(pos);
    return true;
}

void startHolding()
{
    if (!holdTimer) {
        holdTimer = new QTimer(QCoreApplication::instance());
        holdTimer->setInterval(holdInterval);
        QObject::connect(holdTimer, &QTimer::timeout, [] { CursorConfinement::holdPointer(); });
    }
    holdTimer->start();
}
}

namespace CursorConfinement {

bool confine(const QRect &rect)
{
    if (rect.isEmpty())
        return false;
    confinedRect = rect;
    if (canMovePointer())
        startHolding();
    const QRect device = toDevicePixels(rect);
    if (replacement)
        return replacement->confine(device);
    return CursorConfinementPlatform::confine(device.x(), device.y(), device.width(), device.height());
}

bool release()
{
    confinedRect = QRect();
    if (holdTimer)
        holdTimer->stop();
    return replacement ? replacement->release() : CursorConfinementPlatform::release();
}

bool holdPointer()
{
    if (confinedRect.isEmpty() || !canMovePointer())
        return false;
    // Where the pointer is now, not where a drag event saw it: events lag behind the pointer,
    // and a stale position would pull the pointer back along its own path.
    const QPoint pos = QCursor::pos();
    if (confinedRect.contains(pos))
        return false;
    return movePointer(QPoint(qBound(confinedRect.left(), pos.x(), confinedRect.right()),
                              qBound(confinedRect.top(), pos.y(), confinedRect.bottom())));
}

bool Backend::movePointer(const QPoint &)
{
    return false;
}

void setBackend(Backend *backend)
{
    replacement = backend;
}

}
