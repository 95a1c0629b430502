// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Hosts that call back into the pane at awkward moments: from their own slots for the pane's
// signals, after destroying the window that holds the pane, or when exiting right after
// taking the pane down.
#include <QAccessible>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "FindButton.h"
#include "IControlHosting.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TraceCapture.h"

namespace {
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));
const QUuid viewC(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}"));
const QUuid viewD(QStringLiteral("{0d000000-0000-4000-8000-00000000000d}"));
}

// What the host does to the pane that makes it emit the signal the host's slot reacts to: a
// click on C selects a view, the other two change the order.
enum class Trigger { ClickOnAView, PressAction, AddView, ReOrderViews, KeyMove };
Q_DECLARE_METATYPE(Trigger)

// What the host does from its slot while the pane's signal is still being delivered.
enum class HostReaction { RemoveTheView, RemoveAnotherView, Uninitialize, DeleteThePlugin };
Q_DECLARE_METATYPE(HostReaction)

// Stands for the host's own object: it reacts once to the signal it is connected to.
class ReactingHost : public QObject
{
    Q_OBJECT

public:
    std::function<void(QUuid)> reaction;
    int calls = 0;

public slots:
    void onViewSelected(QUuid viewID, QStringList, qint32) { react(viewID); }
    void onViewOrderChanged(const QList<QUuid> &idList) { react(idList.isEmpty() ? QUuid() : idList.last()); }

private:
    void react(const QUuid &id)
    {
        if (calls++ == 0 && reaction)
            reaction(id);
    }
};

class tst_HostileHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reactionWhileThePaneEmits_data();
    void reactionWhileThePaneEmits();
    void reactionToAKeyOnTheSelectedRow_data();
    void reactionToAKeyOnTheSelectedRow();
    void windowDestroyedBeforeUninitialize();
    void pluginDeletedAfterItsWindowIsGone();
    void initializeAgainAfterTheWindowIsGone();
    void uninitializeWritesTheFileBeforeItReturns();

private:
    void arm(HostReaction reaction);

    SettingsSandbox sandbox;
    LoadedPlugin plugin;
    QPointer<QObject> object;
    PaneInterfaces pane;
    QPointer<QWidget> window;
    ReactingHost host;
};

