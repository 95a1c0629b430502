#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# with-weston.sh <program> [arguments...]: runs the program as a Wayland client of a private
# weston, nested in the X server that DISPLAY names (run it through with-xvfb.sh), with the
# kiosk shell, which makes the client's window fill weston's output, and with --debug, which
# lets weston-screenshooter take pictures. XTest input on DISPLAY reaches the client through
# weston. When weston cannot be started the program runs on Qt's offscreen platform, and its
# Wayland tests skip.
set -u

fallback() {
    echo "with-weston.sh: $1" >&2
    shift
    QT_QPA_PLATFORM=offscreen "$@"
    exit
}
if [ -z "${DISPLAY:-}" ]; then
    fallback "no X server for weston to run in (Debian: xvfb)" "$@"
fi
if ! command -v weston >/dev/null 2>&1; then
    fallback "weston is not installed (Debian: weston)" "$@"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=
stop_compositor() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$runtime"
}
trap stop_compositor EXIT
socket=navpane-weston
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --shell=kiosk-shell.so --socket=$socket \
    --use-pixman --width=800 --height=600 --idle-time=0 --debug >"$runtime/log" 2>&1 &
compositor=$!
# weston makes its socket once it takes clients; a compositor that dies first makes none.
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    cat "$runtime/log" >&2
    fallback "weston did not start" "$@"
fi
# Qt falls back to offscreen when its Wayland plug-in is missing (Debian: qt6-wayland).
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM="wayland;offscreen" "$@"
