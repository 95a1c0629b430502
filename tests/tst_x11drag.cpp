// Reorder drags on a real X server with the xcb platform and the input of a real mouse, given
// through XTest: a reorder from press to drop, and the pointer barriers that keep the cursor in
// the button area while the drag runs and let it go afterwards. Run by tests/support/
// with-xvfb.sh, which starts a private Xvfb when no display is set.
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "RealInput.h"
#include "TestStyle.h"
#include "TraceCapture.h"
#include "ViewColumn.h"
#include "XServerInput.h"

namespace {
const QPoint windowPosition(200, 200);
const int farAway = 1000;
// A mouse reports its motion in small steps. (Xorg's barriers can miss a single diagonal
// jump of hundreds of pixels, which no mouse sends.)
const int mouseSteps = 50;

QStringList rows(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
}

class tst_X11Drag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void reorderWithTheMouse();
    void pointerStaysInTheButtonAreaDuringTheDrag();
    void escapeWithTheButtonHeldEndsThePressToo();

private:
    // Puts the pointer on the button, presses and moves until the drag runs.
    void startDrag(RealInput &input, ViewColumn &column, const QString &label);
    QPoint globalCenter(ViewColumn &column, const QString &label) const;

    XServerInput *x = nullptr;
};

void tst_X11Drag::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("No X server could be reached: run the test with DISPLAY set or through with-xvfb.sh");
    static XServerInput input;
    if (!input.hasXTest())
        QSKIP("The X server has no XTest extension");
    x = &input;
    qRegisterMetaType<QList<QUuid>>();
    QApplication::setStyle(new TestStyle);
    QApplication::setStartDragDistance(4);
}

QPoint tst_X11Drag::globalCenter(ViewColumn &column, const QString &label) const
{
    return column.frame()->mapToGlobal(column.rows().center(label));
}

void tst_X11Drag::startDrag(RealInput &input, ViewColumn &column, const QString &label)
{
    CContentBtn *button = column.button(label);
    const QPoint start = globalCenter(column, label);
    input.then([=] { x->moveTo(start); })
        .when(QStringLiteral("the pointer over the button"), [=] { return button->underMouse(); },
              [=] { x->pressButton(); })
        .when(QStringLiteral("the button pressed"), [=] { return button->isDown(); },
              [=] { x->moveTo(start + QPoint(0, 5)); })
        .when(QStringLiteral("the drag running"), [&column] { return column.rows().placeholder()->isVisible(); });
    input.setGiveUp([this] {
        x->clickEscape();
        x->releaseButton();
    });
}

void tst_X11Drag::reorderWithTheMouse()
{
    ViewColumn column;
    QVERIFY(column.show(windowPosition));
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    const QPoint overC = globalCenter(column, QStringLiteral("C"));
    const QPoint overD = globalCenter(column, QStringLiteral("D"));

    QStringList rowsOverD;
    RealInput input;
    startDrag(input, column, QStringLiteral("B"));
    input.then([=] { x->moveTo(overC); })
        .when(QStringLiteral("the placeholder in C's row"),
              [&] { return column.rows().topFirst() == rows("A C placeholder D"); },
              [=] { x->moveTo(overD); })
        .when(QStringLiteral("the placeholder in D's row"),
              [&] { return column.rows().topFirst() == rows("A C D placeholder"); },
              [&] {
                  rowsOverD = column.rows().topFirst();
                  x->releaseButton();
              });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));

    QTRY_COMPARE(reported.count(), 1);
    QCOMPARE(rowsOverD, rows("A C D placeholder"));
    QCOMPARE(reported.at(0).at(0).value<QList<QUuid>>(), viewIds(rows("A C D B")));
    QTRY_COMPARE(column.rows().topFirst(), rows("A C D B"));
}