void tst_HostileHost::initTestCase()
{
    QApplication::setStyle(new TestStyle);
    QVERIFY(sandbox.isValid());
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

void tst_HostileHost::init()
{
    QSettings().clear();
    object = plugin.object();
    pane = plugin.interfaces();
    pane.initialization->initialize(0, 0, 0);
    window = new QWidget;
    auto *column = new QVBoxLayout(window);
    column->addWidget(pane.initialization->getPluginWidget());
    for (const QUuid &id : {viewA, viewB, viewC}) {
        const QString label = id == viewA ? QStringLiteral("A") : id == viewB ? QStringLiteral("B") : QStringLiteral("C");
        pane.viewNavigation->addView(id, label, QString(), QIcon(), false, {});
    }
    window->resize(200, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    host.calls = 0;
    host.reaction = nullptr;
}

void tst_HostileHost::cleanup()
{
    if (object) {
        pane.initialization->uninitialize();
        plugin.deleteObject();
    }
    delete window;
    QObject::disconnect(&host, nullptr, nullptr, nullptr);
}

void tst_HostileHost::arm(HostReaction reaction)
{
    host.reaction = [this, reaction](QUuid id) {
        switch (reaction) {
        case HostReaction::RemoveTheView:
            pane.viewNavigation->removeView(id);
            break;
        case HostReaction::RemoveAnotherView:
            pane.viewNavigation->removeView(id == viewA ? viewB : viewA);
            break;
        case HostReaction::Uninitialize:
            pane.initialization->uninitialize();
            break;
        case HostReaction::DeleteThePlugin:
            pane.initialization->uninitialize();
            plugin.deleteObject();
            break;
        }
    };
}

void tst_HostileHost::reactionWhileThePaneEmits_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<HostReaction>("reaction");
    // The views left once the reaction is over; the pane is gone when none is.
    QTest::addColumn<QList<QUuid>>("order");

    const QList<QUuid> none;
    QTest::newRow("click, remove the view") << Trigger::ClickOnAView << HostReaction::RemoveTheView
                                            << QList<QUuid>{viewA, viewB};
    QTest::newRow("click, remove another view") << Trigger::ClickOnAView << HostReaction::RemoveAnotherView
                                                << QList<QUuid>{viewB, viewC};
    QTest::newRow("click, uninitialize") << Trigger::ClickOnAView << HostReaction::Uninitialize << none;
    QTest::newRow("click, delete the plug-in object") << Trigger::ClickOnAView << HostReaction::DeleteThePlugin << none;
    // The tab's interface goes with its button, while its action still runs.
    QTest::newRow("press action, remove the view") << Trigger::PressAction << HostReaction::RemoveTheView
                                                   << QList<QUuid>{viewA, viewB};
    QTest::newRow("press action, remove another view") << Trigger::PressAction << HostReaction::RemoveAnotherView
                                                       << QList<QUuid>{viewB, viewC};
    QTest::newRow("press action, uninitialize") << Trigger::PressAction << HostReaction::Uninitialize << none;
    QTest::newRow("press action, delete the plug-in object") << Trigger::PressAction << HostReaction::DeleteThePlugin
                                                             << none;
    // The host takes the last view of the order reported for the view: D, just added.
    QTest::newRow("add view, remove the view") << Trigger::AddView << HostReaction::RemoveTheView
                                               << QList<QUuid>{viewA, viewB, viewC};
    QTest::newRow("add view, remove another view") << Trigger::AddView << HostReaction::RemoveAnotherView
                                                   << QList<QUuid>{viewB, viewC, viewD};
    QTest::newRow("add view, uninitialize") << Trigger::AddView << HostReaction::Uninitialize << none;
    QTest::newRow("add view, delete the plug-in object") << Trigger::AddView << HostReaction::DeleteThePlugin << none;
    // Reordered to C, B, A: the view is A.
    QTest::newRow("reorder, remove the view") << Trigger::ReOrderViews << HostReaction::RemoveTheView
                                              << QList<QUuid>{viewC, viewB};
    QTest::newRow("reorder, remove another view") << Trigger::ReOrderViews << HostReaction::RemoveAnotherView
                                                  << QList<QUuid>{viewC, viewA};
    QTest::newRow("reorder, uninitialize") << Trigger::ReOrderViews << HostReaction::Uninitialize << none;
    QTest::newRow("reorder, delete the plug-in object") << Trigger::ReOrderViews << HostReaction::DeleteThePlugin
                                                        << none;
    // A moved down to B, A, C: A is the other view, so removing it deletes the button from inside
    // its own key handler.
    QTest::newRow("key move, remove the view") << Trigger::KeyMove << HostReaction::RemoveTheView
                                               << QList<QUuid>{viewB, viewA};
    QTest::newRow("key move, remove another view") << Trigger::KeyMove << HostReaction::RemoveAnotherView
                                                   << QList<QUuid>{viewB, viewC};
    QTest::newRow("key move, uninitialize") << Trigger::KeyMove << HostReaction::Uninitialize << none;
    QTest::newRow("key move, delete the plug-in object") << Trigger::KeyMove << HostReaction::DeleteThePlugin << none;
}

void tst_HostileHost::reactionWhileThePaneEmits()
{
    QFETCH(Trigger, trigger);
    QFETCH(HostReaction, reaction);
    QFETCH(QList<QUuid>, order);
    if (trigger == Trigger::ClickOnAView || trigger == Trigger::PressAction)
        connect(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)), &host, SLOT(onViewSelected(QUuid,QStringList,qint32)));
    else
        connect(object, SIGNAL(viewOrderChanged(QList<QUuid>)), &host, SLOT(onViewOrderChanged(QList<QUuid>)));
    arm(reaction);

    switch (trigger) {
    case Trigger::ClickOnAView:
        QTest::mouseClick(buttonLabelled(window, QStringLiteral("C")), Qt::LeftButton);
        break;
    case Trigger::PressAction:
        QAccessible::queryAccessibleInterface(buttonLabelled(window, QStringLiteral("C")))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Trigger::AddView: {
        const int added = pane.viewNavigation->addView(viewD, QStringLiteral("D"), QString(), QIcon(), false, {});
        if (reaction != HostReaction::DeleteThePlugin)
            QCOMPARE(added, 4);
        break;
    }
    case Trigger::ReOrderViews:
        pane.viewNavigation->reOrderViews({viewC, viewB, viewA});
        break;
    case Trigger::KeyMove:
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        buttonLabelled(window, QStringLiteral("A"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        break;
    }
    QCOMPARE(host.calls, 1);
    QTest::qWait(0);

    if (object)
        QCOMPARE(pane.viewNavigation->getViewOrder(), order);
    QCOMPARE(window->findChildren<QPushButton *>().size(), order.size());
}

// What the host does from its slot for the view a key chose, or for the order a key made.
enum class KeyReaction { Nothing, RemoveTheChosenView, RemoveTheViewLeft, Uninitialize, DeleteThePlugin };
Q_DECLARE_METATYPE(KeyReaction)

void tst_HostileHost::reactionToAKeyOnTheSelectedRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<KeyReaction>("reaction");
    // The views left once the reaction is over, top first; the pane is gone when none is.
    QTest::addColumn<QStringList>("order");

    // From the selected B of A B C D: the view chosen, and the view left, which for a move is
    // the one passed.
    struct KeyCase
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList chosenRemoved;
        QStringList leftRemoved;
        QStringList untouched;
    };
    const QList<KeyCase> keys{
        {"down", Qt::Key_Down, Qt::NoModifier, {"A", "B", "D"}, {"A", "C", "D"}, {"A", "B", "C", "D"}},
        {"up", Qt::Key_Up, Qt::NoModifier, {"B", "C", "D"}, {"A", "C", "D"}, {"A", "B", "C", "D"}},
        {"home", Qt::Key_Home, Qt::NoModifier, {"B", "C", "D"}, {"A", "C", "D"}, {"A", "B", "C", "D"}},
        {"end", Qt::Key_End, Qt::NoModifier, {"A", "B", "C"}, {"A", "C", "D"}, {"A", "B", "C", "D"}},
        {"alt-down", Qt::Key_Down, Qt::AltModifier, {"A", "C", "D"}, {"A", "B", "D"}, {"A", "C", "B", "D"}},
    };
    const QStringList none;
    for (const KeyCase &key : keys) {
        const auto row = [&](const char *reaction) -> QTestData & {
            return QTest::addRow("%s, %s", key.name, reaction) << int(key.key) << int(key.modifiers);
        };
        row("nothing") << KeyReaction::Nothing << key.untouched;
        row("remove the chosen view") << KeyReaction::RemoveTheChosenView << key.chosenRemoved;
        row("remove the view left") << KeyReaction::RemoveTheViewLeft << key.leftRemoved;
        row("uninitialize") << KeyReaction::Uninitialize << none;
        row("delete the plug-in object") << KeyReaction::DeleteThePlugin << none;
    }
}

