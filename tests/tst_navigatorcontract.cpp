// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The plug-in object's contract as a host sees it through the loaded module: answers and
// trace lines of every operation, the signals and slots of its meta-object.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <functional>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "FindButton.h"
#include "LoadedPlugin.h"
#include "NavigationPaneStyle.h"
#include "SettingsSandbox.h"
#include "TraceCapture.h"

namespace {
// The braces and lower-case digits match what QUuid::toString() gives by default, so the text can
// be compared with getPluginId() directly. It is also the first part of the settings key in
// saveSettingsStoresTheCount().
const QString pluginIdText = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));

// Reduces a pointer to a word, because an address changes from run to run and could not stand in a
// data row.
QString nullOrObject(const void *pointer)
{
    return pointer ? QStringLiteral("object") : QStringLiteral("null");
}

// The badge slot and invokable as a host without the class's header reaches them; invalid when
// the call could not be made.
QVariant setViewBadge(QObject *object, const QUuid &id, const QString &text)
{
    // This value reaches the caller only if the call below was made, so a false answer comes from
    // the slot itself.
    bool done = false;
    // The method is looked up by name at run time and the argument types must match its signature.
    // invokeMethod() returns false if nothing fits, which becomes the invalid QVariant.
    if (!QMetaObject::invokeMethod(object, "setViewBadge", Q_RETURN_ARG(bool, done), Q_ARG(QUuid, id), Q_ARG(QString, text)))
        return QVariant();
    // A QVariant holding false is still valid, so "the slot refused" and "there is no such slot"
    // stay apart when compared.
    return done;
}

// An empty badge comes back as a valid QVariant with an empty string in it, which differs from the
// invalid one for a failed call.
QVariant viewBadge(QObject *object, const QUuid &id)
{
    QString text;
    if (!QMetaObject::invokeMethod(object, "viewBadge", Q_RETURN_ARG(QString, text), Q_ARG(QUuid, id)))
        return QVariant();
    return text;
}
}

// One host call on the plug-in object; the result is given as a QVariant (pointers as
// "null" or "object", lists by their size) and is invalid for calls without one.
typedef std::function<QVariant(const PaneInterfaces &, QObject *)> HostCall;
// QTest::addColumn() and QFETCH carry values through the meta-type system, which has to know this
// type before it can be a column.
Q_DECLARE_METATYPE(HostCall)

class tst_NavigatorContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void operationAnswersAndTraces_data();
    void operationAnswersAndTraces();
    void reOrderViewsAnnouncesTheListGiven_data();
    void reOrderViewsAnnouncesTheListGiven();
    void viewChosenBecomesViewSelected();
    void viewSelectedComesBackAsButtonsSelected();
    void saveSettingsStoresTheCount();
    void destructorBeforeInitializeOnlyTraces();
    void badgeBelongsToTheFirstButtonOfTheView_data();
    void badgeBelongsToTheFirstButtonOfTheView();
    void changeCurrentOnDragIsAPropertyOffByDefault();
    void metaObjectMethods_data();
    void metaObjectMethods();
    void showPropertiesOnlyThroughMetaCall();

private:
    // Declared before the plugin, so the sandbox is set up before the module loader exists and is
    // taken down after it.
    SettingsSandbox sandbox;
    LoadedPlugin plugin;
    // Belongs to the loader and not to the test. It dangles between cleanup() and the next init(),
    // so nothing may use it there.
    QObject *object = nullptr;
    PaneInterfaces pane;
};

