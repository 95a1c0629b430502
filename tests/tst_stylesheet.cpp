// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The pane under an application style sheet: every property of the style contract is seen by
// the sheet as soon as the pane writes it, on first show and after every change of order, and
// only the widgets whose value changed are polished again.
#include <QApplication>
#include <QSet>
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "DragSource.h"
#include "NavigationPaneStyle.h"
#include "RealInput.h"
#include "TestStyle.h"
#include "ViewColumn.h"

namespace {
// One flat colour per role and mark, so that a row's look names the rule that themed it.
const QColor firstColor(0xc0, 0x00, 0x00);
const QColor middleColor(0x00, 0xa0, 0x00);
const QColor lastColor(0x00, 0x00, 0xc0);
const QColor singleColor(0xc0, 0xc0, 0x00);
const QColor lockedColor(0xa0, 0x00, 0xa0);
const QColor placeholderColor(0x00, 0xa0, 0xa0);
const QColor badgeColor(0x60, 0x30, 0x00);
const QColor dropTargetColor(0x30, 0x60, 0x90);

// With firstColor and the selector QFrame this gives "QFrame { background: #c00000; border: none;
// outline: none; }". Border and outline are off so that nothing but the background reaches the
// pixel that lookOf reads, even on a focused button.
QString rule(const char *selector, const QColor &color)
{
    return QStringLiteral("%1 { background: %2; border: none; outline: none; }\n")
        .arg(QLatin1String(selector), color.name());
}

// The button selectors weigh the same, one type and one attribute, so the later rule wins: a badge
// beats the drag lock, and a drop target beats both. The badge selector has no value and matches
// whatever text the badge holds. The one placeholder rule covers a middle row.
QString sheet()
{
    return rule("QPushButton[com_varda_qstyleRole=\"mainWindow.navigation.button.first\"]", firstColor)
        + rule("QPushButton[com_varda_qstyleRole=\"mainWindow.navigation.button.middle\"]", middleColor)
        + rule("QPushButton[com_varda_qstyleRole=\"mainWindow.navigation.button.last\"]", lastColor)
        + rule("QPushButton[com_varda_qstyleRole=\"mainWindow.navigation.button.single\"]", singleColor)
        // Later, so that it wins over the role's rule of equal weight.
        + rule("QPushButton[com_varda_dragLocked=\"true\"]", lockedColor)
        + rule("QPushButton[com_varda_badge]", badgeColor)
        + rule("QPushButton[com_varda_dropTarget=\"true\"]", dropTargetColor)
        + rule("QFrame[com_varda_qstyleRole=\"navigation.frame.button.middle\"]", placeholderColor);
}

// The colour of a widget near its left end, away from a centred label.
QColor lookOf(QWidget *widget)
{
    return widget->grab().toImage().pixelColor(3, widget->height() / 2);
}

// Of four rows, row 0 is first, rows 1 and 2 are middle and row 3 is last. A single row is tested
// for before these, because it is both row 0 and the last row.
QColor roleColor(int row, int rows)
{
    if (rows == 1)
        return singleColor;
    if (row == 0)
        return firstColor;
    return row == rows - 1 ? lastColor : middleColor;
}

// The look of every row, top first, against the look its place gives it.
bool rowsLookAsPlaced(const ViewColumn &column, const QStringList &topFirst, QString *mismatch)
{
    // Stops at the first row that differs; mismatch stays as it was when all match. The order
    // itself is taken from topFirst and not checked here.
    for (int row = 0; row < topFirst.size(); ++row) {
        const QColor look = lookOf(column.button(topFirst.at(row)));
        const QColor expected = roleColor(row, int(topFirst.size()));
        if (look != expected) {
            *mismatch = QStringLiteral("%1 in row %2 looks %3, not %4")
                            .arg(topFirst.at(row)).arg(row).arg(look.name(), expected.name());
            return false;
        }
    }
    return true;
}

// Counts the polishes of each widget.
class PolishCountingStyle : public TestStyle
{
public:
    // This override hides the base class's overloads for the application and the palette, so the
    // using-declaration below brings them back.
    void polish(QWidget *widget) override
    {
        ++polishes[widget];
        TestStyle::polish(widget);
    }
    using TestStyle::polish;

