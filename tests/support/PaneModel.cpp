// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaneModel.h"

#include <QSet>
#include <QStringList>
#include <utility>

#include "IdTexts.h"

namespace {
const int fullMode = 0;
const int minimizedMode = 1;
}

// The store's key rules apply to the phone id: slashes separate levels, and empty levels
// vanish, so an empty id (or one of slashes alone) adds no level and its keys are those of
// the plug-in group itself.
QString PaneModel::phoneKey(const QString &phone, const QString &key)
{
    const QString levels = phone.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
    return levels.isEmpty() ? key : levels + QLatin1Char('/') + key;
}

void PaneModel::createObject()
{
    currentStage = Constructed;
    currentPhoneId.clear();
}

// The host calls it once per object; the pane is then empty and counts from zero.
void PaneModel::initialize()
{
    if (currentStage != Constructed && currentStage != WindowGone)
        return;
    currentStage = Initialized;
    currentPhoneId.clear();
    primary = 0;
    addedViews = 0;
    orderingAllowed = true;
    nextId = 1;
    handedOut.clear();
    controlsByView.clear();
    viewsByControlId.clear();
    current = -1;
}

// Without its window the pane has nothing left but its control container; taken down then,
// it has no frame either, and a new initialize builds a new pane.
void PaneModel::uninitialize()
{
    if (currentStage == WindowGone) {
        dropContainer();
        currentStage = Constructed;
        return;
    }
    if (currentStage != Initialized)
        return;
    saveForTakeDown();
    dropWidgets();
    dropContainer();
    currentStage = TakenDown;
}

// A host that skips uninitialize loses the pane without anything being saved.
void PaneModel::deleteObject()
{
    if (currentStage == Initialized)
        dropWidgets();
    dropContainer();
    currentStage = NoObject;
}

// A pane that is up saves what uninitialize would have saved, when a phone is current, and
// keeps its control container, whose widget goes with the window. A pane taken down loses
// its frame, so that a new initialize builds a new pane.
void PaneModel::windowDestroyed()
{
    if (currentStage == Initialized) {
        if (!currentPhoneId.isEmpty())
            saveForTakeDown();
        dropWidgets();
        currentStage = WindowGone;
    } else if (currentStage == TakenDown) {
        currentStage = Constructed;
    }
}

int PaneModel::addView(const QUuid &id, const QString &label, bool dragLocked)
{
    if (!hasPane())
        return 0;
    Button button;
    button.serial = ++lastSerial;
    button.id = id;
    button.text = label;
    button.dragLocked = dragLocked;
    setMode(button, fullMode);
    buttons.insert(button.serial, button);
    display.append(button.serial);
    registry.append(button.serial);
    ++primary;
    ++addedViews;
    orderEmissions.append(viewOrder());
    return addedViews;
}

bool PaneModel::removeView(const QUuid &id)
{
    const int serial = hasPane() ? firstButton(id) : 0;
    if (!serial)
        return false;
    display.removeOne(serial);
    registry.removeOne(serial);
    buttons.remove(serial);
    if (checkedSerial == serial)
        checkedSerial = 0;
    return true;
}

// The label becomes the stored label and the tool tip; the shown text waits for a mode change.
void PaneModel::updateView(const QUuid &id, const QString &label)
{
    const int serial = hasPane() ? firstButton(id) : 0;
    if (!serial)
        return;
    Button &button = buttons[serial];
    button.storedLabel = label;
    button.toolTip = label;
}

void PaneModel::reOrderViews(const QList<QUuid> &order)
{
    if (hasPane())
        changeButtonsOrder(order);
    orderEmissions.append(order);
}

bool PaneModel::allowUserOrdering(bool allow)
{
    if (!hasPane())
        return false;
    orderingAllowed = allow;
    return allow;
}

QList<QUuid> PaneModel::viewOrder() const
{
    QList<QUuid> order;
    for (int serial : display)
        order.append(buttons.value(serial).id);
    return order;
}

// The buttons' check states form one auto-exclusive group: checking a button unchecks the
// one checked before. So the last button carrying the id ends up checked, and after an id no
// button carries none is.
void PaneModel::viewSelected(const QUuid &id)
{
    if (hasContainer()) {
        int shownBefore = liveControl(current);
        if (shownBefore >= 0)
            allControls[shownBefore].shown = false;
        current = liveControl(controlsByView.value(id, -1));
        if (current >= 0)
            allControls[current].shown = true;
    }
    if (hasPane()) {
        checkedSerial = 0;
        for (int serial : std::as_const(registry)) {
            if (buttons.value(serial).id == id)
                checkedSerial = serial;
        }
    }
    selectionEmissions.append(id);
}

void PaneModel::phoneSelected(const QString &newPhone, const QString &oldPhone)
{
    currentPhoneId = newPhone;
    if (!hasPane())
        return;
    if (!oldPhone.isEmpty())
        saveForPhone(oldPhone);
    restoreForPhone(newPhone);
}

bool PaneModel::hasButton(const QUuid &id) const
{
    return firstButton(id) != 0;
}

