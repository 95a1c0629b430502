#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# check-hardening.sh <ELF file>...: hardening-check on each file: PIE, the stack protector,
# stack clash protection, RELRO, BIND_NOW and control flow protection. The binaries make no libc
# call that fortifying could check (their memcpy calls have sizes known only at run time), so
# that hardening-check finds no fortified function in them: FORTIFY is blhc's to show, on the
# build log.
#
# hardening-check sees control flow protection in the marker that the linker writes only when
# every object it links carries it, the C library's start files too; Debian 12's carry none.
# There, the files' own code is checked instead: each function that is reached through a pointer
# (main, which the C library calls, and every function the file exports) must begin with the
# instruction that -fcf-protection puts there.
set -euo pipefail
options=(--nofortify)
start_files_marked=true
for start_file in crti.o crtn.o; do
    if ! readelf -n "$(gcc -print-file-name="$start_file")" | grep -q 'x86 feature: IBT, SHSTK'; then
        start_files_marked=false
    fi
done
if ! $start_files_marked; then
    options+=(--nocfprotection)
fi
hardening-check "${options[@]}" "$@"
$start_files_marked && exit 0

begins_with_endbr64() {
    local file=$1 address=$2 name=$3
    if ! objdump -d --no-show-raw-insn --start-address="0x$address" --stop-address="$((16#$address + 4))" "$file" \
            | grep -q "^ *$address:[[:space:]]*endbr64"; then
        echo "$file: $name, reached through a pointer, does not begin with endbr64: no control flow protection" >&2
        exit 1
    fi
}
for file; do
    checked=0
    if readelf -l "$file" | grep -q 'Requesting program interpreter'; then
        entry=$(readelf -h "$file" | awk '/Entry point address/ {print $4}')
        main=$(objdump -d --no-show-raw-insn --start-address="$entry" --stop-address="$((entry + 64))" "$file" \
            | sed -n 's/.*lea .*(%rip),%rdi *# *\([0-9a-f]*\).*/\1/p' | head -n 1)
        [ -n "$main" ] || { echo "$file: no call of main found at its entry point" >&2; exit 1; }
        begins_with_endbr64 "$file" "$main" main
        checked=$((checked + 1))
    fi
    while read -r address name; do
        begins_with_endbr64 "$file" "$address" "$name"
        checked=$((checked + 1))
    done < <(nm -D --defined-only "$file" | awk '$2 == "T" {print $1, $3}' | sed 's/^0*//')
    [ "$checked" -gt 0 ] || { echo "$file: no function reached through a pointer found" >&2; exit 1; }
    echo " $file: control flow protection: yes, in its own code ($checked entry points)"
done