// The module is loaded once for the whole run. A failed check here makes Qt Test give up the
// remaining functions, so they need not check for the module again.
void tst_NavigatorContract::initTestCase()
{
    QVERIFY(sandbox.isValid());
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

// Qt Test runs this before each test function and each data row, so every row starts from an
// object that no earlier row has touched. The interfaces are fetched again as well, since the
// previous ones belonged to the object that cleanup() deleted.
void tst_NavigatorContract::init()
{
    object = plugin.object();
    pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
}

// Runs after each row, failed ones included. The object goes first, so that anything it might
// write while being destroyed is also gone from the settings before the next row.
void tst_NavigatorContract::cleanup()
{
    plugin.deleteObject();
    QSettings().clear();
}

// Each row holds a call that runs later, on the fresh object from init(). Apart from the
// "initialize" row, no row calls initialize(), so the answers are those of an object that has no
// pane yet: no widget, an empty view order, and a badge that cannot be set. An added row must not
// rely on what another row did.
void tst_NavigatorContract::operationAnswersAndTraces_data()
{
    QTest::addColumn<HostCall>("call");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("traces");

    // An invalid QVariant, equal to what the lambdas return for calls without a result.
    const QVariant none;
    // Converts each lambda to HostCall and each braced list to QStringList. Qt Test checks the
    // type of every streamed value against its column, so passing them on unconverted would not
    // do.
    auto row = [](const char *name, HostCall call, QVariant expected, QStringList traces) {
        QTest::newRow(name) << call << expected << traces;
    };

    row("initialize", [](const PaneInterfaces &p, QObject *) { p.initialization->initialize(1, 2, 3); return QVariant(); },
        none, {"CNavigator::initialize()"});
    row("getPluginWidget", [](const PaneInterfaces &p, QObject *) { return QVariant(nullOrObject(p.initialization->getPluginWidget())); },
        "null", {"CNavigator::getPluginWidget()"});
    // The argument stands between the parentheses of the trace, so an empty string leaves them
    // empty. 0x04000000 is 67108864, the number written in decimal two rows below.
    row("getPluginCategory empty", [](const PaneInterfaces &p, QObject *) { return QVariant(p.initialization->getPluginCategory(QString())); },
        0x04000000, {"CNavigator::getPluginCategory()"});
    row("getPluginCategory abc", [](const PaneInterfaces &p, QObject *) { return QVariant(p.initialization->getPluginCategory(QStringLiteral("abc"))); },
        0x04000000, {"CNavigator::getPluginCategory(abc)"});
    // Blanks and quotes must arrive in the trace unchanged. QDebug by default would wrap the
    // string in quotes and escape the inner ones, and the line would no longer match.
    row("getPluginCategory with blanks", [](const PaneInterfaces &p, QObject *) { return QVariant(p.initialization->getPluginCategory(QStringLiteral(" a \"b\" "))); },
        67108864, {"CNavigator::getPluginCategory( a \"b\" )"});
    row("getPluginId", [](const PaneInterfaces &p, QObject *) { return QVariant(p.initialization->getPluginId().toString()); },
        pluginIdText, {"CNavigator::getPluginId()"});
    row("getPrimaryObjectTypes", [](const PaneInterfaces &p, QObject *) { return QVariant(int(p.initialization->getPrimaryObjectTypes().size())); },
        0, {"CNavigator::getPrimaryObjectTypes()"});
    row("setBrowserControl", [](const PaneInterfaces &p, QObject *) { p.initialization->setBrowserControl(nullptr); return QVariant(); },
        none, {"CNavigator::setBrowserControl()"});
    row("setPluginParameter", [](const PaneInterfaces &p, QObject *) { p.initialization->setPluginParameter(QStringLiteral("mode=demo")); return QVariant(); },
        none, {"CNavigator::setPluginParameter(mode=demo)"});
    row("okToExit", [](const PaneInterfaces &p, QObject *) { return QVariant(p.initialization->okToExit()); },
        true, {"CNavigator::okToExit()"});
    row("uninitialize", [](const PaneInterfaces &p, QObject *) { p.initialization->uninitialize(); return QVariant(); },
        none, {"CNavigator::uninitialize()"});
    // Unlike getPluginCategory and setPluginParameter, the arguments do not show in the trace.
    row("install", [](const PaneInterfaces &p, QObject *) { p.initialization->install(QStringLiteral("/opt/x"), 7); return QVariant(); },
        none, {"CNavigator::install()"});
    row("uninstallPlugin", [](const PaneInterfaces &p, QObject *) { p.initialization->uninstallPlugin(7); return QVariant(); },
        none, {"CNavigator::uninstallPlugin()"});
    row("initializationComplete", [](const PaneInterfaces &p, QObject *) { p.initialization->initializationComplete(); return QVariant(); },
        none, {"CNavigator::initializationComplete()"});

    row("addView", [](const PaneInterfaces &p, QObject *) {
            return QVariant(p.viewNavigation->addView(viewA, QStringLiteral("A"), QStringLiteral("tip"), QIcon(), false, {}));
        }, 0, {"CNavigator::addView()"});
    row("removeView", [](const PaneInterfaces &p, QObject *) { return QVariant(p.viewNavigation->removeView(viewA)); },
        false, {"CNavigator::removeView()"});
    row("showViewIcon", [](const PaneInterfaces &p, QObject *) { p.viewNavigation->showViewIcon(viewA, 1); return QVariant(); },
        none, {"CNavigator::showViewIcon()"});
    // The empty list says that this call leaves no trace line at all, which is checked as strictly
    // as a line would be.
    row("getViewOrder", [](const PaneInterfaces &p, QObject *) { return QVariant(int(p.viewNavigation->getViewOrder().size())); },
        0, {});
    // The request is to switch ordering on, and the answer is still false on an object that has
    // not been initialized.
    row("allowUserOrdering true", [](const PaneInterfaces &p, QObject *) { return QVariant(p.viewNavigation->allowUserOrdering(true)); },
        false, {"CNavigator::allowUserOrdering()"});
    // One call gives two lines, and their order counts: first the operation, then the object's own
    // onViewOrderChanged. That second line has no parentheses, just as in the row that invokes the
    // slot directly.
    row("reOrderViews", [](const PaneInterfaces &p, QObject *) { p.viewNavigation->reOrderViews({viewB, viewA}); return QVariant(); },
        none, {"CNavigator::reOrderViews()", "CNavigator::onViewOrderChanged"});

    // The control is a local widget, destroyed as soon as the call returns and long before
    // cleanup() deletes the plug-in object. The row therefore suits only a call that does not hold
    // on to it.
    row("addControl hosted", [](const PaneInterfaces &p, QObject *) {
            QWidget control;
            return QVariant(p.controlHosting->addControl(&control, viewA, true));
        }, 0, {"CNavigator::addControl()"});
    row("removeControl", [](const PaneInterfaces &p, QObject *) { return QVariant(nullOrObject(p.controlHosting->removeControl(1))); },
        "null", {"CNavigator::removeControl()"});
    row("showControl", [](const PaneInterfaces &p, QObject *) { p.controlHosting->showControl(1, true); return QVariant(); },
        none, {"CNavigator::showControl()"});
    row("controlVisible", [](const PaneInterfaces &p, QObject *) { return QVariant(p.controlHosting->controlVisible(1)); },
        false, {"CNavigator::controlVisible()"});

    // As with the control above, the handler lives only for the length of the call. The answer
    // false says it was not registered.
    row("registerDragDropHandler", [](const PaneInterfaces &p, QObject *) {
            QObject handler;
            return QVariant(p.dragDropRegistering->registerDragDropHandler(&handler, viewA));
        }, false, {"CNavigator::registerDragDropHandler()"});
    row("unregisterDragDropHandler", [](const PaneInterfaces &p, QObject *) { return QVariant(p.dragDropRegistering->unregisterDragDropHandler(viewA)); },
        false, {"CNavigator::unregisterDragDropHandler()"});

    row("getPropertySheet", [](const PaneInterfaces &p, QObject *) { return QVariant(nullOrObject(p.preferences->getPropertySheet(0))); },
        "null", {"CNavigator::getPropertySheet()"});
    row("getSheetCount", [](const PaneInterfaces &p, QObject *) { return QVariant(p.preferences->getSheetCount()); },
        0, {"CNavigator::getSheetCount()"});

    // Here and in the slot rows below, true means only that the method was found and called; what
    // it did shows in the trace. The map argument is spelled out as a QArgument because the comma
    // in its type would split a Q_ARG macro in two. The empty map is a temporary that lives until
    // the whole expression ends, which covers a direct call.
    row("onViewIconUpdated", [](const PaneInterfaces &, QObject *o) {
            return QVariant(QMetaObject::invokeMethod(o, "onViewIconUpdated", Q_ARG(QUuid, viewA), Q_ARG(QString, "A"),
                                                      Q_ARG(QString, "tip"), Q_ARG(QIcon, QIcon()),
                                                      QArgument<QMap<qint32, QMovie *>>("QMap<qint32,QMovie*>", {})));
        }, true, {"CNavigator::onViewIconUpdated()"});
    row("onViewSelected", [](const PaneInterfaces &, QObject *o) {
            return QVariant(QMetaObject::invokeMethod(o, "onViewSelected", Q_ARG(QUuid, viewA), Q_ARG(QStringList, {}), Q_ARG(qint32, 0)));
        }, true, {"CNavigator::onViewSelected()"});
    row("onPhoneSelected", [](const PaneInterfaces &, QObject *o) {
            return QVariant(QMetaObject::invokeMethod(o, "onPhoneSelected", Q_ARG(QString, "P2"), Q_ARG(QString, "P1"), Q_ARG(qint32, 0)));
        }, true, {"CNavigator::onPhoneSelected()"});
    // The slot is protected in C++, as are the next two, yet a call by name reaches it, since the
    // meta-object system does not enforce access.
    row("onSaveSettings", [](const PaneInterfaces &, QObject *o) {
            return QVariant(QMetaObject::invokeMethod(o, "onSaveSettings", Q_ARG(int, 3)));
        }, true, {"CNavigator::onSaveSettings()"});
    // Only the slot's own line is expected. If choosing a view also ran onViewSelected, a second
    // line would appear here.
    row("onViewChosen", [](const PaneInterfaces &, QObject *o) {
            return QVariant(QMetaObject::invokeMethod(o, "onViewChosen", Q_ARG(QUuid, viewA)));
        }, true, {"CNavigator::onViewChosen()"});
    row("onViewOrderChanged", [](const PaneInterfaces &, QObject *o) {
            return QVariant(QMetaObject::invokeMethod(o, "onViewOrderChanged", Q_ARG(QList<QUuid>, {viewA})));
        }, true, {"CNavigator::onViewOrderChanged"});
    // Without a pane there is no button to carry the badge, so the slot answers false, and it does
    // so without a trace.
    row("setViewBadge", [](const PaneInterfaces &, QObject *o) { return setViewBadge(o, viewA, QStringLiteral("3")); },
        false, {});
    // The expected value is a valid QVariant holding a null string, not the invalid one, so the
    // row fails if the method cannot be invoked.
    row("viewBadge", [](const PaneInterfaces &, QObject *o) { return viewBadge(o, viewA); }, QString(), {});
    row("changeCurrentOnDrag", [](const PaneInterfaces &, QObject *o) { return o->property("changeCurrentOnDrag"); },
        false, {});
}

// The capture starts after init(), so lines from creating the object do not count. The traces are
// compared before the result, which means that a row with both wrong reports its traces.
void tst_NavigatorContract::operationAnswersAndTraces()
{
    QFETCH(HostCall, call);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, traces);

    TraceCapture capture;
    const QVariant result = call(pane, object);
    QCOMPARE(capture.lines(), traces);
    QCOMPARE(result, expected);
}

