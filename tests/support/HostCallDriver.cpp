// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "HostCallDriver.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <utility>

#include "HostCallFailureSink.h"
#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "ModelVocabulary.h"
#include "PaneProbe.h"

using namespace ModelVocabulary;

namespace {
const QString pluginGroup = QLatin1String(PaneModel::pluginGroup);
const int rowHeight = 22;
// The host's window is 400 by 700: at most twelve views fit.
const int mostViews = 12;
const int mostControls = 10;
const int historyShown = 25;

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The ids a call names, by the index a chooser gives: the views A to F, the two ids no view is
// meant for, and the null id.
const QList<QUuid> &idTable()
{
    static const QList<QUuid> ids = addableViews() + unknownViews() + QList<QUuid>{QUuid()};
    return ids;
}

// count weights of weight each.
QList<int> repeated(int count, int weight)
{
    QList<int> weights;
    for (int i = 0; i < count; ++i)
        weights.append(weight);
    return weights;
}

QIcon viewIcon()
{
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkCyan);
        return QIcon(pixmap);
    }();
    return icon;
}
}

HostCallDriver::HostCallDriver(LoadedPlugin &plugin, HostCallChooser &chooser, HostCallFailureSink &failures,
                               const Setup &setup)
    : plugin(plugin)
    , chooser(chooser)
    , failures(failures)
    , setup(setup)
    , tracesOn(QLoggingCategory::defaultCategory()->isDebugEnabled())
    , reader(std::make_unique<QSettings>())
{
    host.reaction = [this](HostSide::PaneSignal paneSignal) { react(paneSignal); };
    createWindow();
}

HostCallDriver::~HostCallDriver()
{
    host.reaction = nullptr;
    // The pane goes first: the host's window must outlive the pane frame it holds.
    if (object) {
        pane.initialization->uninitialize();
        plugin.deleteObject();
    }
    window.reset();
    for (const QPointer<QWidget> &control : std::as_const(controls))
        delete control.data();
}

void HostCallDriver::run()
{
    description = QStringLiteral("load the plug-in object");
    expectedTrace = QStringLiteral("CNavigator::CNavigator()");
    createObject();
    if (!hasFailed)
        check();
    Operation operation = HostCallChooser::AddView;
    while (!hasFailed && chooser.nextOperation(model, &operation)) {
        ++stepNumber;
        expectedTrace.clear();
        laidOutInStep = false;
        perform(operation);
        if (!hasFailed)
            applyReaction();
        if (setup.logSteps)
            qInfo().noquote() << QStringLiteral("step %1: %2").arg(stepNumber).arg(description);
        if (!hasFailed)
            check();
        if (!hasFailed)
            history.append(description);
    }
    if (!hasFailed) {
        description = QStringLiteral("final take-down");
        finish();
    }
}

