#!/usr/bin/env bash
# Sets everything up and runs the whole test suite three times: against Qt 6, against
# Qt 5.15, and against Qt 6 with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build_root=${NAVPANE_BUILD_ROOT:-$root/build}

bash "$here/setup.sh"

run_suite() {
    local name=$1
    shift
    echo "=== $name ==="
    bash "$here/build.sh" "$build_root/$name" "$@"
    ctest --test-dir "$build_root/$name" --output-on-failure --parallel "$(nproc)"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_suite qt6
run_suite qt5 -DQT_DEFAULT_MAJOR_VERSION=5
run_suite sanitize -DNAVPANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
