#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# run.sh <host executable>: the stand-in host read and driven by a real assistive-technology
# client over AT-SPI, the accessibility bus that Linux screen readers use. It runs on an X
# server (a private Xvfb when no display is set) in a D-Bus session of its own, in which the
# client starts the accessibility bus and its registry. Exits 77, which CTest reads as a skip,
# naming the Debian packages that are missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
host=$1
# Debian's own interpreter: another python3 first on PATH may lack pyatspi.
python=/usr/bin/python3

missing=()
command -v dbus-run-session >/dev/null 2>&1 || missing+=(dbus-daemon)
[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] || missing+=(at-spi2-core)
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
[ -n "${DISPLAY:-}" ] || command -v Xvfb >/dev/null 2>&1 || missing+=(xvfb)
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the AT-SPI check needs these Debian packages: ${missing[*]}"
    exit 77
fi

exec bash "$here/../support/with-xvfb.sh" dbus-run-session -- "$python" "$here/check_host.py" "$host"