void HostCallDriver::perform(Operation operation)
{
    if (operation == HostCallChooser::AddView && model.viewOrder().size() >= mostViews)
        operation = HostCallChooser::RemoveView;

    switch (operation) {
    case HostCallChooser::AddView:
        addView();
        break;
    case HostCallChooser::RemoveView: {
        const QUuid id = chooseId(ForAnyCall);
        description = QStringLiteral("removeView %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::removeView()");
        const bool answer = pane.viewNavigation->removeView(id);
        if (answer != model.removeView(id))
            fail(QStringLiteral("removeView answered ") + yesNo(answer));
        break;
    }
    case HostCallChooser::UpdateView: {
        const QUuid id = chooseId(ForAnyCall);
        const QString label = chooseLabel();
        description = QStringLiteral("onViewIconUpdated %1 label %2").arg(nameOf(id), quoted(label));
        expectedTrace = QStringLiteral("CNavigator::onViewIconUpdated()");
        const QIcon icon = chooseIcon();
        emit host.viewIconUpdated(id, label, label + QStringLiteral(" tip"), icon, chooseMovies());
        model.updateView(id, label);
        break;
    }
    case HostCallChooser::ReOrderViews:
    case HostCallChooser::ReOrderShown: {
        const QList<QUuid> order =
            operation == HostCallChooser::ReOrderShown ? choosePermutationOfShown() : chooseOrder();
        description = order.size() > 20 ? QStringLiteral("reOrderViews of %1 ids").arg(order.size())
                                         : QStringLiteral("reOrderViews %1").arg(namesOf(order));
        expectedTrace = QStringLiteral("CNavigator::reOrderViews()");
        pane.viewNavigation->reOrderViews(order);
        model.reOrderViews(order);
        break;
    }
    case HostCallChooser::SelectView: {
        const QUuid id = chooseId(ForAnyCall);
        description = QStringLiteral("onViewSelected %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::onViewSelected()");
        emit host.viewSelected(id, QStringList{QStringLiteral("item")}, qint32(chooser.choose(3)));
        model.viewSelected(id);
        break;
    }
    case HostCallChooser::SelectPhone: {
        const QString newPhone = choosePhone(0);
        // Mostly the host names the phone it left as the old one, now and then another.
        const QString oldPhone = choosePhone(27);
        description = QStringLiteral("onPhoneSelected new %1 old %2").arg(quoted(newPhone), quoted(oldPhone));
        expectedTrace = QStringLiteral("CNavigator::onPhoneSelected()");
        emit host.phoneSelected(newPhone, oldPhone, qint32(chooser.choose(3)));
        model.phoneSelected(newPhone, oldPhone);
        break;
    }
    case HostCallChooser::AllowOrdering: {
        const bool allow = chance(50);
        description = QStringLiteral("allowUserOrdering ") + yesNo(allow);
        expectedTrace = QStringLiteral("CNavigator::allowUserOrdering()");
        const bool answer = pane.viewNavigation->allowUserOrdering(allow);
        if (answer != model.allowUserOrdering(allow))
            fail(QStringLiteral("allowUserOrdering answered ") + yesNo(answer));
        break;
    }
    case HostCallChooser::ShowViewIcon: {
        const QUuid id = chooseId(ForAnyCall);
        description = QStringLiteral("showViewIcon %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::showViewIcon()");
        pane.viewNavigation->showViewIcon(id, qint32(chooser.choose(2)));
        break;
    }
    case HostCallChooser::AddControl:
        addControl();
        break;
    case HostCallChooser::ShowControl: {
        const int id = chooseControlId();
        const bool show = chance(60);
        description = QStringLiteral("showControl %1 %2").arg(id).arg(yesNo(show));
        expectedTrace = QStringLiteral("CNavigator::showControl()");
        pane.controlHosting->showControl(id, show);
        model.showControl(id, show);
        break;
    }
    case HostCallChooser::RemoveControl:
        removeControl();
        break;
    case HostCallChooser::OwnerDeletesControl: {
        const int control = chooseLiveControl(Anywhere);
        description = control >= 0 ? QStringLiteral("owner deletes c%1 without removing it").arg(control)
                                   : QStringLiteral("owner has no control to delete");
        if (control >= 0) {
            delete controls.at(control).data();
            model.deleteControl(control);
        }
        break;
    }
    case HostCallChooser::OwnerTakesBackControl: {
        const int control = chooseLiveControl(InThePane);
        description = control >= 0 ? QStringLiteral("owner takes c%1 out of the pane without removing it").arg(control)
                                   : QStringLiteral("owner has no control in the pane to take back");
        if (control >= 0) {
            controls.at(control)->setParent(nullptr);
            model.takeBackControl(control);
        }
        break;
    }
    case HostCallChooser::RegisterHandler: {
        QObject *handler = chooseHandler();
        const QUuid id = chooseId(ForAnyCall);
        description = QStringLiteral("registerDragDropHandler %1 for %2")
                          .arg(handler ? handler->objectName() : QStringLiteral("null"), nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::registerDragDropHandler()");
        const bool answer = pane.dragDropRegistering->registerDragDropHandler(handler, id);
        if (answer != model.registerDragDropHandler(id))
            fail(QStringLiteral("registerDragDropHandler answered ") + yesNo(answer));
        break;
    }
    case HostCallChooser::UnregisterHandler: {
        const QUuid id = chooseId(ForAnyCall);
        description = QStringLiteral("unregisterDragDropHandler %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::unregisterDragDropHandler()");
        const bool answer = pane.dragDropRegistering->unregisterDragDropHandler(id);
        if (answer != model.unregisterDragDropHandler(id))
            fail(QStringLiteral("unregisterDragDropHandler answered ") + yesNo(answer));
        break;
    }
    case HostCallChooser::OwnerDeletesHandler: {
        const int which = chooser.choose(int(handlers.size()));
        if (handlers.empty()) {
            description = QStringLiteral("owner has no drop handler to delete");
            break;
        }
        description = QStringLiteral("owner deletes drop handler %1 while it may be registered")
                          .arg(handlers.at(which)->objectName());
        handlers.erase(handlers.begin() + which);
        break;
    }
    case HostCallChooser::ToggleWindow:
        windowShown = !windowShown;
        description = windowShown ? QStringLiteral("host shows its window") : QStringLiteral("host hides its window");
        if (windowShown)
            showWindow();
        else
            window->hide();
        break;
    case HostCallChooser::Initialize:
        initialize();
        break;
    case HostCallChooser::Uninitialize:
        description = QStringLiteral("uninitialize");
        expectedTrace = QStringLiteral("CNavigator::uninitialize()");
        pane.initialization->uninitialize();
        model.uninitialize();
        break;
    case HostCallChooser::DeleteAndLoadAgain:
        description = model.stage() == PaneModel::Initialized || model.stage() == PaneModel::WindowGone
                          ? QStringLiteral("host deletes the plug-in object without uninitialize, loads a new one")
                          : QStringLiteral("host deletes the plug-in object, loads a new one");
        expectedTrace = QStringLiteral("CNavigator::~CNavigator()");
        deleteObject();
        if (!hasFailed)
            createObject();
        break;
    case HostCallChooser::DestroyWindow:
        description = QStringLiteral("host deletes its window, makes a new one");
        window.reset();
        model.windowDestroyed();
        createWindow();
        break;
    case HostCallChooser::ArmReaction:
        armReaction();
        break;
    }
}

void HostCallDriver::addView()
{
    const QUuid id = chooseId(ForNewView);
    const QString label = chooseLabel();
    const bool locked = chance(30);
    description = QStringLiteral("addView %1 label %2%3").arg(nameOf(id), quoted(label),
                                                              locked ? QStringLiteral(" drag-locked") : QString());
    expectedTrace = QStringLiteral("CNavigator::addView()");
    const QIcon icon = chooseIcon();
    const int answer = pane.viewNavigation->addView(id, label, label + QStringLiteral(" tip"), icon, locked,
                                                    chooseMovies());
    const int expected = model.addView(id, label);
    if (answer != expected)
        fail(QStringLiteral("addView answered %1, expected %2").arg(answer).arg(expected));
}

void HostCallDriver::addControl()
{
    // A new control, a live one out of the pane (a new one when there is none), one the pane
    // may hold already (maybe for another view), or none. With ten controls alive, a live one
    // out of the pane stands for a new one.
    const int kind = chooser.chooseWeighted({497, 331, 80, 92});
    const int live = chooseLiveControl(kind == 2 ? Anywhere : OutsideThePane);
    int control = kind == 1 || kind == 2 ? live : -1;
    if (control < 0 && kind < 2) {
        int alive = 0;
        for (const QPointer<QWidget> &widget : std::as_const(controls))
            alive += widget ? 1 : 0;
        if (alive < mostControls) {
            control = model.newControl();
            controls.append(new QLineEdit);
            controls.last()->setObjectName(QStringLiteral("c%1").arg(control));
        } else {
            control = live;
        }
    }
    const QUuid view = chooseId(ForAnyCall);
    const bool hostInPane = !chance(20);
    description = QStringLiteral("addControl %1 for %2 hostInPane %3")
                      .arg(control >= 0 ? QStringLiteral("c%1").arg(control) : QStringLiteral("null"), nameOf(view),
                           yesNo(hostInPane));
    expectedTrace = QStringLiteral("CNavigator::addControl()");
    QWidget *widget = control >= 0 ? controls.at(control).data() : nullptr;
    const int answer = pane.controlHosting->addControl(widget, view, hostInPane);
    const int expected = model.addControl(control, view, hostInPane);
    if (answer != expected)
        fail(QStringLiteral("addControl answered %1, expected %2").arg(answer).arg(expected));
}

void HostCallDriver::removeControl()
{
    const int id = chooseControlId();
    // The owner then deletes the control, takes it back, or leaves it where it is.
    const int fate = chooser.chooseWeighted({2, 2, 1});
    description = QStringLiteral("removeControl %1").arg(id);
    expectedTrace = QStringLiteral("CNavigator::removeControl()");
    QWidget *handedBack = pane.controlHosting->removeControl(id);
    const int expected = model.removeControl(id);
    if (handedBack != (expected >= 0 ? controls.at(expected).data() : nullptr))
        return fail(QStringLiteral("removeControl handed back another control"));
    if (expected < 0)
        return;
    if (fate == 0) {
        description += QStringLiteral(", owner deletes c%1").arg(expected);
        delete handedBack;
        model.deleteControl(expected);
    } else if (fate == 1) {
        description += QStringLiteral(", owner takes c%1 back").arg(expected);
        handedBack->setParent(nullptr);
        model.takeBackControl(expected);
    } else {
        description += QStringLiteral(", c%1 left in the pane").arg(expected);
    }
}

void HostCallDriver::showWindow()
{
    window->show();
    // Only an event loop exposes the window; the checks look at widgets shown, not at pixels.
    if (setup.delivery == Delivery::EventLoop && !QTest::qWaitForWindowExposed(window.get()))
        return fail(QStringLiteral("the host's window was never exposed"));
    // Qt activates the layouts of a window it shows before show() returns, so the buttons are
    // laid out already when the step is checked.
    model.layoutPass();
    laidOutInStep = true;
}

void HostCallDriver::initialize()
{
    description = QStringLiteral("initialize, and the host puts the pane frame in its window");
    expectedTrace = QStringLiteral("CNavigator::initialize()");
    pane.initialization->initialize(0, 0, 0);
    model.initialize();
    frame = pane.initialization->getPluginWidget();
    if (!frame)
        return fail(QStringLiteral("initialize left no pane frame"));
    if (frame->parentWidget() != window.get())
        columns->insertWidget(0, frame);
    // The host's slot comes after the pane's own for buttonsSelected, made in initialize.
    QObject::disconnect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)));
    QObject::connect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)));
}