void tst_NavigatorContract::reOrderViewsAnnouncesTheListGiven_data()
{
    QTest::addColumn<QList<QUuid>>("order");
    QTest::newRow("empty") << QList<QUuid>();
    // Neither id was ever added and B occurs twice, so a list that was filtered or freed of
    // duplicates on the way would differ from {B, A, B}.
    QTest::newRow("unknown ids, repeated") << QList<QUuid>{viewB, viewA, viewB};
}

void tst_NavigatorContract::reOrderViewsAnnouncesTheListGiven()
{
    QFETCH(QList<QUuid>, order);
    QSignalSpy spy(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    pane.viewNavigation->reOrderViews(order);
    // One signal per call, even for the empty list, and its order is the one passed in, not one
    // read back from the pane.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QList<QUuid>>(), order);
}

// A choice made in the pane goes out to the host as viewSelected, with no target items and
// operation 0. It must not also appear as buttonsSelected, which is the answer to the opposite
// direction tested next.
void tst_NavigatorContract::viewChosenBecomesViewSelected()
{
    QSignalSpy selected(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    QSignalSpy buttons(object, SIGNAL(buttonsSelected(QUuid)));
    QVERIFY(QMetaObject::invokeMethod(object, "onViewChosen", Q_ARG(QUuid, viewB)));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QUuid>(), viewB);
    QCOMPARE(selected.at(0).at(1).toStringList(), QStringList());
    QCOMPARE(selected.at(0).at(2).toInt(), 0);
    QCOMPARE(buttons.count(), 0);
}

// A selection made by the host comes back with the view id alone; the items and the operation are
// not passed on. viewSelected has to stay silent, because a host that connects that signal to this
// slot would otherwise be sent round in a loop.
void tst_NavigatorContract::viewSelectedComesBackAsButtonsSelected()
{
    QSignalSpy selected(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    QSignalSpy buttons(object, SIGNAL(buttonsSelected(QUuid)));
    QVERIFY(QMetaObject::invokeMethod(object, "onViewSelected", Q_ARG(QUuid, viewA),
                                      Q_ARG(QStringList, QStringList{"item"}), Q_ARG(qint32, 5)));
    QCOMPARE(buttons.count(), 1);
    QCOMPARE(buttons.at(0).at(0).value<QUuid>(), viewA);
    QCOMPARE(selected.count(), 0);
}

void tst_NavigatorContract::saveSettingsStoresTheCount()
{
    const QString key = pluginIdText + QStringLiteral("/viewsInPrimaryNavigator");
    // The earlier 7 makes the test tell a stored 0 from a key that was never written, and shows
    // that zero replaces an old count like any other value.
    QSettings().setValue(key, 7);
    QVERIFY(QMetaObject::invokeMethod(object, "onSaveSettings", Q_ARG(int, 0)));
    // QSettings objects in one process that use the same store see each other's changes at once,
    // so no sync is needed before reading.
    QSettings store;
    QCOMPARE(store.value(key), QVariant(0));
    QCOMPARE(store.group(), QString());
}

void tst_NavigatorContract::destructorBeforeInitializeOnlyTraces()
{
    // A QPointer turns null when its object is destroyed, which proves that deleteObject() really
    // deletes. cleanup() calls deleteObject() once more afterwards, so it has to bear a second
    // call.
    QPointer<QObject> watched = object;
    TraceCapture capture;
    plugin.deleteObject();
    QVERIFY(!watched);
    // Exactly one line: destroying an object that was never initialized must not run
    // uninitialize() or anything else that traces.
    QCOMPARE(capture.lines(), QStringList(QStringLiteral("CNavigator::~CNavigator()")));
}

void tst_NavigatorContract::badgeBelongsToTheFirstButtonOfTheView_data()
{
    QTest::addColumn<QUuid>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    // The badge of each button after the call, by label; B showed "7" before it.
    QTest::addColumn<QStringList>("badges");

    // This id is never given to addView(), so it stands for a view the pane does not know.
    const QUuid viewC(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}"));
    QTest::newRow("a view without one") << viewB << QStringLiteral("3") << true << QStringList{"", "3", ""};
    QTest::newRow("another text") << viewB << QStringLiteral("new") << true << QStringList{"", "new", ""};
    // Setting the text that is already there still answers true; the result says whether the view
    // was found, not whether anything changed.
    QTest::newRow("the same text") << viewB << QStringLiteral("7") << true << QStringList{"", "7", ""};
    // Empty and null texts have the same effect. The call succeeds and the button ends up without
    // a badge.
    QTest::newRow("empty text clears") << viewB << QStringLiteral("") << true << QStringList{"", "", ""};
    QTest::newRow("null text clears") << viewB << QString() << true << QStringList{"", "", ""};
    QTest::newRow("unknown view") << viewC << QStringLiteral("3") << false << QStringList{"", "7", ""};
    QTest::newRow("null id") << QUuid() << QStringLiteral("3") << false << QStringList{"", "7", ""};
    // A1 and A2 share this id. The badge goes to A1, which was added first, while A2 stays bare
    // and B keeps its 7.
    QTest::newRow("two buttons with the id") << viewA << QStringLiteral("1") << true << QStringList{"1", "7", ""};
}

// Neither call traces or signals anything; the buttons carry their badges in the contract's
// property, which those without one do not carry at all.
void tst_NavigatorContract::badgeBelongsToTheFirstButtonOfTheView()
{
    QFETCH(QUuid, id);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QStringList, badges);

    // The buttons exist only once initialize() has built the pane; before that, setViewBadge()
    // answers false.
    pane.initialization->initialize(0, 0, 0);
    const QStringList labels{"A1", "B", "A2"};
    const QList<QUuid> ids{viewA, viewB, viewA};
    for (int i = 0; i < labels.size(); ++i)
        pane.viewNavigation->addView(ids.at(i), labels.at(i), QString(), QIcon(), false, {});
    // B starts with a badge so that the rows that must fail can show it untouched, and the
    // clearing rows have something to clear.
    QCOMPARE(setViewBadge(object, viewB, QStringLiteral("7")), QVariant(true));

    QList<QSignalSpy *> spies;
    const QMetaObject *meta = object->metaObject();
    // Starting at methodOffset() skips the methods inherited from QWidget and its bases, whose
    // signals are not part of this contract.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        // The leading "2" is the mark that the SIGNAL() macro puts before a signature. QSignalSpy
        // expects it when the text is put together at run time.
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.append(new QSignalSpy(object, QByteArray("2" + meta->method(i).methodSignature()).constData()));
    }
    // Started after the set-up, so the lines of initialize() and addView() are left out and an
    // empty list means that the badge calls were silent.
    TraceCapture capture;
    QCOMPARE(setViewBadge(object, id, text), QVariant(result));
    // Asking by id gives the first button's badge, here that of A1. What A2 carries cannot be read
    // this way and is checked through the button's property below.
    QCOMPARE(viewBadge(object, viewA), QVariant(badges.at(0)));
    QCOMPARE(viewBadge(object, viewB), QVariant(badges.at(1)));
    QCOMPARE(capture.lines(), QStringList());
    // Guards the loop that follows: had no signal been collected, it would pass without checking
    // anything.
    QCOMPARE(spies.size(), 4);
    for (QSignalSpy *spy : std::as_const(spies))
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);

    QWidget *paneWidget = pane.initialization->getPluginWidget();
    for (int i = 0; i < labels.size(); ++i) {
        // The button is looked up by label because the id of view A would not tell A1 from A2.
        const QPushButton *button = buttonLabelled(paneWidget, labels.at(i));
        QVERIFY(button);
        const QVariant property = button->property(NavigationPaneStyle::badgeProperty);
        // A button without a badge must have no such property, so an invalid QVariant is expected.
        // A property set to an empty string would fail here.
        QCOMPARE(property, badges.at(i).isEmpty() ? QVariant() : QVariant(badges.at(i)));
    }
}

