// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CursorConfinementPlatform.h"

#include <QGuiApplication>
#include <QLibrary>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QtGui/qguiapplication_platform.h>
#else
#include <qpa/qplatformnativeinterface.h>
#endif

// Xlib defines macros (None, Bool, KeyPress) that break Qt's headers: its own come last, and
// in this file only.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

// A pointer grab with a confine window cannot be had while Qt's drag holds the pointer, so
// four XFixes pointer barriers fence the rectangle in instead. They go up on the connection of
// Qt's xcb platform, the server its windows are on, whatever DISPLAY names.
namespace {

// The module links no X library, so that it loads where none is installed: the first drag
// on X11 looks up what it needs in the libraries that Qt's xcb platform has loaded by then.
struct XFunctions
{
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XFixesQueryExtension) queryExtension = nullptr;
    decltype(&XFixesQueryVersion) queryVersion = nullptr;
    decltype(&XFixesCreatePointerBarrier) createBarrier = nullptr;
    decltype(&XFixesDestroyPointerBarrier) destroyBarrier = nullptr;
};

template <typename Function>
bool resolve(QLibrary &library, const char *symbol, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(symbol));
    return function != nullptr;
}

// Null when a library or a function is missing.
const XFunctions *xFunctions()
{
    static XFunctions functions;
    static const bool complete = [] {
        QLibrary xlib(QStringLiteral("X11"), 6);
        QLibrary xfixes(QStringLiteral("Xfixes"), 3);
        return resolve(xlib, "XSetErrorHandler", functions.setErrorHandler)
            && resolve(xlib, "XSync", functions.sync)
            && resolve(xfixes, "XFixesQueryExtension", functions.queryExtension)
            && resolve(xfixes, "XFixesQueryVersion", functions.queryVersion)
            && resolve(xfixes, "XFixesCreatePointerBarrier", functions.createBarrier)
            && resolve(xfixes, "XFixesDestroyPointerBarrier", functions.destroyBarrier);
    }();
    return complete ? &functions : nullptr;
}

bool onXcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Null on any platform but xcb, and when Qt's xcb platform runs without Xlib.
Display *qtDisplay()
{
    if (!onXcb())
        return nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const auto *application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return application ? application->display() : nullptr;
#else
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<Display *>(native->nativeResourceForIntegration(QByteArrayLiteral("display"))) : nullptr;
#endif
}

// The functions, once a drag has found them all.
const XFunctions *x11 = nullptr;
// Set while the barriers stand.
Display *display = nullptr;
PointerBarrier barriers[4] = {};
int failedRequests = 0;

int countFailure(Display *, XErrorEvent *)
{
    ++failedRequests;
    return 0;
}

// Xlib's default error handler ends the process: a barrier the server refuses must only
// leave the cursor free.
class ErrorTrap
{
public:
    explicit ErrorTrap(Display *connection)
        : connection(connection)
        , previous(x11->setErrorHandler(countFailure))
    {
        failedRequests = 0;
    }
    ~ErrorTrap() { x11->setErrorHandler(previous); }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    // Waits until the server has answered every request made so far.
    bool failed() const
    {
        x11->sync(connection, False);
        return failedRequests > 0;
    }

private:
    Display *connection;
    XErrorHandler previous;
};

bool hasBarriers(Display *connection)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return x11->queryExtension(connection, &eventBase, &errorBase)
        && x11->queryVersion(connection, &major, &minor) && major >= 5;
}

}

namespace CursorConfinementPlatform {

bool confine(int x, int y, int width, int height)
{
    release();
    Display *qt = qtDisplay();
    if (!qt)
        return false;
    x11 = xFunctions();
    if (!x11 || !hasBarriers(qt))
        return false;

    // A barrier runs along the left or the top edges of the pixels on its line, so the lines
    // just past the last column and row keep them inside. The lines meet at the corners, so
    // that no diagonal move slips between them.
    display = qt;
    const Window root = DefaultRootWindow(display);
    const int right = x + width;
    const int bottom = y + height;
    const ErrorTrap trap(display);
    barriers[0] = x11->createBarrier(display, root, x, y, x, bottom, 0, 0, nullptr);
    barriers[1] = x11->createBarrier(display, root, right, y, right, bottom, 0, 0, nullptr);
    barriers[2] = x11->createBarrier(display, root, x, y, right, y, 0, 0, nullptr);
    barriers[3] = x11->createBarrier(display, root, x, bottom, right, bottom, 0, 0, nullptr);
    if (trap.failed()) {
        release();
        return false;
    }
    return true;
}

bool release()
{
    if (!display)
        return false;
    const ErrorTrap trap(display);
    for (PointerBarrier &barrier : barriers) {
        if (barrier)
            x11->destroyBarrier(display, barrier);
        barrier = 0;
    }
    // The pointer is free once the server has taken the barriers down, not before.
    x11->sync(display, False);
    display = nullptr;
    return true;
}

// Qt's xcb platform warps the pointer; on Wayland, the other platform of an X11 build, the
// compositor alone moves it.
bool canMovePointer()
{
    return onXcb();
}

}