void HostCallDriver::armReaction()
{
    armedSignal = HostSide::PaneSignal(chooser.choose(2));
    armedReaction = Reaction(RemoveTheView + chooser.choose(5));
    reactionId = armedReaction == RemoveTheView ? chooseId(ForAnyCall) : QUuid();
    static const char *const names[] = {"", "removes view %1", "uninitializes",
                                        "uninitializes and deletes the plug-in object",
                                        "deletes the plug-in object without uninitialize", "deletes its window"};
    QString reaction = QString::fromLatin1(names[armedReaction]);
    if (armedReaction == RemoveTheView)
        reaction = reaction.arg(nameOf(reactionId));
    description = QStringLiteral("host will react to %1: it %2")
                      .arg(armedSignal == HostSide::ViewOrderChanged ? QStringLiteral("viewOrderChanged")
                                                                     : QStringLiteral("buttonsSelected"),
                           reaction);
}

// The pane's part of the reaction, from inside its signal; the model follows once the call
// that emitted it has returned.
void HostCallDriver::react(HostSide::PaneSignal paneSignal)
{
    if (armedReaction == NoReaction || paneSignal != armedSignal)
        return;
    firedReaction = std::exchange(armedReaction, NoReaction);
    switch (firedReaction) {
    case RemoveTheView:
        reactionAnswer = pane.viewNavigation->removeView(reactionId);
        break;
    case UninitializeInSignal:
        pane.initialization->uninitialize();
        break;
    case UninitializeAndDelete:
        pane.initialization->uninitialize();
        plugin.deleteObject();
        break;
    case DeleteInSignal:
        plugin.deleteObject();
        break;
    case DestroyWindowInSignal:
        window.reset();
        break;
    case NoReaction:
        break;
    }
}

