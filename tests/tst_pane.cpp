// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The assembled pane as a host drives it: loaded through QPluginLoader, initialized, put in
// a window, fed with views, controls, drop handlers and phone selections, and taken down.
#include <QBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QtTest>

#include "FindButton.h"
#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "IdTexts.h"
#include "LoadedPlugin.h"
#include "NavigationPaneStyle.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TraceCapture.h"

namespace {
// The tests read the store directly, so this must match the group under which the plug-in keeps
// its values.
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));
const QUuid viewC(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}"));
const QUuid unknownView(QStringLiteral("{0f000000-0000-4000-8000-00000000000f}"));
}

// The tests know the plug-in by its interfaces and by a plain QObject. Signals and slots that
// belong to no interface are therefore reached by name, through SIGNAL and invokeMethod.
class tst_Pane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initializeBuildsTheWidgetTree();
    void initializeTwiceKeepsThePane();
    void paneIsNeverWiderThanItsColumn();
    void uninitializeLeavesAnEmptyFrame();
    void viewsReachTheHostAsOrderChanges();
    void clickBecomesOneViewSelected();
    void hostSelectionChecksTheButtonAndShowsItsControl();
    void viewIconUpdateReachesTheButton();
    void reOrderViewsReordersAndAnnouncesOnce();
    void allowUserOrderingWhileInitialized();
    void controlIdsThroughTheInterface();
    void dropHandlerRegistrationThroughTheInterface();
    void preferencesHaveNoSheets();
    void phoneSelectionSavesTheOldPhoneThenRestoresTheNew();
    void emptyNewPhoneRestoresThePluginGroupCount();
    void phoneSelectedBeforeInitializeIsForgotten();
    void uninitializeSavesTheCurrentPhoneAndTheCount();
    void deletingWithoutUninitializeReleasesEverything();

private:
    void addViews(const QList<QUuid> &ids);
    QList<QPushButton *> buttonsTopFirst() const;
    QPushButton *button(const QString &label) const;
    QVariant stored(const QString &key) const;

    SettingsSandbox sandbox;
    LoadedPlugin plugin;
    // Both this and the interfaces in pane refer to the current plug-in object. After deleteObject
    // they have to be fetched again, or set to null for cleanup to see.
    QObject *object = nullptr;
    PaneInterfaces pane;
    QWidget *window = nullptr;
};

