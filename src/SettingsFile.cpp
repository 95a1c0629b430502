// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#endif

namespace {
bool isFile(const QSettings &settings)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return settings.format() != QSettings::NativeFormat;
#else
    Q_UNUSED(settings);
    return true;
#endif
}

// A name beside the store, in its folder, where a hard link to it can be made; the process id
// keeps two hosts on one store apart.
QString besideStore(const QString &fileName, const QString &purpose)
{
    return QStringLiteral("%1.%2.%3").arg(fileName).arg(QCoreApplication::applicationPid()).arg(purpose);
}

#ifdef Q_OS_UNIX
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// An empty answer is success; otherwise why it failed.
QString hardLink(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return QString();
    return systemError();
}

QString replace(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return QString();
    return systemError();
}
#else
QString hardLink(const QString &, const QString &)
{
    return QStringLiteral("no hard links here");
}

QString replace(const QString &, const QString &)
{
    return QStringLiteral("no hard links here");
}
#endif

// The file holds text: a number reads back as its digits, a list of strings as a list of
// strings, a single string or nothing, as Qt writes lists of none or one.
bool readsBackAs(const QVariant &held, const QVariant &read)
{
    if (held == read)
        return true;
    if (held.userType() == QMetaType::QStringList)
        return held.toStringList() == read.toStringList();
    return held.toString() == read.toString();
}

// Every entry the store holds, looked up in a fresh QSettings on the same file, under a name
// of its own: under the store's name Qt would hand the store's own parsed entries back.
// An empty answer is success; otherwise what failed.
QString readBack(QSettings &settings)
{
    // A format error is the file's as it was read, which the write mends.
    if (settings.status() == QSettings::AccessError)
        return QStringLiteral("it cannot be written");
    static int readings = 0;
    const QString fileName = settings.fileName();
    const QString probe = besideStore(fileName, QStringLiteral("check%1").arg(++readings));
    // Where the folder takes no hard links, Qt's own status is all there is to go by.
    if (!hardLink(fileName, probe).isEmpty())
        return QString();
    QString failure;
    {
        const QSettings reader(probe, settings.format());
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            if (!settings.contains(key))
                continue;
            if (!reader.contains(key)) {
                failure = QStringLiteral("it reads back without the entry %1").arg(key);
                break;
            }
            if (!readsBackAs(settings.value(key), reader.value(key))) {
                failure = QStringLiteral("the entry %1 reads back with another value").arg(key);
                break;
            }
        }
    }
    QFile::remove(probe);
    return failure;
}
}

void SettingsFile::write(QSettings &settings)
{
    if (!isFile(settings)) {
        settings.sync();
        return;
    }
    const QString fileName = settings.fileName();
    const QString kept = besideStore(fileName, QStringLiteral("previous"));
    // One a stopped process left would stand for a previous file it is not.
    QFile::remove(kept);
    const bool hadFile = QFileInfo(fileName).isFile();
    const QString keepFailure = hadFile ? hardLink(fileName, kept) : QString();
    const bool keeping = hadFile && keepFailure.isEmpty();

    settings.sync();
    const QString failure = readBack(settings);
    if (failure.isEmpty()) {
        if (keeping)
            QFile::remove(kept);
        return;
    }

    QString outcome;
    if (keeping) {
        const QString restoreFailure = replace(kept, fileName);
        outcome = restoreFailure.isEmpty()
                      ? QStringLiteral("the previous file is back in its place")
                      : QStringLiteral("the previous file could not be put back (%1); it is %2").arg(restoreFailure, kept);
    } else if (settings.status() == QSettings::AccessError) {
        outcome = QStringLiteral("the file is left as it was");
    } else if (hadFile) {
        outcome = QStringLiteral("the previous file could not be kept (%1)").arg(keepFailure);
    } else {
        outcome = QStringLiteral("there was no file before");
    }
    qWarning().noquote().nospace() << "Navigation pane: the settings file " << fileName << " was not written: "
                                   << failure << "; " << outcome;
}