void HostCallDriver::applyReaction()
{
    const Reaction fired = std::exchange(firedReaction, NoReaction);
    if (fired == NoReaction)
        return;
    description += QStringLiteral("; the host reacted");
    switch (fired) {
    case RemoveTheView:
        if (reactionAnswer != model.removeView(reactionId))
            return fail(QStringLiteral("removeView from the signal answered ") + yesNo(reactionAnswer));
        break;
    case UninitializeInSignal:
        model.uninitialize();
        break;
    case UninitializeAndDelete:
        model.uninitialize();
        model.deleteObject();
        break;
    case DeleteInSignal:
        model.deleteObject();
        break;
    case DestroyWindowInSignal:
        model.windowDestroyed();
        createWindow();
        break;
    case NoReaction:
        break;
    }
    if (fired == UninitializeAndDelete || fired == DeleteInSignal) {
        // What the object emitted before it went is checked before a new one comes.
        checkEmissions();
        if (hasFailed)
            return;
        if (frame)
            return fail(QStringLiteral("the pane frame outlived its plug-in object"));
        object = nullptr;
        createObject();
    }
}

void HostCallDriver::createObject()
{
    object = plugin.object();
    if (!object)
        return fail(QStringLiteral("no plug-in object"));
    pane = plugin.interfaces();
    if (!pane.isComplete())
        return fail(QStringLiteral("the plug-in object lacks an interface"));
    model.createObject();

    orderSpy = std::make_unique<QSignalSpy>(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    buttonsSpy = std::make_unique<QSignalSpy>(object, SIGNAL(buttonsSelected(QUuid)));
    chosenSpy = std::make_unique<QSignalSpy>(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    propertiesSpy = std::make_unique<QSignalSpy>(object, SIGNAL(showProperties(QUuid,qint32)));
    if (!(orderSpy->isValid() && buttonsSpy->isValid() && chosenSpy->isValid() && propertiesSpy->isValid()))
        return fail(QStringLiteral("the plug-in object lacks a signal"));

    // After the spies, so that they record an emission whose reaction deletes the object.
    const bool connected =
        QObject::connect(object, SIGNAL(viewOrderChanged(QList<QUuid>)), &host, SLOT(onViewOrderChanged(QList<QUuid>)))
        && QObject::connect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)))
        && QObject::connect(&host, SIGNAL(viewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)), object,
                            SLOT(onViewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)))
        && QObject::connect(&host, SIGNAL(viewSelected(QUuid,QStringList,qint32)), object,
                            SLOT(onViewSelected(QUuid,QStringList,qint32)))
        && QObject::connect(&host, SIGNAL(phoneSelected(QString,QString,qint32)), object,
                            SLOT(onPhoneSelected(QString,QString,qint32)));
    if (!connected)
        fail(QStringLiteral("the plug-in object lacks a slot or signal"));
}

