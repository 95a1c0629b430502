#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# consumer.sh cmake|pkg-config <Qt major> <build folder> [<prefix>]: builds another team's host
# against the pane of that flavour installed in the prefix (the system's when none is named),
# with CMake (with another team's plug-in too) or with pkg-config alone, and runs the host
# offscreen: it loads the module, adds a view, selects it and clicks it. CXXFLAGS and LDFLAGS
# are the compiler's and the linker's flags, as CMake takes them.
set -euo pipefail
way=$1
major=$2
build=$3
prefix=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
package=navigationpane-qt$major
rm -rf "$build"
mkdir -p "$build"

case $way in
cmake)
    # The host names the module by the package's target NavigationPaneQtN::Module.
    cmake -S "$here" -B "$build" -G Ninja -DNAVPANE_QT_MAJOR="$major" \
        ${prefix:+-DCMAKE_PREFIX_PATH="$prefix"} > "$build/configure.log"
    cmake --build "$build"
    objdump -p "$build/libconsumer.so" | grep -q "NEEDED *libQt${major}Core"
    ;;
pkg-config)
    if [ -n "$prefix" ]; then
        PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name "$package.pc")")
        export PKG_CONFIG_PATH
    fi
    # The host names the module by its folder and base name, which QPluginLoader completes.
    module=$(pkg-config --variable=plugindir "$package")/navigationpane
    # Qt asks for position-independent code of the programs that use it.
    # shellcheck disable=SC2046,SC2086
    g++ -std=c++17 -fPIC ${CXXFLAGS:-} -o "$build/consumerhost" "$here/ConsumerHost.cpp" \
        -DNAVPANE_MODULE="\"$module\"" $(pkg-config --cflags --libs "$package" "Qt${major}Test") ${LDFLAGS:-}
    ;;
*)
    echo "usage: consumer.sh cmake|pkg-config <Qt major> <build folder> [<prefix>]" >&2
    exit 2
    ;;
esac
XDG_CONFIG_HOME=$build/config QT_QPA_PLATFORM=offscreen "$build/consumerhost"
