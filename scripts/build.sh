#!/usr/bin/env bash
# build.sh <build folder> [cmake options...]: configures and builds one tree with Ninja.
set -euo pipefail
build_dir=$1
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$source_dir" -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel
