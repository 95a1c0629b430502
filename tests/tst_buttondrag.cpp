// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The view button's part in drag and drop, with input played through Qt's own drag loop: when
// a press and a move start a reorder drag, what becomes of the click, how objects dragged
// from outside the navigator are offered to the view's drop handler, how the button shows that
// it would take them, and how a drag that rests on a button chooses its view.
#include <QMimeData>
#include <QtTest>
#include <functional>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "DragSource.h"
#include "NavigationPaneStyle.h"
#include "RealInput.h"
#include "TestStyle.h"
#include "TraceCapture.h"
#include "ViewColumn.h"

namespace {
const QString started = QStringLiteral("CNavigatorFrame::startDrag");
const QString fromOutside = QStringLiteral("Object dragged from outside of the navigator");
const QString askedHandler = QStringLiteral("CContentBtn::acceptEventFromHandler");
const QString buttonDrop = QStringLiteral("CContentBtn::dropEvent");
const QPoint pressPoint(10, 5);

// A drop handler as another plug-in writes one: it answers the pane's two questions as told
// and remembers what it was asked.
class RecordingHandler : public QObject
{
public:
    bool takesDrag = true;
    bool takesDrop = true;
    QList<QEvent::Type> asked;
    QList<QObject *> watched;
    QStringList dropped;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        asked.append(event->type());
        watched.append(object);
        if (event->type() == QEvent::Drop)
            dropped.append(static_cast<QDropEvent *>(event)->mimeData()->text());
        return event->type() == QEvent::DragEnter ? takesDrag : takesDrop;
    }
};

// Reaches the protected handlers, as a subclass of the button may.
class ExposedButton : public CContentBtn
{
public:
    using CContentBtn::acceptEventFromHandler;
    using CContentBtn::dropEvent;
};

// Another widget of the host, below the rows in the column's window, that lets the user drag
// a text out of it.
DragSource *addTextSource(const ViewColumn &column)
{
    QWidget *window = column.window();
    auto *source = new DragSource(QStringLiteral("text/plain"), "payload", Qt::CopyAction, window);
    const int columnHeight = window->height();
    source->setGeometry(0, columnHeight, 150, 30);
    window->resize(150, columnHeight + 30);
    return source;
}

// Records every change of the drop-target property on the buttons it watches, as "B lit" or
// "B unlit", with " painted" added once the button has been painted after it.
class DropTargetWatch : public QObject
{
public:
    void watch(const QList<CContentBtn *> &buttons)
    {
        for (CContentBtn *button : buttons)
            button->installEventFilter(this);
    }

    QStringList log() const
    {
        QStringList lines;
        for (const Change &change : changes)
            lines.append(change.label + (change.lit ? " lit" : " unlit") + (change.painted ? " painted" : ""));
        return lines;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = static_cast<CContentBtn *>(watched);
        if (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == NavigationPaneStyle::dropTargetProperty) {
            changes.append({button->labelText(), button->property(NavigationPaneStyle::dropTargetProperty).toBool(), false});
        } else if (event->type() == QEvent::Paint) {
            for (Change &change : changes) {
                if (change.label == button->labelText())
                    change.painted = true;
            }
        }
        return false;
    }

private:
    struct Change
    {
        QString label;
        bool lit;
        bool painted;
    };
    QList<Change> changes;
};

// Presses the held mouse buttons in the button's coordinates, moves, ends a drag that the moves
// may have started with Escape, and releases them again.
void pressMoveAndRelease(RealInput &input, CContentBtn *button, const QList<QPoint> &moves,
                         const QList<int> &held = {Qt::LeftButton})
{
    for (int pressed : held)
        input.press(button, pressPoint, Qt::MouseButton(pressed));
    QPoint at = pressPoint;
    for (const QPoint &move : moves) {
        at = move;
        input.move(button, at);
    }
    input.key(button, Qt::Key_Escape);
    for (auto pressed = held.crbegin(); pressed != held.crend(); ++pressed)
        input.release(button, at, Qt::MouseButton(*pressed));
}
}

