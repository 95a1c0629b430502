#include "CursorConfinementPlatform.h"

#include <QGuiApplication>

// Xlib defines macros (None, Bool, KeyPress) that break Qt's headers: its own come last, and
// in this file only.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

// A pointer grab with a confine window cannot be had while Qt's drag holds the pointer, so
// four XFixes pointer barriers fence the rectangle in instead. They belong to a connection of
// our own, which release closes again.
namespace {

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
    ErrorTrap()
        : previous(XSetErrorHandler(countFailure))
    {
        failedRequests = 0;
    }
    ~ErrorTrap() { XSetErrorHandler(previous); }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    // Waits until the server has answered every request made so far.
    bool failed() const
    {
        XSync(display, False);
        return failedRequests > 0;
    }

private:
    XErrorHandler previous;
};

bool hasBarriers()
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XFixesQueryExtension(display, &eventBase, &errorBase)
        && XFixesQueryVersion(display, &major, &minor) && major >= 5;
}

}

namespace CursorConfinementPlatform {

bool confine(int x, int y, int width, int height)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    release();
    display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    if (!hasBarriers()) {
        release();
        return false;
    }

    // A barrier runs along the left or the top edges of the pixels on its line, so the lines
    // just past the last column and row keep them inside. The lines meet at the corners, so
    // that no diagonal move slips between them.
    const Window root = DefaultRootWindow(display);
    const int right = x + width;
    const int bottom = y + height;
    const ErrorTrap trap;
    barriers[0] = XFixesCreatePointerBarrier(display, root, x, y, x, bottom, 0, 0, nullptr);
    barriers[1] = XFixesCreatePointerBarrier(display, root, right, y, right, bottom, 0, 0, nullptr);
    barriers[2] = XFixesCreatePointerBarrier(display, root, x, y, right, y, 0, 0, nullptr);
    barriers[3] = XFixesCreatePointerBarrier(display, root, x, bottom, right, bottom, 0, 0, nullptr);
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
    {
        const ErrorTrap trap;
        for (PointerBarrier &barrier : barriers) {
            if (barrier)
                XFixesDestroyPointerBarrier(display, barrier);
            barrier = 0;
        }
        // The pointer is free once the server has taken the barriers down, not before.
        XSync(display, False);
    }
    XCloseDisplay(display);
    display = nullptr;
    return true;
}

}
