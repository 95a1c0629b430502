#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# Sets everything up and runs the whole test suite three times: against Qt 6, against
# Qt 5.15, and against Qt 6 with AddressSanitizer and UndefinedBehaviorSanitizer; then each
# fuzzer for a minute, and each fuzzer from its seeds against every fault planted for it (the
# patches in fuzz/planted, applied to a copy of the tree); then
# the builds a distribution makes: a multi-config build, and the Debian packages of both
# flavours; and last the licensing of every file. NAVPANE_JOBS limits the jobs
# (scripts/parallelism.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build_root=${NAVPANE_BUILD_ROOT:-$root/build}
source "$here/parallelism.sh"

bash "$here/setup.sh" test

# Every part built, none left out for want of a package, and the docs free of warnings.
suite_options=(
    -DNAVPANE_BUILD_TESTS=ON -DNAVPANE_BUILD_BENCHMARKS=ON -DNAVPANE_BUILD_DOCS=ON
    -DNAVPANE_REQUIRE_ALL_FEATURES=ON -DNAVPANE_DOCS_WARNINGS_AS_ERRORS=ON
)

run_suite() {
    local name=$1
    shift
    echo "=== $name ==="
    bash "$here/build.sh" "$build_root/$name" "${suite_options[@]}" "$@"
    ctest --test-dir "$build_root/$name" --output-on-failure --parallel "$navpane_test_jobs"
    # The drags run through Qt's own drag loop, and the external checks through real servers,
    # Wine and a real assistive-technology client: run them again and again to show they hold.
    ctest --test-dir "$build_root/$name" --output-on-failure --parallel "$navpane_test_jobs" \
        --label-regex '^(drag|external|atspi)$' --repeat until-fail:5
}

# The Windows branch of the cursor confinement, built for 32-bit Windows as the product ships:
# it must compile, and call ClipCursor.
check_windows_confinement() {
    echo "=== Windows cursor confinement (i686 MinGW) ==="
    local object="$build_root/CursorConfinement_win.o"
    mkdir -p "$build_root"
    i686-w64-mingw32-g++ -std=c++17 -Wall -Wextra -Werror -c "$root/src/CursorConfinement_win.cpp" -o "$object"
    i686-w64-mingw32-objdump -f "$object" | grep -q 'file format pe-i386'
    i686-w64-mingw32-nm "$object" | grep -q '__imp__ClipCursor@4'
    echo "CursorConfinement_win.cpp: a 32-bit Windows object that calls ClipCursor"
}

# The fuzzers of the tree at $1, built with clang against the same Qt in $2.
build_fuzzers() {
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DNAVPANE_FUZZ=ON \
        -DNAVPANE_BUILD_BENCHMARKS=OFF -DNAVPANE_BUILD_DOCS=OFF
    cmake --build "$2" --parallel "$navpane_build_jobs" --target fuzz_store fuzz_hostcalls
}

# Where the fuzzers keep their temporary files: in memory where there is a place for them.
fuzz_files() {
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then echo /dev/shm; else echo /tmp; fi
}

# The fuzzers, each for a bounded time from its seeds
# in the repository; any finding fails the run and is kept in the build folder. Their leak
# check is off (it would run after every input, and it stops at memory that fontconfig, below
# Qt, never frees): leaks are for the sanitizer build's run of the regular tests to find.
run_fuzzers() {
    echo "=== fuzzers (clang, ASan and UBSan) ==="
    local build="$build_root/fuzz" files
    build_fuzzers "$root" "$build"
    files=$(fuzz_files)
    local name corpus status
    mkdir -p "$build/findings"
    for name in store hostcalls; do
        echo "--- fuzz_$name, ${NAVPANE_FUZZ_SECONDS} s"
        corpus=$(mktemp -d)
        status=0
        TMPDIR=$files ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "$build/fuzz/fuzz_$name" \
            -detect_leaks=0 -max_total_time="$NAVPANE_FUZZ_SECONDS" -timeout=60 -print_final_stats=1 \
            -artifact_prefix="$build/findings/$name-" "$corpus" "$root/fuzz/seeds/$name" || status=$?
        rm -rf "$corpus"
        if [ "$status" -ne 0 ]; then
            echo "fuzz_$name found something; replay: $build/fuzz/fuzz_$name $build/findings/$name-*" >&2
            return 1
        fi
    done
}