enum class Handler { None, TakesAll, RefusesTheDrag, RefusesTheDrop, DeletedWhileRegistered };
Q_DECLARE_METATYPE(Handler)

namespace {
// Makes the handler a row names and registers it on B: none registered, or one deleted while it
// is. False when the pane refused it.
bool registerHandlerOnB(ViewColumn &column, Handler kind, RecordingHandler *&recording)
{
    recording = new RecordingHandler;
    recording->takesDrag = kind != Handler::RefusesTheDrag;
    recording->takesDrop = kind != Handler::RefusesTheDrop;
    if (kind != Handler::None && !column.host()->registerDragDropHandler(recording, viewId(QStringLiteral("B"))))
        return false;
    if (kind == Handler::DeletedWhileRegistered)
        delete recording;
    return true;
}
}

// What a drop handler does to the pane from inside its own event filter.
enum class HandlerReaction { RemovesItsView, TakesThePaneDown };
Q_DECLARE_METATYPE(HandlerReaction)

// A drop handler that, asked about one kind of event, removes its view or the whole button
// area before it answers yes.
class IntrusiveHandler : public QObject
{
public:
    QEvent::Type reactsTo = QEvent::DragEnter;
    std::function<void()> reaction;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == reactsTo && reaction) {
            auto run = reaction;
            reaction = nullptr;
            run();
        }
        return true;
    }
};

class tst_ButtonDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dragStartsAtTheDragDistanceWithTheLeftButtonAlone_data();
    void dragStartsAtTheDragDistanceWithTheLeftButtonAlone();
    void dragLockedButtonNeitherDragsNorClicks();
    void clickAfterPressAndMove_data();
    void clickAfterPressAndMove();
    void onePressStartsOneDrag_data();
    void onePressStartsOneDrag();
    void reorderDragPassesOverButtons_data();
    void reorderDragPassesOverButtons();
    void outsideDragIsOfferedToTheHandler_data();
    void outsideDragIsOfferedToTheHandler();
    void handlerMayRemoveThePaneWhileItDecides_data();
    void handlerMayRemoveThePaneWhileItDecides();
    void reorderDropIsTakenWithoutTheHandler();
    void nullDropEventAsksNobody();
    void buttonLightsWhileItsHandlerTakesTheDrag_data();
    void buttonLightsWhileItsHandlerTakesTheDrag();
    void reorderDragLightsNoButton();
    void restingDragChoosesTheView_data();
    void restingDragChoosesTheView();

private:
    TestStyle *style = nullptr;
};

void tst_ButtonDrag::initTestCase()
{
    style = new TestStyle;
    QApplication::setStyle(style);
}

void tst_ButtonDrag::init()
{
    QApplication::setStartDragDistance(4);
    style->setChangeCurrentDelay(-1);
}

void tst_ButtonDrag::dragStartsAtTheDragDistanceWithTheLeftButtonAlone_data()
{
    // The mouse buttons pressed, in this order.
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<int>("drags");
    // The right button opens the button's menu as it goes down: the menu takes the moves.
    QTest::addColumn<bool>("menu");

    const QList<int> left{Qt::LeftButton};
    // Pressed at (10, 5); the drag distance is 4, and reaching it counts.
    QTest::newRow("left-distance-2") << left << QList<QPoint>{{12, 5}} << 0 << false;
    QTest::newRow("left-distance-2-then-4") << left << QList<QPoint>{{12, 5}, {12, 7}} << 1 << false;
    QTest::newRow("left-distance-3") << left << QList<QPoint>{{13, 5}} << 0 << false;
    QTest::newRow("left-distance-4-across") << left << QList<QPoint>{{14, 5}} << 1 << false;
    QTest::newRow("left-distance-4-down") << left << QList<QPoint>{{10, 9}} << 1 << false;
    QTest::newRow("left-distance-4-back-and-down") << left << QList<QPoint>{{9, 5}, {7, 6}} << 1 << false;
    // Well past the drag distance.
    const QList<QPoint> far{{10, 15}};
    QTest::newRow("left-distance-10") << left << far << 1 << false;
    QTest::newRow("left-and-right-distance-10") << QList<int>{Qt::LeftButton, Qt::RightButton} << far << 0 << true;
    QTest::newRow("left-and-middle-distance-10") << QList<int>{Qt::LeftButton, Qt::MiddleButton} << far << 0 << false;
    QTest::newRow("right-distance-10") << QList<int>{Qt::RightButton} << far << 0 << true;
}

