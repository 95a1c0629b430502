#!/usr/bin/env bash
# consume.sh <build folder> <scratch folder>: installs the project from
# its build folder and builds a plug-in of another team against the installed package.
set -euo pipefail
build_dir=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
cmake --install "$build_dir" --prefix "$scratch/prefix" > /dev/null
cmake -S "$here" -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" > /dev/null
cmake --build "$scratch/build"
test -n "$(find "$scratch/prefix" -name "libnavigationpane.so" -print -quit)"
