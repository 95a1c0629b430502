# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# Sourced by the scripts: how many jobs builds and tests run at once. NAVPANE_JOBS limits both;
# otherwise CMake's CMAKE_BUILD_PARALLEL_LEVEL and CTest's CTEST_PARALLEL_LEVEL limit each its
# own; otherwise every core.
navpane_build_jobs=${NAVPANE_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
navpane_test_jobs=${NAVPANE_JOBS:-${CTEST_PARALLEL_LEVEL:-$(nproc)}}
