// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CursorConfinementPlatform.h"

#include <windows.h>

namespace CursorConfinementPlatform {

bool confine(int x, int y, int width, int height)
{
    // The right and bottom edges of a RECT lie just outside it.
    const RECT clip = {x, y, x + width, y + height};
    return ClipCursor(&clip) != FALSE;
}

bool release()
{
    return ClipCursor(nullptr) != FALSE;
}

bool canMovePointer()
{
    return true;
}

}
