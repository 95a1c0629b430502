// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Reorder drags on a real X server with the xcb platform and the input of a real mouse, given
// through XTest: a reorder from press to drop, and the pointer barriers that keep the cursor in
// the button area while the drag runs and let it go afterwards. Qt goes to the server that
// NAVPANE_QT_DISPLAY names through -display, while DISPLAY names another; tests/support/
// with-xvfb.sh, run twice, starts both.
#include <QScopeGuard>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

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
// jump of hundreds of pixels; the fence's second line catches what gets past them.)
const int mouseSteps = 50;

// The pointer motion that the fence has to hold while a drag runs.
enum Motion {
    // A few large relative steps toward each corner.
    FlicksToTheCorners,
    // Absolute moves far out of the pane, as a tablet or a remote desktop sends them.
    JumpsOutOfThePane,
    // Small relative steps along each edge, a little outward with each.
    CrawlsAlongTheEdges,
};

// One move of the pointer, and where the fence must have it once it settles.
struct Gesture
{
    std::function<void(XServerInput &)> move;
    QPoint settled;
};

QPoint nearestInside(const QRect &rect, const QPoint &pos)
{
    return QPoint(qBound(rect.left(), pos.x(), rect.right()), qBound(rect.top(), pos.y(), rect.bottom()));
}

QList<Gesture> gestures(Motion motion, const QRect &allowed)
{
    QList<Gesture> list;
    switch (motion) {
    case FlicksToTheCorners: {
        const QList<QPoint> corners{allowed.topLeft(), allowed.topRight(), allowed.bottomRight(), allowed.bottomLeft()};
        for (const QPoint &corner : corners) {
            const QPoint toward(corner.x() == allowed.left() ? -1 : 1, corner.y() == allowed.top() ? -1 : 1);
            list.append({[toward](XServerInput &x) {
                             for (int flick = 0; flick < 4; ++flick)
                                 x.moveBy(250 * toward.x(), 250 * toward.y());
                         },
                         corner});
        }
        break;
    }
    case JumpsOutOfThePane: {
        const QPoint center = allowed.center();
        const QList<QPoint> targets{{allowed.left() - 300, center.y()}, {allowed.right() + 400, allowed.top() + 3},
                                    {center.x(), allowed.top() - 150}, {center.x() + 5, allowed.bottom() + 300},
                                    {allowed.right() + 600, allowed.top() - 190}};
        for (const QPoint &target : targets)
            list.append({[target](XServerInput &x) { x.moveTo(target); }, nearestInside(allowed, target)});
        break;
    }
    case CrawlsAlongTheEdges: {
        // Each crawl starts at a corner and goes half the shorter side along an edge.
        const int steps = qMin(allowed.width(), allowed.height()) / 4;
        struct Edge { QPoint start; QPoint along; QPoint outward; };
        const QList<Edge> edges{{allowed.topLeft(), {2, 0}, {0, -1}}, {allowed.topRight(), {0, 2}, {1, 0}},
                                {allowed.bottomRight(), {-2, 0}, {0, 1}}, {allowed.bottomLeft(), {0, -2}, {-1, 0}}};
        for (const Edge &edge : edges) {
            list.append({[=](XServerInput &x) {
                             x.moveTo(edge.start);
                             for (int step = 0; step < steps; ++step)
                                 x.moveBy(edge.along.x() + edge.outward.x(), edge.along.y() + edge.outward.y());
                         },
                         edge.start + edge.along * steps});
        }
        break;
    }
    }
    return list;
}

// The server Qt's windows are on, and the one DISPLAY named when the test started.
QByteArray qtServer;
QByteArray otherServer;

// Moves the pointer by (dx, dy) in the small steps of a mouse; returns where it stopped.
QPoint push(XServerInput &server, int dx, int dy)
{
    for (int step = 0; step < mouseSteps; ++step)
        server.moveBy(dx / mouseSteps, dy / mouseSteps);
    return server.pointer();
}

// Whether Qt's drag has seen the pointer at global, which the server reports before Qt reads
// it: the placeholder stands in the row under the pointer, where there is one.
bool placeholderCaughtUp(ViewColumn &column, const QPoint &global)
{
    const QPoint local = column.frame()->mapFromGlobal(global);
    if (column.rows().placeholder()->geometry().contains(local))
        return true;
    const QList<CContentBtn *> buttons = column.frame()->findChildren<CContentBtn *>();
    return std::none_of(buttons.begin(), buttons.end(), [&](const CContentBtn *button) {
        return button->isVisible() && button->geometry().contains(local);
    });
}

}