void tst_ButtonDrag::dragStartsAtTheDragDistanceWithTheLeftButtonAlone()
{
    QFETCH(QList<int>, held);
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, menu);

    ViewColumn column;
    QVERIFY(column.show());
    TraceCapture traces;
    RealInput input;
    pressMoveAndRelease(input, column.button(QStringLiteral("B")), moves, held);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QTEST(int(traces.lines().count(started)), "drags");
    QVERIFY(traces.lines().contains(QStringLiteral("CContentBtn::mousePressEvent B")));
    QCOMPARE(traces.lines().contains(QStringLiteral("CContentBtn::mouseMoveEvent B")), !menu);
    // A menu closes as the button goes up away from it.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(column.rows().order(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
}

void tst_ButtonDrag::dragLockedButtonNeitherDragsNorClicks()
{
    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));
    button->setDragLocked(true);
    QSignalSpy chosen(button, &CContentBtn::viewChosen);
    TraceCapture traces;

    RealInput input;
    pressMoveAndRelease(input, button, {{10, 15}, {40, 15}});
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(!traces.lines().contains(started));
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!button->isDown());
}

void tst_ButtonDrag::clickAfterPressAndMove_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("locked");
    // How far the one move goes from the press, across; Qt delivers no move of distance 0.
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("drags");

    // The drag distance is 4: below it a press is a click on any button, from it a drag.
    for (const bool selected : {false, true}) {
        const char *state = selected ? "selected" : "not-selected";
        for (const int distance : {0, 1, 3})
            QTest::addRow("%s-moved-%d", state, distance) << selected << false << distance << 1 << 0;
        QTest::addRow("%s-moved-4", state) << selected << false << 4 << 0 << 1;
        // A button that never drags is still no click when moved that far, unless selected.
        QTest::addRow("%s-locked-moved-3", state) << selected << true << 3 << 1 << 0;
        QTest::addRow("%s-locked-moved-4", state) << selected << true << 4 << int(selected) << 0;
    }
}

void tst_ButtonDrag::clickAfterPressAndMove()
{
    QFETCH(bool, selected);
    QFETCH(bool, locked);
    QFETCH(int, distance);
    QFETCH(int, clicks);

    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));
    button->setSelected(selected);
    button->setDragLocked(locked);
    QSignalSpy chosen(button, &CContentBtn::viewChosen);
    TraceCapture traces;

    const QPoint end = pressPoint + QPoint(distance, 0);
    bool downBeforeRelease = false;
    RealInput input;
    input.press(button, pressPoint);
    if (distance > 0)
        input.move(button, end);
    input.then([&] { downBeforeRelease = button->isDown(); }).release(button, end);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QTEST(int(traces.lines().count(started)), "drags");
    QCOMPARE(int(chosen.count()), clicks);
    if (clicks == 1)
        QVERIFY(downBeforeRelease);
    // The press and the move are traced as they always were.
    QStringList inputLines{QStringLiteral("CContentBtn::mousePressEvent B")};
    if (distance > 0)
        inputLines.append(QStringLiteral("CContentBtn::mouseMoveEvent B"));
    QCOMPARE(traces.lines().mid(0, int(inputLines.size())), inputLines);
}

