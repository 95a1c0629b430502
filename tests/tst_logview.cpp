// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The host's log: lines in the order written, and following the newest line through resizes
// unless the user has scrolled up.
#include <QScrollBar>
#include <QtTest>

#include "CLogView.h"

// Drives a CLogView through writeLine and checks its plain text and its vertical scroll bar. Text
// shows up only once the event loop has run, so each check of new text waits for it. The scrolling
// test writes through a helper whose line counter lives in the test object and runs on from one
// data row to the next.
class tst_LogView : public QObject
{
    Q_OBJECT

private slots:
    void linesComeInTheOrderWritten();
    void repeatedLinesAreCounted_data();
    void repeatedLinesAreCounted();
    void followsThroughAResizeUnlessScrolledUp_data();
    void followsThroughAResizeUnlessScrolledUp();

private:
    // Writes count more lines and waits until the log shows them.
    bool writeLines(CLogView *log, int count);

    int written = 0;
};

// Returns false if the last line has not shown up before the wait times out. With a count of 0 it
// succeeds at once, as every text ends with an empty string.
bool tst_LogView::writeLines(CLogView *log, int count)
{
    QString last;
    for (int i = 0; i < count; ++i) {
        // Numbers are not reused, so no line is folded into a repeat count, which would put a
        // suffix after the text awaited below.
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
    // Only directly consecutive repeats are counted, so the second "move" starts a line of its
    // own.
    QTest::newRow("again-after-another") << QStringList{"move", "release", "move"} << "move\nrelease\nmove";
    QTest::newRow("a-longer-line-is-another") << QStringList{"move", "move B"} << "move\nmove B";
}

void tst_LogView::repeatedLinesAreCounted()
{
    // This local list hides the line counter of the same name.
    QFETCH(QStringList, written);
    QFETCH(QString, shown);

    CLogView log;
    for (const QString &line : std::as_const(written))
        log.writeLine(line);
    QTRY_COMPARE(log.toPlainText(), shown);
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
    // Without a scroll range the next comparison would hold trivially, as 0 equals 0.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    if (scrolledUp)
        bar->setValue(bar->maximum() / 2);
    // Taken before the resize, as the position a scrolled-up log must keep while ten more lines
    // arrive.
    const int shown = bar->value();

    log.resize(300, height);
    QTRY_COMPARE(log.height(), height);
    QVERIFY(writeLines(&log, 10));
    if (scrolledUp)
        QCOMPARE(bar->value(), shown);
    else
        QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(tst_LogView)
#include "tst_logview.moc"