class tst_X11Drag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void reorderWithTheMouse();
    void pointerStaysInTheButtonAreaDuringTheDrag();
    void pointerComesBackInside_data();
    void pointerComesBackInside();
    void fenceStandsOnQtsServer_data();
    void fenceStandsOnQtsServer();
    void imageFenceAndPlaceholderAgreeAtAnyScale();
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
    static XServerInput input(qtServer);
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
    const QRect allowed = column.fence();
    TraceCapture traces;

    QList<QPoint> stops;
    auto pushQt = [&](int dx, int dy) { stops.append(push(*x, dx, dy)); };
    RealInput input;
    startDrag(input, column, QStringLiteral("B"));
    input.then([&] { pushQt(-farAway, 0); })
        .then([&] { pushQt(2 * farAway, 0); })
        .then([&] { pushQt(0, -farAway); })
        .then([&] { pushQt(0, 2 * farAway); })
        .then([&] { pushQt(-2 * farAway, -2 * farAway); })
        .then([&] { pushQt(2 * farAway, 2 * farAway); })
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
    const QPoint free = push(*x, farAway / 10, farAway / 10);
    QVERIFY2(free.x() > allowed.right() && free.y() > allowed.bottom(),
             qPrintable(QStringLiteral("the pointer stopped at %1, %2").arg(free.x()).arg(free.y())));
}

void tst_X11Drag::pointerComesBackInside_data()
{
    QTest::addColumn<int>("motion");
    QTest::addColumn<bool>("drop");
    QTest::newRow("flicks to the corners, drop") << int(FlicksToTheCorners) << true;
    QTest::newRow("jumps out of the pane, drop") << int(JumpsOutOfThePane) << true;
    QTest::newRow("crawls along the edges, drop") << int(CrawlsAlongTheEdges) << true;
    QTest::newRow("jumps out of the pane, Escape") << int(JumpsOutOfThePane) << false;
}

// Whatever the pointer does during the drag, it settles inside the fence; the drag ends where
// the placeholder stands, and frees the pointer.
void tst_X11Drag::pointerComesBackInside()
{
    QFETCH(int, motion);
    QFETCH(bool, drop);
    ViewColumn column;
    QVERIFY(column.show(windowPosition));
    const QRect allowed = column.fence();
    QStringList rowsAtTheEnd;

    RealInput input;
    startDrag(input, column, QStringLiteral("B"));
    const QList<Gesture> list = gestures(Motion(motion), allowed);
    for (const Gesture &gesture : list) {
        input.then([=] { gesture.move(*x); })
            .when(QStringLiteral("the pointer settled at %1, %2, the placeholder under it")
                      .arg(gesture.settled.x()).arg(gesture.settled.y()),
                  [=, &column] { return x->pointer() == gesture.settled && placeholderCaughtUp(column, gesture.settled); });
    }
    input.then([&] {
        rowsAtTheEnd = column.rows().topFirst();
        if (drop) {
            x->releaseButton();
        } else {
            x->clickEscape();
        }
    });
    if (!drop) {
        input.when(QStringLiteral("the drag over"), [&] { return !column.rows().placeholder()->isVisible(); },
                   [=] { x->releaseButton(); });
    }
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(),
             qPrintable(QStringLiteral("waited in vain for ") + input.failure() + QStringLiteral(": the pointer is at %1, %2")
                            .arg(x->pointer().x()).arg(x->pointer().y())));

    const QStringList expected = drop ? rowsAtTheEnd.replaceInStrings(QStringLiteral("placeholder"), QStringLiteral("B"))
                                      : rows("A B C D");
    QTRY_COMPARE(column.rows().topFirst(), expected);

    // Free again: a jump out of the pane stays out, and so does a mouse's motion.
    const QPoint out(allowed.right() + 200, allowed.bottom() + 100);
    x->moveTo(out);
    QTest::qWait(100);
    QCOMPARE(x->pointer(), out);
    const QPoint pushed = push(*x, farAway / 10, farAway / 10);
    QCOMPARE(pushed, out + QPoint(farAway / 10, farAway / 10));
}

void tst_X11Drag::fenceStandsOnQtsServer_data()
{
    QTest::addColumn<bool>("displaySet");
    QTest::newRow("DISPLAY names another server") << true;
    QTest::newRow("DISPLAY unset") << false;
}

// The barriers go up where Qt's windows are, whatever DISPLAY names, and nowhere else.
void tst_X11Drag::fenceStandsOnQtsServer()
{
    QFETCH(bool, displaySet);
    if (otherServer.isEmpty() || otherServer == qtServer)
        QSKIP("No second X server: CTest runs the test with NAVPANE_QT_DISPLAY naming Qt's and DISPLAY another");
    XServerInput other(otherServer);
    if (!other.hasXTest())
        QSKIP("The X server that DISPLAY names has no XTest extension");
    if (!displaySet)
        qunsetenv("DISPLAY");
    const auto restoreDisplay = qScopeGuard([] { qputenv("DISPLAY", otherServer); });

    ViewColumn column;
    QVERIFY(column.show(windowPosition));
    const QRect allowed = column.fence();
    TraceCapture traces;
    QPoint qtStop;
    QPoint otherStop;
    RealInput input;
    startDrag(input, column, QStringLiteral("B"));
    input.then([&] {
        qtStop = push(*x, farAway, farAway);
        other.moveTo(allowed.center());
        otherStop = push(other, farAway, farAway);
    }).then([=] { x->releaseButton(); });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));

    QVERIFY(traces.lines().contains(QStringLiteral("Cursor is now constrained")));
    QCOMPARE(qtStop, allowed.bottomRight());
    QVERIFY2(otherStop.x() > allowed.right() && otherStop.y() > allowed.bottom(),
             qPrintable(QStringLiteral("the other server's pointer stopped at %1, %2").arg(otherStop.x()).arg(otherStop.y())));
}

