// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CNavigatorFrame.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidgetItem>

#include "CAccessibleTab.h"
#include "CAccessibleTabList.h"
#include "CContentBtn.h"
#include "CNavigatorHost.h"
#include "CursorConfinement.h"
#include "NavigationPaneStyle.h"
#include "PaneAccessibility.h"
#include "StyleProperty.h"
#include "Trace.h"

namespace {
// How far inside the button area the cursor stays during a drag.
const int confinementInset = 2;

QPoint positionOf(const QDropEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

// Runs work with the layout switched off: Qt's own handling of a layout, which runs for its
// widget's events and for children shown, then leaves it alone.
template <typename Work>
void withLayoutOff(const QPointer<CFrameLayout> &layout, Work work)
{
    const bool enabled = layout && layout->isEnabled();
    if (enabled)
        layout->setEnabled(false);
    work();
    if (enabled && layout)
        layout->setEnabled(true);
}
}

CNavigatorFrame::CNavigatorFrame(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
    , dragHolds(this)
{
    PaneAccessibility::install();
    setFrameStyle(QFrame::StyledPanel);
    StyleProperty::change(this, NavigationPaneStyle::styleRoleProperty, QString::fromLatin1(NavigationPaneStyle::frameHostRole));
    setContentsMargins(0, 0, 0, 0);
    host = qobject_cast<CNavigatorHost *>(parent);

    frameLayout = new CFrameLayout(this, 0, -1);
    frameLayout->setContentsMargins(10, 0, 10, 10);

    placeholderFrame = new QFrame(this);
    placeholderFrame->hide();
    placeholderFrame->setFrameStyle(QFrame::StyledPanel);
    StyleProperty::change(placeholderFrame, NavigationPaneStyle::styleRoleProperty,
                          QString::fromLatin1(NavigationPaneStyle::placeholderRole));
    placeholderItem = new QWidgetItem(placeholderFrame);

    setAcceptDrops(true);
}

CNavigatorFrame::~CNavigatorFrame()
{
    trace(QStringLiteral("CNavigatorFrame::~CNavigatorFrame()"));
    delete placeholderItem;
    delete placeholderFrame;
    delete frameLayout;
}

void CNavigatorFrame::addButton(QWidget *button, int mode)
{
    if (!frameLayout)
        return;
    frameLayout->addButtonWidget(button, mode);
    frameLayout->update();
}

// Qt lays a visible parent out at once when a child of it is shown: with that pass held off,
// views added to a shown pane cost one pass in all, not one each. Only a child put into a
// visible parent stays hidden; one put into a parent not shown yet shows with it, and showing
// it now would polish it before its first layout pass.
void CNavigatorFrame::showButton(QWidget *button)
{
    if (button->isHidden())
        withLayoutOff(frameLayout, [button] { button->show(); });
    updateTabStop();
}

void CNavigatorFrame::removeButton(QWidget *button)
{
    if (frameLayout)
        frameLayout->removeButtonWidget(button);
}

void CNavigatorFrame::placeButtonsAtBottom(const QList<QWidget *> &buttons)
{
    if (!frameLayout)
        return;
    frameLayout->placeAtBottom(buttons);
    CAccessibleTabList::announceReorder(this);
    updateTabStop();
}

// Qt would leave the window without a focus widget, as a tab bar never does when its current
// tab goes: the focus stays on the row that takes the button's place, without choosing its view,
// and leaves along the Tab chain only when no row is left.
void CNavigatorFrame::deleteButton(CContentBtn *button)
{
    if (!button)
        return;
    const bool focused = window()->focusWidget() == button;
    CContentBtn *successor = focused ? successorOf(button) : nullptr;
    removeButton(button);
    if (successor)
        successor->setFocus(Qt::OtherFocusReason);
    else if (focused && !focusNextPrevChild(true))
        setFocus(Qt::OtherFocusReason);
    // Qt looks for a child deleted in every row of its parent's layout, which the button has
    // left already.
    withLayoutOff(frameLayout, [button] { button->dragHold().deleteWidget(); });
    updateTabStop();
}

void CNavigatorFrame::discard()
{
    host = nullptr;
    if (dragHolds.isHeld()) {
        // The host and the window may go before the drag's loop returns.
        setParent(nullptr);
        QDrag::cancel();
    } else {
        // The frame goes at once; a button that a drag from outside still holds outlives it.
        const QList<CContentBtn *> children = findChildren<CContentBtn *>(QString(), Qt::FindDirectChildrenOnly);
        for (CContentBtn *button : children) {
            if (button->dragHold().isHeld()) {
                button->setParent(nullptr);
                button->dragHold().deleteWidget();
            }
        }
    }
    dragHolds.deleteWidget();
}

int CNavigatorFrame::buttonCount(int group) const
{
    if (!frameLayout)
        return 0;
    // The dragged button keeps its hidden item, so the placeholder is no row of its own.
    const bool placeholderCounted = group == 0 && isPlaceholderPlaced();
    return frameLayout->buttonCount(group) - (placeholderCounted ? 1 : 0);
}

int CNavigatorFrame::rowsHeight() const
{
    if (!frameLayout)
        return sizeHint().height();
    const QMargins margins = contentsMargins();
    return frameLayout->rowsHeight() + margins.top() + margins.bottom();
}

QList<CContentBtn *> CNavigatorFrame::buttons() const
{
    return frameLayout ? frameLayout->buttons(CFrameLayout::AllButtons) : QList<CContentBtn *>();
}

QList<QUuid> CNavigatorFrame::viewOrder() const
{
    return frameLayout ? frameLayout->viewOrder() : QList<QUuid>();
}

void CNavigatorFrame::startDrag(CContentBtn *button)
{
    trace(QStringLiteral("CNavigatorFrame::startDrag"));
    // Qt runs one drag at a time, and the cursor and the placeholder belong to it.
    if (activeDrag)
        return;
    if (CursorConfinement::confine(confinementRect()))
        trace(QStringLiteral("Cursor is now constrained"));

    const QPointer<CNavigatorFrame> self(this);
    if (canDrag(button))
        runDrag(button);

    // Released before the host hears of the order, so that no host code runs while the
    // cursor is held.
    if (CursorConfinement::release())
        trace(QStringLiteral("Cursor is no more constrained"));
    if (self && host)
        host->onViewOrderChanged();
}

bool CNavigatorFrame::actOnRows(CContentBtn *from, RowAction action)
{
    switch (action) {
    case MoveRowUp:
    case MoveRowDown:
        return moveButtonOneRow(from, action == MoveRowUp);
    case MoveRowToTop:
    case MoveRowToBottom:
        return moveButtonToEnd(from, action == MoveRowToTop);
    default:
        return focusRow(from, action);
    }
}

bool CNavigatorFrame::canMoveRow(CContentBtn *button, bool up) const
{
    return canDrag(button) && neighbourRow(button, up);
}

void CNavigatorFrame::updateTabStop()
{
    CContentBtn *stop = tabStop();
    if (stop == tabStopButton)
        return;
    if (tabStopButton)
        tabStopButton->setFocusPolicy(Qt::NoFocus);
    tabStopButton = stop;
    if (!stop)
        return;
    stop->setFocusPolicy(Qt::TabFocus);
    // A row that joined the window after the pane did stands last in the window's chain: the
    // stop goes where the button area stands, which Qt orders only between widgets that take
    // the focus, as the frame itself never does.
    setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(this, stop);
    setFocusPolicy(Qt::NoFocus);
}

void CNavigatorFrame::rowSelectionChanged(CContentBtn *row)
{
    if (row->isSelected())
        selectedButton = row;
    else if (row == selectedButton)
        selectedButton = nullptr;
    updateTabStop();
}

CContentBtn *CNavigatorFrame::tabStop() const
{
    auto *focused = qobject_cast<CContentBtn *>(window()->focusWidget());
    if (focused && focused->parent() == this && !focused->isHidden())
        return focused;
    if (selectedButton && !selectedButton->isHidden())
        return selectedButton;
    for (int i = frameLayout ? frameLayout->count() - 1 : -1; i >= 0; --i) {
        auto *button = qobject_cast<CContentBtn *>(frameLayout->itemAt(i)->widget());
        if (button && !button->isHidden())
            return button;
    }
    return nullptr;
}

CContentBtn *CNavigatorFrame::successorOf(CContentBtn *button) const
{
    const int index = frameLayout ? frameLayout->indexOf(button) : -1;
    if (index == -1)
        return nullptr;
    // Index 0 is the bottom row.
    for (const int step : {-1, 1}) {
        for (int i = index + step; QLayoutItem *item = frameLayout->itemAt(i); i += step) {
            auto *row = qobject_cast<CContentBtn *>(item->widget());
            if (row && !row->isHidden())
                return row;
        }
    }
    return nullptr;
}

QList<CContentBtn *> CNavigatorFrame::shownButtons() const
{
    return frameLayout ? frameLayout->buttons(CFrameLayout::VisibleButtons) : QList<CContentBtn *>();
}

bool CNavigatorFrame::moveButtonOneRow(CContentBtn *button, bool up)
{
    if (!canDrag(button))
        return false;
    QLayoutItem *row = neighbourRow(button, up);
    if (!row)
        return false;
    moveButtonIntoRow(frameLayout->itemAt(frameLayout->indexOf(button)), row);
    CAccessibleTab::announceMove(button);
    // The host may take the pane down from its slot for the new order.
    if (host)
        host->onViewOrderChanged();
    return true;
}

// The host hears of every row the button passes, and may take the pane down at any of them.
bool CNavigatorFrame::moveButtonToEnd(CContentBtn *button, bool up)
{
    const QPointer<CNavigatorFrame> self(this);
    const QPointer<CContentBtn> moved(button);
    bool movedAtAll = false;
    while (self && moved && moveButtonOneRow(button, up))
        movedAtAll = true;
    return movedAtAll;
}

QLayoutItem *CNavigatorFrame::neighbourRow(CContentBtn *button, bool up) const
{
    const int from = frameLayout ? frameLayout->indexOf(button) : -1;
    if (from == -1)
        return nullptr;
    // Index 0 is the bottom row; the neighbouring row is the next one shown.
    const int step = up ? 1 : -1;
    for (int i = from + step; QLayoutItem *item = frameLayout->itemAt(i); i += step) {
        if (item->widget() && item->widget()->isVisible())
            return item;
    }
    return nullptr;
}

bool CNavigatorFrame::focusRow(CContentBtn *from, RowAction action)
{
    const QList<CContentBtn *> shown = shownButtons();
    const int index = int(shown.indexOf(from));
    int target = -1;
    switch (action) {
    case FocusPreviousRow:
        target = index - 1;
        break;
    case FocusNextRow:
        target = index == -1 ? -1 : index + 1;
        break;
    case FocusTopRow:
        target = 0;
        break;
    case FocusBottomRow:
        target = int(shown.size()) - 1;
        break;
    default:
        break;
    }
    if (target < 0 || target >= shown.size() || shown.at(target) == from)
        return false;
    CContentBtn *to = shown.at(target);
    // As the arrow keys do in an exclusive group: the view follows the focus when the button
    // left was the checked one. The click comes last: its receivers may delete both buttons.
    const bool viewFollows = from->isChecked();
    to->setFocus(target < index ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (viewFollows)
        to->click();
    return true;
}

void CNavigatorFrame::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler ignores the move, so that it reaches the navigator host as well.
    QFrame::mouseMoveEvent(event);
}

void CNavigatorFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this) {
        if (isPlaceholderPlaced()) {
            const QPoint position = positionOf(event);
            enterRow(childAt(position), position);
        }
        event->accept();
    }
    QFrame::dragEnterEvent(event);
}

