#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# throwaway-root.sh <folder> <command>...: runs the command with NAVPANE_THROWAWAY_ROOT naming a
# root that is this system as it is, with every change made in it kept in memory and thrown
# away at the end: an overlay of / on a tmpfs at the folder, in a mount namespace of its own.
# Packages installed there are installed nowhere else. Needs root.
set -euo pipefail
if [ -z "${NAVPANE_IN_MOUNT_NAMESPACE:-}" ]; then
    # The mounts made here must not reach the system's other mount namespaces. Inside a chroot,
    # whose / is no mount point, its propagation cannot be changed: there it stays as the chroot's
    # maker left it (a fresh root made with unshare --mount --propagation private keeps them in).
    propagation=private
    mountpoint -q / || propagation=unchanged
    NAVPANE_IN_MOUNT_NAMESPACE=1 exec unshare --mount --propagation "$propagation" bash "$0" "$@"
fi
folder=$1
shift
mkdir -p "$folder"
mount -t tmpfs tmpfs "$folder"
mkdir "$folder/changes" "$folder/work" "$folder/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$folder/changes,workdir=$folder/work" "$folder/root"
for filesystem in proc sys dev; do
    mount --rbind "/$filesystem" "$folder/root/$filesystem"
done
mount -t tmpfs tmpfs "$folder/root/tmp"
NAVPANE_THROWAWAY_ROOT=$folder/root "$@"
