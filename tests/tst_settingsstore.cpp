// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The pane's saves on the settings stores of real set-ups, each run by a host in a process of
// its own (support/SettingsSession.cpp), with nothing of QSettings in this process: a full
// tmpfs, an exfat image, a file system without hard links, a store that is a symbolic link,
// fallback files beside the store, a second host that writes after each step of the pane's
// writes, and a host killed before each of those steps. Afterwards a restarted host must show
// the order of the last save that went through, the host's own entries must be there byte for
// byte, nothing may be left beside the store, and a warning comes exactly when the pane's
// entries were not written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ExfatImage.h"
#include "FillLeaving.h"
#include "TmpfsMount.h"

namespace {
const QString organization = QStringLiteral("NavigationPaneTests");
const QString storeName = QStringLiteral("SettingsStore.conf");
// The host's own entries, a few pages of them, as Qt writes them.
QByteArray hostSections()
{
    QByteArray recent;
    for (int i = 0; i < 500; ++i)
        recent += (i ? ", " : "") + QByteArray("file-") + QByteArray::number(i) + ".txt";
    return "[General]\nlastWindow=@Rect(10 20 300 400)\nrecent=" + recent + "\n\n[OtherPlugin]\nnested\\deep\\value=1\n\n";
}
const QByteArray paneSection = QByteArrayLiteral("[%7B8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b%7D]\n"
                                                 "P1\\viewOrder={0c000000-0000-4000-8000-00000000000c}, "
                                                 "{0b000000-0000-4000-8000-00000000000b}, "
                                                 "{0a000000-0000-4000-8000-00000000000a}\n"
                                                 "P1\\viewsInPrimaryNavigator=3\n");
// P1's order as stored, and after the session has moved C to the end; P2 takes P1's order
// when it has none of its own, and gets B moved to the end before the pane is taken down.
const QString oldOrder = QStringLiteral("CBA");
const QString newOrder = QStringLiteral("BAC");
const QString firstMoves = QStringLiteral("C");
const QString secondMoves = QStringLiteral("B");
const QString savedP2Order = QStringLiteral("ACB");
// The second host saves an order of its own for P1, as its pane does.
const QString secondOrder = QStringLiteral("ABC");
const QString secondP1Key = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}/P1/viewOrder");
const QString secondP1Order = QStringLiteral("{0a000000-0000-4000-8000-00000000000a}, "
                                             "{0b000000-0000-4000-8000-00000000000b}, "
                                             "{0c000000-0000-4000-8000-00000000000c}");
const QString warningStart = QStringLiteral("Navigation pane: the settings file ");

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return QDir().mkpath(QFileInfo(fileName).absolutePath()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(contents) == contents.size();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct Run
{
    bool killed = false;
    QString p1;
    QString p2;
    // What the host reads from a fallback file, through its own store.
    QString fallback;
    QStringList warnings;
};
}

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void everySaveKept_data();
    void everySaveKept();

private:
    Run session(const QProcessEnvironment &environment, const QStringList &arguments) const;
};

Run tst_SettingsStore::session(const QProcessEnvironment &environment, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NAVPANE_SETTINGS_SESSION), arguments);
    Run run;
    // A host killed before it wrote its process id into Qt's lock file holds up the next one
    // for the 30 seconds after which Qt takes such a lock file for stale.
    if (!process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        run.warnings.append(QStringLiteral("(the session did not finish)"));
        return run;
    }
    run.killed = process.exitStatus() == QProcess::CrashExit;
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("P1 ")))
            run.p1 = line.mid(3);
        else if (line.startsWith(QLatin1String("P2 ")))
            run.p2 = line.mid(3);
        else if (line.startsWith(QLatin1String("fallback ")))
            run.fallback = line.mid(9);
    }
    const QStringList errors = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'));
    for (const QString &line : errors) {
        if (line.startsWith(warningStart))
            run.warnings.append(line);
    }
    if (!run.killed && process.exitCode() != 0)
        run.warnings.append(QStringLiteral("(the session failed: %1)").arg(errors.join(QLatin1Char('\n'))));
    return run;
}

