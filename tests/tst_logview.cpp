// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The host's log: lines in the order written, each shown as one line that reads in its own
// order, repeats counted, and following the newest line through resizes unless the user has
// scrolled up.
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "CLogView.h"

// Writes lines to a CLogView and judges the result by its plain text, its document's blocks and
// its vertical scroll bar. Written text shows up only later, so the tests wait with QTRY_COMPARE
// or qWaitFor, which run the event loop, before they compare. The table-driven tests read their
// rows from the _data slot of the same name and build a new log for each row.
class tst_LogView : public QObject
{
    Q_OBJECT

private slots:
    void linesComeInTheOrderWritten();
    void repeatedLinesAreCounted_data();
    void repeatedLinesAreCounted();
    void eachLineShowsAsOneLine_data();
    void eachLineShowsAsOneLine();
    void followsThroughAResizeUnlessScrolledUp_data();
    void followsThroughAResizeUnlessScrolledUp();

private:
    // Writes count more lines and waits until the log shows them.
    bool writeLines(CLogView *log, int count);

    // Counts on across logs and rows and is never reset, so writeLines never repeats a line. A
    // repeat would be shown with a count after it, and the wait for the line's own text at the end
    // would time out.
    int written = 0;
};

bool tst_LogView::writeLines(CLogView *log, int count)
{
    QString last;
    for (int i = 0; i < count; ++i) {
        last = QStringLiteral("line %1").arg(++written);
        log->writeLine(last);
    }
    return QTest::qWaitFor([log, last] { return log->toPlainText().endsWith(last); });
}

void tst_LogView::linesComeInTheOrderWritten()
{
    CLogView log;
    log.writeLine(QStringLiteral("first"));
    log.writeLine(QStringLiteral("second"));
    // Not while the writer still runs: it may be inside a layout pass.
    QVERIFY(log.toPlainText().isEmpty());
    QTRY_COMPARE(log.toPlainText(), QStringLiteral("first\nsecond"));
}

void tst_LogView::repeatedLinesAreCounted_data()
{
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("shown");

    QTest::newRow("once") << QStringList{"move"} << "move";
    QTest::newRow("three-times") << QStringList{"move", "move", "move"} << "move (3 times)";
    QTest::newRow("then-another") << QStringList{"move", "move", "release"} << "move (2 times)\nrelease";
    // Only neighbouring repeats are counted together, so the second "move" stays a line of its
    // own.
    QTest::newRow("again-after-another") << QStringList{"move", "release", "move"} << "move\nrelease\nmove";
    QTest::newRow("a-longer-line-is-another") << QStringList{"move", "move B"} << "move\nmove B";
    // The counter's text takes the line as it is, place markers and all.
    QTest::newRow("a-label-with-percent-signs") << QStringList{"viewSelected(50%2off)", "viewSelected(50%2off)"}
                                                << "viewSelected(50%2off) (2 times)";
    // Were the count filled in by a second arg() after the line, the line's own %1 would take it
    // and "100%1" would become "1003".
    QTest::newRow("a-place-marker-of-the-counter") << QStringList{"100%1", "100%1", "100%1"} << "100%1 (3 times)";
}

void tst_LogView::repeatedLinesAreCounted()
{
    QFETCH(QStringList, written);
    QFETCH(QString, shown);

    CLogView log;
    // No event loop runs between these writes, so only the final text is compared, not the stages
    // on the way to it.
    for (const QString &line : std::as_const(written))
        log.writeLine(line);
    QTRY_COMPARE(log.toPlainText(), shown);
}

void tst_LogView::eachLineShowsAsOneLine_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");

    // One character of each class between a and b, and how the log shows it.
    const auto between = [](const char *name, char16_t character, const char *escaped) {
        // The escape is literal text: for the line feed, three characters are written and six are
        // shown, a\x0ab.
        QTest::newRow(name) << QStringLiteral("a") + QChar(character) + QStringLiteral("b")
                            << QStringLiteral("a") + QLatin1String(escaped) + QStringLiteral("b");
    };
    between("line feed", 0x000a, "\\x0a");
    between("carriage return", 0x000d, "\\x0d");
    between("vertical tab", 0x000b, "\\x0b");
    between("escape", 0x001b, "\\x1b");
    between("delete", 0x007f, "\\x7f");
    between("C1 next line", 0x0085, "\\x85");
    // QTextDocument treats this character as a line break inside a block and the next one as the
    // end of a block, so either one unescaped would split the line.
    between("line separator", 0x2028, "\\u2028");
    between("paragraph separator", 0x2029, "\\u2029");
    between("right-to-left embedding", 0x202b, "\\u202b");
    between("left-to-right override", 0x202d, "\\u202d");
    between("left-to-right isolate", 0x2066, "\\u2066");
    between("pop directional isolate", 0x2069, "\\u2069");
    // A trace line shows as the pane wrote it, its escapes included.
    QTest::newRow("a trace line with escapes") << QStringLiteral("trace: CContentBtn::onClicked a\\nb\\\\n\\u2028")
                                               << QStringLiteral("trace: CContentBtn::onClicked a\\nb\\\\n\\u2028");
    // These letters run right to left by themselves, without a control character, and the last
    // symbol is a surrogate pair in QString; escaping by code unit must leave both alone.
    QTest::newRow("non-ASCII and right-to-left letters stay")
        << QStringLiteral("viewSelected(Ph\u00f6ne \u05e9\u05dc\u05d5\u05dd \U0001f4f1)")
        << QStringLiteral("viewSelected(Ph\u00f6ne \u05e9\u05dc\u05d5\u05dd \U0001f4f1)");
}

void tst_LogView::eachLineShowsAsOneLine()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);

    CLogView log;
    log.writeLine(QStringLiteral("first"));
    log.writeLine(written);
    log.writeLine(QStringLiteral("last"));
    const QString text = QStringLiteral("first\n") + shown + QStringLiteral("\nlast");
    QTRY_COMPARE(log.toPlainText(), text);
    // Plain text shows a break inside a block and the end of a block both as a newline, so the
    // block count proves that each line has its own block.
    QCOMPARE(log.document()->blockCount(), 3);
    QCOMPARE(log.document()->findBlockByNumber(1).text(), shown);
}

void tst_LogView::followsThroughAResizeUnlessScrolledUp_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrolledUp");
    QTest::newRow("smaller, following") << 80 << false;
    QTest::newRow("larger, following") << 240 << false;
    QTest::newRow("smaller, scrolled up") << 80 << true;
}

void tst_LogView::followsThroughAResizeUnlessScrolledUp()
{
    QFETCH(int, height);
    QFETCH(bool, scrolledUp);

    CLogView log;
    log.resize(300, 160);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QVERIFY(writeLines(&log, 100));
    QScrollBar *bar = log.verticalScrollBar();
    // Without a scroll range, value and maximum would both be 0 and the following checks would
    // prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    if (scrolledUp)
        bar->setValue(bar->maximum() / 2);
    // Taken before the resize; only the scrolled-up row compares against it, since the other rows
    // expect the bar at its new maximum.
    const int shown = bar->value();

    log.resize(300, height);
    QTRY_COMPARE(log.height(), height);
    // Lines written after the resize extend the range, so a log that stopped following is left
    // short of the maximum.
    QVERIFY(writeLines(&log, 10));
    if (scrolledUp)
        QCOMPARE(bar->value(), shown);
    else
        QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(tst_LogView)
#include "tst_logview.moc"