void tst_ButtonDrag::onePressStartsOneDrag_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("takesFocus");

    QTest::newRow("escape-not-selected") << false << false << true;
    QTest::newRow("escape-selected") << true << false << true;
    QTest::newRow("drop-selected") << true << true << true;
    // Losing the focus as it hides releases a button; one without focus relies on the drag.
    QTest::newRow("escape-selected-without-focus") << true << false << false;
    QTest::newRow("drop-selected-without-focus") << true << true << false;
}

// Qt's drag loop takes the release of the press that started the drag: after Escape the left
// button is still held, and only a new press may start the next drag.
void tst_ButtonDrag::onePressStartsOneDrag()
{
    QFETCH(bool, selected);
    QFETCH(bool, dropped);
    QFETCH(bool, takesFocus);

    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));
    button->setSelected(selected);
    if (!takesFocus)
        button->setFocusPolicy(Qt::NoFocus);
    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(QStringLiteral("B"));
    const QPoint over = column.rows().center(QStringLiteral("C"));
    QSignalSpy chosen(button, &CContentBtn::viewChosen);
    TraceCapture traces;

    bool downAfterDrag = true;
    RealInput input;
    input.press(frame, start).move(frame, start + QPoint(0, 4)).move(frame, over);
    if (dropped)
        input.release(frame, over);
    else
        input.key(frame, Qt::Key_Escape);
    // Moves across the button's own row, far from where it was pressed. Qt sends the button
    // no move until the next press; a platform that goes on reporting the held button would.
    input.then([&] {
             downAfterDrag = button->isDown();
             const QPoint at = button->mapFromParent(start + QPoint(20, 0));
             QMouseEvent held(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
             QApplication::sendEvent(button, &held);
         })
        .move(frame, start + QPoint(20, 0))
        .move(frame, start + QPoint(30, 2))
        .release(frame, start + QPoint(30, 2));
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(!downAfterDrag);
    QCOMPARE(traces.lines().count(started), 1);
    QCOMPARE(chosen.count(), 0);
}

void tst_ButtonDrag::reorderDragPassesOverButtons_data()
{
    // A button takes drags only for a drop handler; the frame's drag moves over it either way.
    QTest::addColumn<bool>("handlerOnC");
    QTest::newRow("button-without-handler") << false;
    QTest::newRow("button-with-handler") << true;
}

void tst_ButtonDrag::reorderDragPassesOverButtons()
{
    QFETCH(bool, handlerOnC);
    ViewColumn column;
    QVERIFY(column.show());
    RecordingHandler handler;
    if (handlerOnC)
        QVERIFY(column.host()->registerDragDropHandler(&handler, viewId(QStringLiteral("C"))));
    CContentBtn *passed = column.button(QStringLiteral("C"));
    const QPoint start = column.rows().center(QStringLiteral("B"));
    const QPoint over = column.rows().center(QStringLiteral("C"));
    TraceCapture traces;

    bool hovered = true;
    QStringList rowsOver;
    RealInput input;
    input.press(column.frame(), start)
        .move(column.frame(), start + QPoint(0, 4))
        .move(column.frame(), over)
        .then([&] {
            hovered = passed->testAttribute(Qt::WA_UnderMouse);
            rowsOver = column.rows().topFirst();
        })
        .key(column.frame(), Qt::Key_Escape)
        .release(column.frame(), over);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(!hovered);
    QCOMPARE(rowsOver, (QStringList{"A", "C", "placeholder", "D"}));
    QCOMPARE(traces.lines().contains(QStringLiteral("CContentBtn::dragEnterEventC")), handlerOnC);
    QVERIFY(!traces.lines().contains(fromOutside));
    QVERIFY(!traces.lines().contains(askedHandler));
    QVERIFY(handler.asked.isEmpty());
}

