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
#include <iterator>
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
// checkStore() accepts no key outside this group.
const QString pluginGroup = QLatin1String(PaneModel::pluginGroup);
const int rowHeight = 22;
// The host's window is 400 by 700: at most twelve views fit.
const int mostViews = 12;
// This limits the controls alive at once, not those ever made: a deleted control makes room for
// another, while its index stays taken.
const int mostControls = 10;
// The number of passed steps that fail() lists before the failing one.
const int historyShown = 25;

// Answers are compared as text, so that one pair of strings in Call serves calls that return a
// bool, an id or a widget.
QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A control the test made, by its index; null for none.
QString controlName(int control)
{
    // The pane's answer and the model's both go through here, so equal indexes give equal text and
    // any negative index gives "null".
    return control >= 0 ? QStringLiteral("c%1").arg(control) : QStringLiteral("null");
}

// The ids a call names, by the index a chooser gives: the views A to F, the two ids no view is
// meant for, and the null id.
const QList<QUuid> &idTable()
{
    // chooseId() builds its weights in this order and uses the chosen index here. Another order
    // would make the same choices name other ids.
    static const QList<QUuid> ids = addableViews() + unknownViews() + QList<QUuid>{QUuid()};
    return ids;
}

// count weights of weight each.
QList<int> repeated(int count, int weight)
{
    // A count of 0 gives an empty list, which chooseControlId() and chooseHandler() rely on while
    // nothing has been handed out or made.
    QList<int> weights;
    for (int i = 0; i < count; ++i)
        weights.append(weight);
    return weights;
}

QIcon viewIcon()
{
    // Made on first use: a QPixmap needs the application object, which does not exist yet when
    // constants at namespace scope are initialized.
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkCyan);
        return QIcon(pixmap);
    }();
    return icon;
}
}

// The plug-in, the chooser and the failure sink are kept by reference and must outlive the driver.
// The default QSettings takes the application's organization, name and format as they are now, so
// these must be set before. Whether debug output is on is also read just once, here.
HostCallDriver::HostCallDriver(LoadedPlugin &plugin, HostCallChooser &chooser, HostCallFailureSink &failures,
                               const Setup &setup)
    : plugin(plugin)
    , chooser(chooser)
    , failures(failures)
    , setup(setup)
    , tracesOn(QLoggingCategory::defaultCategory()->isDebugEnabled())
    , reader(std::make_unique<QSettings>())
{
    // The lambda holds this, so the destructor has to clear it before it calls the pane for the
    // last time.
    host.reaction = [this](HostSide::PaneSignal paneSignal) { react(paneSignal); };
    createWindow();
}

HostCallDriver::~HostCallDriver()
{
    // The take-down below may emit signals, and a reaction still armed would call into the pane in
    // the middle of it.
    host.reaction = nullptr;
    // The pane goes first: the host's window must outlive the pane frame it holds.
    if (object) {
        // After a run that passed, finish() has done this already and object is null; after a
        // failure the pane is usually still up.
        pane.initialization->uninitialize();
        plugin.deleteObject();
    }
    // Controls that sit in the window go with it as its children. Their QPointers turn null, so
    // the loop below deletes only those left over.
    window.reset();
    for (const QPointer<QWidget> &control : std::as_const(controls))
        delete control.data();
}

// Drives the pane and the model side by side. A step performs one operation on the pane, applies
// the same operation to the model, lets the model follow a reaction of the host, and then compares
// the two. The choices made while performing lie in call, where the model's part finds them. The
// first failure sets hasFailed, which skips the stages after it and ends the loop, so that nothing
// is compared with a model already known to differ.
void HostCallDriver::run()
{
    description = QStringLiteral("load the plug-in object");
    // Only this first load expects the constructor's line. A later load traces it after the line
    // of the call that brought it about, beyond the prefix that checkTraces() compares.
    expectedTraces = QStringList{QStringLiteral("CNavigator::CNavigator()")};
    createObject();
    if (!hasFailed)
        check();
    Operation operation = HostCallChooser::AddView;
    while (!hasFailed && chooser.nextOperation(model, &operation)) {
        ++stepNumber;
        // With twelve views in the order, a request to add one becomes a removal, so that the rows
        // still fit the window. The removal chooses its id like any other and may hit no view.
        if (operation == HostCallChooser::AddView && model.viewOrder().size() >= mostViews)
            operation = HostCallChooser::RemoveView;
        const OperationEntry &entry = entryFor(operation);
        // Nothing of the last step may leak into this one: an operation sets only the fields it
        // uses. A focusedSerial of 0 means that the step says nothing about the focus.
        call = Call();
        expectedTraces.clear();
        allTracesExpected = false;
        focusedSerial = 0;
        laidOutInStep = false;
        entry.perform(*this);
        // The model follows only now, because choosing ids and finding buttons while performing
        // relied on the model as it was before the call.
        if (!hasFailed && entry.applyToModel)
            entry.applyToModel(*this);
        // A reaction ran inside the call, but the model takes it after the call's own effect, as a
        // second change.
        if (!hasFailed)
            applyReaction();
        // Logged before the checks, so that the log also has the step that fails.
        if (setup.logSteps)
            qInfo().noquote() << QStringLiteral("step %1: %2").arg(stepNumber).arg(description);
        if (!hasFailed)
            checkAnswer(entry);
        if (!hasFailed)
            check();
        // Only steps that passed get here; fail() reports the failing one apart, from description.
        if (!hasFailed)
            history.append(description);
    }
    // Reached when the chooser ends the run; after a failure the destructor takes the pane down
    // instead.
    if (!hasFailed) {
        description = QStringLiteral("final take-down");
        finish();
    }
}

