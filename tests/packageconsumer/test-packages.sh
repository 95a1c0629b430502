#!/usr/bin/env bash
# test-packages.sh <build folder> <scratch folder>: builds the Debian packages of a build folder
# and unpacks them into a scratch root, as a packager's user would install them; builds a
# plug-in of another team against that root alone, and starts the unpacked demo host offscreen.
set -euo pipefail
build_dir=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/packages" > "$scratch/cpack.log"; then
    cat "$scratch/cpack.log"
    exit 1
fi
names=$(for package in "$scratch"/packages/*.deb; do dpkg-deb --field "$package" Package; done | sort | xargs)
if [ "$names" != "navigationpane navigationpane-demo navigationpane-dev" ]; then
    echo "Packages built: $names"
    exit 1
fi

# The demo host alone: with no module beside it, it must not find one anywhere else.
dpkg -x "$scratch"/packages/navigationpane-demo_*.deb "$scratch/host-only"
status=0
QT_QPA_PLATFORM=offscreen "$scratch/host-only/usr/bin/navpane-host" \
    --settings-dir "$scratch/settings" --screenshot "$scratch/host-only.png" || status=$?
if [ "$status" -ne 1 ]; then
    echo "The demo host without the runtime package exited with $status, not 1 (no pane loaded)"
    exit 1
fi

for package in "$scratch"/packages/*.deb; do
    dpkg -x "$package" "$scratch/root"
done
cmake -S "$here" -B "$scratch/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/root/usr" > /dev/null
cmake --build "$scratch/consumer"
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/navpane-host" \
    --settings-dir "$scratch/settings" --screenshot "$scratch/host.png"