void tst_ButtonDrag::outsideDragIsOfferedToTheHandler_data()
{
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QList<QEvent::Type>>("asked");
    QTest::addColumn<int>("result");
    // Whether the button takes part: only with a handler registered does it accept drops.
    QTest::addColumn<bool>("offered");

    const QList<QEvent::Type> enterOnly{QEvent::DragEnter};
    const QList<QEvent::Type> enterThenDrop{QEvent::DragEnter, QEvent::Drop};
    QTest::newRow("no-handler") << Handler::None << QList<QEvent::Type>() << int(Qt::IgnoreAction) << false;
    QTest::newRow("handler-takes-all") << Handler::TakesAll << enterThenDrop << int(Qt::CopyAction) << true;
    QTest::newRow("handler-refuses-the-drag") << Handler::RefusesTheDrag << enterOnly << int(Qt::IgnoreAction)
                                              << true;
    QTest::newRow("handler-refuses-the-drop") << Handler::RefusesTheDrop << enterThenDrop
                                              << int(Qt::IgnoreAction) << true;
    QTest::newRow("handler-deleted-while-registered") << Handler::DeletedWhileRegistered
                                                      << QList<QEvent::Type>() << int(Qt::IgnoreAction) << true;
}

void tst_ButtonDrag::outsideDragIsOfferedToTheHandler()
{
    QFETCH(Handler, handler);
    QFETCH(QList<QEvent::Type>, asked);
    QFETCH(bool, offered);

    ViewColumn column;
    DragSource *source = addTextSource(column);
    QVERIFY(column.show());

    RecordingHandler *recording = nullptr;
    QVERIFY(registerHandlerOnB(column, handler, recording));
    const QPointer<RecordingHandler> alive(handler == Handler::DeletedWhileRegistered ? nullptr : recording);
    TraceCapture traces;

    const QPoint onB = column.rows().center(QStringLiteral("B"));
    RealInput input;
    input.press(source, QPoint(20, 10))
        .move(source, QPoint(20, 20))
        .move(column.frame(), onB)
        .move(column.frame(), onB + QPoint(1, 0))
        .release(column.frame(), onB + QPoint(1, 0));
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(source->drags(), 1);
    QTEST(int(source->result()), "result");
    const QStringList lines = traces.lines();
    QCOMPARE(lines.contains(QStringLiteral("CContentBtn::dragEnterEventB")), offered);
    QCOMPARE(lines.contains(fromOutside), offered);
    QCOMPARE(lines.contains(askedHandler), offered);
    QCOMPARE(lines.contains(buttonDrop), asked.contains(QEvent::Drop));
    QCOMPARE(column.rows().order(), (QStringList{"A", "B", "C", "D"}));
    if (!alive) {
        QVERIFY(!column.button(QStringLiteral("B"))->dropHandler());
        return;
    }
    QCOMPARE(recording->asked, asked);
    for (QObject *watched : std::as_const(recording->watched))
        QCOMPARE(watched, recording);
    QCOMPARE(recording->dropped, asked.contains(QEvent::Drop) ? QStringList{"payload"} : QStringList());
    delete recording;
}

void tst_ButtonDrag::handlerMayRemoveThePaneWhileItDecides_data()
{
    QTest::addColumn<int>("reactsTo");
    QTest::addColumn<HandlerReaction>("reaction");

    QTest::newRow("drag-enter, removes its view") << int(QEvent::DragEnter) << HandlerReaction::RemovesItsView;
    QTest::newRow("drag-enter, takes the pane down") << int(QEvent::DragEnter) << HandlerReaction::TakesThePaneDown;
    QTest::newRow("drop, removes its view") << int(QEvent::Drop) << HandlerReaction::RemovesItsView;
    QTest::newRow("drop, takes the pane down") << int(QEvent::Drop) << HandlerReaction::TakesThePaneDown;
}

