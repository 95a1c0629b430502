// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CURSORCONFINEMENT_H
#define CURSORCONFINEMENT_H

class QPoint;
class QRect;

// Keeps the mouse cursor inside a screen rectangle while the user drags a button, on two
// lines: the platform holds the cursor in (pointer barriers, ClipCursor), and whatever gets
// past that (an absolute pointer, a warp, a jump) is put back where the platform lets the
// application move the pointer. Where the platform can do neither, the cursor stays free.
namespace CursorConfinement {

// Confines the cursor to rect, in Qt's global coordinates; its right and bottom edges belong
// to it. True when the platform confined the cursor; an empty rectangle confines nothing.
bool confine(const QRect &rect);

// Lets the cursor move freely again. True when the platform released it.
bool release();

// Puts the pointer back to the nearest point of the rectangle when it is outside while a
// confinement runs; true when it moved the pointer. Between confine and release a short timer
// calls it too.
bool holdPointer();

// The part that talks to the platform, in the platform's device pixels. Tests put one of
// their own in its place to see what would reach the platform.
class Backend
{
public:
    virtual ~Backend() = default;
    virtual bool confine(const QRect &deviceRect) = 0;
    virtual bool release() = 0;
    // Moves the pointer to pos, in Qt's global coordinates, not in device pixels: Qt's own
    // QCursor::setPos does it on the platform. True when it moved; by default it cannot.
    virtual bool movePointer(const QPoint &pos);
};

// Sends the calls to backend instead of the platform until it is set back to null. The
// backend is not owned.
void setBackend(Backend *backend);

}

#endif // CURSORCONFINEMENT_H