// Finds how to carry out an operation. A row holds the operation, the call on the pane, the
// model's part and the name of the answer to compare. The model's part is null where the model has
// nothing to follow or the first function has told it already; the name is null where no answer is
// compared. The rows do not test whether a call suits the pane's stage: the chooser gets the model
// in nextOperation() for that.
const HostCallDriver::OperationEntry &HostCallDriver::entryFor(Operation operation)
{
    using D = HostCallDriver;
    // The lambdas capture nothing and get the driver as an argument, so one table serves all
    // drivers.
    static const OperationEntry table[] = {
        {HostCallChooser::AddView, [](D &d) { d.addView(); },
         [](D &d) { d.call.expected = QString::number(d.model.addView(d.call.id, d.call.label, d.call.flag)); },
         "addView"},
        {HostCallChooser::RemoveView,
         [](D &d) {
             // The id need not belong to a view shown; the model then says what the pane has to
             // answer.
             d.call.id = d.chooseId(ForAnyCall);
             d.description = QStringLiteral("removeView %1").arg(nameOf(d.call.id));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::removeView()")};
             d.call.answer = yesNo(d.pane.viewNavigation->removeView(d.call.id));
         },
         [](D &d) { d.call.expected = yesNo(d.model.removeView(d.call.id)); }, "removeView"},
        {HostCallChooser::UpdateView,
         [](D &d) {
             d.call.id = d.chooseId(ForAnyCall);
             d.call.label = d.chooseLabel();
             d.description = QStringLiteral("onViewIconUpdated %1 label %2").arg(nameOf(d.call.id), quoted(d.call.label));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::onViewIconUpdated()")};
             // Drawn into a variable first: C++ leaves the order in which arguments are evaluated
             // open, and with two draws in one argument list the same choices could give different
             // calls.
             const QIcon icon = d.chooseIcon();
             // This is the host's own signal, which createObject() connected to the slot of the
             // plug-in object. There is no return value, so the effect shows only in the checks.
             emit d.host.viewIconUpdated(d.call.id, d.call.label, d.call.label + QStringLiteral(" tip"), icon,
                                         d.chooseMovies());
         },
         [](D &d) { d.model.updateView(d.call.id, d.call.label); }, nullptr},
        {HostCallChooser::ReOrderViews,
         [](D &d) {
             // The list may name a view twice, leave views out or name ids that are not shown.
             d.call.order = d.chooseOrder();
             // A long list would drown the report, so only its length is told.
             d.description = d.call.order.size() > 20
                                 ? QStringLiteral("reOrderViews of %1 ids").arg(d.call.order.size())
                                 : QStringLiteral("reOrderViews %1").arg(namesOf(d.call.order));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::reOrderViews()")};
             d.pane.viewNavigation->reOrderViews(d.call.order);
         },
         [](D &d) { d.model.reOrderViews(d.call.order); }, nullptr},
        {HostCallChooser::ReOrderShown,
         [](D &d) {
             // chooseOrder() seldom names exactly the views shown; this operation always does, so
             // that real moves come up as well.
             d.call.order = d.choosePermutationOfShown();
             d.description = QStringLiteral("reOrderViews %1").arg(namesOf(d.call.order));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::reOrderViews()")};
             d.pane.viewNavigation->reOrderViews(d.call.order);
         },
         [](D &d) { d.model.reOrderViews(d.call.order); }, nullptr},
        {HostCallChooser::SelectView,
         [](D &d) {
             d.call.id = d.chooseId(ForAnyCall);
             d.description = QStringLiteral("onViewSelected %1").arg(nameOf(d.call.id));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::onViewSelected()")};
             // The item and the operation number vary but are not handed to the model, so they may
             // make no difference to what it expects.
             emit d.host.viewSelected(d.call.id, QStringList{QStringLiteral("item")}, qint32(d.chooser.choose(3)));
         },
         [](D &d) { d.model.viewSelected(d.call.id); }, nullptr},
        {HostCallChooser::SelectPhone,
         [](D &d) {
             // Weight 0 keeps a generator from choosing the current phone again through the last
             // entry; a chooser that ignores weights still can.
             d.call.phone = d.choosePhone(0);
             // Mostly the host names the phone it left as the old one, now and then another.
             d.call.oldPhone = d.choosePhone(27);
             d.description = QStringLiteral("onPhoneSelected new %1 old %2").arg(quoted(d.call.phone), quoted(d.call.oldPhone));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::onPhoneSelected()")};
             emit d.host.phoneSelected(d.call.phone, d.call.oldPhone, qint32(d.chooser.choose(3)));
         },
         [](D &d) { d.model.phoneSelected(d.call.phone, d.call.oldPhone); }, nullptr},
        {HostCallChooser::AllowOrdering,
         [](D &d) {
             d.call.flag = d.chance(50);
             d.description = QStringLiteral("allowUserOrdering ") + yesNo(d.call.flag);
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::allowUserOrdering()")};
             d.call.answer = yesNo(d.pane.viewNavigation->allowUserOrdering(d.call.flag));
         },
         [](D &d) { d.call.expected = yesNo(d.model.allowUserOrdering(d.call.flag)); }, "allowUserOrdering"},
        {HostCallChooser::ShowViewIcon,
         [](D &d) {
             d.call.id = d.chooseId(ForAnyCall);
             d.description = QStringLiteral("showViewIcon %1").arg(nameOf(d.call.id));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::showViewIcon()")};
             // The model has no part in this, so the call must leave everything that check()
             // compares as it was.
             d.pane.viewNavigation->showViewIcon(d.call.id, qint32(d.chooser.choose(2)));
         },
         nullptr, nullptr},
        {HostCallChooser::AddControl, [](D &d) { d.addControl(); },
         [](D &d) { d.call.expected = QString::number(d.model.addControl(d.call.control, d.call.id, d.call.flag)); },
         "addControl"},
        {HostCallChooser::ShowControl,
         [](D &d) {
             // The id may be one never handed out.
             d.call.number = d.chooseControlId();
             d.call.flag = d.chance(60);
             d.description = QStringLiteral("showControl %1 %2").arg(d.call.number).arg(yesNo(d.call.flag));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::showControl()")};
             d.pane.controlHosting->showControl(d.call.number, d.call.flag);
         },
         [](D &d) { d.model.showControl(d.call.number, d.call.flag); }, nullptr},
        {HostCallChooser::RemoveControl, [](D &d) { d.removeControl(); }, [](D &d) { d.applyRemoveControl(); },
         "removeControl"},
        {HostCallChooser::OwnerDeletesControl,
         [](D &d) {
             // The choice includes controls in the pane, which hears of the deletion from Qt
             // alone, without a call from its host.
             d.call.control = d.chooseLiveControl(Anywhere);
             d.description = d.call.control >= 0
                                 ? QStringLiteral("owner deletes c%1 without removing it").arg(d.call.control)
                                 : QStringLiteral("owner has no control to delete");
             if (d.call.control >= 0)
                 delete d.controls.at(d.call.control).data();
         },
         [](D &d) {
             // The model keeps the control's entry and marks it dead, which checkControlWidgets()
             // compares with the QPointer turned null.
             if (d.call.control >= 0)
                 d.model.deleteControl(d.call.control);
         },
         nullptr},
        {HostCallChooser::OwnerTakesBackControl,
         [](D &d) {
             d.call.control = d.chooseLiveControl(InThePane);
             d.description = d.call.control >= 0
                                 ? QStringLiteral("owner takes c%1 out of the pane without removing it").arg(d.call.control)
                                 : QStringLiteral("owner has no control in the pane to take back");
             // The control loses its parent without a call to the pane. From then on the checks
             // expect it to have no parent, and its index stays valid for a later addControl.
             if (d.call.control >= 0)
                 d.controls.at(d.call.control)->setParent(nullptr);
         },
         [](D &d) {
             if (d.call.control >= 0)
                 d.model.takeBackControl(d.call.control);
         },
         nullptr},
        {HostCallChooser::RegisterHandler,
         [](D &d) {
             // May be null, or a handler that is registered for another view already.
             d.call.handler = d.chooseHandler();
             d.call.id = d.chooseId(ForAnyCall);
             d.description = QStringLiteral("registerDragDropHandler %1 for %2")
                                 .arg(d.call.handler ? d.call.handler->objectName() : QStringLiteral("null"),
                                      nameOf(d.call.id));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::registerDragDropHandler()")};
             // The model is asked with the id alone, so the expected answer is the same for a null
             // handler as for a live one.
             d.call.answer = yesNo(d.pane.dragDropRegistering->registerDragDropHandler(d.call.handler, d.call.id));
         },
         [](D &d) { d.call.expected = yesNo(d.model.registerDragDropHandler(d.call.id)); }, "registerDragDropHandler"},
        {HostCallChooser::UnregisterHandler,
         [](D &d) {
             d.call.id = d.chooseId(ForAnyCall);
             d.description = QStringLiteral("unregisterDragDropHandler %1").arg(nameOf(d.call.id));
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::unregisterDragDropHandler()")};
             d.call.answer = yesNo(d.pane.dragDropRegistering->unregisterDragDropHandler(d.call.id));
         },
         [](D &d) { d.call.expected = yesNo(d.model.unregisterDragDropHandler(d.call.id)); },
         "unregisterDragDropHandler"},
        {HostCallChooser::OwnerDeletesHandler,
         [](D &d) {
             // choose(0) answers 0, which is no valid index here, so the empty list has to be
             // ruled out before which is used.
             const int which = d.chooser.choose(int(d.handlers.size()));
             if (d.handlers.empty()) {
                 d.description = QStringLiteral("owner has no drop handler to delete");
                 return;
             }
             d.description = QStringLiteral("owner deletes drop handler %1 while it may be registered")
                                 .arg(d.handlers.at(which)->objectName());
             // Erasing the owning pointer deletes the handler, and the pane is not told. The model
             // is not told either: nothing it predicts may change by this.
             d.handlers.erase(d.handlers.begin() + which);
         },
         nullptr, nullptr},
        {HostCallChooser::ToggleWindow,
         [](D &d) {
             // Changed before showWindow(), since the checks after the step read it to decide what
             // must be visible.
             d.windowShown = !d.windowShown;
             d.description = d.windowShown ? QStringLiteral("host shows its window") : QStringLiteral("host hides its window");
             if (d.windowShown)
                 d.showWindow();
             else
                 d.window->hide();
         },
         nullptr, nullptr},
        {HostCallChooser::Initialize, [](D &d) { d.initialize(); }, nullptr, nullptr},
        {HostCallChooser::Uninitialize,
         [](D &d) {
             // Taking the pane down keeps the plug-in object: a later step may initialize it
             // again.
             d.description = QStringLiteral("uninitialize");
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::uninitialize()")};
             d.pane.initialization->uninitialize();
         },
         [](D &d) { d.model.uninitialize(); }, nullptr},
        {HostCallChooser::DeleteAndLoadAgain,
         [](D &d) {
             d.description = d.model.stage() == PaneModel::Initialized || d.model.stage() == PaneModel::WindowGone
                                 ? QStringLiteral("host deletes the plug-in object without uninitialize, loads a new one")
                                 : QStringLiteral("host deletes the plug-in object, loads a new one");
             // Only the destructor's line is expected; what the new object traces comes after it
             // and is not compared.
             d.expectedTraces = QStringList{QStringLiteral("CNavigator::~CNavigator()")};
             // deleteObject() and createObject() both tell the model themselves, so this row has
             // no model part.
             d.deleteObject();
             if (!d.hasFailed)
                 d.createObject();
         },
         nullptr, nullptr},
        {HostCallChooser::DestroyWindow,
         [](D &d) {
             d.description = QStringLiteral("host deletes its window, makes a new one");
             // The window takes the pane frame in it along, as a widget does with its children.
             // The model hears of that before the new window, which starts hidden and without a
             // frame.
             d.window.reset();
             d.model.windowDestroyed();
             d.createWindow();
         },
         nullptr, nullptr},
        {HostCallChooser::ArmReaction, [](D &d) { d.armReaction(); }, nullptr, nullptr},
        {HostCallChooser::Click, [](D &d) { d.click(); },
         [](D &d) {
             // A click moves no keyboard focus.
             if (d.call.number)
                 d.model.click(d.call.number);
             // Comes after the model's move, which is what fills the trace lines taken there.
             d.applyUserInput();
         },
         nullptr},
        {HostCallChooser::PressKey, [](D &d) { d.pressKey(); },
         [](D &d) {
             // The model answers with the serial of the button that must have the focus after the
             // key, which checkFocus() then looks up.
             if (d.call.number)
                 d.focusedSerial = d.model.pressKey(d.call.number, d.call.key);
             d.applyUserInput();
         },
         nullptr},
    };
    for (const OperationEntry &entry : table) {
        if (entry.operation == operation)
            return entry;
    }
    // An operation without a row would be carried out as addView, so a new value of the enum needs
    // a row of its own.
    return table[0];
}

