// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Calls of the host interfaces, of the plug-in object's slots, public and protected alike, and
// of its property's setter made from a thread that is not the GUI thread: each is refused with
// a warning that names it and the thread, changes nothing in the pane or its store, and answers
// its failure value. The object deleted there warns as it goes.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QtTest>
#include <functional>
#include <memory>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "PaneProbe.h"
#include "PlatformNoiseFilter.h"
#include "SettingsSandbox.h"
#include "ShownPane.h"
#include "TestStyle.h"

namespace {
// The pane set up by init() has viewA current, with the hosted control and the badge on it. Most
// rows that would switch, remove or add to a view aim at viewB, so carrying one out would show.
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));
// The phone that init() leaves current, with the order A, B.
const QString phoneLeft = QStringLiteral("P1");
// A phone whose stored order would move the buttons if its selection were carried out.
const QString phoneWithOrder = QStringLiteral("P2");

// The answer() overloads put each kind of result into words, so that one text column can hold the
// expected failure value of every call.
QString answer(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A widget pointer lands here and not in the bool overload, because C++ ranks the conversion to
// const void * above the one to bool.
QString answer(const void *pointer)
{
    return pointer ? QStringLiteral("a pointer") : QStringLiteral("null");
}

// Only the size counts: a refused getViewOrder() gives "0 ids", while the two views of init()
// would give "2 ids".
QString answer(const QList<QUuid> &ids)
{
    return QStringLiteral("%1 ids").arg(ids.size());
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// What the pane shows and holds, to compare before and after a call.
struct PaneState
{
    QList<QUuid> order;
    QList<PaneProbe::Button> buttons;
    QWidget *paneFrame = nullptr;
    bool controlShown = false;
    QString badge;
    // Catches a window that a call opens outside the pane, such as a widget created without a
    // parent.
    int topLevelWidgets = 0;
    bool changeCurrentOnDrag = false;
    // The settings as QSettings reports them, which includes values not yet written to disk. The
    // raw bytes in the next field show what has really been written, so a change in either place
    // is noticed.
    QVariantMap store;
    QByteArray file;
};
}

// A call made from the worker thread on the plug-in object, with its answer in words.
using WorkerCall = std::function<QString(const PaneInterfaces &, QObject *)>;
// Lets QTest::addColumn() and QFETCH carry the call as a table column. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WorkerCall)

class tst_WorkerThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs init() and cleanup() around each row of the table, so every refused call meets a
    // newly built pane and a row cannot affect the next.
    void init();
    void cleanup();

    void callFromAWorkerThreadIsRefused_data();
    void callFromAWorkerThreadIsRefused();
    void queuedSignalFromAWorkerIsCarriedOut();
    void deletedInAWorkerThreadWarns();

private:
    PaneState state() const;

    // Read once before the first pane exists and put back by each init(), since a QSettings opened
    // without arguments finds its store by the application's name.
    QString applicationName;
    std::unique_ptr<PlatformNoiseFilter> noiseFilter;
    LoadedPlugin plugin;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<ShownPane> shown;
    // Borrowed from shown in init(), as are the interfaces below. Neither may be used once shown
    // has been reset.
    QObject *object = nullptr;
    PaneInterfaces pane;
    // The container deletes it with its widget when the pane is taken down.
    QPointer<QLineEdit> control;
};

void tst_WorkerThread::initTestCase()
{
    applicationName = QCoreApplication::applicationName();
    // After QtTest's own message handler, which the filter passes the rest on to.
    noiseFilter = std::make_unique<PlatformNoiseFilter>();
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new TestStyle);
    // A failure here makes QtTest skip all the test functions, so they can rely on a loaded
    // plug-in.
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

void tst_WorkerThread::cleanupTestCase()
{
    // Goes while QtTest's own handler is still installed, the reverse of the order in
    // initTestCase().
    noiseFilter.reset();
}

