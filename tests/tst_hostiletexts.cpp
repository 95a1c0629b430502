// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The host's texts in the pane's trace lines: labels, the category and parameter arguments, and
// phone ids with control characters, separators, bidirectional controls and backslashes in them.
// Every trace line stays one line that reads in its own order, two texts never give the same
// line, and texts without such characters come through unchanged.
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

// A character at which a log viewer ends the line or that reorders it on screen.
bool holdsLineBreaker(const QString &line)
{
    return std::any_of(line.cbegin(), line.cend(), [](QChar character) {
        const char16_t code = character.unicode();
        return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029
            || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
    });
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
    QTest::newRow("escape sequence") << QStringLiteral("\x1b[2Jred") << QStringLiteral("\\x1b[2Jred");
    // One character of each class between a and b, and how the trace line shows it.
    const auto between = [](const char *name, char16_t character, const char *shown) {
        QTest::newRow(name) << QStringLiteral("a") + QChar(character) + QStringLiteral("b")
                            << QStringLiteral("a") + QLatin1String(shown) + QStringLiteral("b");
    };
    between("null character", 0x0000, "\\x00");
    between("unit separator", 0x001f, "\\x1f");
    between("vertical tab", 0x000b, "\\x0b");
    between("delete", 0x007f, "\\x7f");
    between("C1 next line", 0x0085, "\\x85");
    between("C1 control sequence introducer", 0x009b, "\\x9b");
    between("line separator", 0x2028, "\\u2028");
    between("paragraph separator", 0x2029, "\\u2029");
    between("left-to-right embedding", 0x202a, "\\u202a");
    between("right-to-left override", 0x202e, "\\u202e");
    between("pop directional formatting", 0x202c, "\\u202c");
    between("right-to-left isolate", 0x2067, "\\u2067");
    between("first strong isolate", 0x2068, "\\u2068");
    between("pop directional isolate", 0x2069, "\\u2069");
    // A backslash followed by n is not a newline: the escaping tells every two texts apart.
    QTest::newRow("backslash and n") << QStringLiteral("Photos\\nCNavigator::uninitialize()")
                                     << QStringLiteral("Photos\\\\nCNavigator::uninitialize()");
    QTest::newRow("backslashes") << QStringLiteral("C:\\new\\x41") << QStringLiteral("C:\\\\new\\\\x41");
    QTest::newRow("plain") << QStringLiteral("Photos") << QStringLiteral("Photos");
    QTest::newRow("non-ASCII and right-to-left letters stay")
        << QStringLiteral("Ph\u00f6ne \u05e9\u05dc\u05d5\u05dd \U0001f4f1 \u200f")
        << QStringLiteral("Ph\u00f6ne \u05e9\u05dc\u05d5\u05dd \U0001f4f1 \u200f");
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
    QTRY_VERIFY(button->isVisible() && !button->rect().isEmpty());
    traces.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    pane.initialization->getPluginCategory(text);
    pane.initialization->setPluginParameter(text);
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
    if (!text.isEmpty())
        afterSecond.prepend(QStringLiteral("CNavigatorHost::saveSettingsForPhone"));
    QVERIFY2(lines == expected + afterSecond, qPrintable(lines.join(QStringLiteral(" | "))));
    for (const QString &line : lines)
        QVERIFY2(!holdsLineBreaker(line), qPrintable(line.toUtf8().toHex()));
}

QTEST_MAIN(tst_HostileTexts)
#include "tst_hostiletexts.moc"
