// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef XSERVERINPUT_H
#define XSERVERINPUT_H

#include <QByteArray>
#include <QPoint>

struct _XDisplay;

// Input through the X server's XTest extension, as a real mouse and keyboard give it, on a
// connection of its own to the server named, or to the one DISPLAY names when the name is
// empty. Every call returns once the server has handled it. Xlib's headers
// stay in the source file: their macros break Qt's.
class XServerInput
{
public:
    // Whether the X server answers.
    static bool serverReachable(const QByteArray &server = QByteArray());

    explicit XServerInput(const QByteArray &server = QByteArray());
    ~XServerInput();
    XServerInput(const XServerInput &) = delete;
    XServerInput &operator=(const XServerInput &) = delete;

    bool hasXTest() const;

    // Warps the pointer to a screen position; pointer barriers do not hold a warp.
    void moveTo(const QPoint &position);
    // Moves the pointer as a mouse does, by relative motion, which pointer barriers stop.
    void moveBy(int dx, int dy);
    void pressButton();
    void releaseButton();
    void clickEscape();
    // Where the server has the pointer.
    QPoint pointer() const;

private:
    _XDisplay *display = nullptr;
};

#endif // XSERVERINPUT_H
