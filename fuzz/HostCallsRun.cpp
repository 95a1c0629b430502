#include "HostCallsRun.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "FuzzEnvironment.h"
#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "ModelVocabulary.h"
#include "PaneProbe.h"

using namespace ModelVocabulary;

// The bytes of an input, operation by operation. A letter from the table below chooses the
// operation, and the bytes after it its arguments; any other byte chooses an operation by its
// value, and blanks and line ends choose none, so that a seed can hold one step per line.
// Arguments, one byte each (a digit for its value, any other byte for its own):
//   id      0-5 the views A to F, 6 and 7 ids no view is added for, 8 the null id
//   phone   0-8 P1, P2, P3, nokia, nokia/n95, "Ph one ü", the empty id, nokia//n95/, "/";
//           9 the phone the host selected last
//   control 0 a new control (a live one out of the pane once there are ten), 1 a live one out
//           of the pane, 2 a live one anywhere, 3 none
//   cid     a control id: the ids handed out first, then 0, -1, the next id, one never near
//   flags   bits: 1 drag-locked, 2 empty label, 4 an icon, 8 an animated icon
//   signal  0 viewOrderChanged, 1 buttonsSelected
//   react   0 remove a view (id follows), 1 uninitialize, 2 uninitialize and delete the
//           plug-in object, 3 delete it without uninitialize, 4 delete the host's window
//
//   a id flags    addView                  r id        removeView
//   u id flags    onViewIconUpdated        o n id...   reOrderViews of n ids
//   O k           reOrderViews of the shown order reversed, rotated by k
//   s id          onViewSelected           p phone phone  onPhoneSelected, new then old
//   g flag        allowUserOrdering        i id flag   showViewIcon
//   c control id outside  addControl       v cid flag  showControl
//   x cid fate    removeControl; the owner then deletes it (0), takes it back (1), leaves it (2)
//   d k           the owner deletes a live control without removing it
//   t k           the owner takes a control out of the pane without removing it
//   h k id        registerDragDropHandler of none (0), a new handler (1), an earlier one (2...)
//   n id          unregisterDragDropHandler
//   k k           the owner deletes a drop handler
//   w             the host shows or hides its window
//   I             initialize; the host puts the pane frame in its window
//   U             uninitialize
//   L             the host deletes the plug-in object and loads a new one
//   W             the host deletes its window, with the pane in it, and makes a new one
//   R signal react  the host reacts once to the pane's next such signal, from its slot
// The host's window is 400 by 700: at most twelve views fit, and an addView beyond is skipped.
namespace {
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
const int rowHeight = 22;
const int mostViews = 12;
const int mostControls = 10;
const int historyShown = 25;

struct Letter
{
    char letter;
    int operation;
};

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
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

// Only the events that show and lay out the pane: the store's own would write its file every
// time, and the window's would paint it, which no check looks at.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
}

HostCallsRun::HostCallsRun(FuzzEnvironment &environment, const uint8_t *data, size_t size)
    : environment(environment)
    , choices(data, size)
    , logSteps(qEnvironmentVariableIsSet("NAVPANE_FUZZ_LOG"))
{
    storeFile = environment.freshStore();
    reader = std::make_unique<QSettings>();
    host.reaction = [this](FuzzHost::PaneSignal paneSignal) { react(paneSignal); };
    createWindow();
}

HostCallsRun::~HostCallsRun()
{
    host.reaction = nullptr;
    if (object)
        environment.plugin().deleteObject();
    window.reset();
    for (const QPointer<QWidget> &control : std::as_const(controls))
        delete control.data();
    reader.reset();
    environment.finishInput();
}

void HostCallsRun::run()
{
    description = QStringLiteral("load the plug-in object");
    createObject();
    check();
    while (!choices.atEnd()) {
        const Operation operation = decodeOperation();
        if (operation == Skip)
            continue;
        ++stepNumber;
        laidOutInStep = false;
        perform(operation);
        applyReaction();
        if (logSteps)
            std::fprintf(stderr, "step %d: %s\n", stepNumber, description.toUtf8().constData());
        check();
        history.append(description);
    }
    description = QStringLiteral("final take-down");
    finish();
}

