// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TMPFSMOUNT_H
#define TMPFSMOUNT_H

#include <QString>
#include <QTemporaryDir>

// A small tmpfs of a test's own, mounted on a temporary folder and unmounted with the object:
// a file system that a test can fill to the last page or make read-only. Mounting needs root
// (CAP_SYS_ADMIN); without it isMounted() is false and whyNot() says why.
class TmpfsMount
{
public:
    explicit TmpfsMount(int kibibytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return mounted; }
    QString whyNot() const { return failure; }
    QString path() const { return mountPoint.path(); }

    bool remountReadOnly();

private:
    bool run(const QStringList &mountArguments, const QString &program = QStringLiteral("mount"));

    QTemporaryDir mountPoint;
    bool mounted = false;
    QString failure;
};

#endif // TMPFSMOUNT_H
