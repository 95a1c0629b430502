#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# test-packages.sh <build folder> <scratch folder> <Qt major> doc|nodoc: builds the Debian
# packages of a build folder with CPack (with the API reference's package when the build has
# the reference) and unpacks them into a scratch root, as a packager's user would install them;
# checks the binaries' hardening; builds a plug-in of another team against that root alone, and
# starts the unpacked demo host offscreen.
set -euo pipefail
build_dir=$1
scratch=$2
major=$3
docs=$4
here=$(cd "$(dirname "$0")" && pwd)
flavour=navigationpane-qt$major
rm -rf "$scratch"
mkdir -p "$scratch"

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/packages" > "$scratch/cpack.log"; then
    cat "$scratch/cpack.log"
    exit 1
fi
names=$(for package in "$scratch"/packages/*.deb; do dpkg-deb --field "$package" Package; done | sort | xargs)
expected="$flavour $flavour-demo $flavour-dev"
[ "$docs" = doc ] && expected+=" $flavour-doc"
if [ "$names" != "$expected" ]; then
    echo "Packages built: $names"
    exit 1
fi

# The demo host alone: with no module beside it, it must not find one anywhere else.
dpkg -x "$scratch"/packages/"$flavour"-demo_*.deb "$scratch/host-only"
status=0
QT_QPA_PLATFORM=offscreen "$scratch/host-only/usr/bin/navpane-host-qt$major" \
    --settings-dir "$scratch/settings" --screenshot "$scratch/host-only.png" || status=$?
if [ "$status" -ne 1 ]; then
    echo "The demo host without the runtime package exited with $status, not 1 (no pane loaded)"
    exit 1
fi

for package in "$scratch"/packages/*.deb; do
    dpkg -x "$package" "$scratch/root"
done
if [ "$docs" = doc ] && [ ! -f "$scratch/root/usr/share/doc/$flavour-doc/html/index.html" ]; then
    echo "$flavour-doc holds no API reference"
    exit 1
fi
# The build's own hardening, with no packager's flags: PIE, the stack protector, RELRO and
# BIND_NOW (the binaries make no libc call that fortifying could check, so that hardening-check
# finds no fortified function either way; control flow protection is not asked for).
hardening-check --nofortify --nocfprotection "$scratch/root/usr/bin/navpane-host-qt$major" \
    "$(find "$scratch/root/usr/lib" -path "*/$flavour/plugins/libnavigationpane.so")"
cmake -S "$here" -B "$scratch/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/root/usr" \
    -DNAVPANE_QT_MAJOR="$major" > /dev/null
cmake --build "$scratch/consumer"
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/navpane-host-qt$major" \
    --settings-dir "$scratch/settings" --screenshot "$scratch/host.png"
