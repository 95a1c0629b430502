// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// What the integration guide shows a host doing, done: its minimal host run offscreen against
// the module, and its connects by signature, in the spelling the guide gives and in the one it
// warns of.
#include <QIcon>
#include <QMap>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "SettingsSandbox.h"
#include "TraceCapture.h"

// A host's side of the icon update, declared once in the spelling of the pane's slot and once
// with the same C++ type spelled another way.
class IconSender : public QObject
{
    Q_OBJECT

signals:
    // moc records each parameter type as it is written here. qint32 is a typedef of int, so both
    // signals carry the same C++ type, yet their signature strings differ.
    void iconUpdatedAsInTheGuide(QUuid viewId, QString label, QString toolTip, QIcon icon,
                                 QMap<qint32, QMovie *> animations);
    void iconUpdatedWithInt(QUuid viewId, QString label, QString toolTip, QIcon icon,
                            QMap<int, QMovie *> animations);
};

// The first two tests run the host as a separate process and judge it by its error output and
// exit. The last one loads the module into the test itself and connects to its object.
class tst_Guide : public QObject
{
    Q_OBJECT

private slots:
    void minimalHostShowsTheViewsItAdds();
    void minimalHostWithoutModuleExitsWithOne();
    void iconUpdateConnectsOnlyInThePanesSpelling_data();
    void iconUpdateConnectsOnlyInThePanesSpelling();
};

namespace {
// The minimal host as a user starts it, offscreen, with settings of its own.
void startMinimalHost(QProcess &process, const QTemporaryDir &home, const QStringList &arguments)
{
    // Starts from the test's own environment, so whatever the host needs from it stays set. HOME
    // and XDG_CONFIG_HOME then point to the temporary directory, away from the user's settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    process.setProcessEnvironment(environment);
    // Returns without waiting for the process, so callers must wait for the start or the finish
    // themselves.
    process.start(QStringLiteral(NAVPANE_MINIMAL_HOST_EXECUTABLE), arguments);
}

QStringList traceLines(const QByteArray &output)
{
    QStringList lines;
    // The whole output is split anew on each call. A line cut off mid-read, such as
    // "CNavigator::addV", makes one comparison fail and is complete in a later one.
    for (const QString &line : QString::fromLocal8Bit(output).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("CNavigator")))
            lines.append(line);
    }
    return lines;
}
}

void tst_Guide::minimalHostShowsTheViewsItAdds()
{
    // Declared before the process so that it is destroyed after it: the directory must outlast a
    // host that still uses it.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess host;
    QByteArray output;
    // Connected before the start so that no output is missed. Each read drains the channel, hence
    // the appending.
    connect(&host, &QProcess::readyReadStandardError, this, [&] { output += host.readAllStandardError(); });
    startMinimalHost(host, home, QStringList(LoadedPlugin::moduleFile()));
    QVERIFY2(host.waitForStarted(), qPrintable(host.errorString()));

    // Two views are added, and each addView() is followed by its own order change.
    const QStringList expected = {
        QStringLiteral("CNavigator::CNavigator()"), QStringLiteral("CNavigator::initialize()"),
        QStringLiteral("CNavigator::addView()"), QStringLiteral("CNavigator::onViewOrderChanged"),
        QStringLiteral("CNavigator::addView()"), QStringLiteral("CNavigator::onViewOrderChanged"),
        QStringLiteral("CNavigator::getPluginWidget()"),
    };
    // Retries while events are processed, which is also what delivers the output. An extra or
    // reordered trace fails as well as a missing one.
    QTRY_COMPARE(traceLines(output), expected);
    // The guide's connect took: Qt reports a refused one on the same output.
    QVERIFY2(!output.contains("QObject::connect"), output.constData());
    // The host must still be in its event loop, not have ended after the last trace.
    QCOMPARE(host.state(), QProcess::Running);
    host.kill();
    QVERIFY(host.waitForFinished());
}

void tst_Guide::minimalHostWithoutModuleExitsWithOne()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess host;
    // The directory is new and empty, so this path names no file.
    startMinimalHost(host, home, QStringList(home.filePath(QStringLiteral("libnavigationpane.so"))));
    QVERIFY(host.waitForFinished());
    // Comes first because the exit code means something only after a normal exit.
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 1);
    QVERIFY(traceLines(host.readAllStandardError()).isEmpty());
}

void tst_Guide::iconUpdateConnectsOnlyInThePanesSpelling_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("connects");
    QTest::newRow("qint32, as in the guide")
        << QByteArray(SIGNAL(iconUpdatedAsInTheGuide(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>))) << true;
    QTest::newRow("int") << QByteArray(SIGNAL(iconUpdatedWithInt(QUuid,QString,QString,QIcon,QMap<int,QMovie*>)))
                         << false;
}

void tst_Guide::iconUpdateConnectsOnlyInThePanesSpelling()
{
    QFETCH(QByteArray, signal);
    QFETCH(bool, connects);
    SettingsSandbox sandbox;
    QVERIFY(sandbox.isValid());
    LoadedPlugin plugin;
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
    const PaneInterfaces pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
    pane.initialization->initialize(0, 0, 0);
    const QUuid view = QUuid::createUuid();
    pane.viewNavigation->addView(view, QStringLiteral("Messages"), QStringLiteral("Text messages"), QIcon(), false, {});

    IconSender sender;
    // Must be set up before the connect that warns. An expected message that never comes fails the
    // test, so this row checks the warning too.
    if (!connects)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Incompatible sender/receiver arguments")));
    // A connect by signature compares the argument types as text at run time: QMap<int,QMovie*>
    // does not match QMap<qint32,QMovie*>, and the result converts to false.
    const bool connected = QObject::connect(&sender, signal.constData(), plugin.object(),
        SLOT(onViewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)));
    QCOMPARE(connected, connects);

    // Created after the setup calls, so that only the emissions below matter.
    TraceCapture traces;
    // Both signals are emitted in either row, but at most the row's own one is connected. The slot
    // runs inside the emit, so the traces can be checked without waiting.
    emit sender.iconUpdatedAsInTheGuide(view, QStringLiteral("Chats"), QStringLiteral("Chats"), QIcon(), {});
    emit sender.iconUpdatedWithInt(view, QStringLiteral("Chats"), QStringLiteral("Chats"), QIcon(), {});
    QCOMPARE(traces.lines().contains(QStringLiteral("CNavigator::onViewIconUpdated()")), connects);
    pane.initialization->uninitialize();
    plugin.deleteObject();
}

QTEST_MAIN(tst_Guide)
#include "tst_guide.moc"
