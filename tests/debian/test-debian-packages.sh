#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# test-debian-packages.sh <scratch folder> <jobs>: builds every binary package of debian/ with
# dpkg-buildpackage from a copy of the source tree (the package builds leave the tests out), and
# checks them as a distribution would: lintian, hardening-check on the binaries, blhc on the build
# log. Then it installs both flavours side by side into a scratch root with dpkg -x, starts each
# flavour's demo host there, which must load its own module, and builds another team's plug-in
# against each flavour's development package.
set -euo pipefail
scratch=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
majors=(6 5)

rm -rf "$scratch"
mkdir -p "$scratch/source"
# The tree as committed plus what is new, without build folders; the packages land beside it.
git -C "$source_root" ls-files -z --cached --others --exclude-standard \
    | tar -C "$source_root" --null --ignore-failed-read -T - -cf - \
    | tar -C "$scratch/source" -xf -
if ! (cd "$scratch/source" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -uc -us) \
        > "$scratch/build.log" 2>&1; then
    tail -n 60 "$scratch/build.log"
    echo "dpkg-buildpackage failed; the whole log is $scratch/build.log" >&2
    exit 1
fi

expected=()
for major in "${majors[@]}"; do
    flavour=navigationpane-qt$major
    expected+=("$flavour" "$flavour-dbgsym" "$flavour-demo" "$flavour-demo-dbgsym" "$flavour-dev" "$flavour-doc")
done
built=$(for package in "$scratch"/*.deb; do dpkg-deb --field "$package" Package; done | sort | xargs)
wanted=$(printf '%s\n' "${expected[@]}" | sort | xargs)
if [ "$built" != "$wanted" ]; then
    echo "Packages built: $built"
    echo "expected:       $wanted"
    exit 1
fi

# The Qt 5 module uses Qt's private platform interface: it must name the Qt release it fits.
dpkg-deb --field "$scratch"/navigationpane-qt5_*.deb Depends | grep -q 'qtbase-abi-'

# lintian: no error and no warning on any package (lintian reports running as root on stderr).
lintian --fail-on error,warning --info "$scratch"/*.changes
# blhc: every compile and link command of the log carried the hardening flags, FORTIFY included.
# CMake's progress lines are not commands; a parallel make prints them away from their commands.
blhc --ignore-line '\[ *[0-9]+%\] Building CXX object .*' "$scratch/build.log"

# Two packages that ship the same file cannot be installed together.
for package in "$scratch"/*.deb; do
    dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$'
done | sort > "$scratch/files"
shared=$(uniq -d "$scratch/files")
if [ -n "$shared" ]; then
    echo "Files in more than one package:"
    echo "$shared"
    exit 1
fi
for package in "$scratch"/*.deb; do
    dpkg -x "$package" "$scratch/root"
done

for major in "${majors[@]}"; do
    flavour=navigationpane-qt$major
    host=$scratch/root/usr/bin/navpane-host-qt$major
    module=$(find "$scratch/root/usr/lib" -path "*/$flavour/plugins/libnavigationpane.so")
    # Debian 12's hardening, as dpkg-buildflags gives it: PIE, the stack protector, RELRO and
    # BIND_NOW; its flags ask for no control flow protection. FORTIFY is blhc's to show: the
    # binaries make no libc call that fortifying could check (their memcpy calls have sizes
    # known only at run time), so hardening-check finds no fortified function in them.
    hardening-check --nofortify --nocfprotection "$host" "$module"
    QT_QPA_PLATFORM=offscreen "$host" --settings-dir "$scratch/settings-qt$major" \
        --screenshot "$scratch/host-qt$major.png"
    echo "navpane-host-qt$major loaded $flavour's module"
    # Each flavour's module carries its catalogues of translations as resources, named in rcc's
    # big-endian UTF-16.
    for language in de ar; do
        strings -eb "$module" | grep -qx "navigationpane_$language.qm"
    done
    echo "$flavour's module carries its German and Arabic catalogues"
    test -f "$scratch/root/usr/share/doc/$flavour-doc/html/index.html"
    cmake -S "$source_root/tests/packageconsumer" -B "$scratch/consumer-qt$major" -G Ninja \
        -DCMAKE_PREFIX_PATH="$scratch/root/usr" -DNAVPANE_QT_MAJOR="$major" > /dev/null
    cmake --build "$scratch/consumer-qt$major" --parallel "$jobs"
    objdump -p "$scratch/consumer-qt$major/libconsumer.so" | grep -q "NEEDED *libQt${major}Core"
    echo "another team's plug-in built against $flavour-dev"
done