void tst_X11Drag::pointerStaysInTheButtonAreaDuringTheDrag()
{
    ViewColumn column;
    QVERIFY(column.show(windowPosition));
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    // The rows fill the button area; the cursor keeps two pixels off its edges.
    const FrameRows frameRows = column.rows();
    const QRect area = frameRows.button(QStringLiteral("A"))->geometry() | frameRows.button(QStringLiteral("D"))->geometry();
    const QRect allowed = QRect(column.frame()->mapToGlobal(area.topLeft()), area.size()).adjusted(2, 2, -2, -2);
    TraceCapture traces;

    QList<QPoint> stops;
    auto push = [&](int dx, int dy) {
        for (int step = 0; step < mouseSteps; ++step)
            x->moveBy(dx / mouseSteps, dy / mouseSteps);
        stops.append(x->pointer());
    };
    RealInput input;
    startDrag(input, column, QStringLiteral("B"));
    input.then([&] { push(-farAway, 0); })
        .then([&] { push(2 * farAway, 0); })
        .then([&] { push(0, -farAway); })
        .then([&] { push(0, 2 * farAway); })
        .then([&] { push(-2 * farAway, -2 * farAway); })
        .then([&] { push(2 * farAway, 2 * farAway); })
        .then([=] { x->releaseButton(); });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));
    QTRY_COMPARE(reported.count(), 1);

    QCOMPARE(stops.count(), 6);
    QCOMPARE(stops.at(0).x(), allowed.left());
    QCOMPARE(stops.at(1).x(), allowed.right());
    QCOMPARE(stops.at(2).y(), allowed.top());
    QCOMPARE(stops.at(3).y(), allowed.bottom());
    QCOMPARE(stops.at(4), allowed.topLeft());
    QCOMPARE(stops.at(5), allowed.bottomRight());
    QVERIFY(traces.lines().contains(QStringLiteral("Cursor is now constrained")));
    QVERIFY(traces.lines().contains(QStringLiteral("Cursor is no more constrained")));

    // Released with the drag: the same motion now leaves the area.
    for (int step = 0; step < mouseSteps; ++step)
        x->moveBy(farAway / 10 / mouseSteps, farAway / 10 / mouseSteps);
    const QPoint free = x->pointer();
    QVERIFY2(free.x() > allowed.right() && free.y() > allowed.bottom(),
             qPrintable(QStringLiteral("the pointer stopped at %1, %2").arg(free.x()).arg(free.y())));
}

// Qt's drag loop takes the release of the press that started the drag, and after Escape the
// button is still held: the moves that follow must not start another drag, nor may the
// release click.
void tst_X11Drag::escapeWithTheButtonHeldEndsThePressToo()
{
    ViewColumn column;
    QVERIFY(column.show(windowPosition));
    CContentBtn *button = column.button(QStringLiteral("B"));
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    QSignalSpy chosen(button, &CContentBtn::viewChosen);
    const QPoint start = globalCenter(column, QStringLiteral("B"));
    TraceCapture traces;

    RealInput input;
    startDrag(input, column, QStringLiteral("B"));
    input.then([=] { x->clickEscape(); })
        .when(QStringLiteral("the drag over"), [&] { return reported.count() == 1; },
              [=] { x->moveTo(start + QPoint(20, 0)); })
        .when(QStringLiteral("the pointer moved on"), [=] { return QCursor::pos() == start + QPoint(20, 0); },
              [=] { x->moveTo(start + QPoint(40, 2)); })
        .when(QStringLiteral("the pointer moved further"), [=] { return QCursor::pos() == start + QPoint(40, 2); },
              [=] { x->releaseButton(); });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));
    // The release has reached the button once the button is no longer held for Qt.
    QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);

    QVERIFY(traces.lines().contains(QStringLiteral("Draggin aborted!")));
    QCOMPARE(traces.lines().count(QStringLiteral("CNavigatorFrame::startDrag")), 1);
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!button->isDown());
    QCOMPARE(reported.count(), 1);
}

int main(int argc, char *argv[])
{
    // The xcb platform cannot start without a server, and the tests then skip.
    if (!XServerInput::serverReachable())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_X11Drag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11drag.moc"