// A pane of two views in a shown window, a hosted control on display, a badge on A, a phone
// current whose order reached the file, and another phone with an order of its own in the store.
void tst_WorkerThread::init()
{
    QCoreApplication::setApplicationName(applicationName);
    sandbox = std::make_unique<SettingsSandbox>();
    QVERIFY(sandbox->isValid());
    shown = std::make_unique<ShownPane>(plugin);
    object = shown->object();
    pane = shown->interfaces();
    QVERIFY(pane.isComplete());
    QVERIFY(shown->isExposed());

    for (const QUuid &id : {viewA, viewB})
        pane.viewNavigation->addView(id, id == viewA ? QStringLiteral("A") : QStringLiteral("B"), QString(), QIcon(),
                                     false, {});
    control = new QLineEdit;
    // The first control gets the id 1. The rows of the table, state() and the queued-signal test
    // all use that literal 1, so a control added before this one would break them.
    QCOMPARE(pane.controlHosting->addControl(control, viewA, true), 1);
    // The slots are reached by name, as this test includes no header of the plug-in's class.
    // Without a connection type the call runs at once here, because the object lives in this same
    // thread.
    QMetaObject::invokeMethod(object, "onViewSelected", Q_ARG(QUuid, viewA), Q_ARG(QStringList, {}),
                              Q_ARG(qint32, 0));
    // Starts as false, so the check below also fails if the slot is not found and nothing is
    // written to it.
    bool badged = false;
    QMetaObject::invokeMethod(object, "setViewBadge", Q_RETURN_ARG(bool, badged), Q_ARG(QUuid, viewA),
                              Q_ARG(QString, QStringLiteral("1")));
    QVERIFY(badged);
    // The second argument is the phone being left, none at first. P2 becomes current and is given
    // the order B, A; then P1 takes over from P2 and is given A, B. A later switch back to P2 that
    // was carried out would therefore turn A, B into B, A, which state() sees.
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phoneWithOrder), Q_ARG(QString, QString()),
                              Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews({viewB, viewA});
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phoneLeft), Q_ARG(QString, phoneWithOrder),
                              Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews({viewA, viewB});
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewA, viewB}));
    // Makes sure that the later comparison of file contents compares real contents and not two
    // missing files.
    QVERIFY(QFile::exists(sandbox->fileName()));
}

void tst_WorkerThread::cleanup()
{
    // The pane goes first and the sandbox last, so that the pane never outlives the settings
    // location it was created with.
    shown.reset();
    // Null, and so without effect, when the container has already deleted the control. It frees
    // the control when init() stopped before the pane took it over.
    delete control;
    sandbox.reset();
}

// Takes a snapshot through the same interfaces and slots that the rows call, so it must run in the
// GUI thread, where they answer. Called before and after the worker's call, it shows whatever that
// call changed.
PaneState tst_WorkerThread::state() const
{
    // Qt lays the buttons out in the events that follow a change.
    QCoreApplication::processEvents();
    PaneState state;
    state.order = pane.viewNavigation->getViewOrder();
    // Fetched before the buttons, because the probe on the next line searches this widget.
    state.paneFrame = pane.initialization->getPluginWidget();
    state.buttons = PaneProbe(state.paneFrame).shownAsSet();
    // Asks both the plug-in and the widget, so a control hidden behind the plug-in's back counts
    // as hidden too. The control is looked at only when the plug-in says that it is visible.
    state.controlShown = pane.controlHosting->controlVisible(1) && control->isVisible();
    QMetaObject::invokeMethod(object, "viewBadge", Q_RETURN_ARG(QString, state.badge), Q_ARG(QUuid, viewA));
    state.topLevelWidgets = QApplication::topLevelWidgets().size();
    state.changeCurrentOnDrag = object->property("changeCurrentOnDrag").toBool();
    // QSettings objects on the same store within one process see each other's changes at once, so
    // this one also finds what the pane has set but not yet flushed.
    const QSettings store;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys)
        state.store.insert(key, store.value(key));
    state.file = contentsOf(sandbox->fileName());
    return state;
}

