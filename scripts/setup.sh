#!/usr/bin/env bash
# Installs what building, testing and running the navigation pane needs on Debian 12.
# As root it installs the missing packages; otherwise it prints the apt-get line to run.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qtbase5-dev
    qt6-base-private-dev qtbase5-private-dev
    libx11-dev libxfixes-dev libxtst-dev
    g++-mingw-w64-i686
    xvfb xauth fonts-dejavu-core
    dbus-daemon at-spi2-core python3-pyatspi
    libbenchmark-dev
    clang-14 libclang-rt-14-dev
    # The cursor fence on Wayland (weston nested in Xvfb) and on Windows under Wine (64-bit only)
    weston qt6-wayland
    g++-mingw-w64-x86-64 wine wine64
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; install them as root with:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
