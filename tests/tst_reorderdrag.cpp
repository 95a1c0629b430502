// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The reorder drag of the navigator frame, run through Qt's own drag loop with input as the
// platform delivers it: the placeholder that follows the cursor, the drop and the abort, the
// cursor confinement around the drag, and the order reported after every drag.
#include <QDrag>
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "CursorConfinement.h"
#include "RealInput.h"
#include "TestStyle.h"
#include "TraceCapture.h"
#include "ViewColumn.h"

namespace {
const QString aborted = QStringLiteral("Draggin aborted!");
const QString constrained = QStringLiteral("Cursor is now constrained");
const QString released = QStringLiteral("Cursor is no more constrained");
const QString started = QStringLiteral("CNavigatorFrame::startDrag");

// Stands in for the platform: records what would reach it and answers as told.
class RecordingConfinement : public CursorConfinement::Backend
{
public:
    bool answer = true;
    bool confined = false;
    QList<QRect> rectangles;
    int releases = 0;

    bool confine(const QRect &deviceRect) override
    {
        rectangles.append(deviceRect);
        confined = true;
        return answer;
    }
    bool release() override
    {
        ++releases;
        confined = false;
        return answer;
    }
    bool movePointer(const QPoint &pos) override
    {
        pointerMoves.append(pos);
        return true;
    }

    // Where the pointer would have been put back to, in Qt's global coordinates.
    QList<QPoint> pointerMoves;
};

// The scale factor that the test's environment asks Qt for.
int requestedScale()
{
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    return scale > 0 ? scale : 1;
}

// Presses the button and moves just far enough to start its drag, minimizing it first when
// asked: in the same step that starts the drag, before a layout pass undoes it.
void startDrag(RealInput &input, const ViewColumn &column, const QString &label, bool minimized)
{
    CContentBtn *button = column.button(label);
    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(label);
    input.press(frame, start).then([=, &column] {
        if (minimized)
            button->setMode(CContentBtn::MinimizedMode);
        const QPoint at = frame->mapTo(column.window(), start + QPoint(0, QApplication::startDragDistance()));
        QTest::mouseMove(column.window()->windowHandle(), at);
    });
}

// Presses the dragged button, moves just far enough to start its drag, then over the rows
// that the labels in path held before the drag. Answers where the cursor ends.
QPoint dragAlong(RealInput &input, const ViewColumn &column, const QString &dragged, const QStringList &path)
{
    const FrameRows frameRows = column.rows();
    CNavigatorFrame *frame = column.frame();
    QPoint at = frameRows.center(dragged);
    input.press(frame, at);
    at += QPoint(0, QApplication::startDragDistance());
    input.move(frame, at);
    for (const QString &label : path) {
        at = frameRows.center(label);
        input.move(frame, at);
    }
    return at;
}
}

class tst_ReorderDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragEndsInThePlaceholdersRowOrWhereItStarted_data();
    void dragEndsInThePlaceholdersRowOrWhereItStarted();
    void forbiddenOrderingMovesNothing();
    void refusedDragStillReports_data();
    void refusedDragStillReports();
    void dragLockedButtonShiftsWhenPassed();
    void draggedButtonEndsInFullMode_data();
    void draggedButtonEndsInFullMode();
    void cursorIsConfinedToTheButtonArea_data();
    void cursorIsConfinedToTheButtonArea();
    void pointerOutsideIsPutBack_data();
    void pointerOutsideIsPutBack();
    void hotSpotIsInTheImagesLogicalPixels_data();
    void hotSpotIsInTheImagesLogicalPixels();
    void startDragDuringADragIsIgnored();

private:
    RecordingConfinement *confinement = nullptr;
};

void tst_ReorderDrag::initTestCase()
{
    qRegisterMetaType<QList<QUuid>>();
    QApplication::setStyle(new TestStyle);
}

void tst_ReorderDrag::init()
{
    QApplication::setStartDragDistance(4);
    confinement = new RecordingConfinement;
    CursorConfinement::setBackend(confinement);
}

void tst_ReorderDrag::cleanup()
{
    CursorConfinement::setBackend(nullptr);
    delete confinement;
    confinement = nullptr;
}