# The faults planted on purpose, each a patch under fuzz/planted/<fuzzer>/, caught by the fuzzer
# whose oracle must catch it, from its seeds alone: an oracle that grows weaker shows here. The
# patches go into a copy of the tree, never into the checkout: one at a time, taken out again
# after its run, so that only the files it touches are built again; the fuzzer runs every seed
# once.
copy_tree() {
    local copy=$1 file
    # A file that differs is written anew, and so newer than what was built from it before.
    while IFS= read -r -d '' file; do
        [ -f "$root/$file" ] || continue
        if ! cmp -s "$root/$file" "$copy/$file"; then
            mkdir -p "$copy/$(dirname "$file")"
            cp "$root/$file" "$copy/$file"
        fi
    done < <(git -C "$root" ls-files -z --cached --others --exclude-standard)
}

run_planted_faults() {
    echo "=== planted faults ==="
    local tree="$build_root/planted/tree" build="$build_root/planted/build" files
    files=$(fuzz_files)
    local patch name fault log missed=()
    mkdir -p "$tree"
    copy_tree "$tree"
    build_fuzzers "$tree" "$build" > /dev/null
    # git apply, run in the copy, must not take the checkout around it for its repository.
    local apply=(env GIT_CEILING_DIRECTORIES="$(dirname "$tree")" git -C "$tree" apply)
    log=$(mktemp)
    for patch in "$root"/fuzz/planted/*/*.patch; do
        name=$(basename "$(dirname "$patch")")
        fault=$(basename "$patch" .patch)
        "${apply[@]}" "$patch"
        cmake --build "$build" --parallel "$navpane_build_jobs" --target "fuzz_$name" > /dev/null
        if TMPDIR=$files ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_$name" -detect_leaks=0 \
            "$root/fuzz/seeds/$name"/* > "$log" 2>&1; then
            echo "--- $fault: NOT caught by fuzz_$name"
            missed+=("$fault")
        else
            echo "--- $fault: caught by fuzz_$name: $(grep -m1 -E '^The pane' "$log" || echo crashed)"
        fi
        "${apply[@]}" --reverse "$patch"
    done
    rm -f "$log"
    if [ ${#missed[@]} -ne 0 ]; then
        echo "planted faults no oracle caught: ${missed[*]}" >&2
        return 1
    fi
}

# Every file says its licence and copyright, as REUSE 3.0 asks.
check_licensing() {
    echo "=== licensing (reuse lint) ==="
    reuse --root "$root" lint
}

# A multi-config generator, as Visual Studio's default is: the demo host of a configuration's
# tree must find that configuration's module.
check_multi_config() {
    echo "=== Ninja Multi-Config: the module and the demo host ==="
    local build="$build_root/multiconfig"
    cmake -S "$root" -B "$build" -G "Ninja Multi-Config" \
        -DNAVPANE_BUILD_TESTS=OFF -DNAVPANE_BUILD_BENCHMARKS=OFF -DNAVPANE_BUILD_DOCS=OFF
    cmake --build "$build" --config Debug --parallel "$navpane_build_jobs"
    QT_QPA_PLATFORM=offscreen "$build/Debug/bin/navpane-host" --settings-dir "$build/settings" \
        --screenshot "$build/host.png"
    echo "The Debug tree's demo host loaded the Debug tree's module"
}

check_debian_packages() {
    echo "=== Debian packages: dpkg-buildpackage, lintian, hardening, both flavours side by side, autopkgtest ==="
    bash "$root/tests/debian/test-debian-packages.sh" "$build_root/debian" "$navpane_build_jobs"
}

# The model-based test's extra seed: the same for a commit, so that a red run can be replayed.
if [ -z "${NAVPANE_MODEL_SEED:-}" ]; then
    export NAVPANE_MODEL_SEED=$(( 16#$(git -C "$root" rev-parse --short=7 HEAD 2>/dev/null || echo 1) ))
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
NAVPANE_FUZZ_SECONDS=${NAVPANE_FUZZ_SECONDS:-60}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

check_windows_confinement
run_suite qt6
run_suite qt5 -DQT_DEFAULT_MAJOR_VERSION=5
run_suite sanitize -DNAVPANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
run_fuzzers
run_planted_faults
check_multi_config
check_debian_packages
check_licensing