// The button and its frame outlive the handler's call, then go.
void tst_ButtonDrag::handlerMayRemoveThePaneWhileItDecides()
{
    QFETCH(int, reactsTo);
    QFETCH(HandlerReaction, reaction);

    ViewColumn column;
    DragSource *source = addTextSource(column);
    QVERIFY(column.show());

    IntrusiveHandler handler;
    handler.reactsTo = QEvent::Type(reactsTo);
    CNavigatorHost *host = column.host();
    handler.reaction = [host, reaction] {
        if (reaction == HandlerReaction::RemovesItsView)
            QVERIFY(host->removeView(viewId(QStringLiteral("B"))));
        else
            host->destroyFrame();
    };
    QVERIFY(host->registerDragDropHandler(&handler, viewId(QStringLiteral("B"))));
    QPointer<CContentBtn> button = column.button(QStringLiteral("B"));
    QPointer<CNavigatorFrame> frame = column.frame();

    // In the window's coordinates: the frame may be gone before the drag ends.
    QWidget *window = column.window();
    const QPoint onB = frame->mapTo(window, column.rows().center(QStringLiteral("B")));
    // A handler that reacted to the enter sees the drag go on over the rows below.
    const QPoint end = onB + QPoint(1, reactsTo == QEvent::DragEnter ? 30 : 0);
    RealInput input;
    input.press(source, QPoint(20, 10))
        .move(source, QPoint(20, 20))
        .move(window, onB)
        .move(window, onB + QPoint(1, 0))
        .move(window, end)
        .release(window, end);
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY(!handler.reaction);

    QTRY_VERIFY(!button);
    if (reaction == HandlerReaction::TakesThePaneDown) {
        QTRY_VERIFY(!frame);
        QVERIFY(host->getViewOrder().isEmpty());
    } else {
        QCOMPARE(column.rows().order(), (QStringList{"A", "C", "D"}));
    }
}

void tst_ButtonDrag::reorderDropIsTakenWithoutTheHandler()
{
    ViewColumn column;
    QVERIFY(column.show());
    RecordingHandler handler;
    QVERIFY(column.host()->registerDragDropHandler(&handler, viewId(QStringLiteral("D"))));
    const QPoint start = column.rows().center(QStringLiteral("B"));
    const QPoint over = column.rows().center(QStringLiteral("D"));
    TraceCapture traces;

    RealInput input;
    input.press(column.frame(), start)
        .move(column.frame(), start + QPoint(0, 4))
        .move(column.frame(), over)
        .release(column.frame(), over);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(handler.asked.isEmpty());
    QVERIFY(!traces.lines().contains(askedHandler));
    QVERIFY(traces.lines().contains(QStringLiteral("CContentBtn::dragEnterEventD")));
    QCOMPARE(column.rows().order(), (QStringList{"A", "C", "D", "B"}));
}

void tst_ButtonDrag::nullDropEventAsksNobody()
{
    ExposedButton button;
    RecordingHandler handler;
    button.setDropHandler(&handler);
    TraceCapture traces;

    button.dropEvent(nullptr);
    QVERIFY(!button.acceptEventFromHandler(nullptr));

    QCOMPARE(traces.lines(), (QStringList{buttonDrop, askedHandler}));
    QVERIFY(handler.asked.isEmpty());
}

void tst_ButtonDrag::buttonLightsWhileItsHandlerTakesTheDrag_data()
{
    QTest::addColumn<Handler>("handler");
    // The rows the drag passes over before it is released on the last.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("litOverB");
    QTest::addColumn<QStringList>("log");

    const QStringList litAndUnlit{"B lit painted", "B unlit painted"};
    QTest::newRow("taken, dropped") << Handler::TakesAll << QStringList{"B"} << true << litAndUnlit;
    QTest::newRow("taken, left for another row") << Handler::TakesAll << QStringList{"B", "C"} << true << litAndUnlit;
    QTest::newRow("only the drop refused") << Handler::RefusesTheDrop << QStringList{"B"} << true << litAndUnlit;
    QTest::newRow("refused") << Handler::RefusesTheDrag << QStringList{"B"} << false << QStringList();
    QTest::newRow("no handler") << Handler::None << QStringList{"B"} << false << QStringList();
    QTest::newRow("handler deleted") << Handler::DeletedWhileRegistered << QStringList{"B"} << false << QStringList();
}