// Each row gives the name the warning must contain, the call to make in the worker, and the answer
// expected when it is refused. The arguments are mostly ones that the pane could act on, so that a
// call let through would leave a trace in the answer, the signals or the state.
void tst_WorkerThread::callFromAWorkerThreadIsRefused_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<WorkerCall>("make");
    QTest::addColumn<QString>("failure");

    // For calls that return nothing. What tests them is the warning, the silent signals and the
    // unchanged state.
    const QString none;
    // Uses the call's name twice, as the row's title and as the column from which the expected
    // warning is built, so it must be spelled exactly as the warning spells it.
    const auto row = [](const QString &call, const WorkerCall &make, const QString &failure) {
        QTest::newRow(qPrintable(call)) << call << make << failure;
    };
    // IPluginInitialize
    row(QStringLiteral("initialize"), [](const PaneInterfaces &p, QObject *) { p.initialization->initialize(0, 0, 0); return QString(); }, none);
    row(QStringLiteral("getPluginWidget"), [](const PaneInterfaces &p, QObject *) { return answer(p.initialization->getPluginWidget()); }, QStringLiteral("null"));
    row(QStringLiteral("getPluginCategory"), [](const PaneInterfaces &p, QObject *) { return QString::number(p.initialization->getPluginCategory(QStringLiteral("x"))); }, QStringLiteral("0"));
    // Turned round, so that "false" stands for a null id, the failure value.
    row(QStringLiteral("getPluginId"), [](const PaneInterfaces &p, QObject *) { return answer(!p.initialization->getPluginId().isNull()); }, QStringLiteral("false"));
    row(QStringLiteral("getPrimaryObjectTypes"), [](const PaneInterfaces &p, QObject *) { return answer(p.initialization->getPrimaryObjectTypes()); }, QStringLiteral("0 ids"));
    row(QStringLiteral("setBrowserControl"), [](const PaneInterfaces &p, QObject *) { p.initialization->setBrowserControl(nullptr); return QString(); }, none);
    row(QStringLiteral("setPluginParameter"), [](const PaneInterfaces &p, QObject *) { p.initialization->setPluginParameter(QStringLiteral("x")); return QString(); }, none);
    row(QStringLiteral("okToExit"), [](const PaneInterfaces &p, QObject *) { return answer(p.initialization->okToExit()); }, QStringLiteral("false"));
    row(QStringLiteral("uninitialize"), [](const PaneInterfaces &p, QObject *) { p.initialization->uninitialize(); return QString(); }, none);
    row(QStringLiteral("install"), [](const PaneInterfaces &p, QObject *) { p.initialization->install(QStringLiteral("x"), 1); return QString(); }, none);
    row(QStringLiteral("uninstallPlugin"), [](const PaneInterfaces &p, QObject *) { p.initialization->uninstallPlugin(1); return QString(); }, none);
    row(QStringLiteral("initializationComplete"), [](const PaneInterfaces &p, QObject *) { p.initialization->initializationComplete(); return QString(); }, none);
    // IViewNavigationSetup
    row(QStringLiteral("addView"), [](const PaneInterfaces &p, QObject *) { return QString::number(p.viewNavigation->addView(QUuid::createUuid(), QStringLiteral("C"), QString(), QIcon(), false, {})); }, QStringLiteral("0"));
    // viewB exists, so "false" cannot come from an unknown id.
    row(QStringLiteral("removeView"), [](const PaneInterfaces &p, QObject *) { return answer(p.viewNavigation->removeView(viewB)); }, QStringLiteral("false"));
    row(QStringLiteral("showViewIcon"), [](const PaneInterfaces &p, QObject *) { p.viewNavigation->showViewIcon(viewA, 1); return QString(); }, none);
    row(QStringLiteral("getViewOrder"), [](const PaneInterfaces &p, QObject *) { return answer(p.viewNavigation->getViewOrder()); }, QStringLiteral("0 ids"));
    // The same call made from the GUI thread answers true, which the test checks at its end.
    row(QStringLiteral("allowUserOrdering"), [](const PaneInterfaces &p, QObject *) { return answer(p.viewNavigation->allowUserOrdering(true)); }, QStringLiteral("false"));
    row(QStringLiteral("reOrderViews"), [](const PaneInterfaces &p, QObject *) { p.viewNavigation->reOrderViews({viewB, viewA}); return QString(); }, none);
    // IControlHosting
    row(QStringLiteral("addControl"), [](const PaneInterfaces &p, QObject *) { return QString::number(p.controlHosting->addControl(nullptr, viewB, true)); }, QStringLiteral("0"));
    // Control 1 exists and is on display, so "null" tells a refusal from an unknown id.
    row(QStringLiteral("removeControl"), [](const PaneInterfaces &p, QObject *) { return answer(p.controlHosting->removeControl(1)); }, QStringLiteral("null"));
    row(QStringLiteral("showControl"), [](const PaneInterfaces &p, QObject *) { p.controlHosting->showControl(1, false); return QString(); }, none);
    row(QStringLiteral("controlVisible"), [](const PaneInterfaces &p, QObject *) { return answer(p.controlHosting->controlVisible(1)); }, QStringLiteral("false"));
    // IDragDropRegistering
    row(QStringLiteral("registerDragDropHandler"), [](const PaneInterfaces &p, QObject *o) { return answer(p.dragDropRegistering->registerDragDropHandler(o, viewA)); }, QStringLiteral("false"));
    row(QStringLiteral("unregisterDragDropHandler"), [](const PaneInterfaces &p, QObject *) { return answer(p.dragDropRegistering->unregisterDragDropHandler(viewA)); }, QStringLiteral("false"));
    // IPreferences
    row(QStringLiteral("getPropertySheet"), [](const PaneInterfaces &p, QObject *) { return answer(p.preferences->getPropertySheet(0)); }, QStringLiteral("null"));
    row(QStringLiteral("getSheetCount"), [](const PaneInterfaces &p, QObject *) { return QString::number(p.preferences->getSheetCount()); }, QStringLiteral("0"));
    // The public slots, called directly in the worker thread.
    row(QStringLiteral("onViewIconUpdated"), [](const PaneInterfaces &, QObject *o) {
        // The type holds a comma, which Q_ARG cannot take.
        const QMap<qint32, QMovie *> animatedIcons;
        // The type name has to match the slot's normalized signature, without spaces, or Qt does
        // not find the slot. The map is passed by address, which holds because a direct call
        // returns before the map goes out of scope.
        QMetaObject::invokeMethod(o, "onViewIconUpdated", Qt::DirectConnection, Q_ARG(QUuid, viewA),
                                  Q_ARG(QString, QStringLiteral("changed")), Q_ARG(QString, QStringLiteral("changed")),
                                  Q_ARG(QIcon, QIcon()), QGenericArgument("QMap<qint32,QMovie*>", &animatedIcons));
        return QString();
    }, none);
    row(QStringLiteral("onViewSelected"), [](const PaneInterfaces &, QObject *o) {
        // Without Qt::DirectConnection, Qt would see that the object lives in another thread and
        // queue the call to the GUI thread, where it would be carried out and not refused.
        QMetaObject::invokeMethod(o, "onViewSelected", Qt::DirectConnection, Q_ARG(QUuid, viewB),
                                  Q_ARG(QStringList, {}), Q_ARG(qint32, 0));
        return QString();
    }, none);
    row(QStringLiteral("setViewBadge"), [](const PaneInterfaces &, QObject *o) {
        // Starts as the opposite of the failure value, so "false" can only have been written by
        // the slot.
        bool answered = true;
        QMetaObject::invokeMethod(o, "setViewBadge", Qt::DirectConnection, Q_RETURN_ARG(bool, answered),
                                  Q_ARG(QUuid, viewA), Q_ARG(QString, QStringLiteral("3")));
        return answer(answered);
    }, QStringLiteral("false"));
    row(QStringLiteral("viewBadge"), [](const PaneInterfaces &, QObject *o) {
        // The starting text would show up in the answer if the slot wrote nothing, and the badge
        // "1" set by init() would show up if the call were carried out. The quotes make an empty
        // badge visible in a failure report.
        QString badge = QStringLiteral("unset");
        QMetaObject::invokeMethod(o, "viewBadge", Qt::DirectConnection, Q_RETURN_ARG(QString, badge),
                                  Q_ARG(QUuid, viewA));
        return QStringLiteral("badge \"%1\"").arg(badge);
    }, QStringLiteral("badge \"\""));
    row(QStringLiteral("onPhoneSelected"), [](const PaneInterfaces &, QObject *o) {
        QMetaObject::invokeMethod(o, "onPhoneSelected", Qt::DirectConnection, Q_ARG(QString, phoneWithOrder),
                                  Q_ARG(QString, phoneLeft), Q_ARG(qint32, 0));
        return QString();
    }, none);
    // The protected slots, which the meta-object reaches by name as well.
    row(QStringLiteral("onSaveSettings"), [](const PaneInterfaces &, QObject *o) {
        QMetaObject::invokeMethod(o, "onSaveSettings", Qt::DirectConnection, Q_ARG(int, 77));
        return QString();
    }, none);
    row(QStringLiteral("onViewChosen"), [](const PaneInterfaces &, QObject *o) {
        QMetaObject::invokeMethod(o, "onViewChosen", Qt::DirectConnection, Q_ARG(QUuid, viewB));
        return QString();
    }, none);
    row(QStringLiteral("onViewOrderChanged"), [](const PaneInterfaces &, QObject *o) {
        // The list stands in its own parentheses because braces do not keep the macro from
        // splitting its arguments at the comma.
        QMetaObject::invokeMethod(o, "onViewOrderChanged", Qt::DirectConnection,
                                  Q_ARG(QList<QUuid>, (QList<QUuid>{viewB, viewA})));
        return QString();
    }, none);
    // The property, written through the meta-object as a designer or a script host writes it.
    row(QStringLiteral("setChangeCurrentOnDrag"), [](const PaneInterfaces &, QObject *o) {
        // setProperty() runs the setter in the calling thread and never queues it. The row bears
        // the setter's name, not the property's, since that is what the warning names.
        o->setProperty("changeCurrentOnDrag", true);
        return QString();
    }, none);
}

