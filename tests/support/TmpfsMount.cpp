// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "TmpfsMount.h"

#include <QProcess>
#include <unistd.h>

// Mounts a tmpfs over a temporary folder by running the system's mount program, and unmounts it
// with umount on destruction. Both go through run(), which leaves the reason for a failure in the
// text that whyNot() returns. Only a successful mount sets the flag that makes the destructor
// unmount, and a failed remount leaves that flag set.
TmpfsMount::TmpfsMount(int kibibytes)
{
    if (geteuid() != 0) {
        failure = QStringLiteral("Mounting a tmpfs needs root.");
        return;
    }
    if (!mountPoint.isValid()) {
        failure = QStringLiteral("No temporary folder to mount a tmpfs on.");
        return;
    }
    mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                   QStringLiteral("size=%1k,mode=0700").arg(kibibytes), QStringLiteral("tmpfs"), path()});
}

TmpfsMount::~TmpfsMount()
{
    // The body runs before mountPoint is destroyed, so the tmpfs is gone by the time QTemporaryDir
    // removes the folder.
    if (mounted)
        run({path()}, QStringLiteral("umount"));
}

bool TmpfsMount::remountReadOnly()
{
    return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), path()});
}

bool TmpfsMount::run(const QStringList &mountArguments, const QString &program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, mountArguments);
    // A program that cannot start also makes waitForFinished() return false, so the message below
    // tells that case apart.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failure = QStringLiteral("%1 %2 failed: %3")
                      .arg(program, mountArguments.join(QLatin1Char(' ')),
                           process.error() == QProcess::FailedToStart ? QStringLiteral("not found")
                                                                       : QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}
