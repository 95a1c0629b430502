// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Host calls that reach the plug-in object while the user drags a view button: Qt's drag loop
// is an event loop nested in the button's mouse handler, so the host's timers and signals keep
// running. Whatever the host does, nothing crashes, no button stands twice in the layout, no
// stored order lacks the dragged view, an abort restores the right row, the cursor is released
// and the button and its frame go only after the loop has returned. The host may also take the
// button away from its slot for the order the drag ends with, while the button's mouse handler
// has yet to return: the handler then touches nothing of it.
#include <QBoxLayout>
#include <QSettings>
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigator.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "CursorConfinement.h"
#include "IdTexts.h"
#include "RealInput.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TraceCapture.h"
#include "ViewColumn.h"

namespace {
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
const QString firstPhone = QStringLiteral("phone-1");
const QString secondPhone = QStringLiteral("phone-2");

class CountingConfinement : public CursorConfinement::Backend
{
public:
    int confinements = 0;
    int releases = 0;
    bool confined = false;

    bool confine(const QRect &) override
    {
        ++confinements;
        confined = true;
        return true;
    }
    bool release() override
    {
        ++releases;
        confined = false;
        return true;
    }
};
}

enum class HostCall {
    Nothing,
    RemoveDragged,
    RemoveUnderCursor,
    RemoveAbove,
    AddView,
    ReOrderViews,
    SwitchPhone,
    Uninitialize,
    DeleteWindow,
    DeletePlugin
};
Q_DECLARE_METATYPE(HostCall)

class tst_DragHostCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hostCallDuringTheDrag_data();
    void hostCallDuringTheDrag();
    void hostReactsToTheOrderTheDragEndsWith_data();
    void hostReactsToTheOrderTheDragEndsWith();

private:
    void call(HostCall hostCall);
    // Drags B over C onto D's row, runs whileOverD there, then drops B on D or calls the drag
    // off with Escape; true once the whole drag has run.
    bool dragBOntoD(CNavigatorFrame *frame, bool drop, const RealInput::Action &whileOverD = RealInput::Action());

    SettingsSandbox sandbox;
    CountingConfinement *confinement = nullptr;
    QPointer<CNavigator> navigator;
    QPointer<QWidget> window;
    QWidget *bystander = nullptr;
};

void tst_DragHostCalls::initTestCase()
{
    qRegisterMetaType<QList<QUuid>>();
    QApplication::setStyle(new TestStyle);
    QVERIFY(sandbox.isValid());
}

void tst_DragHostCalls::init()
{
    QSettings().clear();
    QApplication::setStartDragDistance(4);
    confinement = new CountingConfinement;
    CursorConfinement::setBackend(confinement);

    navigator = new CNavigator;
    navigator->initialize(0, 0, 0);
    window = new QWidget;
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(navigator->getPluginWidget());
    for (const QString &label : rows("A B C D"))
        navigator->addView(viewId(label), label, QString(), QIcon(), false, {});
    navigator->onPhoneSelected(firstPhone, QString(), 0);
    window->setGeometry(40, 40, 160, 240);
    window->show();
    // Where the input goes once the host's window is gone.
    bystander = new QWidget;
    bystander->setGeometry(300, 40, 80, 80);
    bystander->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(QTest::qWaitForWindowExposed(bystander));
}

void tst_DragHostCalls::cleanup()
{
    if (navigator) {
        navigator->uninitialize();
        delete navigator;
    }
    delete window;
    delete bystander;
    CursorConfinement::setBackend(nullptr);
    delete confinement;
}

void tst_DragHostCalls::call(HostCall hostCall)
{
    switch (hostCall) {
    case HostCall::Nothing:
        break;
    case HostCall::RemoveDragged:
        navigator->removeView(viewId(QStringLiteral("B")));
        break;
    case HostCall::RemoveUnderCursor:
        navigator->removeView(viewId(QStringLiteral("D")));
        break;
    case HostCall::RemoveAbove:
        navigator->removeView(viewId(QStringLiteral("A")));
        break;
    case HostCall::AddView:
        navigator->addView(viewId(QStringLiteral("E")), QStringLiteral("E"), QString(), QIcon(), false, {});
        break;
    case HostCall::ReOrderViews:
        navigator->reOrderViews(viewIds(rows("D C B A")));
        break;
    case HostCall::SwitchPhone:
        navigator->onPhoneSelected(secondPhone, firstPhone, 0);
        break;
    case HostCall::Uninitialize:
        navigator->uninitialize();
        break;
    case HostCall::DeleteWindow:
        delete window;
        break;
    case HostCall::DeletePlugin:
        delete navigator;
        break;
    }
}