HostCallsRun::Operation HostCallsRun::decodeOperation()
{
    static const Letter letters[] = {
        {'a', AddView}, {'r', RemoveView}, {'u', UpdateView}, {'o', ReOrderViews}, {'O', ReOrderShown},
        {'s', SelectView}, {'p', SelectPhone}, {'g', AllowOrdering}, {'i', ShowViewIcon}, {'c', AddControl},
        {'v', ShowControl}, {'x', RemoveControl}, {'d', OwnerDeletesControl}, {'t', OwnerTakesBackControl},
        {'h', RegisterHandler}, {'n', UnregisterHandler}, {'k', OwnerDeletesHandler}, {'w', ToggleWindow},
        {'I', Initialize}, {'U', Uninitialize}, {'L', DeleteAndLoadAgain}, {'W', DestroyWindow},
        {'R', ArmReaction}, {' ', Skip}, {'\n', Skip}, {'\r', Skip}, {'\t', Skip},
    };
    const uint8_t byte = choices.next();
    for (const Letter &entry : letters) {
        if (entry.letter == char(byte))
            return Operation(entry.operation);
    }
    return Operation(byte % Skip);
}

void HostCallsRun::perform(Operation operation)
{
    switch (operation) {
    case AddView: {
        const QUuid id = chooseId();
        const int flags = choices.choose(16);
        if (model.viewOrder().size() >= mostViews) {
            description = QStringLiteral("addView %1 skipped: no room for another view").arg(nameOf(id));
            break;
        }
        const QString label = nextLabel(flags & 2);
        const bool locked = flags & 1;
        description = QStringLiteral("addView %1 label %2%3").arg(nameOf(id), quoted(label),
                                                                  locked ? QStringLiteral(" drag-locked") : QString());
        QMap<qint32, QMovie *> movies;
        if (flags & 8)
            movies.insert(1, &movie);
        const int answer = pane.viewNavigation->addView(id, label, label + QStringLiteral(" tip"),
                                                        flags & 4 ? viewIcon() : QIcon(), locked, movies);
        const int expected = model.addView(id, label);
        if (answer != expected)
            fail(QStringLiteral("addView answered %1, expected %2").arg(answer).arg(expected));
        break;
    }
    case RemoveView: {
        const QUuid id = chooseId();
        description = QStringLiteral("removeView %1").arg(nameOf(id));
        const bool answer = pane.viewNavigation->removeView(id);
        if (answer != model.removeView(id))
            fail(QStringLiteral("removeView answered ") + yesNo(answer));
        break;
    }
    case UpdateView: {
        const QUuid id = chooseId();
        const QString label = nextLabel(choices.choose(16) & 2);
        description = QStringLiteral("onViewIconUpdated %1 label %2").arg(nameOf(id), quoted(label));
        emit host.viewIconUpdated(id, label, label + QStringLiteral(" tip"), viewIcon(), {});
        model.updateView(id, label);
        break;
    }
    case ReOrderViews:
    case ReOrderShown: {
        const QList<QUuid> order = operation == ReOrderShown ? chooseTurnOfShownOrder() : chooseOrder();
        description = order.size() > 20 ? QStringLiteral("reOrderViews of %1 ids").arg(order.size())
                                         : QStringLiteral("reOrderViews %1").arg(namesOf(order));
        pane.viewNavigation->reOrderViews(order);
        model.reOrderViews(order);
        break;
    }
    case SelectView: {
        const QUuid id = chooseId();
        description = QStringLiteral("onViewSelected %1").arg(nameOf(id));
        emit host.viewSelected(id, QStringList{QStringLiteral("item")}, 0);
        model.viewSelected(id);
        break;
    }
    case SelectPhone: {
        const QString newPhone = choosePhone();
        const QString oldPhone = choosePhone();
        description = QStringLiteral("onPhoneSelected new %1 old %2").arg(quoted(newPhone), quoted(oldPhone));
        emit host.phoneSelected(newPhone, oldPhone, 0);
        model.phoneSelected(newPhone, oldPhone);
        break;
    }
    case AllowOrdering: {
        const bool allow = choices.chooseFlag();
        description = QStringLiteral("allowUserOrdering ") + yesNo(allow);
        const bool answer = pane.viewNavigation->allowUserOrdering(allow);
        if (answer != model.allowUserOrdering(allow))
            fail(QStringLiteral("allowUserOrdering answered ") + yesNo(answer));
        break;
    }
    case ShowViewIcon: {
        const QUuid id = chooseId();
        description = QStringLiteral("showViewIcon %1").arg(nameOf(id));
        pane.viewNavigation->showViewIcon(id, qint32(choices.chooseFlag()));
        break;
    }
    case AddControl: {
        int control = -1;
        const int kind = choices.choose(4);
        if (kind == 0) {
            int alive = 0;
            for (const QPointer<QWidget> &widget : std::as_const(controls))
                alive += widget ? 1 : 0;
            if (alive < mostControls) {
                control = model.newControl();
                controls.append(new QLineEdit);
            } else {
                control = chooseLiveControl(OutsideThePane);
            }
        } else if (kind < 3) {
            control = chooseLiveControl(kind == 1 ? OutsideThePane : Anywhere);
        }
        const QUuid view = chooseId();
        const bool hostInPane = !choices.chooseFlag();
        description = QStringLiteral("addControl %1 for %2 hostInPane %3")
                          .arg(control >= 0 ? QStringLiteral("c%1").arg(control) : QStringLiteral("null"), nameOf(view),
                               yesNo(hostInPane));
        QWidget *widget = control >= 0 ? controls.at(control).data() : nullptr;
        const int answer = pane.controlHosting->addControl(widget, view, hostInPane);
        const int expected = model.addControl(control, view, hostInPane);
        if (answer != expected)
            fail(QStringLiteral("addControl answered %1, expected %2").arg(answer).arg(expected));
        break;
    }
    case ShowControl: {
        const int id = chooseControlId();
        const bool show = choices.chooseFlag();
        description = QStringLiteral("showControl %1 %2").arg(id).arg(yesNo(show));
        pane.controlHosting->showControl(id, show);
        model.showControl(id, show);
        break;
    }
    case RemoveControl: {
        const int id = chooseControlId();
        const int fate = choices.choose(3);
        description = QStringLiteral("removeControl %1").arg(id);
        QWidget *handedBack = pane.controlHosting->removeControl(id);
        const int expected = model.removeControl(id);
        if (handedBack != (expected >= 0 ? controls.at(expected).data() : nullptr))
            fail(QStringLiteral("removeControl handed back another control"));
        if (expected < 0)
            break;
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
        break;
    }
    case OwnerDeletesControl: {
        const int control = chooseLiveControl(Anywhere);
        description = control >= 0 ? QStringLiteral("owner deletes c%1 without removing it").arg(control)
                                   : QStringLiteral("owner has no control to delete");
        if (control >= 0) {
            delete controls.at(control).data();
            model.deleteControl(control);
        }
        break;
    }
    case OwnerTakesBackControl: {
        const int control = chooseLiveControl(InThePane);
        description = control >= 0 ? QStringLiteral("owner takes c%1 out of the pane without removing it").arg(control)
                                   : QStringLiteral("owner has no control in the pane to take back");
        if (control >= 0) {
            controls.at(control)->setParent(nullptr);
            model.takeBackControl(control);
        }
        break;
    }
    case RegisterHandler: {
        QObject *handler = chooseHandler();
        const QUuid id = chooseId();
        description = QStringLiteral("registerDragDropHandler %1 for %2")
                          .arg(handler ? handler->objectName() : QStringLiteral("null"), nameOf(id));
        const bool answer = pane.dragDropRegistering->registerDragDropHandler(handler, id);
        if (answer != model.registerDragDropHandler(id))
            fail(QStringLiteral("registerDragDropHandler answered ") + yesNo(answer));
        break;
    }
    case UnregisterHandler: {
        const QUuid id = chooseId();
        description = QStringLiteral("unregisterDragDropHandler %1").arg(nameOf(id));
        const bool answer = pane.dragDropRegistering->unregisterDragDropHandler(id);
        if (answer != model.unregisterDragDropHandler(id))
            fail(QStringLiteral("unregisterDragDropHandler answered ") + yesNo(answer));
        break;
    }
    case OwnerDeletesHandler: {
        const int which = choices.choose(int(handlers.size()));
        if (handlers.empty()) {
            description = QStringLiteral("owner has no drop handler to delete");
            break;
        }
        description = QStringLiteral("owner deletes drop handler %1").arg(handlers.at(which)->objectName());
        handlers.erase(handlers.begin() + which);
        break;
    }
    case ToggleWindow:
        windowShown = !windowShown;
        description = windowShown ? QStringLiteral("host shows its window") : QStringLiteral("host hides its window");
        if (windowShown) {
            window->show();
            // Qt activates the layouts of a window it shows before show() returns.
            model.layoutPass();
            laidOutInStep = true;
        } else {
            window->hide();
        }
        break;
    case Initialize:
        description = QStringLiteral("initialize, and the host puts the pane frame in its window");
        pane.initialization->initialize(0, 0, 0);
        model.initialize();
        frame = pane.initialization->getPluginWidget();
        if (!frame)
            fail(QStringLiteral("initialize left no pane frame"));
        if (frame->parentWidget() != window.get())
            columns->insertWidget(0, frame);
        // The host's slot comes after the pane's own for buttonsSelected, made in initialize.
        QObject::disconnect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)));
        QObject::connect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)));
        break;
    case Uninitialize:
        description = QStringLiteral("uninitialize");
        pane.initialization->uninitialize();
        model.uninitialize();
        break;
    case DeleteAndLoadAgain:
        description = QStringLiteral("host deletes the plug-in object, loads a new one");
        deleteObject();
        createObject();
        break;
    case DestroyWindow:
        description = QStringLiteral("host deletes its window, makes a new one");
        window.reset();
        model.windowDestroyed();
        createWindow();
        break;
    case ArmReaction: {
        armedSignal = FuzzHost::PaneSignal(choices.choose(2));
        armedReaction = Reaction(RemoveTheView + choices.choose(5));
        reactionId = armedReaction == RemoveTheView ? chooseId() : QUuid();
        static const char *const names[] = {"", "removes view %1", "uninitializes",
                                            "uninitializes and deletes the plug-in object",
                                            "deletes the plug-in object without uninitialize", "deletes its window"};
        QString reaction = QString::fromLatin1(names[armedReaction]);
        if (armedReaction == RemoveTheView)
            reaction = reaction.arg(nameOf(reactionId));
        description = QStringLiteral("host will react to %1: it %2")
                          .arg(armedSignal == FuzzHost::ViewOrderChanged ? QStringLiteral("viewOrderChanged")
                                                                         : QStringLiteral("buttonsSelected"),
                               reaction);
        break;
    }
    case Skip:
        break;
    }
}