// Draws everything the call needs, then adds the view. The id may already have a view or be null,
// and the answer is kept as text for the model's to be compared with.
void HostCallDriver::addView()
{
    call.id = chooseId(ForNewView);
    call.label = chooseLabel();
    // 30 in 100 new views are locked against dragging.
    call.flag = chance(30);
    description = QStringLiteral("addView %1 label %2%3").arg(nameOf(call.id), quoted(call.label),
                                                              call.flag ? QStringLiteral(" drag-locked") : QString());
    expectedTraces = QStringList{QStringLiteral("CNavigator::addView()")};
    // Drawn before the call for a fixed order of choices, as chooseMovies() is drawn within the
    // argument list.
    const QIcon icon = chooseIcon();
    call.answer = QString::number(pane.viewNavigation->addView(call.id, call.label, call.label + QStringLiteral(" tip"),
                                                               icon, call.flag, chooseMovies()));
}

void HostCallDriver::addControl()
{
    // A new control, a live one out of the pane (a new one when there is none), one the pane
    // may hold already (maybe for another view), or none. With ten controls alive, a live one
    // out of the pane stands for a new one.
    const int kind = chooser.chooseWeighted({497, 331, 80, 92});
    // Drawn for every kind, even where a new control is wanted: it is the substitute when ten are
    // alive already. It is -1 when no control qualifies.
    const int live = chooseLiveControl(kind == 2 ? Anywhere : OutsideThePane);
    int control = kind == 1 || kind == 2 ? live : -1;
    // Kind 2 without a live control and kind 3 skip this and pass null to the pane. Kind 1 without
    // a live control gets a new one, as kind 0 does.
    if (control < 0 && kind < 2) {
        int alive = 0;
        for (const QPointer<QWidget> &widget : std::as_const(controls))
            alive += widget ? 1 : 0;
        if (alive < mostControls) {
            // The model gives the new control the next index, and the append below has to land on
            // that same index. Both lists only grow, and a deleted control leaves a null entry, so
            // an index means the same control for the whole run.
            control = model.newControl();
            controls.append(new QLineEdit);
            controls.last()->setObjectName(QStringLiteral("c%1").arg(control));
        } else {
            // With all ten controls in the pane, live is -1 and the pane gets null.
            control = live;
        }
    }
    call.control = control;
    call.id = chooseId(ForAnyCall);
    // 80 in 100 calls ask the pane to host the control.
    call.flag = !chance(20);
    description = QStringLiteral("addControl %1 for %2 hostInPane %3").arg(controlName(control), nameOf(call.id),
                                                                             yesNo(call.flag));
    expectedTraces = QStringList{QStringLiteral("CNavigator::addControl()")};
    // The description says "null" for this case, and the pane has to answer as the model does for
    // index -1.
    QWidget *widget = control >= 0 ? controls.at(control).data() : nullptr;
    call.answer = QString::number(pane.controlHosting->addControl(widget, call.id, call.flag));
}