void tst_NavigatorContract::changeCurrentOnDragIsAPropertyOffByDefault()
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty("changeCurrentOnDrag");
    // An index at or past the offset means that the class declares the property itself. A missing
    // property gives -1 and fails too.
    QVERIFY(index >= meta->propertyOffset());
    const QMetaProperty property = meta->property(index);
    QCOMPARE(property.typeName(), "bool");
    QVERIFY(property.isWritable());
    // A notify signal would be a further method of the class and would shift the fixed indices
    // that metaObjectMethods() checks.
    QVERIFY(!property.hasNotifySignal());

    QCOMPARE(object->property("changeCurrentOnDrag"), QVariant(false));
    // Set before the pane is built, it holds for the pane built afterwards.
    QVERIFY(object->setProperty("changeCurrentOnDrag", true));
    // Building the pane must not reset the property to its default of false.
    pane.initialization->initialize(0, 0, 0);
    QCOMPARE(object->property("changeCurrentOnDrag"), QVariant(true));
    // The property can also be changed while the pane exists.
    QVERIFY(object->setProperty("changeCurrentOnDrag", false));
    QCOMPARE(object->property("changeCurrentOnDrag"), QVariant(false));
}

// The index counts from the class's own first method. moc lists signals first, then slots, then
// invokable methods, each in order of declaration, so a slot declared between two others would
// move the ones after it and break these rows.
void tst_NavigatorContract::metaObjectMethods_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("access");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QList<QByteArray>>("parameterNames");

    QTest::newRow("0 showProperties") << 0 << int(QMetaMethod::Signal) << int(QMetaMethod::Public)
        << QByteArray("showProperties(QUuid,qint32)") << QList<QByteArray>{"guid", "pageId"};
    QTest::newRow("1 viewSelected") << 1 << int(QMetaMethod::Signal) << int(QMetaMethod::Public)
        << QByteArray("viewSelected(QUuid,QStringList,qint32)") << QList<QByteArray>{"viewID", "targetItems", "operation"};
    QTest::newRow("2 viewOrderChanged") << 2 << int(QMetaMethod::Signal) << int(QMetaMethod::Public)
        << QByteArray("viewOrderChanged(QList<QUuid>)") << QList<QByteArray>{"idList"};
    QTest::newRow("3 buttonsSelected") << 3 << int(QMetaMethod::Signal) << int(QMetaMethod::Public)
        << QByteArray("buttonsSelected(QUuid)") << QList<QByteArray>{"viewID"};
    QTest::newRow("4 onViewIconUpdated") << 4 << int(QMetaMethod::Slot) << int(QMetaMethod::Public)
        << QByteArray("onViewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)")
        << QList<QByteArray>{"viewID", "labelText", "toolTipText", "viewIcon", "animatedIcons"};
    QTest::newRow("5 onViewSelected") << 5 << int(QMetaMethod::Slot) << int(QMetaMethod::Public)
        << QByteArray("onViewSelected(QUuid,QStringList,qint32)") << QList<QByteArray>{"viewID", "targetItems", "operation"};
    QTest::newRow("6 onPhoneSelected") << 6 << int(QMetaMethod::Slot) << int(QMetaMethod::Public)
        << QByteArray("onPhoneSelected(QString,QString,qint32)") << QList<QByteArray>{"newPhoneID", "oldPhoneID", "reason"};
    // Protected in C++, but still listed in the meta-object, which is how
    // operationAnswersAndTraces() can invoke it by name.
    QTest::newRow("7 onSaveSettings") << 7 << int(QMetaMethod::Slot) << int(QMetaMethod::Protected)
        << QByteArray("onSaveSettings(int)") << QList<QByteArray>{"views"};
    QTest::newRow("8 onViewChosen") << 8 << int(QMetaMethod::Slot) << int(QMetaMethod::Protected)
        << QByteArray("onViewChosen(QUuid)") << QList<QByteArray>{"id"};
    QTest::newRow("9 onViewOrderChanged") << 9 << int(QMetaMethod::Slot) << int(QMetaMethod::Protected)
        << QByteArray("onViewOrderChanged(QList<QUuid>)") << QList<QByteArray>{"idList"};
    // Added later, after all of the above.
    QTest::newRow("10 setViewBadge") << 10 << int(QMetaMethod::Slot) << int(QMetaMethod::Public)
        << QByteArray("setViewBadge(QUuid,QString)") << QList<QByteArray>{"viewId", "text"};
    // Type Method, not Slot: an invokable function, which moc places after the slots whatever its
    // place in the class.
    QTest::newRow("11 viewBadge") << 11 << int(QMetaMethod::Method) << int(QMetaMethod::Public)
        << QByteArray("viewBadge(QUuid)") << QList<QByteArray>{"viewId"};
}