void tst_ReorderDrag::dragEndsInThePlaceholdersRowOrWhereItStarted_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QStringList>("path");
    // Released where the drag ended, or Escape first.
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QStringList>("rowsOver");
    QTest::addColumn<QStringList>("order");

    const QStringList unchanged = rows("A B C D");
    QTest::newRow("drop-B-onto-D") << "B" << rows("C D") << true << rows("A C D placeholder") << rows("A C D B");
    QTest::newRow("drop-D-onto-A") << "D" << rows("C B A") << true << rows("placeholder A B C") << rows("D A B C");
    QTest::newRow("drop-B-onto-C") << "B" << rows("C") << true << rows("A C placeholder D") << rows("A C B D");
    QTest::newRow("drop-A-onto-its-own-row") << "A" << rows("") << true << rows("placeholder B C D") << unchanged;
    // Down to D and back up over the row it left, which C holds by then.
    QTest::newRow("drop-B-onto-D-and-back") << "B" << rows("C D B") << true << rows("A placeholder C D") << unchanged;
    // C moves up under the cursor as the placeholder takes its row: moving within the button
    // that was entered moves nothing, only entering another one does.
    QTest::newRow("drop-B-onto-C-then-within-C") << "B" << rows("C B") << true << rows("A C placeholder D")
                                                 << rows("A C B D");
    // Every crossing into another button brings the frame a new enter event.
    QTest::newRow("drop-B-zigzag-onto-D") << "B" << rows("C D C D") << true << rows("A C D placeholder")
                                          << rows("A C D B");
    QTest::newRow("escape-B-over-D") << "B" << rows("C D") << false << rows("A C D placeholder") << unchanged;
    QTest::newRow("escape-D-over-A") << "D" << rows("C B A") << false << rows("placeholder A B C") << unchanged;
    QTest::newRow("escape-B-over-its-own-row") << "B" << rows("") << false << rows("A placeholder C D") << unchanged;
}

void tst_ReorderDrag::dragEndsInThePlaceholdersRowOrWhereItStarted()
{
    QFETCH(QString, dragged);
    QFETCH(QStringList, path);
    QFETCH(bool, drop);
    QFETCH(QStringList, order);

    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(dragged);
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;

    QStringList rowsOver;
    RealInput input;
    const QPoint end = dragAlong(input, column, dragged, path);
    input.then([&] { rowsOver = column.rows().topFirst(); });
    if (!drop)
        input.key(column.frame(), Qt::Key_Escape);
    input.release(column.frame(), end);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QTEST(rowsOver, "rowsOver");
    QCOMPARE(column.rows().order(), order);
    QTRY_COMPARE(column.rows().topFirst(), order);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).value<QList<QUuid>>(), viewIds(order));
    QCOMPARE(traces.lines().count(started), 1);
    QCOMPARE(traces.lines().contains(aborted), !drop);
    QVERIFY(button->isVisible());
    QVERIFY(!button->isDown());
    QVERIFY(column.rows().placeholder()->isHidden());
    QCOMPARE(column.frame()->buttonCount(0), 4);
    QCOMPARE(column.frame()->layout()->count(), 4);
}

void tst_ReorderDrag::forbiddenOrderingMovesNothing()
{
    ViewColumn column;
    QVERIFY(column.show());
    column.host()->allowUserOrdering(false);
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;

    QStringList rowsOver;
    bool dragMade = true;
    RealInput input;
    const QPoint end = dragAlong(input, column, QStringLiteral("B"), rows("C D"));
    input.then([&] {
             rowsOver = column.rows().topFirst();
             dragMade = column.frame()->findChild<QDrag *>() != nullptr;
         })
        .release(column.frame(), end);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(rowsOver, rows("A B C D"));
    QVERIFY(!dragMade);
    QCOMPARE(traces.lines().count(started), 1);
    QVERIFY(!traces.lines().contains(aborted));
    QCOMPARE(confinement->rectangles.count(), 1);
    QCOMPARE(confinement->releases, 1);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).value<QList<QUuid>>(), viewIds(rows("A B C D")));
}

enum class Refusal { NoButton, DragLocked, OrderingForbidden, NoHost };
Q_DECLARE_METATYPE(Refusal)

void tst_ReorderDrag::refusedDragStillReports_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<int>("reports");

    QTest::newRow("no-button") << Refusal::NoButton << 1;
    QTest::newRow("drag-locked") << Refusal::DragLocked << 1;
    QTest::newRow("ordering-forbidden") << Refusal::OrderingForbidden << 1;
    QTest::newRow("no-host") << Refusal::NoHost << 0;
}