// The control is named by its index, which the model answers with.
void HostCallDriver::removeControl()
{
    // May be an id that was never handed out or whose control is gone; the pane then has to answer
    // null where the model does.
    call.number = chooseControlId();
    // The owner then deletes the control, takes it back, or leaves it where it is.
    call.control = chooser.chooseWeighted({2, 2, 1});
    description = QStringLiteral("removeControl %1").arg(call.number);
    expectedTraces = QStringList{QStringLiteral("CNavigator::removeControl()")};
    // Only the pane's half happens here. What the owner does with the widget waits for
    // applyRemoveControl(), when the model has said which control it should be.
    QWidget *handedBack = pane.controlHosting->removeControl(call.number);
    int index = -1;
    for (int i = 0; i < controls.size() && handedBack; ++i)
        index = controls.at(i) == handedBack ? i : index;
    // A widget that is not in the list gets a text of its own, so that it cannot pass for the null
    // that a missing control gives.
    call.answer = handedBack && index < 0 ? QStringLiteral("a widget not made here") : controlName(index);
}

// What the owner does with the control handed back.
void HostCallDriver::applyRemoveControl()
{
    // The model answers with the control's index, or a negative number when the id stands for
    // none.
    const int expected = model.removeControl(call.number);
    call.expected = controlName(expected);
    // With a wrong answer, nothing is done to the control: checkAnswer() reports the difference
    // next, and deleting a control by the model's index would only add a second one.
    if (expected < 0 || call.answer != call.expected)
        return;
    // For this operation call.control holds the fate drawn in removeControl(), not the index of a
    // control: 0 deletes, 1 takes back, 2 leaves it.
    const int fate = call.control;
    if (fate == 0) {
        description += QStringLiteral(", owner deletes c%1").arg(expected);
        delete controls.at(expected).data();
        model.deleteControl(expected);
    } else if (fate == 1) {
        description += QStringLiteral(", owner takes c%1 back").arg(expected);
        controls.at(expected)->setParent(nullptr);
        model.takeBackControl(expected);
    } else {
        // The model is told nothing more, so its state right after the removal is what the checks
        // expect.
        description += QStringLiteral(", c%1 left in the pane").arg(expected);
    }
}

// The view button of the model's button serial: the buttons shown stand in the model's order.
QPushButton *HostCallDriver::buttonOf(int serial)
{
    // The model knows serials and the widgets do not, so a button is found by its place: with the
    // serials 7, 3 and 9 from the top, serial 9 is the third visible row. That holds only while
    // pane and model agree, so callers look a button up before the step changes either, or after
    // both have changed.
    QList<QPushButton *> rows;
    const QList<QPushButton *> buttons = PaneProbe(frame).buttons();
    for (QPushButton *button : buttons) {
        if (button->isVisible())
            rows.append(button);
    }
    // The list from the probe need not be in the order on the screen, so the rows are sorted by
    // their position.
    std::sort(rows.begin(), rows.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    const QList<PaneModel::Button> shown = model.buttonsTopFirst();
    // Both lists bound the loop: when the pane shows fewer buttons than the model has, the answer
    // is null instead of a read past the end.
    for (int i = 0; i < shown.size() && i < rows.size(); ++i) {
        if (shown.at(i).serial == serial)
            return rows.at(i);
    }
    return nullptr;
}

// A button of the shown pane, by its serial; 0 when the user sees none.
int HostCallDriver::chooseButton()
{
    const QList<PaneModel::Button> shown = model.buttonsTopFirst();
    // Drawn before the tests, so the chooser is asked whether or not a button can be used. With no
    // buttons it answers 0, and the tests below return before that indexes anything.
    const int choice = chooser.choose(int(shown.size()));
    if (!windowShown || !model.hasPane() || shown.isEmpty())
        return 0;
    return shown.at(choice).serial;
}

void HostCallDriver::click()
{
    // The model's part reads this serial again and does nothing for 0.
    call.number = chooseButton();
    QPushButton *button = call.number ? buttonOf(call.number) : nullptr;
    if (!button) {
        // The serial is dropped so that the model takes no click that the pane never got.
        call.number = 0;
        description = QStringLiteral("the user finds no button to click");
        return;
    }
    // The text is read before the click: a reaction of the host may delete the button while the
    // click is handled.
    description = QStringLiteral("the user clicks %1").arg(quoted(button->text()));
    // The click goes to the window at the middle of the button, so Qt itself finds the widget
    // under that point, as with a real mouse.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(window.get(), button->rect().center()));
}

void HostCallDriver::pressKey()
{
    struct KeyPress
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    // In the order of PaneModel::Key.
    static const KeyPress keys[] = {
        {Qt::Key_Up, Qt::NoModifier, "Up"},        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},    {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::AltModifier, "Alt+Up"},   {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        {Qt::Key_Left, Qt::AltModifier, "Alt+Left"}, {Qt::Key_Right, Qt::AltModifier, "Alt+Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},    {Qt::Key_End, Qt::NoModifier, "End"},
    };
    call.number = chooseButton();
    // The number chosen is both the PaneModel::Key for the model and the index of the Qt key, so a
    // key added to the enum needs its entry at the same place above.
    call.key = PaneModel::Key(chooser.choose(int(std::size(keys))));
    const KeyPress &press = keys[call.key];
    QPushButton *button = call.number ? buttonOf(call.number) : nullptr;
    if (!button) {
        // As in click(), the model must not take a key that was not pressed.
        call.number = 0;
        description = QStringLiteral("the user finds no button to press %1 on").arg(QLatin1String(press.name));
        return;
    }
    // Described before the key is sent, as the button may be gone afterwards.
    description = QStringLiteral("the user presses %1 on %2").arg(QLatin1String(press.name), quoted(button->text()));
    // A control of the pane's shown as a window of its own may have taken the activation.
    if (!activate())
        return;
    // The key event goes to the window, which hands it to its focus widget, so the chosen button
    // has to hold the focus first.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), press.key, press.modifiers);

}

// The trace lines of the input, all of them unless the host reacted, and the focus where the
// model has it unless the host's reaction may have moved it.
void HostCallDriver::applyUserInput()
{
    // Replaces the empty list the step started with by the lines the model noted for this click or
    // key, which are none when no button was found.
    expectedTraces = model.takeTraceLines();
    // A reaction calls the pane and so may trace lines the model did not note; then only the first
    // lines are compared. firedReaction can be read here because applyReaction() clears it later.
    allTracesExpected = firedReaction == NoReaction;
    if (firedReaction != NoReaction)
        focusedSerial = 0;
}

// The arrow keys move the focus only in the active window. The platform's activation can
// leave the application without an active widget when it is the window of a widget deleted
// since, so the application is told as well.
bool HostCallDriver::activate()
{
    if (window->isActiveWindow())
        return true;
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window.get()) && !window->isActiveWindow())
        QApplication::setActiveWindow(window.get());
    if (window->isActiveWindow())
        return true;
    // Setting the failure here keeps run() from applying to the model a key that pressKey() never
    // sent.
    fail(QStringLiteral("the host's window never became active"));
    return false;
}

