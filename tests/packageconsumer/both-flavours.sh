#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# both-flavours.sh <build folder> [<prefix>]: configures the project of bothflavours/, which
# finds the Qt 6 pane and then the Qt 5 pane, against the panes installed in the prefix (the
# system's when none is named): it must say so in one CMake warning. Then it builds the host
# of each flavour and runs both offscreen; each must load its own flavour's module.
set -euo pipefail
build=$1
prefix=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$build"
mkdir -p "$build"

cmake -S "$here/bothflavours" -B "$build" -G Ninja ${prefix:+-DCMAKE_PREFIX_PATH="$prefix"} \
    > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
warnings=$(grep -c '^CMake Warning' "$build/configure.log" || true)
if [ "$warnings" -ne 1 ] || ! grep -q 'NavigationPaneQt5 is found after another flavour' "$build/configure.log"; then
    cat "$build/configure.log"
    echo "Finding both flavours gave $warnings CMake warnings, not the one about NavigationPaneQt5" >&2
    exit 1
fi
cmake --build "$build"
for major in 6 5; do
    XDG_CONFIG_HOME=$build/config QT_QPA_PLATFORM=offscreen "$build/consumerhost-qt$major"
done