// The key goes to the focused button, which the host's reaction may delete while its key
// handler still runs.
void tst_HostileHost::reactionToAKeyOnTheSelectedRow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(KeyReaction, reaction);
    QFETCH(QStringList, order);

    const QHash<QString, QUuid> ids{{"A", viewA}, {"B", viewB}, {"C", viewC}, {"D", viewD}};
    pane.viewNavigation->addView(viewD, QStringLiteral("D"), QString(), QIcon(), false, {});
    QMetaObject::invokeMethod(object, "onViewSelected", Q_ARG(QUuid, viewB), Q_ARG(QStringList, QStringList()),
                              Q_ARG(qint32, 0));
    const bool move = modifiers & Qt::AltModifier;
    if (move)
        connect(object, SIGNAL(viewOrderChanged(QList<QUuid>)), &host, SLOT(onViewOrderChanged(QList<QUuid>)));
    else
        connect(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)), &host, SLOT(onViewSelected(QUuid,QStringList,qint32)));
    host.reaction = [&](QUuid chosen) {
        switch (reaction) {
        case KeyReaction::Nothing:
            break;
        case KeyReaction::RemoveTheChosenView:
            pane.viewNavigation->removeView(move ? viewB : chosen);
            break;
        case KeyReaction::RemoveTheViewLeft:
            pane.viewNavigation->removeView(move ? viewC : viewB);
            break;
        case KeyReaction::Uninitialize:
            pane.initialization->uninitialize();
            break;
        case KeyReaction::DeleteThePlugin:
            pane.initialization->uninitialize();
            plugin.deleteObject();
            break;
        }
    };
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    buttonLabelled(window, QStringLiteral("B"))->setFocus(Qt::TabFocusReason);

    QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(host.calls, 1);
    QTest::qWait(0);
    QList<QUuid> orderIds;
    for (const QString &label : order)
        orderIds.append(ids.value(label));
    if (object)
        QCOMPARE(pane.viewNavigation->getViewOrder(), orderIds);
    QCOMPARE(window->findChildren<QPushButton *>().size(), order.size());
}