void HostCallDriver::deleteObject()
{
    plugin.deleteObject();
    object = nullptr;
    model.deleteObject();
    if (frame)
        return fail(QStringLiteral("the pane frame outlived its plug-in object"));
    if (!(orderSpy->isEmpty() && buttonsSpy->isEmpty()))
        fail(QStringLiteral("the plug-in object emitted while it was deleted"));
}

void HostCallDriver::createWindow()
{
    window = std::make_unique<QWidget>();
    columns = new QHBoxLayout(window.get());
    columns->addStretch(1);
    window->resize(400, 700);
    windowShown = false;
}

void HostCallDriver::finish()
{
    pane.initialization->uninitialize();
    model.uninitialize();
    deleteObject();
    if (!hasFailed)
        checkStore(*reader, QStringLiteral("the store"));
    if (!hasFailed)
        checkStoredFile();
    if (!hasFailed)
        checkControlWidgets();
}

void HostCallDriver::check()
{
    checkEmissions();
    if (!hasFailed)
        checkButtons();
    if (!hasFailed)
        checkViewOrder();
    if (!hasFailed)
        checkStore(*reader, QStringLiteral("the store"));
    if (!hasFailed)
        checkControlWidgets();
    if (!hasFailed)
        checkControlIds();
    traces.clear();
}