bool tst_DragHostCalls::dragBOntoD(CNavigatorFrame *frame, bool drop, const RealInput::Action &whileOverD)
{
    const FrameRows frameRows(frame);
    const QPoint start = frameRows.center(QStringLiteral("B"));
    const QPoint overD = frameRows.center(QStringLiteral("D"));
    RealInput input;
    input.press(frame, start)
        .move(frame, start + QPoint(0, 4))
        .move(frame, frameRows.center(QStringLiteral("C")))
        .move(frame, overD);
    if (whileOverD)
        input.then(whileOverD);
    // A hand on the mouse moves on a little before it lets go, and so lets Qt find the widget
    // under the cursor again after a host's call.
    const QPoint dropAt = frame->mapTo(window, overD + QPoint(1, 0));
    if (drop)
        input.move(window, dropAt).release(window, dropAt);
    else
        input.key(bystander, Qt::Key_Escape).release(bystander, QPoint(10, 10));
    input.start();
    return QTest::qWaitFor([&] { return input.isFinished(); });
}

void tst_DragHostCalls::hostCallDuringTheDrag_data()
{
    QTest::addColumn<HostCall>("hostCall");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QStringList>("order");

    // B is dragged over C onto D's row; the host calls in while the cursor is there.
    QTest::newRow("remove-the-dragged-view-then-drop") << HostCall::RemoveDragged << true << rows("A C D");
    QTest::newRow("remove-the-dragged-view-then-escape") << HostCall::RemoveDragged << false << rows("A C D");
    QTest::newRow("remove-the-view-under-the-cursor-then-drop") << HostCall::RemoveUnderCursor << true << rows("A C B");
    QTest::newRow("remove-a-view-below-then-escape") << HostCall::RemoveUnderCursor << false << rows("A B C");
    QTest::newRow("remove-a-view-above-then-drop") << HostCall::RemoveAbove << true << rows("C D B");
    QTest::newRow("remove-a-view-above-then-escape") << HostCall::RemoveAbove << false << rows("B C D");
    // The new row grows the column upward, so the one under the cursor is now E's.
    QTest::newRow("add-a-view-then-drop") << HostCall::AddView << true << rows("A C D E B");
    QTest::newRow("add-a-view-then-escape") << HostCall::AddView << false << rows("A B C D E");
    // The host's order decides the row that an abort restores; a drop lands on the row under
    // the cursor, which A holds once the host's order stands.
    QTest::newRow("reorder-then-drop") << HostCall::ReOrderViews << true << rows("D C A B");
    QTest::newRow("reorder-then-escape") << HostCall::ReOrderViews << false << rows("D C B A");
    QTest::newRow("switch-the-phone-then-drop") << HostCall::SwitchPhone << true << rows("A C D B");
    QTest::newRow("switch-the-phone-then-escape") << HostCall::SwitchPhone << false << rows("A B C D");
    QTest::newRow("uninitialize-then-escape") << HostCall::Uninitialize << false << rows("");
    QTest::newRow("uninitialize-then-release") << HostCall::Uninitialize << true << rows("");
    QTest::newRow("delete-the-window-then-escape") << HostCall::DeleteWindow << false << rows("");
    QTest::newRow("delete-the-plug-in-object-then-escape") << HostCall::DeletePlugin << false << rows("");
}

