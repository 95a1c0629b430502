// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Free pages for an unprivileged writer, and the page size; -1 when unknown.
qint64 freePages(const QString &path, qint64 *pageSize)
{
    // The keyword struct is needed, since a function has the same name.
    struct statvfs info;
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    *pageSize = qint64(info.f_frsize);
    // f_bavail counts blocks of f_frsize bytes. The size is written only on success, so a caller
    // must check for -1 first.
    return qint64(info.f_bavail);
}
}

// Each early return leaves mounted false and the reason in failure, so the destructor then has
// nothing to unmount.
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
    // For 64 the options read "size=64k,mode=0700".
    mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                   QStringLiteral("size=%1k,mode=0700").arg(kibibytes), QStringLiteral("tmpfs"), path()});
}

TmpfsMount::~TmpfsMount()
{
    // This runs before the member mountPoint removes its folder, which cannot be removed while
    // something is mounted on it.
    if (mounted)
        run({path()}, QStringLiteral("umount"));
}

bool TmpfsMount::fillLeaving(qint64 pages)
{
    qint64 pageSize = 0;
    const qint64 available = freePages(path(), &pageSize);
    // The -1 of a failed query ends here too, for a pages of zero or more.
    if (available < pages)
        return false;
    QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
    // Append mode lets a later call with a smaller number lengthen the same file.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray page(int(pageSize), 'x');
    // With 16 pages free and 2 to leave, this writes 14.
    for (qint64 i = 0; i < available - pages; ++i) {
        if (filler.write(page) != page.size())
            return false;
    }
    // Closing flushes what QFile still buffers; counting before that could miss pages.
    filler.close();
    return freePages(path(), &pageSize) == pages;
}

bool TmpfsMount::remountReadOnly()
{
    return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), path()});
}

bool TmpfsMount::run(const QStringList &mountArguments, const QString &program)
{
    QProcess process;
    // Error text goes to standard error; merging the channels lets readAll() return it for the
    // failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, mountArguments);
    // A program that cannot start, runs past ten seconds, crashes or returns non-zero counts as
    // failed.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failure = QStringLiteral("%1 %2 failed: %3")
                      .arg(program, mountArguments.join(QLatin1Char(' ')),
                           process.error() == QProcess::FailedToStart ? QStringLiteral("not found")
                                                                       : QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}
