// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CURSORCONFINEMENTPLATFORM_H
#define CURSORCONFINEMENTPLATFORM_H

// The platform's half of the cursor confinement, in the platform's device pixels; one source
// file per platform defines it. Nothing here needs Qt, so that the Windows file builds with
// the Windows headers alone.
namespace CursorConfinementPlatform {

// Confines the cursor to the width x height pixels whose top-left pixel is (x, y).
bool confine(int x, int y, int width, int height);

// Lifts the confinement; true when the platform reports it lifted.
bool release();

// Whether the platform lets the application put the pointer where it likes (QCursor::setPos):
// X11 and Windows do; Wayland leaves the pointer to the compositor.
bool canMovePointer();

}

#endif // CURSORCONFINEMENTPLATFORM_H