// The frame's own refusals, asked directly: the button itself never asks for a locked drag.
void tst_ReorderDrag::refusedDragStillReports()
{
    QFETCH(Refusal, refusal);

    ViewColumn column;
    QWidget plainParent;
    CNavigatorFrame *frame = column.frame();
    CContentBtn *button = column.button(QStringLiteral("B"));
    if (refusal == Refusal::NoHost) {
        frame = new CNavigatorFrame(&plainParent);
        button = new CContentBtn;
        button->setText(QStringLiteral("B"));
        frame->addButton(button, 0);
        frame->resize(150, 32);
        plainParent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plainParent));
    } else {
        QVERIFY(column.show());
    }
    if (refusal == Refusal::NoButton)
        button = nullptr;
    if (refusal == Refusal::DragLocked)
        button->setDragLocked(true);
    if (refusal == Refusal::OrderingForbidden)
        column.host()->allowUserOrdering(false);
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;

    frame->startDrag(button);

    QCOMPARE(traces.lines(), (QStringList{started, constrained, released}));
    QCOMPARE(confinement->rectangles.count(), 1);
    QCOMPARE(confinement->releases, 1);
    QVERIFY(!frame->findChild<QDrag *>());
    QVERIFY(frame->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly)->isHidden());
    QTEST(int(reported.count()), "reports");
    QCOMPARE(column.rows().order(), rows("A B C D"));
}

void tst_ReorderDrag::dragLockedButtonShiftsWhenPassed()
{
    ViewColumn column;
    QVERIFY(column.show());
    column.button(QStringLiteral("C"))->setDragLocked(true);
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;

    RealInput lockedPress;
    const QPoint lockedEnd = dragAlong(lockedPress, column, QStringLiteral("C"), rows("D"));
    lockedPress.release(column.frame(), lockedEnd);
    lockedPress.start();
    QTRY_VERIFY(lockedPress.isFinished());
    QVERIFY(!traces.lines().contains(started));
    QCOMPARE(reported.count(), 0);

    RealInput input;
    const QPoint end = dragAlong(input, column, QStringLiteral("B"), rows("C D"));
    input.release(column.frame(), end);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(column.rows().order(), rows("A C D B"));
    QCOMPARE(reported.count(), 1);
}

void tst_ReorderDrag::draggedButtonEndsInFullMode_data()
{
    QTest::addColumn<bool>("drop");

    QTest::newRow("dropped") << true;
    QTest::newRow("aborted") << false;
}

void tst_ReorderDrag::draggedButtonEndsInFullMode()
{
    QFETCH(bool, drop);

    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));
    CNavigatorFrame *frame = column.frame();
    const QPoint over = column.rows().center(QStringLiteral("D"));

    int modeDuringDrag = -1;
    RealInput input;
    startDrag(input, column, QStringLiteral("B"), true);
    input.move(frame, over)
        .then([&] { modeDuringDrag = button->mode(); });
    if (!drop)
        input.key(frame, Qt::Key_Escape);
    input.release(frame, over);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(modeDuringDrag, int(CContentBtn::MinimizedMode));
    QCOMPARE(button->mode(), int(CContentBtn::FullMode));
    QCOMPARE(button->text(), QStringLiteral("B"));
}

void tst_ReorderDrag::cursorIsConfinedToTheButtonArea_data()
{
    QTest::addColumn<bool>("platformConfines");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("platform-confines") << true << Qt::LeftToRight;
    QTest::newRow("platform-cannot") << false << Qt::LeftToRight;
    // The rows mirror, and the fence stays on them.
    QTest::newRow("platform-confines-right-to-left") << true << Qt::RightToLeft;
}

void tst_ReorderDrag::cursorIsConfinedToTheButtonArea()
{
    QFETCH(bool, platformConfines);
    QFETCH(Qt::LayoutDirection, direction);
    confinement->answer = platformConfines;

    ViewColumn column;
    column.window()->setLayoutDirection(direction);
    QVERIFY(column.show());
    const int scale = requestedScale();
    QCOMPARE(column.window()->devicePixelRatioF(), qreal(scale));
    const QRect logical = column.fence();
    const QRect device(logical.topLeft() * scale, logical.size() * scale);

    bool confinedDuringDrag = false;
    QList<bool> confinedWhenReported;
    connect(column.host(), &CNavigatorHost::viewOrderChanged, this,
            [&] { confinedWhenReported.append(confinement->confined); });
    TraceCapture traces;
    RealInput input;
    const QPoint end = dragAlong(input, column, QStringLiteral("B"), rows("C D"));
    input.then([&] { confinedDuringDrag = confinement->confined; }).release(column.frame(), end);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(confinedDuringDrag);
    QCOMPARE(confinement->rectangles, QList<QRect>{device});
    QCOMPARE(confinement->releases, 1);
    QCOMPARE(confinedWhenReported, QList<bool>{false});
    QCOMPARE(column.rows().order(), rows("A C D B"));

    const QStringList lines = traces.lines();
    const int startAt = int(lines.indexOf(started));
    QVERIFY(startAt != -1);
    if (platformConfines) {
        QCOMPARE(lines.indexOf(constrained), startAt + 1);
        QVERIFY(lines.indexOf(released) > lines.indexOf(constrained));
    } else {
        QVERIFY(!lines.contains(constrained));
        QVERIFY(!lines.contains(released));
    }
}

