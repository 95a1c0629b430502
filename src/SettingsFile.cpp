// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "SettingsFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <optional>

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

// Qt writes a store on a symbolic link through the link, to the file it names.
QString fileBehind(const QString &fileName)
{
    const QString target = QFileInfo(fileName).canonicalFilePath();
    return target.isEmpty() ? fileName : target;
}

std::optional<QByteArray> contentsOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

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

// An empty answer when the bytes hold every entry of the store's own file; otherwise the first
// they miss. They are read from a copy under a name of its own: under the store's name Qt
// answers from its cache while the file keeps the size and time of Qt's last write, which a
// write cut short on a full disk has.
QString missingFrom(QSettings &store, const QByteArray &bytes)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("it cannot be read back (%1)").arg(folder.errorString());
    QFile copy(folder.filePath(QStringLiteral("copy")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush())
        return QStringLiteral("it cannot be read back (%1)").arg(copy.errorString());
    copy.close();

    const QSettings file(copy.fileName(), store.format());
    const bool fallbacks = store.fallbacksEnabled();
    store.setFallbacksEnabled(false);
    QString missing;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        // Garbage in a file can parse into a key that Qt cannot look up: no entry to keep.
        if (!store.contains(key))
            continue;
        if (!file.contains(key)) {
            missing = QStringLiteral("it reads back without the entry %1").arg(key);
            break;
        }
        if (!readsBackAs(store.value(key), file.value(key))) {
            missing = QStringLiteral("the entry %1 reads back with another value").arg(key);
            break;
        }
    }
    store.setFallbacksEnabled(fallbacks);
    return missing;
}

QString putBack(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()
        && contentsOf(fileName) == bytes) {
        return QStringLiteral("the previous contents are back in its place");
    }
    return QStringLiteral("the previous contents could not be put back (%1)").arg(file.errorString());
}
}

void SettingsFile::write(QSettings &settings)
{
    if (!isFile(settings)) {
        settings.sync();
        return;
    }
    const QString fileName = fileBehind(settings.fileName());
    const std::optional<QByteArray> before = contentsOf(fileName);
    settings.sync();
    // Qt reads the file in again when it has changed since Qt wrote it, as another program's
    // write does, or when it is empty; one that Qt wrote itself, even cut short, it leaves be.
    if (QFileInfo(fileName).size() > 0)
        settings.sync();
    const std::optional<QByteArray> written = contentsOf(fileName);
    // No file reads back as no entries.
    const QString failure = missingFrom(settings, written.value_or(QByteArray()));
    if (failure.isEmpty())
        return;

    QString outcome;
    if (written == before)
        outcome = QStringLiteral("the file is left as it was");
    else if (!before)
        outcome = QStringLiteral("there was no file before");
    else if (contentsOf(fileName) != written)
        outcome = QStringLiteral("another program has written it since, which is left in place");
    else
        outcome = putBack(fileName, *before);
    qWarning().noquote().nospace() << "Navigation pane: the settings file " << fileName << " was not written: "
                                   << failure << "; " << outcome;
}
