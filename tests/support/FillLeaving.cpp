// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "FillLeaving.h"

#include <QDir>
#include <QFile>
#include <sys/statvfs.h>

namespace {
// Free blocks for an unprivileged writer, and the block size; -1 when unknown.
qint64 freeBlocks(const QString &path, qint64 *blockSize)
{
    struct statvfs info;
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    *blockSize = qint64(info.f_frsize);
    // f_bavail counts units of f_frsize and leaves out the blocks kept for root.
    return qint64(info.f_bavail);
}
}

bool fillLeaving(const QString &root, qint64 blocks)
{
    qint64 blockSize = 0;
    const qint64 available = freeBlocks(root, &blockSize);
    if (available < blocks)
        return false;
    QFile filler(QDir(root).filePath(QStringLiteral("filler")));
    // Append lets a filler from an earlier call grow; truncating it would free blocks after they
    // were counted.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(int(blockSize), 'x');
    // With 100 blocks free and 3 to leave, this writes 97.
    for (qint64 i = 0; i < available - blocks; ++i) {
        if (filler.write(block) != block.size())
            return false;
    }
    filler.close();
    // QFile's buffer reached the file at close(), and the file system may have used blocks of its
    // own, so the result is counted again.
    return freeBlocks(root, &blockSize) == blocks;
}