// The button lights from its handler's yes to the drag until the drag leaves it or drops, and is
// painted each time; a drag that the handler never took never lights it, not even for a moment.
void tst_ButtonDrag::buttonLightsWhileItsHandlerTakesTheDrag()
{
    QFETCH(Handler, handler);
    QFETCH(QStringList, path);
    QFETCH(bool, litOverB);
    QFETCH(QStringList, log);

    ViewColumn column;
    DragSource *source = addTextSource(column);
    QVERIFY(column.show());
    RecordingHandler *recording = nullptr;
    QVERIFY(registerHandlerOnB(column, handler, recording));
    CContentBtn *b = column.button(QStringLiteral("B"));
    DropTargetWatch watch;
    watch.watch(column.frame()->buttons());

    QVariant overB;
    QVariant overLast;
    RealInput input;
    input.press(source, QPoint(20, 10)).move(source, QPoint(20, 20));
    for (const QString &label : path) {
        const QPoint center = column.rows().center(label);
        input.move(column.frame(), center).move(column.frame(), center + QPoint(1, 0));
        if (label == QLatin1String("B"))
            input.then([&] { overB = b->property(NavigationPaneStyle::dropTargetProperty); });
    }
    input.then([&] { overLast = b->property(NavigationPaneStyle::dropTargetProperty); })
        .release(column.frame(), column.rows().center(path.last()) + QPoint(1, 0));
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(overB, litOverB ? QVariant(true) : QVariant());
    QCOMPARE(overLast, path.last() == QLatin1String("B") ? overB : QVariant());
    QVERIFY(!b->property(NavigationPaneStyle::dropTargetProperty).isValid());
    QTRY_COMPARE(watch.log(), log);
    if (handler != Handler::DeletedWhileRegistered)
        delete recording;
}

void tst_ButtonDrag::reorderDragLightsNoButton()
{
    ViewColumn column;
    QVERIFY(column.show());
    RecordingHandler handler;
    QVERIFY(column.host()->registerDragDropHandler(&handler, viewId(QStringLiteral("C"))));
    DropTargetWatch watch;
    watch.watch(column.frame()->buttons());
    const QPoint start = column.rows().center(QStringLiteral("B"));
    const QPoint over = column.rows().center(QStringLiteral("C"));

    RealInput input;
    input.press(column.frame(), start)
        .move(column.frame(), start + QPoint(0, 4))
        .move(column.frame(), over)
        .move(column.frame(), over + QPoint(1, 0))
        .release(column.frame(), over + QPoint(1, 0));
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(column.rows().order(), (QStringList{"A", "C", "B", "D"}));
    QCOMPARE(watch.log(), QStringList());
}

enum class Drag { FromOutside, Reorder };
Q_DECLARE_METATYPE(Drag)

void tst_ButtonDrag::restingDragChoosesTheView_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Drag>("drag");
    QTest::addColumn<QString>("selected");
    // The rows the drag rests on in turn: "C" until a view is chosen or for long, "C-" for a
    // moment only.
    QTest::addColumn<QStringList>("rests");
    // The drop handler of C, which the drag is released on last.
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QStringList>("chosen");
    // What a drag from outside ended in.
    QTest::addColumn<int>("result");

    const int ignored = Qt::IgnoreAction;
    const Drag outside = Drag::FromOutside;
    const QStringList onC{"C"};
    QTest::newRow("off by default") << false << outside << QString() << onC << Handler::None << QStringList() << ignored;
    QTest::newRow("on") << true << outside << QString() << onC << Handler::None << onC << ignored;
    QTest::newRow("on, the handler takes the drag") << true << outside << QString() << onC << Handler::TakesAll
                                                    << onC << int(Qt::CopyAction);
    QTest::newRow("on, the handler refuses the drag") << true << outside << QString() << onC << Handler::RefusesTheDrag
                                                      << onC << ignored;
    QTest::newRow("on, left before the delay") << true << outside << QString() << QStringList{"B-", "C"}
                                               << Handler::None << onC << ignored;
    QTest::newRow("on, over the selected view") << true << outside << "D" << QStringList{"D", "C"} << Handler::None
                                                << onC << ignored;
    QTest::newRow("on, during a reorder drag") << true << Drag::Reorder << QString() << onC << Handler::None
                                               << QStringList() << ignored;
}

