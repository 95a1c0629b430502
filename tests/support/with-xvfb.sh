#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# with-xvfb.sh [--variable NAME] <program> [arguments...]: runs the program on the X display
# that DISPLAY names, or, when none is set, on a private Xvfb server started for it and
# stopped after it. Xvfb picks a free display number itself (-displayfd), so that parallel
# runs never race for one. When no server can be started the program runs without a display,
# and its X tests skip. With --variable the display goes into NAME instead of DISPLAY, so that
# a second with-xvfb.sh inside the first gives the program two servers. NAVPANE_XVFB_SCREEN
# gives the private server's screen as WIDTHxHEIGHTxDEPTH, 1024x768x24 unless set.
set -u

variable=DISPLAY
if [ "${1:-}" = "--variable" ]; then
    variable=$2
    shift 2
fi
if [ -n "${!variable:-}" ]; then
    exec "$@"
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "with-xvfb.sh: Xvfb is not installed (Debian: xvfb)" >&2
    exec "$@"
fi

work=$(mktemp -d)
server=
stop_server() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap stop_server EXIT
mkfifo "$work/display"
# -noreset: a server resets when its last client leaves, and refuses connections meanwhile;
# the programs probe the server before Qt connects.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${NAVPANE_XVFB_SCREEN:-1024x768x24}" 3>"$work/display" 2>"$work/log" &
server=$!
# Xvfb writes the number once it accepts connections; a server that dies first closes the
# pipe instead, and read comes back empty.
number=
read -r -t 30 number <"$work/display"
if [ -z "$number" ]; then
    echo "with-xvfb.sh: Xvfb did not start:" >&2
    cat "$work/log" >&2
    "$@"
    exit
fi
env "$variable=:$number" "$@"
