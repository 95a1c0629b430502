#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# run-under-wine.sh <program.exe> <prefix folder>: runs a Windows test program under Wine,
# headless, in a Wine prefix of its own, and passes when the program's last line says that
# none of its checks failed. A 32-bit program on a Wine without wine32 exits 0 having
# printed nothing, so the output counts, never the exit code alone. Exits 77, which CTest
# takes for skipped, when Wine is missing.
set -u
program=$1
export WINEPREFIX=$2

if ! command -v wine >/dev/null 2>&1 || ! command -v wineserver >/dev/null 2>&1; then
    echo "run-under-wine.sh: Wine is not installed (Debian: wine wine64)" >&2
    exit 77
fi
# Headless: on a display, Wine's X11 driver would take that display's pointer.
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all
# Without these, the first start of a prefix offers to install .NET and a browser engine.
export WINEDLLOVERRIDES="mscoree,mshtml="

output=$(wine "$program")
status=$?
# Wine's console ends lines as Windows does.
output=${output//$'\r'/}
# Wine's server stays a few seconds after the program: no Wine process outlives the test.
wineserver -w
printf '%s\n' "$output"
summary=$(printf '%s\n' "$output" | tail -n 1)
if [[ ! $summary =~ ^[1-9][0-9]*\ checks,\ 0\ failed$ ]]; then
    echo "run-under-wine.sh: $program did not report all its checks passed (exit status $status)" >&2
    exit 1
fi
exit "$status"