void tst_Pane::initTestCase()
{
    QApplication::setStyle(new TestStyle);
    // If this or the load fails, Qt Test runs none of the test functions, so no test clears a
    // store outside a valid sandbox.
    QVERIFY(sandbox.isValid());
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

void tst_Pane::init()
{
    // Has to come before initialize, so that a count or phone order saved by the previous test
    // cannot influence this one.
    QSettings().clear();
    object = plugin.object();
    pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
    pane.initialization->initialize(0, 0, 0);

    window = new QWidget;
    auto *columns = new QHBoxLayout(window);
    // The layout makes the pane's frame a child of the window, but the plug-in object still
    // deletes it.
    columns->addWidget(pane.initialization->getPluginWidget());
    columns->addStretch(1);
    window->resize(400, 300);
}

void tst_Pane::cleanup()
{
    // A test that has deleted the object itself sets the pointer to null. Calling uninitialize
    // again after a test has done so is harmless.
    if (object) {
        pane.initialization->uninitialize();
        plugin.deleteObject();
    }
    // The window goes after the plug-in object. Deleted first, it would take the pane's frame with
    // it while the object still uses it.
    delete window;
}

void tst_Pane::addViews(const QList<QUuid> &ids)
{
    for (const QUuid &id : ids) {
        // Every id other than A and B gets the label "C", so add no further view through this
        // helper without giving it a label.
        const QString label = id == viewA ? QStringLiteral("A") : id == viewB ? QStringLiteral("B") : QStringLiteral("C");
        pane.viewNavigation->addView(id, label, label + QStringLiteral(" tip"), QIcon(), false, {});
    }
}

QList<QPushButton *> tst_Pane::buttonsTopFirst() const
{
    // findChildren returns the buttons in the order of the object tree, which need not be the
    // order on screen. Sorting by global position gives the latter, but only after the window has
    // been shown and laid out.
    QList<QPushButton *> buttons = pane.initialization->getPluginWidget()->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    return buttons;
}

QPushButton *tst_Pane::button(const QString &label) const
{
    return buttonLabelled(pane.initialization->getPluginWidget(), label);
}

QVariant tst_Pane::stored(const QString &key) const
{
    // A new QSettings object sees values set through another one in the same process, so no sync
    // is needed before reading. Keys are relative to the plug-in's group, such as "P1/viewOrder".
    return QSettings().value(pluginGroup + QLatin1Char('/') + key);
}

void tst_Pane::initializeBuildsTheWidgetTree()
{
    auto *frame = qobject_cast<QFrame *>(pane.initialization->getPluginWidget());
    QVERIFY(frame);
    QCOMPARE(pane.initialization->getPluginWidget(), frame);
    QCOMPARE(frame->maximumWidth(), 154);
    QCOMPARE(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(frame->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);

    auto *column = qobject_cast<QVBoxLayout *>(frame->layout());
    QVERIFY(column);
    QCOMPARE(column->contentsMargins(), QMargins(2, 2, 2, 4));
    // Three items from top to bottom: the area for hosted controls, a spacer and the navigator
    // host. The expanding spacer pushes the host to the bottom.
    QCOMPARE(column->count(), 3);

    QWidget *controls = column->itemAt(0)->widget();
    QVERIFY(controls);
    QVERIFY(qobject_cast<QVBoxLayout *>(controls->layout()));
    QCOMPARE(controls->parentWidget(), frame);

    QSpacerItem *spacer = column->itemAt(1)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(0, 0));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    QWidget *host = column->itemAt(2)->widget();
    QVERIFY(host);
    // Compared by class name, because the class lives in the loaded plug-in and its header is not
    // included here.
    QVERIFY(host->inherits("CNavigatorHost"));
    QCOMPARE(host->parentWidget(), frame);
    QCOMPARE(host->property(NavigationPaneStyle::themeRoleProperty).toString(),
             QString(NavigationPaneStyle::paneThemeRole));
    QCOMPARE(host->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    // Fixed keeps the host at the height of its rows, so that the spare height goes to the spacer.
    QCOMPARE(host->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(host->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly)->inherits("CNavigatorFrame"));
}

void tst_Pane::initializeTwiceKeepsThePane()
{
    addViews({viewA});
    QWidget *frame = pane.initialization->getPluginWidget();
    TraceCapture traces;
    pane.initialization->initialize(0, 0, 0);
    // One line means that the second call stops early. Building the pane again would lose the view
    // added above.
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::initialize()")));
    QCOMPARE(pane.initialization->getPluginWidget(), frame);
    QCOMPARE(pane.viewNavigation->getViewOrder(), QList<QUuid>{viewA});
}

void tst_Pane::paneIsNeverWiderThanItsColumn()
{
    // Two hundred wide letters ask for far more than the limit, and the window of 800 leaves room,
    // so what holds the width down is the frame's own maximum.
    pane.viewNavigation->addView(viewA, QString(200, QLatin1Char('W')), QString(), QIcon(), false, {});
    window->resize(800, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(pane.initialization->getPluginWidget()->width() <= 154);
    // The lower bound rules out a pane that stays narrow because it collapsed.
    QVERIFY(pane.initialization->getPluginWidget()->width() > 100);
}

void tst_Pane::uninitializeLeavesAnEmptyFrame()
{
    addViews({viewA});
    QPointer<QWidget> frame = pane.initialization->getPluginWidget();
    pane.initialization->uninitialize();

    // The frame outlives uninitialize, so a window that contains it keeps a valid widget. Just the
    // contents are taken down.
    QCOMPARE(pane.initialization->getPluginWidget(), frame.data());
    QVERIFY(frame->findChildren<QPushButton *>().isEmpty());
    QVERIFY(frame->findChildren<QFrame *>().isEmpty());
    // The control area and the host are gone from the layout, and the spacer is what remains.
    QCOMPARE(frame->layout()->count(), 1);
    QVERIFY(frame->layout()->itemAt(0)->spacerItem());

    QWidget control;
    QObject handler;
    // Without a host the calls answer with 0, false, null or an empty list. Here 0 stands for "not
    // added", since a successful addition returns at least 1.
    QCOMPARE(pane.viewNavigation->addView(viewB, "B", QString(), QIcon(), false, {}), 0);
    QVERIFY(!pane.viewNavigation->removeView(viewA));
    QVERIFY(pane.viewNavigation->getViewOrder().isEmpty());
    // False although true was passed in; with a host the call would return the value it was given.
    QVERIFY(!pane.viewNavigation->allowUserOrdering(true));
    QCOMPARE(pane.controlHosting->addControl(&control, viewA, true), 0);
    QCOMPARE(pane.controlHosting->removeControl(1), static_cast<QWidget *>(nullptr));
    QVERIFY(!pane.controlHosting->controlVisible(1));
    // Returns nothing, so the check is that the call has no control to reach and simply comes
    // back.
    pane.controlHosting->showControl(1, true);
    QVERIFY(!pane.dragDropRegistering->registerDragDropHandler(&handler, viewA));
    QVERIFY(!pane.dragDropRegistering->unregisterDragDropHandler(viewA));

    // A second uninitialize finds nothing to take down.
    TraceCapture traces;
    pane.initialization->uninitialize();
    // No line for saving follows, so the second call does not write the settings again.
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::uninitialize()")));
}

void tst_Pane::viewsReachTheHostAsOrderChanges()
{
    // The text has to name the signal in its normalized form, as the compiler cannot check it.
    QSignalSpy spy(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    TraceCapture traces;
    QCOMPARE(pane.viewNavigation->addView(viewA, "A", QString(), QIcon(), false, {}), 1);
    QCOMPARE(pane.viewNavigation->addView(viewB, "B", QString(), QIcon(), true, {}), 2);

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<QList<QUuid>>(), (QList<QUuid>{viewA, viewB}));
    // Each order change is traced before the next addition, so the signal reaches the plug-in
    // object while addView is still being handled.
    QCOMPARE(traces.lines(), (QStringList{"CNavigator::addView()", "CNavigator::onViewOrderChanged",
                                          "CNavigator::addView()", "CNavigator::onViewOrderChanged"}));
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewA, viewB}));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<QPushButton *> shown = buttonsTopFirst();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0)->text(), QStringLiteral("A"));
    QCOMPARE(shown.at(1)->text(), QStringLiteral("B"));
}