// As on a tab bar: a drag from outside that rests on a view's button for the style's delay
// chooses the view as a click does, once, and goes on; nothing else does.
void tst_ButtonDrag::restingDragChoosesTheView()
{
    QFETCH(bool, on);
    QFETCH(Drag, drag);
    QFETCH(QString, selected);
    QFETCH(QStringList, rests);
    QFETCH(Handler, handler);

    const int delay = 150;
    style->setChangeCurrentDelay(delay);
    ViewColumn column;
    DragSource *source = addTextSource(column);
    QVERIFY(column.show());
    if (on)
        column.host()->setChangeCurrentOnDrag(true);
    if (!selected.isEmpty())
        column.host()->onButtonsSelected(viewId(selected));
    RecordingHandler recording;
    recording.takesDrag = handler == Handler::TakesAll;
    if (handler != Handler::None)
        QVERIFY(column.host()->registerDragDropHandler(&recording, viewId(QStringLiteral("C"))));
    QStringList chosen;
    QSignalSpy clicks(column.button(QStringLiteral("C")), &QAbstractButton::clicked);
    connect(column.host(), &CNavigatorHost::viewChosen, this, [&](QUuid id) {
        for (const char *label : {"A", "B", "C", "D"}) {
            if (viewId(QLatin1String(label)) == id)
                chosen.append(QLatin1String(label));
        }
    });
    TraceCapture traces;

    CNavigatorFrame *frame = column.frame();
    RealInput input;
    if (drag == Drag::FromOutside) {
        input.press(source, QPoint(20, 10)).move(source, QPoint(20, 20));
    } else {
        const QPoint start = column.rows().center(QStringLiteral("A"));
        input.press(frame, start).move(frame, start + QPoint(0, 4));
    }
    QElapsedTimer resting;
    qint64 waited = -1;
    Qt::DropAction shown = Qt::IgnoreAction;
    QPoint at;
    for (const QString &rest : rests) {
        at = column.rows().center(rest.left(1));
        input.then([&] { resting.start(); }).move(frame, at);
        if (rest.endsWith(QLatin1Char('-')))
            continue;
        // Long enough for the choice, and for a second one that must not come.
        input.when(QStringLiteral("a long rest on ") + rest, [&] {
            if (!chosen.isEmpty() && waited < 0)
                waited = resting.elapsed();
            shown = source->currentAction();
            return resting.hasExpired(3 * delay);
        });
    }
    input.release(frame, at);
    input.start();
    QTRY_VERIFY(input.isFinished());
    QCOMPARE(input.failure(), QString());

    QTEST(chosen, "chosen");
    if (!chosen.isEmpty()) {
        QVERIFY2(waited >= delay, qPrintable(QString::number(waited)));
        QVERIFY(traces.lines().contains(QStringLiteral("CContentBtn::onClicked ") + chosen.first()));
    }
    QCOMPARE(clicks.count(), int(chosen.count(QStringLiteral("C"))));
    if (drag == Drag::Reorder)
        return;
    QCOMPARE(source->drags(), 1);
    QTEST(int(source->result()), "result");
    QTEST(int(shown), "result");
    // A drag that the handler refused drops nowhere, even where the button took it to wait.
    const QList<QEvent::Type> asked{QEvent::DragEnter, QEvent::Drop};
    QCOMPARE(recording.asked, handler == Handler::None ? QList<QEvent::Type>() : asked.mid(0, recording.takesDrag ? 2 : 1));
}

QTEST_MAIN(tst_ButtonDrag)
#include "tst_buttondrag.moc"
