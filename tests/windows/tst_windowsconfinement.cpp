// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The Windows branch of the cursor fence against Windows' own cursor, built with MinGW and
// run under Wine: it confines the cursor to a rectangle, every pixel of which stays within
// reach and none outside it, and gives the whole screen back. One line per check; the last
// line says how many failed.
#include <windows.h>

#include <cstdio>

#include "CursorConfinementPlatform.h"

namespace {
const RECT fence = {100, 50, 400, 250};
int checks = 0;
int failures = 0;

void check(bool passed, const char *what)
{
    ++checks;
    if (!passed)
        ++failures;
    std::printf("%s: %s\n", passed ? "PASS" : "FAIL", what);
}

bool sameRect(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool clipIs(const RECT &expected)
{
    RECT clip = {};
    return GetClipCursor(&clip) && sameRect(clip, expected);
}

// Puts the cursor at (x, y) and tells whether it ended up at where.
bool cursorLands(int x, int y, POINT where)
{
    POINT cursor = {};
    return SetCursorPos(x, y) && GetCursorPos(&cursor) && cursor.x == where.x && cursor.y == where.y;
}

RECT wholeScreen()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}
}

int main()
{
    const POINT topLeft = {fence.left, fence.top};
    const POINT bottomRight = {fence.right - 1, fence.bottom - 1};
    const RECT screen = wholeScreen();
    check(screen.right - screen.left > fence.right && screen.bottom - screen.top > fence.bottom,
          "the screen is larger than the fence");

    check(CursorConfinementPlatform::canMovePointer(), "the platform lets the application move the pointer");
    check(CursorConfinementPlatform::confine(fence.left, fence.top, fence.right - fence.left,
                                             fence.bottom - fence.top),
          "confine reports success");
    check(clipIs(fence), "GetClipCursor reads the fence back, right and bottom exclusive");
    check(cursorLands(topLeft.x, topLeft.y, topLeft), "the top-left pixel is reachable");
    check(cursorLands(bottomRight.x, bottomRight.y, bottomRight), "the bottom-right pixel is reachable");
    check(cursorLands(fence.right - 1, fence.top, {fence.right - 1, fence.top}), "the top-right pixel is reachable");
    check(cursorLands(fence.left, fence.bottom - 1, {fence.left, fence.bottom - 1}), "the bottom-left pixel is reachable");
    check(cursorLands(fence.left - 1, fence.top - 1, topLeft), "a move past the top-left corner stops on it");
    check(cursorLands(fence.right, fence.bottom, bottomRight), "a move past the bottom-right corner stops on it");
    check(cursorLands(screen.right - 1, fence.top + 10, {fence.right - 1, fence.top + 10}),
          "a jump to the screen's right edge stops on the fence");

    check(CursorConfinementPlatform::release(), "release reports success");
    check(clipIs(screen), "GetClipCursor reads the whole screen back");
    check(cursorLands(screen.right - 1, screen.bottom - 1, {screen.right - 1, screen.bottom - 1}),
          "the screen's bottom-right pixel is reachable again");

    std::printf("%d checks, %d failed\n", checks, failures);
    return failures == 0 ? 0 : 1;
}
