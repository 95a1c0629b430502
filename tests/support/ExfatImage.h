// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef EXFATIMAGE_H
#define EXFATIMAGE_H

#include <QString>
#include <QTemporaryDir>

// A small exfat file system of a test's own: an image made with mkfs.exfat on a loop device,
// mounted with exfat-fuse (these machines' kernels have no exfat), unmounted with the object.
// exfat has no hard links. It needs root (for the loop device) and FUSE; without them
// isMounted() is false and whyNot() says why.
class ExfatImage
{
public:
    explicit ExfatImage(int kibibytes);
    ~ExfatImage();
    ExfatImage(const ExfatImage &) = delete;
    ExfatImage &operator=(const ExfatImage &) = delete;

    bool isMounted() const { return mounted; }
    QString whyNot() const { return failure; }
    QString path() const { return mountPoint.path(); }

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir imageFolder;
    QTemporaryDir mountPoint;
    QString loopDevice;
    bool mounted = false;
    QString failure;
};

#endif // EXFATIMAGE_H
