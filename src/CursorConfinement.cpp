#include "CursorConfinement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "CursorConfinementPlatform.h"

namespace {
CursorConfinement::Backend *replacement = nullptr;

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
}

namespace CursorConfinement {

bool confine(const QRect &rect)
{
    if (rect.isEmpty())
        return false;
    const QRect device = toDevicePixels(rect);
    if (replacement)
        return replacement->confine(device);
    return CursorConfinementPlatform::confine(device.x(), device.y(), device.width(), device.height());
}

bool release()
{
    return replacement ? replacement->release() : CursorConfinementPlatform::release();
}

void setBackend(Backend *backend)
{
    replacement = backend;
}

}