void tst_SettingsStore::everySaveKept_data()
{
    QTest::addColumn<QString>("fileSystem");
    // Blocks left free before the host starts, or -1 for a file system with room.
    QTest::addColumn<int>("freeBlocks");
    QTest::addColumn<bool>("noHardLinks");
    QTest::addColumn<bool>("symbolicLink");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("written");

    const QString disk = QStringLiteral("temporary folder");
    const QString tmpfs = QStringLiteral("tmpfs");
    const QString exfat = QStringLiteral("exfat");
    const QString none;
    QTest::newRow("temporary folder") << disk << -1 << false << false << none << none << true;
    QTest::newRow("full tmpfs") << tmpfs << 1 << false << false << none << none << false;
    QTest::newRow("tmpfs without a page free") << tmpfs << 0 << false << false << none << none << false;
    QTest::newRow("tmpfs with room") << tmpfs << -1 << false << false << none << none << true;
    QTest::newRow("without hard links") << disk << -1 << true << false << none << none << true;
    QTest::newRow("full tmpfs without hard links") << tmpfs << 1 << true << false << none << none << false;
    QTest::newRow("exfat image") << exfat << -1 << false << false << none << none << true;
    QTest::newRow("full exfat image") << exfat << 1 << false << false << none << none << false;
    QTest::newRow("symbolic link") << disk << -1 << false << true << none << none << true;
    QTest::newRow("symbolic link to a full tmpfs") << tmpfs << 1 << false << true << none << none << false;
    QTest::newRow("fallback file in the user folder")
        << disk << -1 << false << false << QStringLiteral("user") << none << true;
    QTest::newRow("fallback file in XDG_CONFIG_DIRS")
        << disk << -1 << false << false << QStringLiteral("system") << none << true;
    QTest::newRow("second host writing after each step") << disk << -1 << false << false << none
                                                      << QStringLiteral("second host") << true;
    QTest::newRow("killed before each step") << disk << -1 << false << false << none << QStringLiteral("kill") << true;
}

