// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The host's texts in the pane's trace lines: labels, the category and parameter arguments, and
// phone ids with control characters in them. Every trace line stays one line, with the control
// characters escaped; texts without them come through unchanged.
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "FindButton.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "SettingsSandbox.h"
#include "ShownPane.h"
#include "TestStyle.h"
#include "TraceCapture.h"

namespace {
// Feeds one string per data row through the shown pane's button and calls, and compares the
// captured trace lines, whole and in order, with an expected list. The plugin is loaded once for
// the run, while init builds a new settings sandbox and pane for each row and cleanup takes them
// down. Each row pairs the raw text with the form that the trace should show.
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));

// Looks only below 0x20, so a line feed (0x0a) counts, while delete (0x7f) and U+2028 do not, in
// step with the rows that expect those two unescaped.
bool holdsControlCharacter(const QString &line)
{
    return std::any_of(line.cbegin(), line.cend(), [](QChar character) { return character.unicode() < 0x20; });
}
}

class tst_HostileTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void traceLinesEscapeControlCharacters_data();
    void traceLinesEscapeControlCharacters();

private:
    QString applicationName;
    // Declared before shown, so it is destroyed after it: members go in reverse order.
    LoadedPlugin plugin;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<ShownPane> shown;
    // Taken from shown, as pane is, and not reset by cleanup: use both only between init and
    // cleanup.
    QObject *object = nullptr;
    PaneInterfaces pane;
};

void tst_HostileTexts::initTestCase()
{
    applicationName = QCoreApplication::applicationName();
    QApplication::setStyle(new TestStyle);
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

void tst_HostileTexts::init()
{
    QCoreApplication::setApplicationName(applicationName);
    sandbox = std::make_unique<SettingsSandbox>();
    QVERIFY(sandbox->isValid());
    shown = std::make_unique<ShownPane>(plugin);
    object = shown->object();
    pane = shown->interfaces();
    QVERIFY(pane.isComplete());
    QVERIFY(shown->isExposed());
}

void tst_HostileTexts::cleanup()
{
    // The reverse of init's order, so that the sandbox still stands while the pane is taken down.
    shown.reset();
    sandbox.reset();
}

void tst_HostileTexts::traceLinesEscapeControlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("traced");

    QTest::newRow("a forged trace line") << QStringLiteral("Photos\nCNavigator::uninitialize()")
                                         << QStringLiteral("Photos\\nCNavigator::uninitialize()");
    QTest::newRow("carriage return and line feed") << QStringLiteral("Photos\r\n") << QStringLiteral("Photos\\r\\n");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
    // The null character goes in through arg() because a literal \x00b would read the b as a hex
    // digit and give the single character 0x0b.
    QTest::newRow("null character") << QString(QStringLiteral("a%1b")).arg(QChar(0)) << QStringLiteral("a\\x00b");
    QTest::newRow("escape sequence") << QStringLiteral("\x1b[2Jred") << QStringLiteral("\\x1b[2Jred");
    QTest::newRow("unit separator") << QStringLiteral("a\x1f") << QStringLiteral("a\\x1f");
    QTest::newRow("plain") << QStringLiteral("Photos") << QStringLiteral("Photos");
    // Backslashes are not doubled, so a typed backslash and n trace the same as an escaped line
    // feed.
    QTest::newRow("backslashes stay") << QStringLiteral("C:\\new\\x41") << QStringLiteral("C:\\new\\x41");
    QTest::newRow("delete and non-ASCII stay") << QStringLiteral("\x7f Ph\u00f6ne \u2028")
                                               << QStringLiteral("\x7f Ph\u00f6ne \u2028");
    QTest::newRow("empty") << QString() << QString();
}

// The text as a view's label, clicked; as the argument of getPluginCategory and
// setPluginParameter; as the ids of the phones selected and left.
void tst_HostileTexts::traceLinesEscapeControlCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, traced);

    TraceCapture traces;
    pane.viewNavigation->addView(viewA, text, QString(), QIcon(), false, {});
    QPushButton *button = buttonLabelled(pane.initialization->getPluginWidget(), text);
    QVERIFY(button);
    // The click lands in the middle of the button, so the new button must have been laid out
    // first.
    QTRY_VERIFY(button->isVisible() && !button->rect().isEmpty());
    // Drops what adding and showing the view traced; the expected list starts at the click.
    traces.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    pane.initialization->getPluginCategory(text);
    pane.initialization->setPluginParameter(text);
    // Object and caller share a thread, so the slot runs before invokeMethod returns and its lines
    // keep their place. A call that matched no slot would show as missing lines.
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, text), Q_ARG(QString, QString()),
                              Q_ARG(qint32, 0));
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P1")), Q_ARG(QString, text),
                              Q_ARG(qint32, 0));

    const QStringList lines = traces.take();
    const QStringList expected{
        QStringLiteral("CContentBtn::mousePressEvent ") + traced,
        QStringLiteral("CContentBtn::onClicked ") + traced,
        QStringLiteral("CNavigator::onViewChosen()"),
        QStringLiteral("CNavigator::getPluginCategory(") + traced + QLatin1Char(')'),
        QStringLiteral("CNavigator::setPluginParameter(") + traced + QLatin1Char(')'),
        QStringLiteral("CNavigator::onPhoneSelected()"),
        QStringLiteral("CNavigatorHost::restoreSettingsForPhone"),
        QStringLiteral("CNavigator::onPhoneSelected()"),
    };
    // The second selection saves the phone left only when its id is not empty.
    QStringList afterSecond{QStringLiteral("CNavigatorHost::restoreSettingsForPhone")};
    // For "Photos" this makes ten lines in all, eight and then save and restore; for the empty
    // text, nine.
    if (!text.isEmpty())
        afterSecond.prepend(QStringLiteral("CNavigatorHost::saveSettingsForPhone"));
    QVERIFY2(lines == expected + afterSecond, qPrintable(lines.join(QStringLiteral(" | "))));
    // Does not depend on the traced column, so a control character wrongly expected there still
    // fails. The line is reported in hex to keep such characters out of the test's output.
    for (const QString &line : lines)
        QVERIFY2(!holdsControlCharacter(line), qPrintable(line.toUtf8().toHex()));
}

QTEST_MAIN(tst_HostileTexts)
#include "tst_hostiletexts.moc"