void tst_WorkerThread::callFromAWorkerThreadIsRefused()
{
    QFETCH(QString, call);
    QFETCH(WorkerCall, make);
    QFETCH(QString, failure);

    // Made after init() has finished, so the spies count only what is emitted from here on, not
    // the signals of the set-up.
    QSignalSpy orderSpy(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    QSignalSpy buttonsSpy(object, SIGNAL(buttonsSelected(QUuid)));
    QSignalSpy chosenSpy(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    const PaneState before = state();

    // Has to be announced before the call. QtTest fails the test if no such warning arrives, so
    // this is a check and not just a way to silence it. For the row addView the text begins
    // "CNavigator::addView refused: called from QThread(0x", then the address and the thread's
    // name.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^CNavigator::%1 refused: called from QThread\\(0x[0-9a-f]+, "
                                                           "name = \"host worker\"\\), not from the GUI thread")
                                                .arg(call)));
    QString answered;
    // The lambda holds references to locals and members, which stay valid because this function
    // waits for the thread before it reads the answer.
    std::unique_ptr<QThread> worker(QThread::create([&] { answered = make(pane, object); }));
    // Set before the start, so that the name is in place when the warning quotes it.
    worker->setObjectName(QStringLiteral("host worker"));
    worker->start();
    // The GUI thread handles no events while it waits, so a call that passed itself on to the GUI
    // thread and waited for the result would run into this timeout. Once the thread has ended, its
    // answer can be read without a lock.
    QVERIFY(worker->wait(10000));
    QCOMPARE(answered, failure);
    QCOMPARE(orderSpy.count(), 0);
    QCOMPARE(buttonsSpy.count(), 0);
    QCOMPARE(chosenSpy.count(), 0);
    const PaneState after = state();
    QCOMPARE(after.order, before.order);
    // Compared as text, so that a failure prints what differs.
    QCOMPARE(PaneProbe::describe(after.buttons), PaneProbe::describe(before.buttons));
    QVERIFY(after.paneFrame == before.paneFrame);
    QCOMPARE(after.controlShown, before.controlShown);
    QCOMPARE(after.badge, before.badge);
    QCOMPARE(after.topLevelWidgets, before.topLevelWidgets);
    QCOMPARE(after.changeCurrentOnDrag, before.changeCurrentOnDrag);
    QCOMPARE(after.store, before.store);
    QCOMPARE(after.file, before.file);
    // The pane still takes calls from the GUI thread.
    QCOMPARE(pane.viewNavigation->allowUserOrdering(true), true);
}