// On a scaled screen (CTest runs this again at QT_SCALE_FACTOR=2) the X server counts device
// pixels: the cursor stands at the hot spot of the drag image, a quarter of its width and half
// its height in, the fence holds the pointer in the button area, and the placeholder stands
// under it.
void tst_X11Drag::imageFenceAndPlaceholderAgreeAtAnyScale()
{
    ViewColumn column;
    QVERIFY(column.show(windowPosition));
    const qreal ratio = column.window()->windowHandle()->devicePixelRatio();
    const QByteArray requested = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(ratio, requested.isEmpty() ? 1.0 : requested.toDouble());
    const auto toServer = [ratio](const QPoint &logical) { return (QPointF(logical) * ratio).toPoint(); };
    const QRect allowed = column.fence();
    const QRect fence(toServer(allowed.topLeft()), (QSizeF(allowed.size()) * ratio).toSize());
    CContentBtn *button = column.button(QStringLiteral("B"));
    const QPoint start = toServer(globalCenter(column, QStringLiteral("B")));
    const QPoint overD = toServer(globalCenter(column, QStringLiteral("D")));
    const QPoint out(fence.right() + 300, fence.bottom() + 200);

    QPoint cursorInImage;
    QSize imageSize;
    QPoint afterJump;
    QPoint afterFlick;
    bool placeholderUnderCursor = false;
    RealInput input;
    input.then([=] { x->moveTo(start); })
        .when(QStringLiteral("the pointer over the button"), [=] { return button->underMouse(); },
              [=] { x->pressButton(); })
        .when(QStringLiteral("the button pressed"), [=] { return button->isDown(); },
              [=] { x->moveTo(start + QPoint(0, 10)); })
        .when(QStringLiteral("the drag image shown"),
              [&] {
                  const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
                  for (const QWindow *window : windows) {
                      if (window->isVisible() && window != column.window()->windowHandle()) {
                          cursorInImage = (QPointF(x->pointer()) / ratio).toPoint() - window->position();
                          imageSize = window->size();
                          return true;
                      }
                  }
                  return false;
              },
              [&] { x->moveTo(out); })
        .when(QStringLiteral("the pointer back inside after the jump"), [&] { return fence.contains(x->pointer()); },
              [&] {
                  afterJump = x->pointer();
                  x->moveBy(-1000, -1000);
              })
        .when(QStringLiteral("the pointer back inside after the flick"), [&] { return fence.contains(x->pointer()); },
              [&] {
                  afterFlick = x->pointer();
                  x->moveTo(overD);
              })
        .when(QStringLiteral("the placeholder in D's row"),
              [&] { return column.rows().topFirst() == rows("A C D placeholder"); },
              [&] {
                  const QFrame *placeholder = column.rows().placeholder();
                  const QRect placeholderOnScreen(placeholder->mapToGlobal(QPoint()), placeholder->size());
                  placeholderUnderCursor = placeholderOnScreen.contains((QPointF(x->pointer()) / ratio).toPoint());
                  x->releaseButton();
              });
    input.setGiveUp([this] {
        x->clickEscape();
        x->releaseButton();
    });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));

    QVERIFY2(qAbs(cursorInImage.x() - imageSize.width() / 4) <= 1 && qAbs(cursorInImage.y() - imageSize.height() / 2) <= 1,
             qPrintable(QStringLiteral("the cursor stands at %1, %2 in a drag image of %3 x %4")
                            .arg(cursorInImage.x()).arg(cursorInImage.y()).arg(imageSize.width()).arg(imageSize.height())));
    // Put back to the nearest point inside, give or take the rounding to a logical pixel.
    QVERIFY2((afterJump - fence.bottomRight()).manhattanLength() <= 2 * ratio,
             qPrintable(QStringLiteral("after the jump at %1, %2").arg(afterJump.x()).arg(afterJump.y())));
    QVERIFY2((afterFlick - fence.topLeft()).manhattanLength() <= 2 * ratio,
             qPrintable(QStringLiteral("after the flick at %1, %2").arg(afterFlick.x()).arg(afterFlick.y())));
    QVERIFY(placeholderUnderCursor);
    QTRY_COMPARE(column.rows().topFirst(), rows("A C D B"));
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
    otherServer = qgetenv("DISPLAY");
    qtServer = qEnvironmentVariableIsSet("NAVPANE_QT_DISPLAY") ? qgetenv("NAVPANE_QT_DISPLAY") : otherServer;
    std::vector<char *> arguments(argv, argv + argc);
    QByteArray displayOption("-display");
    // The xcb platform cannot start without a server, and the tests then skip.
    if (XServerInput::serverReachable(qtServer)) {
        arguments.push_back(displayOption.data());
        arguments.push_back(qtServer.data());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(count, arguments.data());
    tst_X11Drag test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_x11drag.moc"
