#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# Sets up what the demo needs, builds the pane and the stand-in host against Qt 6, and starts
# the host with the pane.
# Without a display the host runs offscreen and saves a screenshot instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build_dir=${NAVPANE_BUILD_ROOT:-$root/build}/qt6

bash "$here/setup.sh" demo
bash "$here/build.sh" "$build_dir" -DNAVPANE_BUILD_TESTS=OFF -DNAVPANE_BUILD_BENCHMARKS=OFF -DNAVPANE_BUILD_DOCS=OFF

host="$build_dir/bin/navpane-host"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$host" "$@"
fi
screenshot="$build_dir/host-screenshot.png"
QT_QPA_PLATFORM=offscreen "$host" --screenshot "$screenshot" "$@"
echo "No display: the host ran offscreen; its window is in $screenshot"
