#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# build.sh <build folder> [cmake options...]: configures and builds one tree with Ninja, with as
# many jobs as scripts/parallelism.sh allows.
set -euo pipefail
build_dir=$1
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/scripts/parallelism.sh"
cmake -S "$source_dir" -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel "$navpane_build_jobs"
