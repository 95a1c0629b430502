// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CursorConfinementPlatform.h"

// No way to confine or move the cursor here: drags run unconfined.
namespace CursorConfinementPlatform {

bool confine(int, int, int, int)
{
    return false;
}

bool release()
{
    return false;
}

bool canMovePointer()
{
    return false;
}

}