void tst_NavigatorContract::metaObjectMethods()
{
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(int, access);
    QFETCH(QByteArray, signature);
    QFETCH(QList<QByteArray>, parameterNames);

    const QMetaObject *meta = object->metaObject();
    QCOMPARE(meta->className(), "CNavigator");
    // Comparing addresses proves that QWidget is the direct base. It also needs the module and
    // this test to share one copy of the Qt library, since a second copy would have its own
    // meta-object.
    QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
    // Four signals, seven slots and one invokable method make 12. A new method changes this number
    // and the -12 in showPropertiesOnlyThroughMetaCall().
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 12);

    // moc records qint32 as int; a host connecting by the qint32 spelling still finds the method.
    QCOMPARE(meta->indexOfMethod(signature.constData()), meta->methodOffset() + index);
    // QMetaObject::method() takes an index counted over all base classes, hence the added offset.
    const QMetaMethod method = meta->method(meta->methodOffset() + index);
    QCOMPARE(int(method.methodType()), type);
    QCOMPARE(int(method.access()), access);
    QCOMPARE(method.parameterNames(), parameterNames);
}

// First runs the other operations with the pane in place and expects silence, then raises the
// signal by its index, as a caller without the class's header could.
void tst_NavigatorContract::showPropertiesOnlyThroughMetaCall()
{
    QSignalSpy spy(object, SIGNAL(showProperties(QUuid,qint32)));

    // Everything else the plug-in object offers leaves the signal alone.
    pane.initialization->initialize(0, 0, 0);
    // From here to uninitialize() the calls need the pane built above, so that the operations do
    // their real work and are not cut short.
    pane.viewNavigation->addView(viewA, QStringLiteral("A"), QString(), QIcon(), false, {});
    pane.viewNavigation->reOrderViews({viewA});
    QMetaObject::invokeMethod(object, "onViewSelected", Q_ARG(QUuid, viewA), Q_ARG(QStringList, {}), Q_ARG(qint32, 0));
    QMetaObject::invokeMethod(object, "onViewChosen", Q_ARG(QUuid, viewA));
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    pane.preferences->getPropertySheet(0);
    pane.initialization->uninitialize();
    QCOMPARE(spy.count(), 0);

    QUuid guid = viewB;
    qint32 pageId = 4;
    // The layout qt_metacall() expects: the first entry is for the return value, null as a signal
    // has none, followed by a pointer to each argument. The pointers are untyped, so the variables
    // must have exactly the parameter types.
    void *arguments[] = {nullptr, &guid, &pageId};
    // showProperties is the class's method 0, so its absolute index is the offset itself.
    const int offset = object->metaObject()->methodOffset();
    // Each class on the way subtracts the number of its own methods from the index. The bases
    // bring it down to 0, which the class handles, and its 12 methods then make it -12. A negative
    // result means that the call was dealt with.
    QCOMPARE(object->qt_metacall(QMetaObject::InvokeMetaMethod, offset, arguments), -12);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QUuid>(), viewB);
    QCOMPARE(spy.at(0).at(1).toInt(), 4);
}

// The plug-in object is a widget, so the main function has to create a QApplication before any
// test runs.
QTEST_MAIN(tst_NavigatorContract)
#include "tst_navigatorcontract.moc"