// A common shutdown order: the host deletes its main window, then shuts its plug-ins down.
// What uninitialize would have saved reaches the file as the window goes.
void tst_HostileHost::windowDestroyedBeforeUninitialize()
{
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews({viewA});
    delete window;

    // A copy under a new name: a store on the file's own path would see what the pane's
    // store holds but has not written.
    QTemporaryDir copies;
    const QString copy = copies.filePath(QStringLiteral("copy.conf"));
    QVERIFY(QFile::copy(sandbox.fileName(), copy));
    const QSettings written(copy, QSettings::IniFormat);
    QCOMPARE(written.value(pluginGroup + QStringLiteral("/P1/viewOrder")).toStringList(),
             (QStringList{viewB.toString(), viewC.toString(), viewA.toString()}));
    QCOMPARE(written.value(pluginGroup + QStringLiteral("/P1/viewsInPrimaryNavigator")).toInt(), 3);
    QCOMPARE(written.value(pluginGroup + QStringLiteral("/viewsInPrimaryNavigator")).toInt(), 3);

    TraceCapture traces;
    pane.initialization->uninitialize();
    QCOMPARE(traces.take(), QStringList(QStringLiteral("CNavigator::uninitialize()")));
    QCOMPARE(pane.initialization->getPluginWidget(), static_cast<QWidget *>(nullptr));
    QCOMPARE(pane.viewNavigation->addView(viewA, QStringLiteral("A"), QString(), QIcon(), false, {}), 0);
    traces.clear();
    plugin.deleteObject();
    QCOMPARE(traces.take(), QStringList(QStringLiteral("CNavigator::~CNavigator()")));
}

void tst_HostileHost::pluginDeletedAfterItsWindowIsGone()
{
    delete window;
    TraceCapture traces;
    plugin.deleteObject();
    QVERIFY(!object);
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::~CNavigator()")));
}

// A new pane for a new window. The pane before left its control container behind, which the
// leak sanitizer's run of this test sees unless initialize releases it.
void tst_HostileHost::initializeAgainAfterTheWindowIsGone()
{
    QPointer<QWidget> control = new QLineEdit;
    QCOMPARE(pane.controlHosting->addControl(control, viewA, true), 1);
    pane.controlHosting->showControl(1, true);
    delete window;
    QVERIFY(!control);

    pane.initialization->initialize(0, 0, 0);
    QWidget *frame = pane.initialization->getPluginWidget();
    QVERIFY(frame);
    window = new QWidget;
    (new QVBoxLayout(window))->addWidget(frame);
    QCOMPARE(pane.viewNavigation->addView(viewB, QStringLiteral("B"), QString(), QIcon(), false, {}), 1);
    QCOMPARE(pane.viewNavigation->getViewOrder(), QList<QUuid>{viewB});
    QVERIFY(!pane.controlHosting->controlVisible(1));
    control = new QLineEdit;
    QCOMPARE(pane.controlHosting->addControl(control, viewB, true), 1);
    QCOMPARE(control->parentWidget()->window(), window.data());
}

// A host may exit right after uninitialize, without deleting the plug-in object.
void tst_HostileHost::uninitializeWritesTheFileBeforeItReturns()
{
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews({viewA});
    pane.initialization->uninitialize();

    const QSettings fromFile(sandbox.fileName(), QSettings::IniFormat);
    QFile file(sandbox.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.contains("viewsInPrimaryNavigator=3"));
    QVERIFY(written.contains(viewA.toString().toLatin1()));
    QVERIFY(written.indexOf(viewB.toString().toLatin1()) < written.indexOf(viewA.toString().toLatin1()));
    QCOMPARE(fromFile.value(pluginGroup + QStringLiteral("/P1/viewOrder")).toStringList(),
             (QStringList{viewB.toString(), viewC.toString(), viewA.toString()}));
}

QTEST_MAIN(tst_HostileHost)
#include "tst_hostilehost.moc"