    QHash<const QWidget *, int> polishes;
};

QString sampleSheet()
{
    QFile file(QStringLiteral(NAVPANE_SAMPLE_STYLE_SHEET));
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects the warnings that Qt writes while it exists.
class WarningCapture
{
public:
    WarningCapture()
    {
        // The list is shared by all captures, so what an earlier one left must go before the
        // handler starts to append.
        warnings().clear();
        previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture() { qInstallMessageHandler(previous); }
    // A message handler is a plain function without a data pointer, so it reaches the list through
    // static storage.
    static QStringList &warnings()
    {
        static QStringList written;
        return written;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            warnings().append(message);
    }

    QtMessageHandler previous;
};

enum class Change { None, ReOrder, KeyboardMove, Drag };

// The labels of the views in a column of four, top first.
QStringList labels()
{
    return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
}
}
// Lets QTest carry a Change in a data column. The macro has to stand at global scope, hence after
// the namespace is closed.
Q_DECLARE_METATYPE(Change)

class tst_StyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rowsTakeTheLookOfTheirPlace_data();
    void rowsTakeTheLookOfTheirPlace();
    void dragLockShowsAtOnce();
    void badgeShowsAtOnce();
    void dropTargetShowsAtOnce();
    void placeholderTakesTheLookOfItsPlace();
    void onlyChangedRowsArePolishedAgain();
    void sampleSheetThemesEveryPlace_data();
    void sampleSheetThemesEveryPlace();
    void sampleSheetAppliesCleanly();
};

void tst_StyleSheet::initTestCase()
{
    QApplication::setStyle(new TestStyle);
    qApp->setStyleSheet(sheet());
}

void tst_StyleSheet::cleanup()
{
    // Some tests clear or replace the application's sheet; this gives the next one the flat
    // colours again.
    qApp->setStyleSheet(sheet());
}

void tst_StyleSheet::rowsTakeTheLookOfTheirPlace_data()
{
    // views is the order the column is built with, topFirst the order expected after the change.
    // For ReOrder, topFirst is also the order handed to the host.
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("topFirst");

    QTest::newRow("first-show") << labels() << Change::None << labels();
    QTest::newRow("first-show-single") << QStringList{QStringLiteral("A")} << Change::None
                                       << QStringList{QStringLiteral("A")};
    QTest::newRow("reordered-by-host") << labels() << Change::ReOrder
                                       << QStringList{QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")};
    QTest::newRow("moved-by-key") << labels() << Change::KeyboardMove
                                  << QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")};
    // D takes row 0 and the others move down by one: A turns from first to middle, C from middle
    // to last, and B stays middle.
    QTest::newRow("dragged") << labels() << Change::Drag
                             << QStringList{QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
}

void tst_StyleSheet::rowsTakeTheLookOfTheirPlace()
{
    QFETCH(QStringList, views);
    QFETCH(Change, change);
    QFETCH(QStringList, topFirst);

    ViewColumn column(views);
    QVERIFY(column.show());
    QString mismatch;
    QVERIFY2(rowsLookAsPlaced(column, views, &mismatch), qPrintable(mismatch));

    switch (change) {
    case Change::None:
        break;
    case Change::ReOrder:
        column.host()->changeButtonsOrder(viewIds(topFirst));
        break;
    case Change::KeyboardMove:
        column.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(column.window()));
        // keyClick goes to the window, which passes the key to its focus widget, so B must have
        // the focus in an active window before Alt+Up can move it from row 1 to row 0.
        column.button(QStringLiteral("B"))->setFocus();
        QTest::keyClick(column.window()->windowHandle(), Qt::Key_Up, Qt::AltModifier);
        break;
    case Change::Drag: {
        RealInput input;
        CNavigatorFrame *frame = column.frame();
        const QPoint from = column.rows().center(QStringLiteral("D"));
        const QPoint to = column.rows().center(QStringLiteral("A"));
        // The first move covers the distance at which Qt counts a press as a drag; the next ones
        // cross B's row and end on A's.
        input.press(frame, from).move(frame, from - QPoint(0, QApplication::startDragDistance()));
        input.move(frame, column.rows().center(QStringLiteral("B"))).move(frame, to).release(frame, to);
        input.start();
        QTRY_VERIFY(input.isFinished());
        break;
    }
    }

    QTRY_COMPARE(column.rows().topFirst(), topFirst);
    QTRY_VERIFY2(rowsLookAsPlaced(column, topFirst, &mismatch), qPrintable(mismatch));
}

void tst_StyleSheet::dragLockShowsAtOnce()
{
    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));