void tst_DragHostCalls::hostCallDuringTheDrag()
{
    QFETCH(HostCall, hostCall);
    QFETCH(bool, drop);
    QFETCH(QStringList, order);

    QPointer<CNavigatorFrame> frame = window->findChild<CNavigatorFrame *>();
    QVERIFY(frame);
    const FrameRows frameRows(frame);
    QPointer<CContentBtn> dragged = frameRows.button(QStringLiteral("B"));
    QSignalSpy reported(navigator.data(), &CNavigator::viewOrderChanged);
    TraceCapture traces;

    bool frameAliveAfterCall = false;
    bool draggedAliveAfterCall = false;
    QVERIFY(dragBOntoD(frame, drop, [&] {
        call(hostCall);
        frameAliveAfterCall = !frame.isNull();
        draggedAliveAfterCall = !dragged.isNull();
    }));

    QVERIFY(frameAliveAfterCall);
    QVERIFY(draggedAliveAfterCall);
    QCOMPARE(confinement->confinements, 1);
    QCOMPARE(confinement->releases, 1);
    const bool paneStays = hostCall != HostCall::Uninitialize && hostCall != HostCall::DeleteWindow
        && hostCall != HostCall::DeletePlugin;
    if (paneStays)
        QCOMPARE(traces.lines().contains(QStringLiteral("Draggin aborted!")), !drop);
    if (hostCall == HostCall::SwitchPhone || hostCall == HostCall::Uninitialize) {
        // Saved in the middle of the drag, with the dragged view in the row it had.
        QSettings settings;
        settings.beginGroup(pluginGroup + QLatin1Char('/') + firstPhone);
        QCOMPARE(settings.value(QStringLiteral("viewOrder")).toStringList(), texts(viewIds(rows("A B C D"))));
        QCOMPARE(settings.value(QStringLiteral("viewsInPrimaryNavigator")).toInt(), 4);
    }
    if (!paneStays) {
        // The frame left the pane at once and goes, with its buttons, after the drag.
        QTRY_VERIFY(frame.isNull());
        QVERIFY(dragged.isNull());
        return;
    }
    if (hostCall == HostCall::RemoveDragged)
        QTRY_VERIFY(dragged.isNull());
    QCOMPARE(FrameRows(frame).order(), order);
    QCOMPARE(frame->layout()->count(), int(order.count()));
    QCOMPARE(navigator->getViewOrder(), viewIds(order));
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last().at(0).value<QList<QUuid>>(), viewIds(order));
    QTRY_COMPARE(FrameRows(frame).topFirst(), order);
}

void tst_DragHostCalls::hostReactsToTheOrderTheDragEndsWith_data()
{
    QTest::addColumn<HostCall>("hostCall");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QStringList>("reportedOrder");

    // B is dragged over C onto D's row, then dropped there or called back with Escape.
    const struct
    {
        const char *name;
        HostCall hostCall;
    } reactions[] = {
        {"delete-the-plug-in-object", HostCall::DeletePlugin},
        {"delete-the-window", HostCall::DeleteWindow},
        {"uninitialize", HostCall::Uninitialize},
        {"remove-the-dragged-view", HostCall::RemoveDragged},
        {"nothing", HostCall::Nothing},
    };
    for (const auto &reaction : reactions) {
        QTest::addRow("drop-then-%s", reaction.name) << reaction.hostCall << true << rows("A C D B");
        QTest::addRow("escape-then-%s", reaction.name) << reaction.hostCall << false << rows("A B C D");
    }
}

void tst_DragHostCalls::hostReactsToTheOrderTheDragEndsWith()
{
    QFETCH(HostCall, hostCall);
    QFETCH(bool, drop);
    QFETCH(QStringList, reportedOrder);

    QPointer<CNavigatorFrame> frame = window->findChild<CNavigatorFrame *>();
    QVERIFY(frame);
    const FrameRows frameRows(frame);
    QPointer<CContentBtn> dragged = frameRows.button(QStringLiteral("B"));
    QList<QUuid> heard;
    int reactions = 0;
    connect(navigator.data(), &CNavigator::viewOrderChanged, this, [&](const QList<QUuid> &order) {
        if (reactions++ > 0)
            return;
        heard = order;
        call(hostCall);
    });

    QVERIFY(dragBOntoD(frame, drop));

    QCOMPARE(reactions, 1);
    QCOMPARE(heard, viewIds(reportedOrder));
    QCOMPARE(confinement->releases, 1);
    if (hostCall != HostCall::Nothing) {
        QVERIFY(dragged.isNull());
        return;
    }
    QVERIFY(dragged);
    QTRY_VERIFY(dragged->isVisible());
    QVERIFY(!dragged->isDown());
    QCOMPARE(FrameRows(frame).order(), reportedOrder);
}

QTEST_MAIN(tst_DragHostCalls)
#include "tst_draghostcalls.moc"