void HostCallDriver::checkEmissions()
{
    const QList<QList<QUuid>> orders = model.takeViewOrderEmissions();
    if (orderSpy->count() != orders.size())
        return fail(QStringLiteral("%1 viewOrderChanged, expected %2").arg(orderSpy->count()).arg(orders.size()));
    for (int i = 0; i < orders.size(); ++i) {
        const QList<QUuid> emitted = orderSpy->at(i).at(0).value<QList<QUuid>>();
        if (emitted != orders.at(i))
            return fail(QStringLiteral("viewOrderChanged %1, expected %2").arg(namesOf(emitted), namesOf(orders.at(i))));
    }
    orderSpy->clear();

    const QList<QUuid> selections = model.takeButtonsSelectedEmissions();
    if (buttonsSpy->count() != selections.size())
        return fail(QStringLiteral("%1 buttonsSelected, expected %2").arg(buttonsSpy->count()).arg(selections.size()));
    for (int i = 0; i < selections.size(); ++i) {
        const QUuid emitted = buttonsSpy->at(i).at(0).value<QUuid>();
        if (emitted != selections.at(i))
            return fail(QStringLiteral("buttonsSelected %1, expected %2").arg(nameOf(emitted), nameOf(selections.at(i))));
    }
    buttonsSpy->clear();

    // Only a click on a button is a view chosen, and nothing here clicks.
    if (!chosenSpy->isEmpty())
        return fail(QStringLiteral("viewSelected emitted"));
    if (!propertiesSpy->isEmpty())
        return fail(QStringLiteral("showProperties emitted"));

    const QString firstTrace = traces.lines().value(0);
    if (tracesOn && !expectedTrace.isEmpty() && firstTrace != expectedTrace)
        fail(QStringLiteral("the first trace line is %1, expected %2").arg(quoted(firstTrace), quoted(expectedTrace)));
}

void HostCallDriver::checkButtons()
{
    QWidget *shownFrame = pane.initialization->getPluginWidget();
    if (model.stage() == PaneModel::Constructed || model.stage() == PaneModel::WindowGone) {
        if (shownFrame)
            fail(QStringLiteral("getPluginWidget gives a frame before initialize or after the window went"));
        return;
    }
    if (shownFrame != frame.data())
        return fail(QStringLiteral("getPluginWidget gives another frame"));
    const PaneProbe probe(frame);
    if (model.stage() == PaneModel::TakenDown) {
        // The frame stays with its spacer alone.
        if (!frame->findChildren<QPushButton *>().isEmpty())
            return fail(QStringLiteral("the frame taken down holds buttons"));
        if (frame->layout()->count() != 1 || !frame->layout()->itemAt(0)->spacerItem())
            fail(QStringLiteral("the frame taken down holds more than its spacer"));
        return;
    }

    // What the buttons show before Qt lays them out again: the modes the step gave them.
    QList<PaneProbe::Button> expected = shownButtons(model);
    std::sort(expected.begin(), expected.end());
    if (probe.shownAsSet() != expected)
        return fail(QStringLiteral("buttons %1, expected %2")
                        .arg(PaneProbe::describe(probe.shownAsSet()), PaneProbe::describe(expected)));
    if (!windowShown)
        return;
    if (!settle([this] { return frame->isVisible(); }))
        return fail(QStringLiteral("the pane frame is not visible in the shown window"));
    if (!laidOutInStep)
        model.layoutPass();
    const QList<PaneProbe::Button> rows = shownButtons(model);
    QString mismatch;
    if (!settle([&] { return probe.rowsAre(rows, rowHeight, &mismatch); }))
        fail(mismatch);
}

void HostCallDriver::checkViewOrder()
{
    const QList<QUuid> order = pane.viewNavigation->getViewOrder();
    if (order != model.viewOrder())
        fail(QStringLiteral("getViewOrder is %1, expected %2").arg(namesOf(order), namesOf(model.viewOrder())));
}

// Every key lies below the plug-in's group and matches the model, value by value.
void HostCallDriver::checkStore(QSettings &store, const QString &what)
{
    const QStringList allKeys = store.allKeys();
    for (const QString &key : allKeys) {
        if (!key.startsWith(pluginGroup + QLatin1Char('/')))
            return fail(what + QStringLiteral(" holds the stray key ") + key);
    }

    store.beginGroup(pluginGroup);
    QStringList keys = store.allKeys();
    std::sort(keys.begin(), keys.end());
    const QMap<QString, QVariant> expected = model.store();
    QStringList mismatches;
    if (keys != expected.keys())
        mismatches.append(QStringLiteral("keys %1, expected %2")
                              .arg(keys.join(QLatin1Char(' ')), expected.keys().join(QLatin1Char(' '))));
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QVariant value = store.value(entry.key());
        const bool isOrder = entry.key().endsWith(QLatin1String("viewOrder"));
        if (isOrder && value.toStringList() != entry.value().toStringList())
            mismatches.append(QStringLiteral("%1 holds %2, expected %3")
                                  .arg(entry.key(), value.toStringList().join(QLatin1Char(' ')),
                                       entry.value().toStringList().join(QLatin1Char(' '))));
        if (!isOrder && value.toInt() != entry.value().toInt())
            mismatches.append(QStringLiteral("%1 holds %2, expected %3")
                                  .arg(entry.key(), value.toString(), entry.value().toString()));
    }
    store.endGroup();
    if (!mismatches.isEmpty())
        fail(what + QStringLiteral(": ") + mismatches.join(QStringLiteral("; ")));
}