    // No event loop runs between the setter and the grab, so a repolish left to a later event
    // would fail here. Once unlocked, B shows the middle colour again, being row 1 of four.
    button->setDragLocked(true);
    QCOMPARE(lookOf(button), lockedColor);
    button->setDragLocked(false);
    QCOMPARE(lookOf(button), middleColor);
}

void tst_StyleSheet::badgeShowsAtOnce()
{
    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));

    button->setBadge(QStringLiteral("3"));
    QCOMPARE(lookOf(button), badgeColor);
    // The badge rule tests for the property's presence, so clearing the badge has to make that
    // selector stop matching.
    button->setBadge(QString());
    QCOMPARE(lookOf(button), middleColor);
}

// A drag from another widget that B's drop handler takes lights B while it hovers there.
void tst_StyleSheet::dropTargetShowsAtOnce()
{
    ViewColumn column;
    auto *source = new DragSource(QStringLiteral("text/plain"), "note", Qt::CopyAction, column.window());
    // Puts the source just below the rows, then makes the window 30 higher to hold it: with a
    // column 120 high, the source covers 120 to 149 of 150. The old height has to be read before
    // the resize.
    source->setGeometry(0, column.window()->height(), 150, 30);
    column.window()->resize(150, column.window()->height() + 30);
    QVERIFY(column.show());
    struct TakesAll : QObject {
        bool eventFilter(QObject *, QEvent *) override { return true; }
    } handler;
    QVERIFY(column.host()->registerDragDropHandler(&handler, viewId(QStringLiteral("B"))));
    CContentBtn *button = column.button(QStringLiteral("B"));
    const QPoint onB = column.rows().center(QStringLiteral("B"));

    QColor lookDuringDrag;
    RealInput input;
    input.press(source, QPoint(20, 10)).move(source, QPoint(20, 20)).move(column.frame(), onB);
    // Read inside the script, while the pointer is over B, because the mark is gone after the
    // release. The lambda captures locals by reference, so the test must wait for the script
    // before it returns.
    input.then([&] { lookDuringDrag = lookOf(button); });
    input.release(column.frame(), onB);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(source->result(), Qt::CopyAction);
    QCOMPARE(lookDuringDrag, dropTargetColor);
    QCOMPARE(lookOf(button), middleColor);
}

// The placeholder stands in the dragged button's row, a middle one, while the drag runs.
void tst_StyleSheet::placeholderTakesTheLookOfItsPlace()
{
    ViewColumn column;
    QVERIFY(column.show());
    CNavigatorFrame *frame = column.frame();
    const QPoint from = column.rows().center(QStringLiteral("B"));

    QColor lookDuringDrag;
    RealInput input;
    // The move is just long enough to start a drag, so the placeholder is still in row 1, the kind
    // of place for which the sheet has a placeholder rule.
    input.press(frame, from).move(frame, from + QPoint(0, QApplication::startDragDistance()));
    input.then([&] { lookDuringDrag = lookOf(column.rows().placeholder()); });
    input.key(frame, Qt::Key_Escape).release(frame, from);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(lookDuringDrag, placeholderColor);
}