void HostCallDriver::showWindow()
{
    // Shown before anything is waited for or activated, since both need a window on the platform.
    window->show();
    // Only an event loop exposes the window; the checks look at widgets shown, not at pixels.
    if (setup.delivery == Delivery::EventLoop && !QTest::qWaitForWindowExposed(window.get()))
        return fail(QStringLiteral("the host's window was never exposed"));
    // The answer is not needed: activate() reports its own failure.
    activate();
    // Qt activates the layouts of a window it shows before show() returns, so the buttons are
    // laid out already when the step is checked.
    model.layoutPass();
    // Tells checkButtons() that the model has had this step's layout pass; a second one could move
    // it past what the pane shows.
    laidOutInStep = true;
}

// Has the pane make its frame and places it in the host's window. It may run on an object that was
// initialized before, so the frame and the connection below may exist already.
void HostCallDriver::initialize()
{
    description = QStringLiteral("initialize, and the host puts the pane frame in its window");
    expectedTraces = QStringList{QStringLiteral("CNavigator::initialize()")};
    pane.initialization->initialize(0, 0, 0);
    model.initialize();
    // The driver keeps its own pointer to compare with later answers of getPluginWidget(). It
    // turns null when the frame is deleted, which the checks for a frame outliving its object use.
    frame = pane.initialization->getPluginWidget();
    if (!frame)
        return fail(QStringLiteral("initialize left no pane frame"));
    // A frame already in the window stays where it is. Another goes in at 0, left of the stretch
    // that createWindow() added, and gets the window as its parent.
    if (frame->parentWidget() != window.get())
        columns->insertWidget(0, frame);
    // The host's slot comes after the pane's own for buttonsSelected, made in initialize.
    QObject::disconnect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)));
    // Qt calls slots in the order they were connected, so connecting anew puts the host's slot
    // last. Had the old connection stayed, the host would be called twice.
    QObject::connect(object, SIGNAL(buttonsSelected(QUuid)), &host, SLOT(onButtonsSelected(QUuid)));
}

// Chooses what the host will do and in which signal, replacing a reaction armed before that has
// not fired yet. All choices are made here, so that none is drawn from inside a signal.
void HostCallDriver::armReaction()
{
    // The numbers 0 to 2 follow the order of signalNames below.
    armedSignal = HostSide::PaneSignal(chooser.choose(3));
    // Any reaction but NoReaction. The enum has to keep its values in the order of names below,
    // which is indexed by them.
    armedReaction = Reaction(RemoveTheView + chooser.choose(5));
    // The id is chosen now, so the view may be gone by the time the reaction removes it; the model
    // then expects the same answer for it as the pane gives.
    reactionId = armedReaction == RemoveTheView ? chooseId(ForAnyCall) : QUuid();
    static const char *const names[] = {"", "removes view %1", "uninitializes",
                                        "uninitializes and deletes the plug-in object",
                                        "deletes the plug-in object without uninitialize", "deletes its window"};
    QString reaction = QString::fromLatin1(names[armedReaction]);
    if (armedReaction == RemoveTheView)
        reaction = reaction.arg(nameOf(reactionId));
    static const char *const signalNames[] = {"viewOrderChanged", "buttonsSelected", "viewSelected"};
    description = QStringLiteral("host will react to %1: it %2").arg(QLatin1String(signalNames[armedSignal]), reaction);
}

// The pane's part of the reaction, from inside its signal; the model follows once the call
// that emitted it has returned.
void HostCallDriver::react(HostSide::PaneSignal paneSignal)
{
    // Other signals pass, and the reaction stays armed for a later step.
    if (armedReaction == NoReaction || paneSignal != armedSignal)
        return;
    // Disarmed before it acts: the calls below may emit the same signal, which would otherwise
    // bring the reaction on again from within itself. What fired is kept for applyReaction().
    firedReaction = std::exchange(armedReaction, NoReaction);
    switch (firedReaction) {
    case RemoveTheView:
        // Only kept here; the model cannot judge the answer until it has followed the call that
        // emitted the signal.
        reactionAnswer = pane.viewNavigation->removeView(reactionId);
        break;
    case UninitializeInSignal:
        pane.initialization->uninitialize();
        break;
    case UninitializeAndDelete:
        pane.initialization->uninitialize();
        // The object goes while its own signal is still being delivered. The new one waits for
        // applyReaction(), after the call has returned.
        plugin.deleteObject();
        break;
    case DeleteInSignal:
        plugin.deleteObject();
        break;
    case DestroyWindowInSignal:
        // The host has no window from here until applyReaction() makes the next one.
        window.reset();
        break;
    case NoReaction:
        break;
    }
}

// Lets the model follow a reaction that fired during the step, and gives the host a new object or
// window where the reaction deleted the old one. It has to run before the checks, which use both.
void HostCallDriver::applyReaction()
{
    // Cleared so that the next step starts without one. applyUserInput() needs the value and
    // therefore runs earlier in the step.
    const Reaction fired = std::exchange(firedReaction, NoReaction);
    if (fired == NoReaction)
        return;
    // Added before anything can fail, so that the report mentions the reaction.
    description += QStringLiteral("; the host reacted");
    switch (fired) {
    case RemoveTheView:
        // The comparison also carries the removal out on the model, so it has to be evaluated
        // exactly once.
        if (reactionAnswer != model.removeView(reactionId))
            return fail(QStringLiteral("removeView from the signal answered ") + yesNo(reactionAnswer));
        break;
    case UninitializeInSignal:
        model.uninitialize();
        break;
    case UninitializeAndDelete:
        // Two changes to the model, in the order in which react() made them to the pane.
        model.uninitialize();
        model.deleteObject();
        break;
    case DeleteInSignal:
        model.deleteObject();
        break;
    case DestroyWindowInSignal:
        model.windowDestroyed();
        // The new window starts hidden, so the checks of this step expect nothing to be visible.
        createWindow();
        break;
    case NoReaction:
        break;
    }
    // Both reactions left the driver without a plug-in object, and the next step needs one.
    // createObject() makes new spies, which would drop whatever the old ones recorded.
    if (fired == UninitializeAndDelete || fired == DeleteInSignal) {
        // What the object emitted before it went is checked before a new one comes.
        checkEmissions();
        if (hasFailed)
            return;
        // The frame belongs to the object, so its deletion must have turned this pointer null.
        if (frame)
            return fail(QStringLiteral("the pane frame outlived its plug-in object"));
        object = nullptr;
        createObject();
    }
}

// Gets an object from the plug-in, starts the model's life of it and ties both to the host. It
// serves the first load as well as the loads after a deletion, and stops at the first thing
// missing, with a failure.
void HostCallDriver::createObject()
{
    object = plugin.object();
    if (!object)
        return fail(QStringLiteral("no plug-in object"));
    // These are interfaces of this one object, so they have to be fetched again for each new
    // object.
    pane = plugin.interfaces();
    if (!pane.isComplete())
        return fail(QStringLiteral("the plug-in object lacks an interface"));
    // The model starts anew for the object but is the same model, as the stored settings and the
    // owner's controls outlast an object.
    model.createObject();

    // The new spies replace those of the former object, with all they recorded. The signals are
    // named as text because the driver knows the object's class only as a QObject; a name that is
    // wrong shows at run time, in isValid().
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
        && QObject::connect(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)), &host,
                            SLOT(onViewSelected(QUuid,QStringList,qint32)))
        && QObject::connect(&host, SIGNAL(viewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)), object,
                            SLOT(onViewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)))
        && QObject::connect(&host, SIGNAL(viewSelected(QUuid,QStringList,qint32)), object,
                            SLOT(onViewSelected(QUuid,QStringList,qint32)))
        && QObject::connect(&host, SIGNAL(phoneSelected(QString,QString,qint32)), object,
                            SLOT(onPhoneSelected(QString,QString,qint32)));
    // connect() with names answers false for a slot or signal that does not exist, and the chain
    // above stops at the first of them.
    if (!connected)
        fail(QStringLiteral("the plug-in object lacks a slot or signal"));
}

