#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# setup.sh demo|test: installs what the demo, or the tests, need on Debian 12. As root it
# installs the missing packages; otherwise it prints the apt-get line to run and fails, so that
# the command that called it stops before building.
set -euo pipefail

# The demo: building the pane and the demo host, with the cursor fence of reorder drags, their
# catalogues of translations (Qt's Linguist tools), and the fonts of the offscreen screenshot,
# Arabic included.
demo_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-tools-dev qt6-l10n-tools
    libx11-dev libxfixes-dev
    fonts-dejavu-core
)

# The tests add the Qt 5 build, Qt's private headers (the accessibility test, and the cursor
# fence on Qt 5), the X server drag test, the AT-SPI checks with a screen reader, Wayland (weston nested in Xvfb),
# the Windows build check and the Windows fence under Wine (64-bit only), the benchmarks, the
# fuzzers, the benchmark's plot, the API reference, the packages (CPack's RPM packages need rpm,
# and rpm2cpio and cpio to unpack them; debian/ needs debhelper and its build dependencies,
# checked with lintian, hardening-check from devscripts and blhc, and its tests of the installed
# packages run by autopkgtest), the translations (Qt's Linguist tools), the licensing check
# (reuse, which asks git what the tree holds), and the settings store on exfat images (mounted
# through FUSE: these kernels have no exfat).
test_packages=(
    qtbase5-dev qttools5-dev qttools5-dev-tools
    qt6-base-private-dev qtbase5-private-dev
    libxtst-dev xvfb xauth
    dbus-daemon at-spi2-core python3-pyatspi orca
    weston qt6-wayland
    g++-mingw-w64-i686
    g++-mingw-w64-x86-64 wine wine64
    libbenchmark-dev python3-matplotlib
    clang-14 libclang-rt-14-dev
    doxygen
    dpkg-dev file build-essential
    rpm rpm2cpio cpio
    debhelper lintian devscripts blhc autopkgtest
    reuse git
    exfatprogs exfat-fuse
)

case ${1:-} in
    demo) purpose="the demo"; packages=("${demo_packages[@]}") ;;
    test) purpose="the tests"; packages=("${demo_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: setup.sh demo|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages for $purpose; install them as root with:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
fi
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