void tst_Pane::clickBecomesOneViewSelected()
{
    addViews({viewA, viewB});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy selected(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    QSignalSpy buttons(object, SIGNAL(buttonsSelected(QUuid)));

    QTest::mouseClick(button(QStringLiteral("B")), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QUuid>(), viewB);
    // A click carries no further data: the list is empty and the number 0.
    QCOMPARE(selected.at(0).at(1).toStringList(), QStringList());
    QCOMPARE(selected.at(0).at(2).toInt(), 0);
    // A click is announced as viewSelected alone. buttonsSelected is the answer to onViewSelected,
    // as the next test shows.
    QCOMPARE(buttons.count(), 0);
}

void tst_Pane::hostSelectionChecksTheButtonAndShowsItsControl()
{
    addViews({viewA, viewB});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *filter = new QWidget;
    QCOMPARE(pane.controlHosting->addControl(filter, viewA, true), 1);
    // Adding a control does not show it; its view has not been selected yet.
    QVERIFY(filter->isHidden());
    QSignalSpy buttons(object, SIGNAL(buttonsSelected(QUuid)));

    // invokeMethod returns false when no slot fits the name and argument types, so the check also
    // guards the signature.
    QVERIFY(QMetaObject::invokeMethod(object, "onViewSelected", Q_ARG(QUuid, viewA),
                                      Q_ARG(QStringList, {}), Q_ARG(qint32, 0)));
    QVERIFY(filter->isVisible());
    QVERIFY(pane.controlHosting->controlVisible(1));
    QVERIFY(button(QStringLiteral("A"))->isChecked());
    // One selection gives one buttonsSelected, with the id of the chosen view.
    QCOMPARE(buttons.count(), 1);
    QCOMPARE(buttons.at(0).at(0).value<QUuid>(), viewA);

    // The control stands above the buttons, at the top of the pane.
    QVERIFY(filter->mapTo(window, QPoint()).y() < button(QStringLiteral("A"))->mapTo(window, QPoint()).y());

    QVERIFY(QMetaObject::invokeMethod(object, "onViewSelected", Q_ARG(QUuid, viewB),
                                      Q_ARG(QStringList, {}), Q_ARG(qint32, 0)));
    // B has no control of its own, but selecting it still hides the one that belongs to A.
    QVERIFY(filter->isHidden());
    QVERIFY(!pane.controlHosting->controlVisible(1));
    QVERIFY(button(QStringLiteral("B"))->isChecked());
    QVERIFY(!button(QStringLiteral("A"))->isChecked());
}

void tst_Pane::viewIconUpdateReachesTheButton()
{
    addViews({viewA});
    // The map argument is built with QArgument because the comma in its type would split the
    // arguments of the Q_ARG macro. Its type name is written without spaces to match the
    // normalized signature.
    QVERIFY(QMetaObject::invokeMethod(object, "onViewIconUpdated", Q_ARG(QUuid, viewA), Q_ARG(QString, "Inbox"),
                                      Q_ARG(QString, "tip"), Q_ARG(QIcon, QIcon()),
                                      QArgument<QMap<qint32, QMovie *>>("QMap<qint32,QMovie*>", {})));
    // The button is still found by its old label, since an update changes the tool tip and not the
    // text.
    QCOMPARE(button(QStringLiteral("A"))->toolTip(), QStringLiteral("Inbox"));
}

void tst_Pane::reOrderViewsReordersAndAnnouncesOnce()
{
    addViews({viewA, viewB, viewC});
    QSignalSpy spy(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    // The unknown id is there to separate the announced list from the one that results.
    const QList<QUuid> order{viewC, unknownView, viewA};

    pane.viewNavigation->reOrderViews(order);
    QCOMPARE(spy.count(), 1);
    // The signal repeats the list as it was passed in, unknown id included. The real order is B,
    // C, A: C and then A went to the bottom.
    QCOMPARE(spy.at(0).at(0).value<QList<QUuid>>(), order);
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewB, viewC, viewA}));
}