// The pane's part of the reaction, from inside its signal; the model follows once the call
// that emitted it has returned.
void HostCallsRun::react(FuzzHost::PaneSignal paneSignal)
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
        environment.plugin().deleteObject();
        break;
    case DeleteInSignal:
        environment.plugin().deleteObject();
        break;
    case DestroyWindowInSignal:
        window.reset();
        break;
    case NoReaction:
        break;
    }
}

void HostCallsRun::applyReaction()
{
    const Reaction fired = std::exchange(firedReaction, NoReaction);
    if (fired == NoReaction)
        return;
    description += QStringLiteral("; the host reacted");
    switch (fired) {
    case RemoveTheView:
        if (reactionAnswer != model.removeView(reactionId))
            fail(QStringLiteral("removeView from the signal answered ") + yesNo(reactionAnswer));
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
        if (frame)
            fail(QStringLiteral("the pane frame outlived its plug-in object"));
        object = nullptr;
        createObject();
    }
}

void HostCallsRun::createObject()
{
    object = environment.plugin().object();
    if (!object)
        fail(QStringLiteral("no plug-in object"));
    pane = environment.plugin().interfaces();
    if (!pane.isComplete())

        fail(QStringLiteral("the plug-in object lacks an interface"));
    model.createObject();

    orderSpy = std::make_unique<QSignalSpy>(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    buttonsSpy = std::make_unique<QSignalSpy>(object, SIGNAL(buttonsSelected(QUuid)));
    chosenSpy = std::make_unique<QSignalSpy>(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    propertiesSpy = std::make_unique<QSignalSpy>(object, SIGNAL(showProperties(QUuid,qint32)));
    if (!(orderSpy->isValid() && buttonsSpy->isValid() && chosenSpy->isValid() && propertiesSpy->isValid()))

        fail(QStringLiteral("the plug-in object lacks a signal"));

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

void HostCallsRun::deleteObject()
{
    environment.plugin().deleteObject();
    object = nullptr;
    model.deleteObject();
    if (frame)
        fail(QStringLiteral("the pane frame outlived its plug-in object"));
    if (!(orderSpy->isEmpty() && buttonsSpy->isEmpty()))

        fail(QStringLiteral("the plug-in object emitted while it was deleted"));
}

void HostCallsRun::createWindow()
{
    window = std::make_unique<QWidget>();
    columns = new QHBoxLayout(window.get());
    columns->addStretch(1);
    window->resize(400, 700);
    windowShown = false;
}

void HostCallsRun::finish()
{
    pane.initialization->uninitialize();
    model.uninitialize();
    deleteObject();
    checkStore(*reader, QStringLiteral("the store"));
    checkStoredFile();
    checkControlWidgets();
}

void HostCallsRun::check()
{
    checkEmissions();
    checkButtons();
    if (pane.viewNavigation->getViewOrder() != model.viewOrder())
        fail(QStringLiteral("getViewOrder is %1, expected %2")
             .arg(namesOf(pane.viewNavigation->getViewOrder()), namesOf(model.viewOrder())));
    checkStore(*reader, QStringLiteral("the store"));
    checkControlWidgets();
    checkControlIds();
}

void HostCallsRun::checkEmissions()
{
    const QList<QList<QUuid>> orders = model.takeViewOrderEmissions();
    if (orderSpy->count() != orders.size())
        fail(QStringLiteral("%1 viewOrderChanged, expected %2").arg(orderSpy->count()).arg(orders.size()));
    for (int i = 0; i < orders.size(); ++i) {
        const QList<QUuid> emitted = orderSpy->at(i).at(0).value<QList<QUuid>>();
        if (emitted != orders.at(i))
            fail(QStringLiteral("viewOrderChanged %1, expected %2")
                 .arg(namesOf(emitted), namesOf(orders.at(i))));
    }
    orderSpy->clear();

    const QList<QUuid> selections = model.takeButtonsSelectedEmissions();
    if (buttonsSpy->count() != selections.size())
        fail(QStringLiteral("%1 buttonsSelected, expected %2").arg(buttonsSpy->count()).arg(selections.size()));
    for (int i = 0; i < selections.size(); ++i) {
        if (buttonsSpy->at(i).at(0).value<QUuid>() != selections.at(i))
            fail(QStringLiteral("buttonsSelected of another id"));
    }
    buttonsSpy->clear();

    // Only a click on a button is a view chosen, and nothing here clicks.
    if (!(chosenSpy->isEmpty() && propertiesSpy->isEmpty()))

        fail(QStringLiteral("viewSelected or showProperties emitted"));
}

void HostCallsRun::checkButtons()
{
    QWidget *shownFrame = pane.initialization->getPluginWidget();
    if (model.stage() == PaneModel::Constructed || model.stage() == PaneModel::WindowGone) {
        if (shownFrame)
            fail(QStringLiteral("getPluginWidget gives a frame before initialize or after the window went"));
        return;
    }
    if (shownFrame != frame.data())
        fail(QStringLiteral("getPluginWidget gives another frame"));
    const PaneProbe probe(frame);
    if (model.stage() == PaneModel::TakenDown) {
        if (!(frame->findChildren<QPushButton *>().isEmpty() && frame->layout()->count() == 1 && frame->layout()->itemAt(0)->spacerItem()))

            fail(QStringLiteral("the frame taken down holds more than its spacer"));
        return;
    }

    // What the buttons show before Qt lays them out again: the modes the step gave them.
    QList<PaneProbe::Button> expected = shownButtons(model);
    std::sort(expected.begin(), expected.end());
    if (probe.shownAsSet() != expected)
        fail(QStringLiteral("buttons %1, expected %2")
             .arg(PaneProbe::describe(probe.shownAsSet()), PaneProbe::describe(expected)));
    if (!windowShown)
        return;
    settle();
    if (!(frame->isVisible()))

        fail(QStringLiteral("the pane frame is not visible in the shown window"));
    if (!laidOutInStep)
        model.layoutPass();
    QString mismatch;
    if (!(probe.rowsAre(shownButtons(model), rowHeight, &mismatch)))

        fail(mismatch);
}

// Every key lies below the plug-in's group and matches the model, value by value.
void HostCallsRun::checkStore(QSettings &store, const QString &what)
{
    const QStringList allKeys = store.allKeys();
    for (const QString &key : allKeys)
        if (!(key.startsWith(pluginGroup + QLatin1Char('/'))))

            fail(what + QStringLiteral(" holds the stray key ") + key);

    store.beginGroup(pluginGroup);
    QStringList keys = store.allKeys();
    std::sort(keys.begin(), keys.end());
    const QMap<QString, QVariant> expected = model.store();
    QStringList mismatches;
    if (keys != expected.keys())
        mismatches.append(QStringLiteral("keys %1, expected %2").arg(keys.join(QLatin1Char(' ')), expected.keys().join(QLatin1Char(' '))));
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QVariant value = store.value(entry.key());
        const bool isOrder = entry.key().endsWith(QLatin1String("viewOrder"));
        if (isOrder && value.toStringList() != entry.value().toStringList())
            mismatches.append(QStringLiteral("%1 holds %2, expected %3")
                                  .arg(entry.key(), value.toStringList().join(QLatin1Char(' ')),
                                       entry.value().toStringList().join(QLatin1Char(' '))));
        if (!isOrder && value.toInt() != entry.value().toInt())
            mismatches.append(QStringLiteral("%1 holds %2, expected %3").arg(entry.key(), value.toString(), entry.value().toString()));
    }
    store.endGroup();
    if (!(mismatches.isEmpty()))

        fail(what + QStringLiteral(": ") + mismatches.join(QStringLiteral("; ")));
}

// Once no plug-in object holds the store, the file itself holds what the model says. A copy
// is read, so that no cached state of the store stands in for the file.
void HostCallsRun::checkStoredFile()
{
    reader.reset();
    if (!QFile::exists(storeFile)) {
        if (!(model.store().isEmpty()))

            fail(QStringLiteral("the pane's settings never reached the file"));
        return;
    }
    const QString copy = environment.freshFileName(QStringLiteral(".ini"));
    if (!(QFile::copy(storeFile, copy)))

        fail(QStringLiteral("cannot copy the settings file"));
    QSettings file(copy, QSettings::IniFormat);
    checkStore(file, QStringLiteral("the file"));
}

void HostCallsRun::checkControlWidgets()
{
    QWidget *container = model.hasPane() ? PaneProbe(frame).controlContainer() : nullptr;
    if (!(!model.hasPane() || container))

        fail(QStringLiteral("the pane has no control container"));
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &expected = model.controls().at(i);
        QWidget *control = controls.at(i);
        const QString name = QStringLiteral("c%1").arg(i);
        if (bool(control) != expected.alive)
            fail(name + (expected.alive ? QStringLiteral(" was deleted") : QStringLiteral(" is still alive")));
        if (!control)
            continue;
        if (control->isHidden() != !expected.shown)
            fail(name + (expected.shown ? QStringLiteral(" is hidden") : QStringLiteral(" is not hidden")));
        if (expected.inPane) {
            if (control->parentWidget() != container)
                fail(name + QStringLiteral(" left the pane"));
            if (!(control->isVisible() == (expected.shown && windowShown)))

                fail(name + (control->isVisible() ? QStringLiteral(" is visible") : QStringLiteral(" is not visible")));
        } else {
            // A control out of the pane that the pane still shows is a window of its own.
            if (!(!control->parentWidget()))

                fail(name + QStringLiteral(" has a parent"));
        }
    }
}

// Every id handed out, and a few never handed out, against the pane's answers.
void HostCallsRun::checkControlIds()
{
    QList<int> ids = model.handedOutControlIds();
    ids << 0 << -1 << model.nextControlId() << model.nextControlId() + 7;
    for (int id : std::as_const(ids)) {
        const bool answer = pane.controlHosting->controlVisible(id);
        if (answer != model.controlVisible(id))
            fail(QStringLiteral("controlVisible(%1) is %2").arg(id).arg(yesNo(answer)));
    }
}

void HostCallsRun::fail(const QString &what) const
{
    QString report = QStringLiteral("The pane left the model at step %1: %2\n  %3").arg(stepNumber).arg(description, what);
    if (!history.isEmpty()) {
        const int first = qMax(0, int(history.size()) - historyShown);
        report += QStringLiteral("\n  Steps %1 to %2 before it:").arg(first + 1).arg(history.size());
        for (int i = first; i < history.size(); ++i)
            report += QStringLiteral("\n    %1: %2").arg(i + 1).arg(history.at(i));
    }
    FuzzEnvironment::fail(report);
}

QUuid HostCallsRun::chooseId()
{
    const int choice = choices.choose(int(addableViews().size() + unknownViews().size()) + 1);
    if (choice < addableViews().size())
        return addableViews().at(choice);
    if (choice - addableViews().size() < unknownViews().size())
        return unknownViews().at(choice - int(addableViews().size()));
    return QUuid();
}

QList<QUuid> HostCallsRun::chooseOrder()
{
    QList<QUuid> order;
    const int length = choices.choose(256);
    for (int i = 0; i < length && !choices.atEnd(); ++i)
        order.append(chooseId());
    return order;
}

// The order the pane shows, reversed and rotated: a permutation of every view.
QList<QUuid> HostCallsRun::chooseTurnOfShownOrder()
{
    QList<QUuid> order = pane.viewNavigation->getViewOrder();
    std::reverse(order.begin(), order.end());
    const int turn = choices.choose(int(order.size()));
    std::rotate(order.begin(), order.begin() + turn, order.end());
    return order;
}

QString HostCallsRun::choosePhone()
{
    const int choice = choices.choose(int(phones().size()) + 1);
    return choice < phones().size() ? phones().at(choice) : model.currentPhone();
}

// Labels are unique, so that each button can be told apart.
QString HostCallsRun::nextLabel(bool empty)
{
    return empty ? QString() : QStringLiteral("v%1").arg(++labelNumber);
}

int HostCallsRun::chooseControlId()
{
    const QList<int> handedOut = model.handedOutControlIds();
    const int choice = choices.choose(int(handedOut.size()) + 4);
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
int HostCallsRun::chooseLiveControl(Where where)
{
    QList<int> candidates;
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &control = model.controls().at(i);
        if (control.alive && (where == Anywhere || control.inPane == (where == InThePane)))
            candidates.append(i);
    }
    const int choice = choices.choose(int(candidates.size()));
    return candidates.isEmpty() ? -1 : candidates.at(choice);
}

QObject *HostCallsRun::chooseHandler()
{
    const int choice = choices.choose(int(handlers.size()) + 2);
    if (choice == 0)
        return nullptr;
    if (choice == 1) {
        handlers.push_back(std::make_unique<QObject>());
        handlers.back()->setObjectName(QStringLiteral("h%1").arg(++handlerNumber));
        return handlers.back().get();
    }
    return handlers.at(choice - 2).get();
}
