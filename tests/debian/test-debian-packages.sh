#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# test-debian-packages.sh <scratch folder> <jobs>: builds every binary package of debian/ with
# dpkg-buildpackage from a copy of the source tree (the package builds leave the tests out), and
# checks them as a distribution would: lintian, blhc on the build log (with the stack clash and
# control flow protection of every compile), hardening-check on every ELF file they ship. Then it unpacks both flavours side by side
# into a scratch root with dpkg -x, where no file may belong to two packages, starts each
# flavour's demo host there, which must load its own module, and builds another team's plug-in
# and host against each flavour's development package. Last, autopkgtest installs the packages
# into a throwaway root (this system under a layer kept in memory) and runs debian/tests there.
set -euo pipefail
scratch=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
majors=(6 5)

rm -rf "$scratch"
# The tree as committed plus what is new, without build folders: one copy to build the packages
# from, which land beside it, and one for autopkgtest to take its tests from.
mkdir -p "$scratch/source"
git -C "$source_root" ls-files -z --cached --others --exclude-standard \
    | tar -C "$source_root" --null --ignore-failed-read -T - -cf - \
    | tar -C "$scratch/source" -xf -
cp -a "$scratch/source" "$scratch/tests-source"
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
# blhc asks for what Debian 12's flags give, which has no stack clash or control flow protection:
# every compile command carries both, from cmake/Hardening.cmake.
compiles=$(grep -cE ' -o [^ ]+\.o -c ' "$scratch/build.log")
protected=$(grep -E ' -o [^ ]+\.o -c ' "$scratch/build.log" | grep -e -fstack-clash-protection | grep -ce -fcf-protection)
if [ "$compiles" -eq 0 ] || [ "$protected" -ne "$compiles" ]; then
    echo "$protected of the $compiles compile commands carry -fstack-clash-protection and -fcf-protection" >&2
    exit 1
fi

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

# Every ELF file that a package ships is hardened: the module, the demo host, of both flavours.
mapfile -t elf_files < <(find "$scratch/root" -path "$scratch/root/usr/lib/debug" -prune -o -type f -print \
    | while read -r file; do [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] && echo "$file"; done)
if [ ${#elf_files[@]} -ne $((2 * ${#majors[@]})) ]; then
    echo "ELF files shipped: ${elf_files[*]}; expected a module and a demo host per flavour" >&2
    exit 1
fi
bash "$here/check-hardening.sh" "${elf_files[@]}"

# The scripts that Doxygen copies into the reference are not the project's: debian/copyright
# names each of them (jQuery is Debian's own, linked).
for script in $(find "$scratch/root/usr/share/doc" -type f -name '*.js' -printf '%f\n' | sort -u); do
    if ! grep -qw "$script" "$source_root/debian/copyright"; then
        echo "The -doc packages ship $script, which debian/copyright does not name" >&2
        exit 1
    fi
done

for major in "${majors[@]}"; do
    flavour=navigationpane-qt$major
    QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/navpane-host-qt$major" --settings-dir "$scratch/settings-qt$major" \
        --screenshot "$scratch/host-qt$major.png"
    echo "navpane-host-qt$major loaded $flavour's module"
    # Each flavour's module carries its catalogues of translations as resources, named in rcc's
    # big-endian UTF-16.
    module=$(find "$scratch/root/usr/lib" -path "*/$flavour/plugins/libnavigationpane.so")
    for language in de ar; do
        strings -eb "$module" | grep -qx "navigationpane_$language.qm"
    done
    echo "$flavour's module carries its German and Arabic catalogues"
    test -f "$scratch/root/usr/share/doc/$flavour-doc/html/index.html"
    bash "$source_root/tests/packageconsumer/consumer.sh" cmake "$major" "$scratch/consumer-qt$major" "$scratch/root/usr"
    echo "another team's plug-in and host built against $flavour-dev"
done

# debian/tests, as a distribution runs them: every test passes, none is skipped.
bash "$here/throwaway-root.sh" "$scratch/testbed" bash -c \
    'autopkgtest --output-dir "$0" "${@}" -- chroot "$NAVPANE_THROWAWAY_ROOT"' \
    "$scratch/autopkgtest" "$scratch"/*.deb "$scratch/tests-source/"
summary=$scratch/autopkgtest/summary
tests=$(grep -c '^Test-Command\|^Tests' "$source_root/debian/tests/control")
if [ "$(grep -c ' PASS$' "$summary")" -ne "$tests" ]; then
    echo "autopkgtest passed $(grep -c ' PASS$' "$summary") of the $tests tests of debian/tests/control" >&2
    exit 1
fi
