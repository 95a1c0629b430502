// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "XServerInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
// X numbers pointer buttons from 1, the left one first.
const unsigned int leftButton = 1;

Display *open(const QByteArray &server)
{
    // Xlib falls back to DISPLAY for a null name, so an empty one is turned into null.
    return XOpenDisplay(server.isEmpty() ? nullptr : server.constData());
}
}

bool XServerInput::serverReachable(const QByteArray &server)
{
    Display *probe = open(server);
    if (!probe)
        return false;
    // The probe connection is closed at once; a test opens its own afterwards.
    XCloseDisplay(probe);
    return true;
}

XServerInput::XServerInput(const QByteArray &server)
    : display(open(server))
{
}

XServerInput::~XServerInput()
{
    if (display)
        XCloseDisplay(display);
}

bool XServerInput::hasXTest() const
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // A failed connection is ruled out before Xlib sees the pointer. The four numbers are required
    // by the call and not used.
    return display && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

void XServerInput::moveTo(const QPoint &position)
{
    // The screen number -1 means the screen that the pointer is on.
    XTestFakeMotionEvent(display, -1, position.x(), position.y(), CurrentTime);
    // Xlib buffers requests; XSync sends them and waits for the server. False keeps events that
    // are already queued.
    XSync(display, False);
}

void XServerInput::moveBy(int dx, int dy)
{
    XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
    XSync(display, False);
}

void XServerInput::pressButton()
{
    // The server holds the button down until releaseButton(), so a test must pair the two.
    XTestFakeButtonEvent(display, leftButton, True, CurrentTime);
    XSync(display, False);
}

void XServerInput::releaseButton()
{
    XTestFakeButtonEvent(display, leftButton, False, CurrentTime);
    XSync(display, False);
}

void XServerInput::clickEscape()
{
    // Key codes depend on the server's keyboard map, so the code is looked up from the symbol.
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    // Without the release the key would stay down and could repeat.
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XSync(display, False);
}

QPoint XServerInput::pointer() const
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    // Only the position relative to the root window is wanted; the other results are dropped.
    return QPoint(rootX, rootY);
}
