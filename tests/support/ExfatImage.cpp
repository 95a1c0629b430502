// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ExfatImage.h"

#include <QFile>
#include <QProcess>
#include <unistd.h>

ExfatImage::ExfatImage(int kibibytes)
{
    if (geteuid() != 0) {
        failure = QStringLiteral("An exfat image needs root, for its loop device.");
        return;
    }
    if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
        failure = QStringLiteral("An exfat image needs FUSE (/dev/fuse), which this machine lacks.");
        return;
    }
    const QString image = imageFolder.filePath(QStringLiteral("exfat.img"));
    QFile file(image);
    if (!imageFolder.isValid() || !mountPoint.isValid() || !file.open(QIODevice::WriteOnly)
        || !file.resize(qint64(kibibytes) * 1024)) {
        failure = QStringLiteral("No room for an exfat image.");
        return;
    }
    file.close();
    if (!run(QStringLiteral("mkfs.exfat"), {image})
        || !run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image}, &loopDevice))
        return;
    mounted = run(QStringLiteral("mount.exfat-fuse"), {loopDevice, path()});
}

ExfatImage::~ExfatImage()
{
    // The mounted file system still uses the loop device, so the unmount comes before the detach.
    if (mounted)
        run(QStringLiteral("fusermount"), {QStringLiteral("-u"), path()});
    if (!loopDevice.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("--detach"), loopDevice});
}

bool ExfatImage::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is false for a program that never started as well as for one still running
    // after ten seconds; error() below tells a missing program apart.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failure = QStringLiteral("%1 %2 failed: %3")
                      .arg(program, arguments.join(QLatin1Char(' ')),
                           process.error() == QProcess::FailedToStart
                               ? QStringLiteral("not found (packages exfatprogs, exfat-fuse)")
                               : QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}