// A host's worker that emits a signal connected to a public slot: Qt queues it, and the slot
// runs in the GUI thread, where the pane carries it out.
void tst_WorkerThread::queuedSignalFromAWorkerIsCarriedOut()
{
    QSignalSpy buttonsSpy(object, SIGNAL(buttonsSelected(QUuid)));
    std::unique_ptr<QThread> worker(QThread::create([this] {
        // Queuing copies the arguments into an event, so the slot can run after the worker has
        // ended.
        QMetaObject::invokeMethod(object, "onViewSelected", Qt::QueuedConnection, Q_ARG(QUuid, viewB),
                                  Q_ARG(QStringList, {}), Q_ARG(qint32, 0));
    }));
    worker->start();
    QVERIFY(worker->wait(10000));
    // The call is only posted when the worker ends; the event loop that this macro runs while it
    // waits is what delivers it.
    QTRY_COMPARE(buttonsSpy.count(), 1);
    QCOMPARE(buttonsSpy.at(0).at(0).value<QUuid>(), viewB);
    // The control belongs to viewA, so it leaves the display once viewB is current.
    QVERIFY(!pane.controlHosting->controlVisible(1));
}

// The destructor cannot refuse; it says that it took the pane's widgets down outside the GUI
// thread, naming the thread.
void tst_WorkerThread::deletedInAWorkerThreadWarns()
{
    // Takes the pane of init() down first; from here on the test uses only the object it fetches
    // itself, not the members object and pane.
    shown.reset();
    QPointer<QObject> fresh = plugin.object();
    const PaneInterfaces freshPane = plugin.interfaces();
    QVERIFY(freshPane.isComplete());
    freshPane.initialization->initialize(0, 0, 0);
    QPointer<QWidget> paneFrame = freshPane.initialization->getPluginWidget();
    // The widget must exist at this point, or the null check at the end would prove nothing.
    QVERIFY(paneFrame);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^CNavigator::~CNavigator deletes the pane's widgets outside "
                                                           "their thread: called from QThread\\(0x[0-9a-f]+, "
                                                           "name = \"host worker\"\\), not from the GUI thread")));
    // The worker gets a plain copy of the pointer, while the two QPointers stay here to show
    // whether the object and its widget are gone.
    QObject *doomed = fresh;
    std::unique_ptr<QThread> worker(QThread::create([doomed] { delete doomed; }));
    worker->setObjectName(QStringLiteral("host worker"));
    worker->start();
    QVERIFY(worker->wait(10000));
    QVERIFY(fresh.isNull());
    // Despite the warning, the destructor has done its work and the widget went with the object.
    QVERIFY(paneFrame.isNull());
}

// Creates the application object in the main thread, which makes that the GUI thread for all tests
// here.
QTEST_MAIN(tst_WorkerThread)
#include "tst_workerthread.moc"