// Deletes the object from outside its signals. Reactions do not come through here: they delete it
// in react() and let applyReaction() do the rest.
void HostCallDriver::deleteObject()
{
    plugin.deleteObject();
    object = nullptr;
    model.deleteObject();
    // The pointer is null by now if the frame went with its object, wherever the frame was placed.
    if (frame)
        return fail(QStringLiteral("the pane frame outlived its plug-in object"));
    // The spies outlive the object, and the last check emptied them. What they hold now came from
    // the deletion, or in finish() from the uninitialize() just before it.
    if (!(orderSpy->isEmpty() && buttonsSpy->isEmpty()))
        fail(QStringLiteral("the plug-in object emitted while it was deleted"));
}

void HostCallDriver::createWindow()
{
    // Callers have let the old window go by now, so no pane frame is in it when this replaces it.
    window = std::make_unique<QWidget>();
    columns = new QHBoxLayout(window.get());
    // The stretch takes the width that the frame leaves; initialize() inserts the frame in front
    // of it.
    columns->addStretch(1);
    window->resize(400, 700);
    // Has to match the window just made, which stays hidden until a ToggleWindow step.
    windowShown = false;
}

// Ends a run that passed: takes the pane down in the regular order, uninitialize() before the
// deletion, and then compares what outlives the object, namely the store and the owner's controls.
void HostCallDriver::finish()
{
    pane.initialization->uninitialize();
    model.uninitialize();
    deleteObject();
    // Has to come before checkStoredFile(), which gives up the reader used here.
    if (!hasFailed)
        checkStore(*reader, QStringLiteral("the store"));
    if (!hasFailed)
        checkStoredFile();
    // The object is gone, so this shows whether it took along a control that the model still has
    // alive.
    if (!hasFailed)
        checkControlWidgets();
}

// Compares all that can be seen of the pane with the model, from the signals of the step to the
// ids of the controls. It stops at the first difference, which is the one reported.
void HostCallDriver::check()
{
    checkEmissions();
    if (!hasFailed)
        checkTraces();
    // Looked at before checkButtons(), which may run the event loop and let focus changes through
    // that are not the step's own.
    if (!hasFailed)
        checkFocus();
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
    // The checks call the pane too. Whatever it traced meanwhile is dropped here, so that the next
    // step's lines start with its own call.
    traces.clear();
}

void HostCallDriver::checkEmissions()
{
    // Taking the list empties it in the model, and the spy is cleared further down, so an emission
    // is compared in the step that caused it and no later.
    const QList<QList<QUuid>> orders = model.takeViewOrderEmissions();
    // Equal counts are settled first, so that the indexes below are valid in both lists.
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

    const QList<QUuid> chosen = model.takeViewSelectedEmissions();
    QList<QUuid> emittedChoices;
    for (const QList<QVariant> &arguments : std::as_const(*chosenSpy)) {
        // A choice by the user names a view only: the list of items has to be empty and the
        // operation 0.
        if (arguments.at(1).toStringList() != QStringList() || arguments.at(2).toInt() != 0)
            return fail(QStringLiteral("viewSelected carries target items or an operation"));
        emittedChoices.append(arguments.at(0).value<QUuid>());
    }
    chosenSpy->clear();
    // Compared as whole lists, so that a missing, an extra and a misplaced emission all show up
    // here.
    if (emittedChoices != chosen)
        return fail(QStringLiteral("viewSelected %1, expected %2").arg(namesOf(emittedChoices), namesOf(chosen)));
    // The model has no operation that leads to this signal, so a single emission is a failure.
    if (!propertiesSpy->isEmpty())
        fail(QStringLiteral("showProperties emitted"));
}

// The lines the model has, first; and nothing after them where the model has them all.
void HostCallDriver::checkTraces()
{
    // Without debug output there are no lines to compare, whatever the model expects.
    if (!tracesOn)
        return;
    const QStringList lines = traces.lines();
    // With one line expected and three traced, the first has to match and the other two pass,
    // unless allTracesExpected is set. An empty expectation matches any lines, so steps without a
    // pane call pass.
    const bool prefix = lines.mid(0, expectedTraces.size()) == expectedTraces;
    if (!prefix || (allTracesExpected && lines.size() != expectedTraces.size()))
        fail(QStringLiteral("the trace lines are %1, expected %2%3")
                 .arg(quoted(lines.join(QStringLiteral(" | "))), quoted(expectedTraces.join(QStringLiteral(" | "))),
                      allTracesExpected ? QString() : QStringLiteral(" first")));
}

void HostCallDriver::checkAnswer(const OperationEntry &entry)
{
    // Rows without a name have left both texts unset or unused, so they are not compared.
    if (entry.answerName && call.answer != call.expected)
        fail(QStringLiteral("%1 answered %2, expected %3").arg(QLatin1String(entry.answerName), call.answer, call.expected));
}

void HostCallDriver::checkFocus()
{
    // Steps other than a key press leave the serial at 0, and a reaction resets it to 0.
    if (!focusedSerial || !object)
        return;
    // A window remembers its focus widget even while it is not active, so this can differ from
    // what the keyboard would reach; the message therefore says when the window is inactive.
    QWidget *focused = window->focusWidget();
    // Looked up in the model as it is after the key, so a button that the key moved is found in
    // its new row.
    QPushButton *expected = buttonOf(focusedSerial);
    const auto name = [](QWidget *widget) -> QString {
        if (auto *button = qobject_cast<QPushButton *>(widget))
            return quoted(button->text());
        return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("none");
    };
    if (focused != expected)
        fail(QStringLiteral("the focus is on %1, expected %2%3")
                 .arg(name(focused), name(expected),
                      window->isActiveWindow() ? QString() : QStringLiteral(" (the window is not active)")));
}

