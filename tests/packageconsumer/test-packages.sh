#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# test-packages.sh <build folder> <scratch folder> <Qt major> doc|nodoc: makes the packages that
# CPack makes of a build folder, the archive and the RPM packages (with the API reference when
# the build has it), and unpacks each as its user would install it into a scratch root of its
# own: the archive whole, the RPM packages one by one. Both must hold the same files. In each
# root it checks the binaries' hardening, builds another team's plug-in and hosts against that
# root alone, with CMake and with pkg-config, runs the hosts, and starts the demo host.
set -euo pipefail
build_dir=$1
scratch=$2
major=$3
docs=$4
here=$(cd "$(dirname "$0")" && pwd)
flavour=navigationpane-qt$major
rm -rf "$scratch"
mkdir -p "$scratch"

if ! cpack -G "TGZ;RPM" --config "$build_dir/CPackConfig.cmake" -B "$scratch/packages" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
names=$(for package in "$scratch"/packages/*.rpm; do rpm -qp --qf '%{NAME}\n' "$package"; done | sort | xargs)
expected="$flavour $flavour-demo $flavour-devel"
[ "$docs" = doc ] && expected+=" $flavour-doc"
if [ "$names" != "$expected" ]; then
    echo "RPM packages built: $names"
    echo "expected:           $expected"
    exit 1
fi
for part in devel demo; do
    rpm -qp --requires "$scratch/packages/$flavour-$part"-*.rpm | grep -qE "^$flavour = [0-9.]+$"
done

unpack_rpm() {
    mkdir -p "$2"
    rpm2cpio "$1" | (cd "$2" && cpio -idm --quiet)
}

# The demo host alone: with no module beside it, it must not find one anywhere else.
unpack_rpm "$scratch/packages/$flavour-demo"-*.rpm "$scratch/host-only"
status=0
QT_QPA_PLATFORM=offscreen "$scratch/host-only/usr/bin/navpane-host-qt$major" \
    --settings-dir "$scratch/settings" --screenshot "$scratch/host-only.png" || status=$?
if [ "$status" -ne 1 ]; then
    echo "The demo host without the runtime package exited with $status, not 1 (no pane loaded)"
    exit 1
fi

for package in "$scratch"/packages/*.rpm; do
    unpack_rpm "$package" "$scratch/rpm"
done
mkdir -p "$scratch/archive"
tar -C "$scratch/archive" --strip-components=1 -xzf "$scratch"/packages/*.tar.gz
# RPM adds the links by build id that its tools find debugging information by.
(cd "$scratch/rpm/usr" && find . ! -type d ! -path './lib/.build-id/*' | sort) > "$scratch/rpm-files"
(cd "$scratch/archive" && find . ! -type d | sort) > "$scratch/archive-files"
diff -u "$scratch/rpm-files" "$scratch/archive-files"

check_root() {
    local root=$1
    if [ "$docs" = doc ] && [ ! -f "$root/share/doc/$flavour-doc/html/index.html" ]; then
        echo "$root holds no API reference"
        exit 1
    fi
    # The build's own hardening, with no packager's flags.
    bash "$here/../debian/check-hardening.sh" "$root/bin/navpane-host-qt$major" \
        "$(find "$root/lib" -path "*/$flavour/plugins/libnavigationpane.so")"
    bash "$here/consumer.sh" cmake "$major" "$root.cmake-consumer" "$root"
    bash "$here/consumer.sh" pkg-config "$major" "$root.pkg-config-consumer" "$root"
    QT_QPA_PLATFORM=offscreen "$root/bin/navpane-host-qt$major" \
        --settings-dir "$root.settings" --screenshot "$root.png"
}
# The RPM packages' files are in /usr, the archive's in a folder of its own.
check_root "$scratch/rpm/usr"
check_root "$scratch/archive"