// Once no plug-in object holds the store, the file itself holds what the model says. A copy
// is read, so that no cached state of the store stands in for the file.
void HostCallDriver::checkStoredFile()
{
    reader.reset();
    if (!QFile::exists(setup.storeFile)) {
        if (!model.store().isEmpty())
            fail(QStringLiteral("the pane's settings never reached the file"));
        return;
    }
    if (!QFile::copy(setup.storeFile, setup.storeCopy))
        return fail(QStringLiteral("cannot copy the settings file"));
    QSettings file(setup.storeCopy, QSettings::IniFormat);
    checkStore(file, QStringLiteral("the file"));
}

void HostCallDriver::checkControlWidgets()
{
    QWidget *container = model.hasPane() ? PaneProbe(frame).controlContainer() : nullptr;
    if (model.hasPane() && !container)
        return fail(QStringLiteral("the pane has no control container"));
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &expected = model.controls().at(i);
        QWidget *control = controls.at(i);
        const QString name = QStringLiteral("c%1").arg(i);
        if (bool(control) != expected.alive)
            return fail(name + (expected.alive ? QStringLiteral(" was deleted") : QStringLiteral(" is still alive")));
        if (!control)
            continue;
        if (control->isHidden() != !expected.shown)
            return fail(name + (expected.shown ? QStringLiteral(" is hidden") : QStringLiteral(" is not hidden")));
        if (expected.inPane) {
            if (control->parentWidget() != container)
                return fail(name + QStringLiteral(" left the pane"));
            if (control->isVisible() != (expected.shown && windowShown))
                return fail(name + (control->isVisible() ? QStringLiteral(" is visible") : QStringLiteral(" is not visible")));
        } else if (control->parentWidget()) {
            // A control out of the pane that the pane still shows is a window of its own.
            return fail(name + QStringLiteral(" has a parent"));
        }
    }
}

// Every id handed out, and a few never handed out, against the pane's answers.
void HostCallDriver::checkControlIds()
{
    QList<int> ids = model.handedOutControlIds();
    ids << 0 << -1 << model.nextControlId() << model.nextControlId() + 7;
    for (int id : std::as_const(ids)) {
        const bool answer = pane.controlHosting->controlVisible(id);
        if (answer != model.controlVisible(id))
            return fail(QStringLiteral("controlVisible(%1) is %2").arg(id).arg(yesNo(answer)));
    }
}