int PaneModel::newControl()
{
    allControls.append(Control());
    return int(allControls.size()) - 1;
}

// A container without its widget registers the control and leaves the widget as it is.
int PaneModel::addControl(int control, const QUuid &view, bool hostInPane)
{
    if (!hasContainer() || !hostInPane || control < 0)
        return 0;
    if (hasPane()) {
        Control &added = allControls[control];
        added.inPane = true;
        added.shown = false;
    }
    controlsByView.insert(view, control);
    viewsByControlId.insert(nextId, view);
    handedOut.append(nextId);
    return nextId++;
}

// An id that was never handed out stands for the null view id, whose control goes as well.
// A container without its widget keeps a removed control as its current one.
int PaneModel::removeControl(int controlId)
{
    if (!hasContainer())
        return -1;
    const QUuid view = viewsByControlId.value(controlId);
    const int control = liveControl(controlsByView.value(view, -1));
    if (control >= 0 && control == liveControl(current) && hasPane())
        current = -1;
    controlsByView.remove(view);
    viewsByControlId.remove(controlId);
    return control;
}

void PaneModel::showControl(int controlId, bool show)
{
    if (!hasContainer())
        return;
    const int control = controlOfId(controlId);
    const int shownBefore = liveControl(current);
    if (shownBefore >= 0)
        allControls[shownBefore].shown = false;
    current = control;
    if (current >= 0)
        allControls[current].shown = show;
}

// True for the current control, whether it is shown or hidden.
bool PaneModel::controlVisible(int controlId) const
{
    if (!hasContainer())
        return false;
    const int control = controlOfId(controlId);
    return control >= 0 && control == liveControl(current);
}

void PaneModel::deleteControl(int control)
{
    allControls[control] = Control();
    allControls[control].alive = false;
}

// Taking a widget out of its parent hides it; one without a parent keeps its state. The
// container may still show or hide it later, as a window of its own then.
void PaneModel::takeBackControl(int control)
{
    Control &taken = allControls[control];
    if (!taken.inPane)
        return;
    taken.inPane = false;
    taken.shown = false;
}

bool PaneModel::registerDragDropHandler(const QUuid &id) const
{
    return hasPane() && hasButton(id);
}

bool PaneModel::unregisterDragDropHandler(const QUuid &id) const
{
    return hasPane() && hasButton(id);
}

void PaneModel::click(int serial)
{
    traceLines.append(QStringLiteral("CContentBtn::mousePressEvent ") + tracedLabelOf(buttons.value(serial)));
    choose(serial);
}

// The arrow keys move the focus to the neighbouring row, Home and End to the top and bottom
// rows; when the button left was the checked one, the view follows the focus. Left and Right
// do nothing in the column of rows. Alt with Up or Down moves the button one row
// instead, as a drag would, where the user may reorder and the button is not drag-locked.
int PaneModel::pressKey(int serial, Key key)
{
    const int row = int(display.indexOf(serial));
    const bool upward = key == Up || key == AltUp || key == Home;
    const int neighbour = row + (upward ? -1 : 1);
    const bool hasNeighbour = neighbour >= 0 && neighbour < display.size();
    switch (key) {
    case Up:
    case Down:
        if (!hasNeighbour)
            return serial;
        if (checkedSerial == serial)
            choose(display.at(neighbour));
        return display.at(neighbour);
    case Home:
    case End: {
        const int target = upward ? display.first() : display.last();
        if (target != serial && checkedSerial == serial)
            choose(target);
        return target;
    }
    case AltUp:
    case AltDown:
        if (!hasNeighbour || !orderingAllowed || buttons.value(serial).dragLocked)
            return serial;
        display.swapItemsAt(row, neighbour);
        traceLines.append(QStringLiteral("CNavigator::onViewOrderChanged"));
        orderEmissions.append(viewOrder());
        return serial;
    case Left:
    case Right:
    case AltLeft:
    case AltRight:
        break;
    }
    return serial;
}

void PaneModel::layoutPass()
{
    for (int serial : std::as_const(display)) {
        Button &button = buttons[serial];
        if (button.mode != fullMode)
            setMode(button, fullMode);
    }
}

QList<PaneModel::Button> PaneModel::buttonsTopFirst() const
{
    QList<Button> result;
    for (int serial : display)
        result.append(buttons.value(serial));
    return result;
}

QList<QList<QUuid>> PaneModel::takeViewOrderEmissions()
{
    QList<QList<QUuid>> taken;
    taken.swap(orderEmissions);
    return taken;
}

QList<QUuid> PaneModel::takeButtonsSelectedEmissions()
{
    QList<QUuid> taken;
    taken.swap(selectionEmissions);
    return taken;
}

QList<QUuid> PaneModel::takeViewSelectedEmissions()
{
    QList<QUuid> taken;
    taken.swap(chosenEmissions);
    return taken;
}

QStringList PaneModel::takeTraceLines()
{
    QStringList taken;
    taken.swap(traceLines);
    return taken;
}

int PaneModel::firstButton(const QUuid &id) const
{
    for (int serial : registry) {
        if (buttons.value(serial).id == id)
            return serial;
    }
    return 0;
}