void CNavigatorFrame::dragMoveEvent(QDragMoveEvent *event)
{
    // The fence's second line answers at once where the pointer got out, between the beats of
    // its timer.
    CursorConfinement::holdPointer();
    if (event->source() == this) {
        // A button that takes no drags from outside gets no enter event of its own: the frame's
        // drag moving into it is one.
        const QPoint position = positionOf(event);
        QWidget *row = childAt(position);
        if (row != rowEntered && isPlaceholderPlaced())
            enterRow(row, position);
        event->setDropAction(Qt::MoveAction);
    }
    event->accept();
    QFrame::dragMoveEvent(event);
}

void CNavigatorFrame::dragLeaveEvent(QDragLeaveEvent *event)
{
    CursorConfinement::holdPointer();
    QFrame::dragLeaveEvent(event);
}

void CNavigatorFrame::dropEvent(QDropEvent *event)
{
    trace(QStringLiteral("CNavigatorFrame::dropEvent"));
    if (qobject_cast<CNavigatorFrame *>(event->source())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    QFrame::dropEvent(event);
}

// The button area less a small margin, in global coordinates.
QRect CNavigatorFrame::confinementRect() const
{
    if (!frameLayout)
        return QRect();
    const QRect area = frameLayout->contentsRect().adjusted(confinementInset, confinementInset,
                                                            -confinementInset, -confinementInset);
    return area.translated(mapToGlobal(area.topLeft()) - area.topLeft());
}

bool CNavigatorFrame::canDrag(const CContentBtn *button) const
{
    return button && !button->isDragLocked() && host && host->isUserOrderingAllowed() && frameLayout;
}

void CNavigatorFrame::runDrag(CContentBtn *button)
{
    activeDrag = new QDrag(this);
    activeDrag->setPixmap(button->dragPixmap());
    activeDrag->setHotSpot(button->dragHotSpot());
    activeDrag->setMimeData(new QMimeData);
    draggedButton = button;
    hideBehindPlaceholder(button);

    // The drag's loop is an event loop nested in the dragged button's mouse handler: the frame,
    // the drag's source, and the button are held until it has returned.
    dragHolds.hold();
    button->dragHold().hold();
    const QPointer<CNavigatorFrame> self(this);
    const bool dropped = activeDrag->exec(Qt::MoveAction) == Qt::MoveAction;
    if (!self)
        return;
    activeDrag = nullptr;
    if (!dropped)
        trace(QStringLiteral("Draggin aborted!"));
    if (isPlaceholderPlaced())
        takePlaceholder(dropped);
    if (draggedButton)
        draggedButton->dragHold().release();
    draggedButton = nullptr;
    dragHolds.release();
}

bool CNavigatorFrame::isPlaceholderPlaced() const
{
    return frameLayout && frameLayout->indexOf(placeholderFrame) != -1;
}

// The placeholder's item goes directly above the button's; with the button hidden, the
// placeholder shows in the button's row. The frame keeps the button's focus meanwhile, which
// Qt would pass on to the next widget of the window, and gives it back after the drag.
void CNavigatorFrame::hideBehindPlaceholder(CContentBtn *button)
{
    const int index = frameLayout->indexOf(button);
    if (index == -1)
        return;
    frameLayout->insertItem(index + 1, placeholderItem);
    if (button->window()->focusWidget() == button)
        setFocus(Qt::OtherFocusReason);
    button->hide();
    placeholderFrame->show();
    // Qt's first enter event comes as the drag starts and must find the placeholder in place.
    frameLayout->activate();
}

// Moving within the row entered moves nothing, only entering another one does: the row that
// the placeholder leaves may come under the cursor.
void CNavigatorFrame::enterRow(QWidget *row, const QPoint &position)
{
    rowEntered = row;
    movePlaceholderTo(position);
}

// The placeholder takes the row of the visible item under position; the rows in between
// shift by one toward the row it left.
void CNavigatorFrame::movePlaceholderTo(const QPoint &position)
{
    for (int i = 0; i < frameLayout->count(); ++i) {
        QLayoutItem *item = frameLayout->itemAt(i);
        QWidget *widget = item ? item->widget() : nullptr;
        if (!widget || !widget->isVisible() || !item->geometry().contains(position))
            continue;
        if (item != placeholderItem) {
            frameLayout->moveItem(item, placeholderItem);
            // The next enter event, which comes as soon as the cursor is over another child,
            // must find the rows where they now stand.
            frameLayout->activate();
        }
        return;
    }
}

// After a drop the button takes the placeholder's row, after an abort it keeps its own; either
// way it shows again, in full mode and no longer pressed, since Qt sends the source of a drag
// no mouse release, and with the focus it had.
void CNavigatorFrame::takePlaceholder(bool dropped)
{
    QLayoutItem *buttonItem = frameLayout->itemAt(frameLayout->indexOf(draggedButton.data()));
    if (dropped && buttonItem)
        moveButtonIntoRow(buttonItem, placeholderItem);
    frameLayout->takeAt(frameLayout->indexOf(placeholderFrame));
    if (buttonItem) {
        draggedButton->setMode(CContentBtn::FullMode);
        draggedButton->setDown(false);
        draggedButton->show();
        if (window()->focusWidget() == this)
            draggedButton->setFocus(Qt::OtherFocusReason);
    }
    placeholderFrame->hide();
    frameLayout->update();
    updateTabStop();
}

// Where every reorder by the user ends, by drag or by key: the button takes the row, and the
// rows in between shift by one toward the row it left.
void CNavigatorFrame::moveButtonIntoRow(QLayoutItem *buttonItem, QLayoutItem *row)
{
    frameLayout->moveItem(row, buttonItem);
    CAccessibleTabList::announceReorder(this);
    updateTabStop();
}