bool HostCallDriver::settle(const std::function<bool()> &condition)
{
    // As QTRY_VERIFY waits: a look, one pass of the event loop, which is all that most
    // conditions need, and another look before the first pause, which qWaitFor makes sooner.
    if (setup.delivery == Delivery::EventLoop) {
        if (condition())
            return true;
        QTest::qWait(0);
        return condition() || QTest::qWaitFor(condition);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return condition();
}

void HostCallDriver::fail(const QString &what)
{
    hasFailed = true;
    QString report = QStringLiteral("The pane left the model at step %1: %2\n  %3").arg(stepNumber).arg(description, what);
    if (!history.isEmpty()) {
        const int first = qMax(0, int(history.size()) - historyShown);
        report += QStringLiteral("\n  Steps %1 to %2 before it:").arg(first + 1).arg(history.size());
        for (int i = first; i < history.size(); ++i)
            report += QStringLiteral("\n    %1: %2").arg(i + 1).arg(history.at(i));
    }
    failures.fail(stepNumber, report);
}

bool HostCallDriver::chance(int percent)
{
    return chooser.chooseWeighted({100 - percent, percent}) == 1;
}

// For a new view, one of the views A to F, now and then the null id. For any other call,
// mostly the id of a view shown, each as often as it is shown: 60 in 100 for the views shown,
// 20 for any of A to F, 8 for the null id, 12 for the ids no view is meant for.
QUuid HostCallDriver::chooseId(IdUse use)
{
    const QList<QUuid> &ids = idTable();
    const QList<QUuid> shown = model.viewOrder();
    QList<int> weights;
    for (const QUuid &id : ids) {
        const bool addable = addableViews().contains(id);
        if (use == ForNewView) {
            weights.append(addable ? 94 : id.isNull() ? 36 : 0);
            continue;
        }
        const int base = id.isNull() ? 48 : !addable ? 36 : shown.isEmpty() ? 80 : 20;
        weights.append(base * qMax(1, int(shown.size())) + 360 * int(shown.count(id)));
    }
    return ids.at(chooser.chooseWeighted(weights));
}

// Now and then a long list, mostly of ids no view carries.
QList<QUuid> HostCallDriver::chooseOrder()
{
    const int length = chance(3) ? 200 + chooser.choose(300) : chooser.choose(8);
    QList<QUuid> order;
    for (int i = 0; i < length; ++i)
        order.append(chooseId(ForAnyCall));
    return order;
}

// The order the pane shows, shuffled: each choice says which of the places up to one, from
// the last to the second, swaps into it.
QList<QUuid> HostCallDriver::choosePermutationOfShown()
{
    QList<QUuid> order = model.viewOrder();
    for (int i = int(order.size()) - 1; i > 0; --i)
        order.swapItemsAt(i, chooser.choose(i + 1));
    return order;
}

// One of the phones, or the one the host selected last, which weightOfCurrent weighs against
// a weight of 1 for each of the others.
QString HostCallDriver::choosePhone(int weightOfCurrent)
{
    QList<int> weights = repeated(int(phones().size()), 1);
    weights.append(weightOfCurrent);
    const int choice = chooser.chooseWeighted(weights);
    return choice < phones().size() ? phones().at(choice) : model.currentPhone();
}

// Labels are unique, so that each button can be told apart; a few are empty.
QString HostCallDriver::chooseLabel()
{
    return chance(4) ? QString() : QStringLiteral("v%1").arg(++labelNumber);
}

QIcon HostCallDriver::chooseIcon()
{
    return chance(50) ? viewIcon() : QIcon();
}

// No animated icon, or one for one of four states.
QMap<qint32, QMovie *> HostCallDriver::chooseMovies()
{
    QMap<qint32, QMovie *> movies;
    const int choice = chooser.chooseWeighted({280, 30, 30, 30, 30});
    if (choice > 0)
        movies.insert(qint32(choice - 1), &movie);
    return movies;
}

// One of the ids handed out, or 0, -1, the next id, or one far from any handed out.
int HostCallDriver::chooseControlId()
{
    const QList<int> handedOut = model.handedOutControlIds();
    // The ids handed out take 80 in 100 between them.
    QList<int> weights = repeated(int(handedOut.size()), 16);
    weights += repeated(4, qMax(1, int(handedOut.size())));
    const int choice = chooser.chooseWeighted(weights);
    if (choice < handedOut.size())
        return handedOut.at(choice);
    const int special = choice - int(handedOut.size());
    if (special == 0)
        return 0;
    if (special == 1)
        return -1;
    return special == 2 ? model.nextControlId() : model.nextControlId() + 100;
}

// A live control, or -1 when there is none where asked.
int HostCallDriver::chooseLiveControl(Where where)
{
    QList<int> candidates;
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &control = model.controls().at(i);
        if (control.alive && (where == Anywhere || control.inPane == (where == InThePane)))
            candidates.append(i);
    }
    const int choice = chooser.choose(int(candidates.size()));
    return candidates.isEmpty() ? -1 : candidates.at(choice);
}

// None, a new handler, or one of the earlier ones; a new one mostly while there are few.
QObject *HostCallDriver::chooseHandler()
{
    const int earlier = int(handlers.size());
    QList<int> weights;
    if (earlier < 3)
        weights = QList<int>{8, 92} + repeated(earlier, 0);
    else
        weights = QList<int>{20 * earlier, 23 * earlier} + repeated(earlier, 207);
    const int choice = chooser.chooseWeighted(weights);
    if (choice == 0)
        return nullptr;
    if (choice == 1) {
        handlers.push_back(std::make_unique<QObject>());
        handlers.back()->setObjectName(QStringLiteral("h%1").arg(++handlerNumber));
        return handlers.back().get();
    }
    return handlers.at(choice - 2).get();
}