void HostCallDriver::checkButtons()
{
    QWidget *shownFrame = pane.initialization->getPluginWidget();
    // In these two stages there is no frame, and nothing below could be looked at.
    if (model.stage() == PaneModel::Constructed || model.stage() == PaneModel::WindowGone) {
        if (shownFrame)
            fail(QStringLiteral("getPluginWidget gives a frame before initialize or after the window went"));
        return;
    }
    // The frame must be the one that initialize() handed out, since the host holds that one in its
    // window.
    if (shownFrame != frame.data())
        return fail(QStringLiteral("getPluginWidget gives another frame"));
    const PaneProbe probe(frame);
    if (model.stage() == PaneModel::TakenDown) {
        // The frame stays with its spacer alone.
        if (!frame->findChildren<QPushButton *>().isEmpty())
            return fail(QStringLiteral("the frame taken down holds buttons"));
        // Exactly one item, and that one a spacer: a widget or layout left behind would show in
        // either test.
        if (frame->layout()->count() != 1 || !frame->layout()->itemAt(0)->spacerItem())
            fail(QStringLiteral("the frame taken down holds more than its spacer"));
        return;
    }

    // What the buttons show before Qt lays them out again: the modes the step gave them.
    QList<PaneProbe::Button> expected = shownButtons(model);
    // Sorted, because the rows may not have moved to their places yet. The first comparison
    // therefore ignores the order, and rowsAre() below looks at it.
    std::sort(expected.begin(), expected.end());
    if (probe.shownAsSet() != expected)
        return fail(QStringLiteral("buttons %1, expected %2")
                        .arg(PaneProbe::describe(probe.shownAsSet()), PaneProbe::describe(expected)));
    // In a hidden window the rows need not be laid out, so their places are not compared.
    if (!windowShown)
        return;
    if (!settle([this] { return frame->isVisible(); }))
        return fail(QStringLiteral("the pane frame is not visible in the shown window"));
    // The model takes one layout pass per step with a shown window, as the pane does; showWindow()
    // has made it already if the window was shown in this step.
    if (!laidOutInStep)
        model.layoutPass();
    // Asked for again, because the layout pass may have changed how the model's buttons are shown.
    const QList<PaneProbe::Button> rows = shownButtons(model);
    QString mismatch;
    // The condition may be tried several times; mismatch then tells what was wrong at the last
    // try.
    if (!settle([&] { return probe.rowsAre(rows, rowHeight, &mismatch); }))
        fail(mismatch);
}

void HostCallDriver::checkViewOrder()
{
    // Asked at whatever stage the object is in, also before initialize and after the pane was
    // taken down.
    const QList<QUuid> order = pane.viewNavigation->getViewOrder();
    if (order != model.viewOrder())
        fail(QStringLiteral("getViewOrder is %1, expected %2").arg(namesOf(order), namesOf(model.viewOrder())));
}

// Every key lies below the plug-in's group and matches the model, value by value.
void HostCallDriver::checkStore(QSettings &store, const QString &what)
{
    // Read outside any group, so that the keys have their full names and one beside the plug-in's
    // group is noticed.
    const QStringList allKeys = store.allKeys();
    for (const QString &key : allKeys) {
        if (!key.startsWith(pluginGroup + QLatin1Char('/')))
            return fail(what + QStringLiteral(" holds the stray key ") + key);
    }

    store.beginGroup(pluginGroup);
    // Inside the group the names lack its prefix, as those of the model's store do.
    QStringList keys = store.allKeys();
    // QMap gives its keys in ascending order, so these have to be sorted the same way to be
    // comparable.
    std::sort(keys.begin(), keys.end());
    const QMap<QString, QVariant> expected = model.store();
    QStringList mismatches;
    if (keys != expected.keys())
        mismatches.append(QStringLiteral("keys %1, expected %2")
                              .arg(keys.join(QLatin1Char(' ')), expected.keys().join(QLatin1Char(' '))));
    // A missing key would read as 0 or as an empty list here, so it is the comparison of the keys
    // above that tells it from a stored 0.
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QVariant value = store.value(entry.key());
        // A settings file holds text, so a number may come back as a string. The values are
        // converted to the kind their key calls for instead of being compared as variants.
        const bool isOrder = entry.key().endsWith(QLatin1String("viewOrder"));
        if (isOrder && value.toStringList() != entry.value().toStringList())
            mismatches.append(QStringLiteral("%1 holds %2, expected %3")
                                  .arg(entry.key(), value.toStringList().join(QLatin1Char(' ')),
                                       entry.value().toStringList().join(QLatin1Char(' '))));
        if (!isOrder && value.toInt() != entry.value().toInt())
            mismatches.append(QStringLiteral("%1 holds %2, expected %3")
                                  .arg(entry.key(), value.toString(), entry.value().toString()));
    }
    // The reader is used again in the next step, so the group has to be left before any return.
    // That is why differences are collected first and reported after this.
    store.endGroup();
    if (!mismatches.isEmpty())
        fail(what + QStringLiteral(": ") + mismatches.join(QStringLiteral("; ")));
}

// Once no plug-in object holds the store, the file itself holds what the model says. A copy
// is read, so that no cached state of the store stands in for the file.
void HostCallDriver::checkStoredFile()
{
    // Destroying the reader writes out what it may still hold and ends its use: no checkStore() on
    // it may follow, so this belongs at the end of a run.
    reader.reset();
    // A missing file is right only if the model has nothing stored.
    if (!QFile::exists(setup.storeFile)) {
        if (!model.store().isEmpty())
            fail(QStringLiteral("the pane's settings never reached the file"));
        return;
    }
    // QFile::copy() does not overwrite, so a copy left from an earlier run would make this fail.
    if (!QFile::copy(setup.storeFile, setup.storeCopy))
        return fail(QStringLiteral("cannot copy the settings file"));
    QSettings file(setup.storeCopy, QSettings::IniFormat);
    checkStore(file, QStringLiteral("the file"));
}

void HostCallDriver::checkControlWidgets()
{
    // Without a pane there is no container, and the model then has no control in the pane either.
    QWidget *container = model.hasPane() ? PaneProbe(frame).controlContainer() : nullptr;
    if (model.hasPane() && !container)
        return fail(QStringLiteral("the pane has no control container"));
    // One index serves both lists, because addControl() lets them grow together.
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &expected = model.controls().at(i);
        QWidget *control = controls.at(i);
        const QString name = QStringLiteral("c%1").arg(i);
        // The QPointer is null once the widget was deleted, by whomever. This catches a control
        // deleted too many as well as one that should have gone.
        if (bool(control) != expected.alive)
            return fail(name + (expected.alive ? QStringLiteral(" was deleted") : QStringLiteral(" is still alive")));
        if (!control)
            continue;
        // isHidden() tells only whether the control itself is hidden, whatever its parents are. So
        // this holds in a hidden window too, where isVisible() would be false for all of them.
        if (control->isHidden() != !expected.shown)
            return fail(name + (expected.shown ? QStringLiteral(" is hidden") : QStringLiteral(" is not hidden")));
        if (expected.inPane) {
            if (control->parentWidget() != container)
                return fail(name + QStringLiteral(" left the pane"));
            // A control in the pane is visible only if it is shown itself and so is the host's
            // window.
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
    // With nextControlId() at 5, this adds 0, -1, 5 and 12 to the ids asked for.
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
        // One pass delivers the events already posted, among them layout requests, without a
        // pause.
        QTest::qWait(0);
        return condition() || QTest::qWaitFor(condition);
    }
    // Without an event loop, only queued calls and layout requests are delivered, the calls first
    // because they may ask for a layout. Nothing is waited for: the condition has to hold right
    // after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return condition();
}