void tst_Pane::allowUserOrderingWhileInitialized()
{
    QCOMPARE(pane.viewNavigation->allowUserOrdering(false), false);
    QCOMPARE(pane.viewNavigation->allowUserOrdering(true), true);
}

void tst_Pane::controlIdsThroughTheInterface()
{
    QWidget *first = new QWidget;
    // Lives on the stack, so the pane must not adopt it; a refused control stays the caller's and
    // gets no parent.
    QWidget notHosted;
    QCOMPARE(pane.controlHosting->addControl(first, viewA, true), 1);
    QCOMPARE(pane.controlHosting->addControl(&notHosted, viewB, false), 0);
    QVERIFY(!notHosted.parent());
    QCOMPARE(pane.controlHosting->addControl(nullptr, viewB, true), 0);
    QWidget *second = new QWidget;
    // The two refused calls used up no id, so the second accepted control gets 2.
    QCOMPARE(pane.controlHosting->addControl(second, viewB, true), 2);

    pane.controlHosting->showControl(2, false);
    QVERIFY(pane.controlHosting->controlVisible(2));
    QVERIFY(second->isHidden());
    // The widget comes back to the caller, who has to delete it. Asking for the same id again
    // gives null.
    QCOMPARE(pane.controlHosting->removeControl(1), first);
    QCOMPARE(pane.controlHosting->removeControl(1), static_cast<QWidget *>(nullptr));
    delete first;
}