// A click, by the mouse or by a key: the button is checked, and its view chosen. The checked
// button of a group stays checked; but a button alone in the pane forms no group, and a click
// unchecks it.
void PaneModel::choose(int serial)
{
    checkedSerial = checkedSerial == serial && registry.size() == 1 ? 0 : serial;
    traceLines.append(QStringLiteral("CContentBtn::onClicked ") + tracedLabelOf(buttons.value(serial)));
    traceLines.append(QStringLiteral("CNavigator::onViewChosen()"));
    chosenEmissions.append(buttons.value(serial).id);
}

QString PaneModel::labelOf(const Button &button)
{
    return button.storedLabel.isEmpty() ? button.text : button.storedLabel;
}

// A trace line names a button by its label escaped one to one: a backslash doubled, newline,
// carriage return and tab by their letters, the other controls (C0, DEL, C1) as \xNN, the line
// and paragraph separators and the bidirectional embeddings, overrides and isolates as \uNNNN.
QString PaneModel::tracedLabelOf(const Button &button)
{
    QString traced;
    for (const QChar character : labelOf(button)) {
        const char16_t code = character.unicode();
        if (code == '\\')
            traced += QLatin1String("\\\\");
        else if (code == '\n')
            traced += QLatin1String("\\n");
        else if (code == '\r')
            traced += QLatin1String("\\r");
        else if (code == '\t')
            traced += QLatin1String("\\t");
        else if (code < 0x20 || (code >= 0x7f && code <= 0x9f))
            traced += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (code == 0x2028 || code == 0x2029 || (code >= 0x202a && code <= 0x202e)
                 || (code >= 0x2066 && code <= 0x2069))
            traced += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            traced += character;
    }
    return traced;
}

// Full mode shows the label and no tool tip; minimized mode keeps the label, shows it as the
// tool tip and clears the text.
void PaneModel::setMode(Button &button, int mode)
{
    const QString label = labelOf(button);
    if (mode == fullMode) {
        button.text = label;
        button.toolTip.clear();
    } else {
        button.toolTip = label;
        button.storedLabel = label;
        button.text.clear();
    }
    button.mode = mode;
}

// The listed buttons go to the bottom in list order, every button carrying a listed id, in
// creation order; the others keep their order above them. The first primary-count re-added
// places get full mode; a repeated id takes a place although its button is placed already.
void PaneModel::changeButtonsOrder(const QList<QUuid> &order)
{
    const QSet<QUuid> listed(order.cbegin(), order.cend());
    QList<int> staying;
    for (int serial : std::as_const(display)) {
        if (!listed.contains(buttons.value(serial).id))
            staying.append(serial);
    }
    QList<int> placed;
    int primaryLeft = primary;
    for (const QUuid &id : order) {
        for (int serial : std::as_const(registry)) {
            if (buttons.value(serial).id != id)
                continue;
            if (!placed.contains(serial)) {
                setMode(buttons[serial], primaryLeft > 0 ? fullMode : minimizedMode);
                placed.append(serial);
            }
            if (primaryLeft > 0)
                --primaryLeft;
        }
    }
    display = staying + placed;
}

void PaneModel::saveForPhone(const QString &phone)
{
    primary = int(display.size());
    entries.insert(phoneKey(phone, QLatin1String(primaryCountKey)), primary);
    entries.insert(phoneKey(phone, QLatin1String(viewOrderKey)), texts(viewOrder()));
}

void PaneModel::restoreForPhone(const QString &phone)
{
    const QString countKey = phoneKey(phone, QLatin1String(primaryCountKey));
    primary = entries.contains(countKey) ? entries.value(countKey).toInt() : 1;
    QList<QUuid> order;
    const QStringList stored = entries.value(phoneKey(phone, QLatin1String(viewOrderKey))).toStringList();
    for (const QString &text : stored)
        order.append(QUuid(text));
    if (!order.isEmpty())
        changeButtonsOrder(order);
}

// What uninitialize saves: the current phone's order and count, and the plug-in group's count.
void PaneModel::saveForTakeDown()
{
    if (!currentPhoneId.isEmpty())
        saveForPhone(currentPhoneId);
    entries.insert(QLatin1String(primaryCountKey), primary);
}

// The buttons go with the pane's widgets, and so does every control still in its container.
void PaneModel::dropWidgets()
{
    buttons.clear();
    registry.clear();
    display.clear();
    checkedSerial = 0;
    for (Control &control : allControls) {
        if (control.alive && control.inPane) {
            control = Control();
            control.alive = false;
        }
    }
}

void PaneModel::dropContainer()
{
    controlsByView.clear();
    viewsByControlId.clear();
    handedOut.clear();
    current = -1;
}

// The container guards its controls: a deleted control reads as none.
int PaneModel::liveControl(int control) const
{
    return control >= 0 && allControls.at(control).alive ? control : -1;
}

int PaneModel::controlOfId(int controlId) const
{
    return liveControl(controlsByView.value(viewsByControlId.value(controlId), -1));
}