// Records the failure and reports it with the steps that led to it. It returns to its caller, so
// callers return or test hasFailed before they go on.
void HostCallDriver::fail(const QString &what)
{
    hasFailed = true;
    // Step 0 is the first load; the final take-down still has the number of the last step.
    QString report = QStringLiteral("The pane left the model at step %1: %2\n  %3").arg(stepNumber).arg(description, what);
    if (!history.isEmpty()) {
        // With 40 passed steps, first is 15 and the report lists steps 16 to 40; with 25 or fewer
        // it lists them all.
        const int first = qMax(0, int(history.size()) - historyShown);
        report += QStringLiteral("\n  Steps %1 to %2 before it:").arg(first + 1).arg(history.size());
        for (int i = first; i < history.size(); ++i)
            report += QStringLiteral("\n    %1: %2").arg(i + 1).arg(history.at(i));
    }
    failures.fail(stepNumber, report);
}

bool HostCallDriver::chance(int percent)
{
    // For 30 the weights are 70 and 30, and index 1 stands for yes. A chooser that ignores weights
    // may answer either, so callers must be ready for both whatever the percentage.
    return chooser.chooseWeighted({100 - percent, percent}) == 1;
}

// For a new view, one of the views A to F, now and then the null id. For any other call,
// mostly the id of a view shown, each as often as it is shown: 60 in 100 for the views shown,
// 20 for any of A to F, 8 for the null id, 12 for the ids no view is meant for.
QUuid HostCallDriver::chooseId(IdUse use)
{
    // The weights appended below follow this list entry by entry, so the chosen index can be used
    // in it directly.
    const QList<QUuid> &ids = idTable();
    const QList<QUuid> shown = model.viewOrder();
    QList<int> weights;
    for (const QUuid &id : ids) {
        const bool addable = addableViews().contains(id);
        if (use == ForNewView) {
            // Six views of 94 and a null id of 36 make 600, so the null id comes in 6 of 100
            // calls. The other ids keep their place with weight 0.
            weights.append(addable ? 94 : id.isNull() ? 36 : 0);
            continue;
        }
        // With no view shown, the share of the views shown goes to A to F, which rise from 20 to
        // 80: 480 of 600.
        const int base = id.isNull() ? 48 : !addable ? 36 : shown.isEmpty() ? 80 : 20;
        // With A, A and B shown, A weighs 20 * 3 + 360 * 2 = 780, B 420 and each of C to F 60. The
        // null id has 144 and each unknown id 108, which makes 1800 in all; the views shown get
        // 360 * 3 = 1080 of it on top, the 60 in 100.
        weights.append(base * qMax(1, int(shown.size())) + 360 * int(shown.count(id)));
    }
    return ids.at(chooser.chooseWeighted(weights));
}

// Now and then a long list, mostly of ids no view carries.
QList<QUuid> HostCallDriver::chooseOrder()
{
    // A long list has 200 to 499 ids, a short one 0 to 7. The ids are drawn one by one, so they
    // can repeat.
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
    // For A, B, C the first choice is among 3 places: 0 swaps A and C. The next is among 2, where
    // 1 leaves B in place, which gives C, B, A. An order of fewer than two views comes back
    // unchanged without a choice.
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
    // The index after the last phone stands for the extra weight, the current phone.
    return choice < phones().size() ? phones().at(choice) : model.currentPhone();
}

// Labels are unique, so that each button can be told apart; a few are empty, and a few hold
// control characters, a separator, a bidirectional override and backslashes, which would forge
// trace lines, reorder them or make two labels trace alike if they were not escaped.
QString HostCallDriver::chooseLabel()
{
    // 92 in 100 labels are plain, 4 are empty and 4 carry the special characters.
    const int choice = chooser.chooseWeighted({92, 4, 4});
    if (choice == 1)
        return QString();
    // The number rises only for labels that have one, and never goes back, so it stays unique even
    // after its view was removed.
    const QString label = QStringLiteral("v%1").arg(++labelNumber);
    return choice == 0 ? label
                       : label + QStringLiteral("\nCNavigator::uninitialize()\t\x1b \\n\u2028\u202e\u0085");
}

QIcon HostCallDriver::chooseIcon()
{
    // Half of the views get a null icon, so that both cases come up.
    return chance(50) ? viewIcon() : QIcon();
}

// No animated icon, or one for one of four states.
QMap<qint32, QMovie *> HostCallDriver::chooseMovies()
{
    QMap<qint32, QMovie *> movies;
    // 280 of 400 calls have no movie, and the four states get 30 each. Choice 3 gives the state 2,
    // since choice 0 stands for none.
    const int choice = chooser.chooseWeighted({280, 30, 30, 30, 30});
    if (choice > 0)
        movies.insert(qint32(choice - 1), &movie);
    // The map holds pointers to the driver's one movie, which the pane must not delete.
    return movies;
}

// One of the ids handed out, or 0, -1, the next id, or one far from any handed out.
int HostCallDriver::chooseControlId()
{
    const QList<int> handedOut = model.handedOutControlIds();
    // The ids handed out take 80 in 100 between them.
    QList<int> weights = repeated(int(handedOut.size()), 16);
    // Four more entries follow the ids. With three ids handed out they weigh 3 each, so the ids
    // have 48 of 60; with none handed out the four weigh 1 each and are all there is.
    weights += repeated(4, qMax(1, int(handedOut.size())));
    const int choice = chooser.chooseWeighted(weights);
    if (choice < handedOut.size())
        return handedOut.at(choice);
    // Counts from the first of the four extra entries: 0, -1, the next id and one a hundred above
    // it.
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
    // Holds indexes into controls, not a position among the live ones, so the answer stays valid
    // after others are deleted.
    QList<int> candidates;
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &control = model.controls().at(i);
        // Outside the pane is asked for by inPane being false: the inner comparison is false then,
        // and the two have to be equal.
        if (control.alive && (where == Anywhere || control.inPane == (where == InThePane)))
            candidates.append(i);
    }
    // With no candidate, choose(0) answers 0, which must not be used as an index; the line below
    // tests for that first.
    const int choice = chooser.choose(int(candidates.size()));
    return candidates.isEmpty() ? -1 : candidates.at(choice);
}

// None, a new handler, or one of the earlier ones; a new one mostly while there are few.
QObject *HostCallDriver::chooseHandler()
{
    const int earlier = int(handlers.size());
    QList<int> weights;
    // With fewer than three handlers, a generator makes a new one in 92 of 100 calls and passes
    // null in 8. The earlier ones have weight 0 but stay in the list, so a chooser that ignores
    // weights can take them. From three on the shares are 8 for null, 9.2 for a new one and the
    // rest for the earlier: with three, 60, 69 and 621 of 750.
    if (earlier < 3)
        weights = QList<int>{8, 92} + repeated(earlier, 0);
    else
        weights = QList<int>{20 * earlier, 23 * earlier} + repeated(earlier, 207);
    const int choice = chooser.chooseWeighted(weights);
    if (choice == 0)
        return nullptr;
    if (choice == 1) {
        handlers.push_back(std::make_unique<QObject>());
        // The number keeps rising when handlers are deleted, so a name in the report means one
        // handler only.
        handlers.back()->setObjectName(QStringLiteral("h%1").arg(++handlerNumber));
        // The driver keeps ownership, and the pane gets a plain pointer that OwnerDeletesHandler
        // may end at any time.
        return handlers.back().get();
    }
    // The entries for null and for a new handler come before the earlier ones, hence the 2.
    return handlers.at(choice - 2).get();
}