void tst_Pane::dropHandlerRegistrationThroughTheInterface()
{
    QObject handler;
    // A registration made before the view exists is refused, and the caller has to repeat it once
    // the view has been added.
    QVERIFY(!pane.dragDropRegistering->registerDragDropHandler(&handler, viewA));
    addViews({viewA});
    QVERIFY(pane.dragDropRegistering->unregisterDragDropHandler(viewA));
    QVERIFY(pane.dragDropRegistering->registerDragDropHandler(&handler, viewA));
    QVERIFY(pane.dragDropRegistering->unregisterDragDropHandler(viewA));
    QVERIFY(!pane.dragDropRegistering->unregisterDragDropHandler(unknownView));
}

void tst_Pane::preferencesHaveNoSheets()
{
    QCOMPARE(pane.preferences->getSheetCount(), 0);
    QCOMPARE(pane.preferences->getPropertySheet(0), static_cast<CPropertySheet *>(nullptr));
}

void tst_Pane::phoneSelectionSavesTheOldPhoneThenRestoresTheNew()
{
    addViews({viewA, viewB, viewC});
    TraceCapture traces;
    // The arguments are the new phone and then the previous one. With an empty previous phone
    // nothing is saved, so just the restore is traced.
    QVERIFY(QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0)));
    QCOMPARE(traces.take(), (QStringList{"CNavigator::onPhoneSelected()", "CNavigatorHost::restoreSettingsForPhone"}));
    // Restoring a phone that has no values writes none either.
    QVERIFY(!stored(QStringLiteral("P1/viewOrder")).isValid());

    QVERIFY(QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P2"), Q_ARG(QString, "P1"), Q_ARG(qint32, 0)));
    // Saving must come first: restoring P2 may change the order on display, which still belongs to
    // P1.
    QCOMPARE(traces.take(), (QStringList{"CNavigator::onPhoneSelected()", "CNavigatorHost::saveSettingsForPhone",
                                         "CNavigatorHost::restoreSettingsForPhone"}));
    QCOMPARE(stored(QStringLiteral("P1/viewsInPrimaryNavigator")).toInt(), 3);
    QCOMPARE(stored(QStringLiteral("P1/viewOrder")).toStringList(), texts({viewA, viewB, viewC}));

    // The user moves C to the top while P2 is selected; each phone keeps its own order.
    pane.viewNavigation->reOrderViews({viewA, viewB});
    // Leaving P2 saves C, A, B under its own group, and P1 then brings A, B, C back from what was
    // stored earlier.
    QVERIFY(QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, "P2"), Q_ARG(qint32, 0)));
    QCOMPARE(stored(QStringLiteral("P2/viewOrder")).toStringList(), texts({viewC, viewA, viewB}));
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewA, viewB, viewC}));
}

void tst_Pane::emptyNewPhoneRestoresThePluginGroupCount()
{
    // Stored directly in the plug-in's group, with no phone level, which is where an empty phone
    // id is looked up.
    QSettings().setValue(pluginGroup + QStringLiteral("/viewsInPrimaryNavigator"), 2);
    addViews({viewA, viewB, viewC});
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QString()), Q_ARG(QString, "P1"), Q_ARG(qint32, 0));
    QCOMPARE(stored(QStringLiteral("P1/viewsInPrimaryNavigator")).toInt(), 3);

    // No phone is current now, so shutting down writes only the count restored last.
    TraceCapture traces;
    pane.initialization->uninitialize();
    QVERIFY(!traces.lines().contains(QStringLiteral("CNavigatorHost::saveSettingsForPhone")));
    // Still 2 although three views are present: the count restored for the empty phone is what
    // gets written, not the number of buttons.
    QCOMPARE(stored(QStringLiteral("viewsInPrimaryNavigator")).toInt(), 2);
}

