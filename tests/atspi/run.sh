#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# run.sh <check script> <host executable> [program]...: the stand-in host read and driven by a
# real assistive-technology client over AT-SPI, the accessibility bus that Linux screen readers
# use; the further arguments name the programs the check starts, each from the Debian package of
# its name (orca). It runs on an X server (a private Xvfb when no display is set) in a D-Bus
# session of its own, in which the client starts the accessibility bus and its registry. Exits
# 77, which CTest reads as a skip, naming the Debian packages that are missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$1
host=$2
shift 2
# Debian's own interpreter: another python3 first on PATH may lack pyatspi.
python=/usr/bin/python3

missing=()
command -v dbus-run-session >/dev/null 2>&1 || missing+=(dbus-daemon)
[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] || missing+=(at-spi2-core)
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
[ -x "$python" ] && "$python" -c 'import ctypes; ctypes.CDLL("libXtst.so.6")' 2>/dev/null || missing+=(libxtst6)
[ -n "${DISPLAY:-}" ] || command -v Xvfb >/dev/null 2>&1 || missing+=(xvfb)
for program in "$@"; do
    command -v "$program" >/dev/null 2>&1 || missing+=("$program")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the AT-SPI check $check needs these Debian packages: ${missing[*]}"
    exit 77
fi

exec bash "$here/../support/with-xvfb.sh" dbus-run-session -- "$python" "$here/$check" "$host"