// Moving the top row to the bottom of four changes the roles of three rows; the fourth keeps
// its role and is left alone.
void tst_StyleSheet::onlyChangedRowsArePolishedAgain()
{
    // With no sheet set, Qt puts no style sheet proxy between the widgets and the counting style.
    qApp->setStyleSheet(QString());
    auto *style = new PolishCountingStyle;
    QApplication::setStyle(style);
    ViewColumn column;
    QVERIFY(column.show());
    QHash<const QWidget *, int> before;
    for (const QString &label : labels())
        before.insert(column.button(label), style->polishes.value(column.button(label)));

    // A goes from first to last, B from middle to first and D from last to middle, while C moves
    // from row 2 to row 1 and stays middle.
    column.host()->changeButtonsOrder(viewIds({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A")}));
    QTRY_COMPARE(column.rows().topFirst(), QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A")}));

    QSet<QString> polishedAgain;
    for (const QString &label : labels()) {
        if (style->polishes.value(column.button(label)) > before.value(column.button(label)))
            polishedAgain.insert(label);
    }
    QCOMPARE(polishedAgain, QSet<QString>({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    // QApplication deletes the counting style when it is replaced, so style must not be used after
    // this.
    QApplication::setStyle(new TestStyle);
}

void tst_StyleSheet::sampleSheetThemesEveryPlace_data()
{
    using namespace NavigationPaneStyle;
    QTest::addColumn<QString>("selector");

    // The selectors are built from the constants of the pane's own header, so a renamed role or
    // property makes its row fail until the sheet follows.
    for (const char *role : {buttonRoleFirst, buttonRoleMiddle, buttonRoleLast, buttonRoleSingle, placeholderRole,
                             placeholderRoleFirst, placeholderRoleMiddle, placeholderRoleLast, placeholderRoleSingle,
                             frameHostRole}) {
        QTest::newRow(role) << QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(styleRoleProperty), QLatin1String(role));
    }
    QTest::newRow(paneThemeRole) << QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(themeRoleProperty),
                                                                       QLatin1String(paneThemeRole));
    QTest::newRow("drag-lock") << QStringLiteral("[%1=\"true\"]").arg(QLatin1String(dragLockedProperty));
    QTest::newRow("badge") << QStringLiteral("[%1]").arg(QLatin1String(badgeProperty));
    QTest::newRow("drop-target") << QStringLiteral("[%1=\"true\"]").arg(QLatin1String(dropTargetProperty));
    QTest::newRow("focus") << QStringLiteral(":focus");
}

// The sample sheet in the documentation names every place of the style contract.
void tst_StyleSheet::sampleSheetThemesEveryPlace()
{
    QFETCH(QString, selector);
    // A plain text search: spaces or single quotes inside the brackets would not match. An
    // unreadable file gives an empty sheet and fails every row.
    QVERIFY(sampleSheet().contains(selector));
}

// Qt reads the sample sheet without a complaint, and the selected row looks apart from the
// others.
void tst_StyleSheet::sampleSheetAppliesCleanly()
{
    const QString sheet = sampleSheet();
    QVERIFY(!sheet.isEmpty());
    // Installed before the sheet is set, since Qt may warn while parsing it or later while
    // polishing widgets; hence the column is shown and a row selected before the list is read.
    WarningCapture capture;
    qApp->setStyleSheet(sheet);
    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *selected = column.button(QStringLiteral("B"));
    selected->setSelected(true);
    QCOMPARE(WarningCapture::warnings(), QStringList());
    QVERIFY(lookOf(selected) != lookOf(column.button(QStringLiteral("C"))));
}

QTEST_MAIN(tst_StyleSheet)
#include "tst_stylesheet.moc"