void tst_Pane::phoneSelectedBeforeInitializeIsForgotten()
{
    // init has already initialized its object, so the test needs a new one to send a selection
    // before initialize.
    plugin.deleteObject();
    object = plugin.object();
    pane = plugin.interfaces();

    TraceCapture traces;
    QVERIFY(QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, "P0"), Q_ARG(qint32, 0)));
    // Before initialize the call leaves only its own trace: P0 is not saved and P1 is not
    // restored.
    QCOMPARE(traces.take(), QStringList(QStringLiteral("CNavigator::onPhoneSelected()")));

    pane.initialization->initialize(0, 0, 0);
    addViews({viewA});
    pane.initialization->uninitialize();
    // P1 was not remembered as the current phone, so uninitialize has no phone to save and writes
    // the plain count alone.
    QVERIFY(!traces.lines().contains(QStringLiteral("CNavigatorHost::saveSettingsForPhone")));
    QVERIFY(!stored(QStringLiteral("P1/viewOrder")).isValid());
    QCOMPARE(stored(QStringLiteral("viewsInPrimaryNavigator")).toInt(), 1);
}

void tst_Pane::uninitializeSavesTheCurrentPhoneAndTheCount()
{
    addViews({viewA, viewB, viewC});
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews({viewA});

    TraceCapture traces;
    pane.initialization->uninitialize();
    // The order of steps matters. The phone's view order is read from the buttons, so it is saved
    // before the frame goes. The count follows, from the signal that destroyFrame emits just
    // before the frame's destructor runs.
    QCOMPARE(traces.lines(), (QStringList{"CNavigator::uninitialize()", "CNavigatorHost::saveSettingsForPhone",
                                          "CNavigator::onSaveSettings()", "CNavigatorFrame::~CNavigatorFrame()"}));
    QCOMPARE(stored(QStringLiteral("P1/viewOrder")).toStringList(), texts({viewB, viewC, viewA}));
    QCOMPARE(stored(QStringLiteral("P1/viewsInPrimaryNavigator")).toInt(), 3);
    QCOMPARE(stored(QStringLiteral("viewsInPrimaryNavigator")).toInt(), 3);

    // A new plug-in object on the same store brings the phone's order back.
    plugin.deleteObject();
    object = plugin.object();
    pane = plugin.interfaces();
    pane.initialization->initialize(0, 0, 0);
    // Added in an order that differs from the saved one, so the result can only come from the
    // store. The views must exist before the phone is selected, as a stored order moves existing
    // buttons: C, B, A ends as B, C, A.
    addViews({viewC, viewB, viewA});
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, "P1"), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewB, viewC, viewA}));
}

void tst_Pane::deletingWithoutUninitializeReleasesEverything()
{
    addViews({viewA});
    // Hosted and never removed, so the control has to be deleted together with the pane.
    QPointer<QWidget> control = new QWidget;
    pane.controlHosting->addControl(control, viewA, true);
    QPointer<QWidget> frame = pane.initialization->getPluginWidget();

    TraceCapture traces;
    plugin.deleteObject();
    // Tells cleanup that there is no object left to uninitialize or delete.
    object = nullptr;
    QVERIFY(!frame);
    QVERIFY(!control);
    // Just the first line is compared, which leaves the traces of the rest of the teardown open.
    QCOMPARE(traces.lines().first(), QStringLiteral("CNavigator::~CNavigator()"));
    // The window itself is still alive. The pane must have left it, or cleanup would delete the
    // frame a second time.
    QVERIFY(window->findChildren<QWidget *>().isEmpty());
}

QTEST_MAIN(tst_Pane)
#include "tst_pane.moc"