void tst_ReorderDrag::pointerOutsideIsPutBack_data()
{
    // Where the pointer goes during the drag, in the frame's coordinates, from the left edge
    // of the frame and the middle of B's row.
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("frame-margin") << QPoint(3, 0);
    QTest::newRow("out-of-the-window") << QPoint(-200, 400);
}

// Where the platform lets the pane move the pointer, a pointer outside the button area is put
// back to the nearest point inside as soon as the pane sees it there, and once the drag is
// over, nowhere.
void tst_ReorderDrag::pointerOutsideIsPutBack()
{
    QFETCH(QPoint, offset);
    ViewColumn column;
    QVERIFY(column.show());
    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(QStringLiteral("B"));
    const QPoint outside = QPoint(0, start.y()) + offset;
    const QRect allowed = column.fence();
    const QPoint global = frame->mapToGlobal(outside);
    const QPoint nearest(qBound(allowed.left(), global.x(), allowed.right()),
                         qBound(allowed.top(), global.y(), allowed.bottom()));

    QList<QPoint> movesSeenAtOnce;
    RealInput input;
    dragAlong(input, column, QStringLiteral("B"), rows("C"));
    input.then([&] {
             confinement->pointerMoves.clear();
             QTest::mouseMove(column.window()->windowHandle(), frame->mapTo(column.window(), outside));
             movesSeenAtOnce = confinement->pointerMoves;
         })
        .key(frame, Qt::Key_Escape)
        .release(frame, outside);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(!movesSeenAtOnce.isEmpty());
    QCOMPARE(movesSeenAtOnce.first(), nearest);
    const int movesDuringDrag = int(confinement->pointerMoves.count());
    QTest::mouseMove(column.window()->windowHandle(), frame->mapTo(column.window(), outside + QPoint(5, 5)));
    QTest::qWait(100);
    QCOMPARE(confinement->pointerMoves.count(), movesDuringDrag);
}

void tst_ReorderDrag::hotSpotIsInTheImagesLogicalPixels_data()
{
    QTest::addColumn<bool>("minimized");

    QTest::newRow("full-mode") << false;
    QTest::newRow("minimized") << true;
}

// Qt places the image so that the cursor stands at its hot spot, which it reads in the
// pixmap's device-independent pixels: a quarter of the image's width in full mode, half of it
// minimized, and half its height, at any scale; the image stays as crisp as the screen.
void tst_ReorderDrag::hotSpotIsInTheImagesLogicalPixels()
{
    QFETCH(bool, minimized);
    ViewColumn column;
    QVERIFY(column.show());
    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(QStringLiteral("B"));

    QPoint hotSpot;
    QSize logicalSize;
    qreal ratio = 0;
    RealInput input;
    startDrag(input, column, QStringLiteral("B"), minimized);
    input.then([&] {
             const QDrag *drag = frame->findChild<QDrag *>();
             if (!drag)
                 return;
             hotSpot = drag->hotSpot();
             ratio = drag->pixmap().devicePixelRatio();
             logicalSize = drag->pixmap().size() / ratio;
         })
        .key(frame, Qt::Key_Escape)
        .release(frame, start);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(ratio, qreal(requestedScale()));
    QVERIFY(!logicalSize.isEmpty());
    QCOMPARE(hotSpot, QPoint(logicalSize.width() / (minimized ? 2 : 4), logicalSize.height() / 2));
}

void tst_ReorderDrag::startDragDuringADragIsIgnored()
{
    ViewColumn column;
    QVERIFY(column.show());
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;

    int itemsAfterSecondCall = 0;
    int confinementsAfterSecondCall = 0;
    bool releasedBySecondCall = true;
    RealInput input;
    const QPoint end = dragAlong(input, column, QStringLiteral("B"), rows("C D"));
    input.then([&] {
             column.frame()->startDrag(column.button(QStringLiteral("C")));
             itemsAfterSecondCall = column.frame()->layout()->count();
             confinementsAfterSecondCall = int(confinement->rectangles.count());
             releasedBySecondCall = !confinement->confined;
         })
        .release(column.frame(), end);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(itemsAfterSecondCall, 5);
    QCOMPARE(confinementsAfterSecondCall, 1);
    QVERIFY(!releasedBySecondCall);
    QCOMPARE(traces.lines().count(started), 2);
    QCOMPARE(column.rows().order(), rows("A C D B"));
    QCOMPARE(reported.count(), 1);
}

QTEST_MAIN(tst_ReorderDrag)
#include "tst_reorderdrag.moc"