void tst_SettingsStore::everySaveKept()
{
    QFETCH(QString, fileSystem);
    QFETCH(int, freeBlocks);
    QFETCH(bool, noHardLinks);
    QFETCH(bool, symbolicLink);
    QFETCH(QString, fallback);
    QFETCH(QString, fault);
    QFETCH(bool, written);

    // The folder the host's settings live in; the store's file may lie elsewhere, behind a link.
    QTemporaryDir settingsRoot;
    QTemporaryDir systemFolder;
    QVERIFY(settingsRoot.isValid() && systemFolder.isValid());
    std::unique_ptr<TmpfsMount> tmpfsDisk;
    std::unique_ptr<ExfatImage> exfatDisk;
    QString root = settingsRoot.path();
    if (fileSystem == QLatin1String("tmpfs")) {
        tmpfsDisk = std::make_unique<TmpfsMount>(128);
        if (!tmpfsDisk->isMounted())
            QSKIP(qPrintable(tmpfsDisk->whyNot()));
        root = tmpfsDisk->path();
    } else if (fileSystem == QLatin1String("exfat")) {
        exfatDisk = std::make_unique<ExfatImage>(4096);
        if (!exfatDisk->isMounted())
            QSKIP(qPrintable(exfatDisk->whyNot()));
        root = exfatDisk->path();
    }
    // Where the host's settings folder is: on the file system under test, or where the link is.
    const QString settingsFolder = symbolicLink ? settingsRoot.path() : root;
    const QString linkName = QDir(settingsFolder).filePath(organization + QLatin1Char('/') + storeName);
    const QString storeFile =
        QDir(root).filePath((symbolicLink ? QStringLiteral("dotfiles/") : organization + QLatin1Char('/')) + storeName);
    const QString storeFolder = QFileInfo(storeFile).absolutePath();
    const QByteArray initial = hostSections() + paneSection;
    const QString fallbackFile = fallback == QLatin1String("user")
                                     ? QDir(settingsFolder).filePath(organization + QStringLiteral(".conf"))
                                     : QDir(systemFolder.path()).filePath(organization + QLatin1Char('/') + storeName);
    const QByteArray fallbackContents = QByteArrayLiteral("[General]\nfromFallback=yes\n");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemFolder.path());
    // The sanitizer's runtime would refuse to come after the preloaded library.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    QProcessEnvironment faulty = environment;
    faulty.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NAVPANE_FILE_SYSTEM_FAULTS));
    faulty.insert(QStringLiteral("NAVPANE_FAULT_FOLDER"), storeFolder);
    faulty.insert(QStringLiteral("NAVPANE_FAULT_LOCK"), linkName + QStringLiteral(".lock"));
    if (noHardLinks)
        faulty.insert(QStringLiteral("NAVPANE_FAULT_NO_LINKS"), QStringLiteral("1"));
    const QStringList paneArguments{QStringLiteral("pane"), settingsFolder, firstMoves, secondMoves};

    // A fresh store before each run: the host's entries and the pane's order for P1.
    const auto prepare = [&] {
        QDir(storeFolder).removeRecursively();
        if (symbolicLink)
            QDir(QFileInfo(linkName).absolutePath()).removeRecursively();
        if (!writeFile(storeFile, initial))
            return false;
        if (symbolicLink && !(QDir().mkpath(QFileInfo(linkName).absolutePath()) && QFile::link(storeFile, linkName)))
            return false;
        return fallback.isEmpty() || writeFile(fallbackFile, fallbackContents);
    };
    const auto hostEntriesKept = [&] {
        const QByteArray now = contentsOf(storeFile);
        return now.contains(hostSections()) ? QString() : QStringLiteral("the host's entries changed:\n") + QString::fromLatin1(now.left(300));
    };

    // The steps of the host's writes, as the preloaded library sees them.
    int steps = 0;
    QStringList stepNames;
    if (!fault.isEmpty()) {
        QVERIFY(prepare());
        QTemporaryDir logFolder;
        const QString log = logFolder.filePath(QStringLiteral("steps"));
        QProcessEnvironment counting = faulty;
        counting.insert(QStringLiteral("NAVPANE_FAULT_LOG"), log);
        const Run counted = session(counting, paneArguments);
        QCOMPARE(counted.warnings, QStringList());
        stepNames = QString::fromLocal8Bit(contentsOf(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        steps = int(stepNames.size());
        QVERIFY2(steps >= 4, qPrintable(stepNames.join(QLatin1Char('\n'))));
    }

    QTemporaryDir secondFolder;
    const QString secondLog = secondFolder.filePath(QStringLiteral("second-host.log"));
    for (int step = fault.isEmpty() ? 0 : 1; step <= steps; ++step) {
        const QString at = step ? QStringLiteral(" (step %1 of %2, %3)").arg(step).arg(steps).arg(stepNames.at(step - 1)) : QString();
        QVERIFY(prepare());
        if (freeBlocks >= 0)
            QVERIFY(fillLeaving(root, freeBlocks));
        QProcessEnvironment run = faulty;
        if (step) {
            run.insert(QStringLiteral("NAVPANE_FAULT_STEP"), QString::number(step));
            if (fault == QLatin1String("kill"))
                run.insert(QStringLiteral("NAVPANE_FAULT_KILL"), QStringLiteral("1"));
            else
                run.insert(QStringLiteral("NAVPANE_FAULT_AFTER"), QStringLiteral("1"));
            if (fault == QLatin1String("second host"))
                run.insert(QStringLiteral("NAVPANE_FAULT_COMMAND"),
                           QStringLiteral("'%1' host '%2' SecondHost/step %3 '%4' '%5' 2>>'%6'; echo \"exit $?\" >>'%6'")
                               .arg(QStringLiteral(NAVPANE_SETTINGS_SESSION), settingsFolder)
                               .arg(step)
                               .arg(secondP1Key, secondP1Order, secondLog));
        }
        const Run first = session(run, paneArguments);
        QVERIFY2(first.p1 == oldOrder || first.killed, qPrintable(first.p1 + at));
        if (!fallback.isEmpty() && first.fallback.isEmpty())
            QSKIP(qPrintable(QStringLiteral("This Qt (%1) does not read the fallback file %2.").arg(QLatin1String(qVersion()), fallbackFile)));
        QCOMPARE(first.killed, fault == QLatin1String("kill"));
        // Two writes, a phone switch and the pane taken down: a warning for each that failed.
        QVERIFY2(first.warnings.size() == (written ? 0 : 2), qPrintable(first.warnings.join(QLatin1Char('\n')) + at));
        for (const QString &warning : first.warnings)
            QVERIFY2(warning.startsWith(warningStart + storeFile + QLatin1Char(' ')), qPrintable(warning));
        if (fault == QLatin1String("second host")) {
            const QByteArray entry = "[SecondHost]\nstep=" + QByteArray::number(step) + "\n";
            QTRY_VERIFY2_WITH_TIMEOUT(contentsOf(storeFile).contains(entry), qPrintable(at + QLatin1Char(' ') + QString::fromLatin1(contentsOf(storeFile).right(300) + contentsOf(secondLog))), 60000);
        }
        const QString hostChange = hostEntriesKept();
        QVERIFY2(hostChange.isEmpty(), qPrintable(hostChange + at));
        if (!fallback.isEmpty())
            QCOMPARE(contentsOf(fallbackFile), fallbackContents);
        if (symbolicLink)
            QCOMPARE(QFileInfo(linkName).symLinkTarget(), storeFile);

        // A restart, with room on the disk again.
        QFile::remove(QDir(root).filePath(QStringLiteral("filler")));
        const Run restarted = session(environment, paneArguments);
        // Killed, the host leaves the order of the last write that went through; beside a second
        // host, the last writer's order wins.
        const QStringList expectedOrders = first.killed ? QStringList{oldOrder, newOrder}
                                           : fault == QLatin1String("second host") ? QStringList{newOrder, secondOrder}
                                           : QStringList{written ? newOrder : oldOrder};
        QVERIFY2(expectedOrders.contains(restarted.p1), qPrintable(restarted.p1 + at));
        // P2's order comes from the write as the pane was taken down, which only a kill stops;
        // without it P2 takes the restarted host's order for P1, after its move.
        const QStringList expectedP2 = first.killed ? QStringList{savedP2Order, newOrder}
                                                    : QStringList{written ? savedP2Order : newOrder};
        QVERIFY2(expectedP2.contains(restarted.p2), qPrintable(restarted.p2 + at));
        if (restarted.p2 == savedP2Order)
            QVERIFY2(restarted.p1 != oldOrder, qPrintable(QStringLiteral("P2's save went through without P1's") + at));
        QCOMPARE(restarted.warnings, QStringList());
        // Qt's QSaveFile names its finished temporary file before it renames it over the store:
        // a host killed in between leaves that whole new version beside the store, a file that
        // no one else may take for a leftover.
        QStringList leftBehind = entriesOf(storeFolder);
        leftBehind.removeOne(storeName);
        if (first.killed && stepNames.at(step - 1).startsWith(QLatin1String("rename ")) && leftBehind.size() == 1
            && QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(storeName) + QStringLiteral("\\.\\w{6}")))
                   .match(leftBehind.first()).hasMatch()) {
            QVERIFY(contentsOf(QDir(storeFolder).filePath(leftBehind.first())).contains(hostSections()));
            leftBehind.clear();
        }
        QVERIFY2(leftBehind.isEmpty(), qPrintable(leftBehind.join(QLatin1Char(' ')) + at));
        if (symbolicLink)
            QCOMPARE(entriesOf(QFileInfo(linkName).absolutePath()), QStringList{storeName});
        const QString restartChange = hostEntriesKept();
        QVERIFY2(restartChange.isEmpty(), qPrintable(restartChange + at));
        if (fault == QLatin1String("second host"))
            QVERIFY(contentsOf(storeFile).contains("[SecondHost]\nstep=" + QByteArray::number(step) + "\n"));
    }
}

QTEST_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
