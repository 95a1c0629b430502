// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// What the module brings along when a host loads it: Qt and the C++ runtime, and no X
// library, so that it loads where none is installed and costs no more to load than it must.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include "LoadedPlugin.h"
#include "SettingsSandbox.h"

namespace {
// The files of the X libraries that this process has mapped.
QSet<QString> mappedXLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> libraries;
    const QRegularExpression xLibrary(QStringLiteral("/(libX[^/\\s]*\\.so[^/\\s]*)$"));
    const QStringList lines = QString::fromLocal8Bit(maps.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = xLibrary.match(line);
        if (match.hasMatch())
            libraries.insert(match.captured(1));
    }
    return libraries;
}
}

class tst_ModuleDependencies : public QObject
{
    Q_OBJECT

private slots:
    void neededLibrariesAreQtAndTheRuntime();
    void loadingMapsNoXLibrary();

private:
    SettingsSandbox sandbox;
};

void tst_ModuleDependencies::neededLibrariesAreQtAndTheRuntime()
{
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf is not installed (Debian: binutils)");
    QProcess dump;
    dump.start(readelf, {QStringLiteral("-d"), LoadedPlugin::moduleFile()});
    QVERIFY(dump.waitForFinished(30000));
    QCOMPARE(dump.exitCode(), 0);

    const QRegularExpression needed(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[(.+)\\]"));
    // The sanitizers' runtimes come with a sanitizer build, and only there.
    const QRegularExpression allowed(QStringLiteral("^lib(Qt[56][A-Za-z]+|stdc\\+\\+|gcc_s|c|m|asan|ubsan)\\.so\\.[0-9]+$"));
    QStringList libraries;
    QRegularExpressionMatchIterator entries = needed.globalMatch(QString::fromLocal8Bit(dump.readAllStandardOutput()));
    while (entries.hasNext())
        libraries << entries.next().captured(1);
    QVERIFY2(libraries.contains(QStringLiteral("libQt%1Widgets.so.%1").arg(QT_VERSION_MAJOR)),
             qPrintable(libraries.join(QLatin1Char(' '))));
    for (const QString &library : std::as_const(libraries))
        QVERIFY2(allowed.match(library).hasMatch(), qPrintable(library));
}

// Qt may map X libraries of its own; the module adds none to them.
void tst_ModuleDependencies::loadingMapsNoXLibrary()
{
    QVERIFY(sandbox.isValid());
    const QSet<QString> before = mappedXLibraries();
    LoadedPlugin plugin;
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
    QVERIFY(plugin.object());
    QCOMPARE(mappedXLibraries() - before, QSet<QString>());
}

QTEST_MAIN(tst_ModuleDependencies)
#include "tst_moduledependencies.moc"
