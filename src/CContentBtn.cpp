// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CContentBtn.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimerEvent>
#include <algorithm>
#include <iterator>

#include "ButtonBadge.h"
#include "CAccessibleTab.h"
#include "CNavigatorFrame.h"
#include "NavigationPaneStyle.h"
#include "PaneAccessibility.h"
#include "RowMenu.h"
#include "StyleProperty.h"
#include "Trace.h"

namespace {
const int fullModeMaximumWidth = 1000;

// The keys that act on the rows, from the focused button.
struct RowKey
{
    int key;
    Qt::KeyboardModifiers modifiers;
    CNavigatorFrame::RowAction action;
};
const RowKey rowKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, CNavigatorFrame::FocusPreviousRow},
    {Qt::Key_Down, Qt::NoModifier, CNavigatorFrame::FocusNextRow},
    {Qt::Key_Home, Qt::NoModifier, CNavigatorFrame::FocusTopRow},
    {Qt::Key_End, Qt::NoModifier, CNavigatorFrame::FocusBottomRow},
    {Qt::Key_Up, Qt::AltModifier, CNavigatorFrame::MoveRowUp},
    {Qt::Key_Down, Qt::AltModifier, CNavigatorFrame::MoveRowDown},
};

// The keys that open the button's menu, as a right-click does.
bool isMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    return (key == Qt::Key_Menu && modifiers == Qt::NoModifier) || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

const QString noStyleRole;

bool isArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}
}

CContentBtn::CContentBtn()
    : QPushButton(nullptr)
    , dragHolds(this)
    , styleRoleKnown(&noStyleRole)
{
    PaneAccessibility::install();
    setCheckable(true);
    setAutoExclusive(true);
    setIconSize(QSize(16, 16));
    // The row gives the height, whatever the style's size for a push button, which Qt's layouts
    // would keep to otherwise.
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    // The frame names the row that Tab stops at; the arrow keys bring the focus to the others,
    // and a press to none.
    setFocusPolicy(Qt::NoFocus);
}

CContentBtn::~CContentBtn() = default;

void CContentBtn::setDragLocked(bool locked)
{
    // The property follows dragLocked alone. Unlocked buttons carry none, so that the many pay
    // nothing for the few.
    if (locked == dragLocked)
        return;
    dragLocked = locked;
    StyleProperty::change(this, NavigationPaneStyle::dragLockedProperty, locked ? QVariant(true) : QVariant());
}

CNavigatorFrame *CContentBtn::frame() const
{
    return qobject_cast<CNavigatorFrame *>(parent());
}

void CContentBtn::setSelected(bool on)
{
    const bool changed = on != selected;
    selected = on;
    if (on || !isChecked()) {
        setChecked(on);
    } else {
        // Qt keeps the checked button of an auto-exclusive group checked; out of the group for
        // a moment, it can be unchecked, and no other button becomes checked for it.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    }
    if (!changed)
        return;
    CAccessibleTab::announceSelection(this);
    if (CNavigatorFrame *frame = this->frame())
        frame->rowSelectionChanged(this);
}

void CContentBtn::setViewId(const QUuid &id)
{
    storedViewId = id;
}

void CContentBtn::setAnimatedIcons(const QMap<qint32, QMovie *> &icons)
{
    storedAnimatedIcons = icons;
}

void CContentBtn::setToolTipText(const QString &text)
{
    storedToolTipText = text;
}

void CContentBtn::setLabelText(const QString &text)
{
    storedLabelText = text;
}

bool CContentBtn::setDropHandler(QObject *handler)
{
    storedDropHandler = handler;
    acceptDropsWhenTaken();
    return true;
}

void CContentBtn::storeMode(int mode)
{
    displayMode = mode;
}

bool CContentBtn::isDragLocked() const
{
    return dragLocked;
}

bool CContentBtn::isSelected() const
{
    return selected;
}

QUuid CContentBtn::viewId() const
{
    return storedViewId;
}

QMap<qint32, QMovie *> CContentBtn::animatedIcons() const
{
    return storedAnimatedIcons;
}

QString CContentBtn::toolTipText() const
{
    return storedToolTipText.isEmpty() ? toolTip() : storedToolTipText;
}

QString CContentBtn::labelText() const
{
    return storedLabelText.isEmpty() ? text() : storedLabelText;
}

int CContentBtn::mode() const
{
    return displayMode;
}

QObject *CContentBtn::dropHandler() const
{
    return storedDropHandler;
}

bool CContentBtn::removeDropHandler()
{
    storedDropHandler = nullptr;
    acceptDropsWhenTaken();
    return true;
}

// Qt paints the button once after all of these, whatever they change; what holds already is
// not set again.
void CContentBtn::setMode(int mode)
{
    if (mode == FullMode) {
        setText(labelText());
        // Qt tells the button of a new tool tip even when it is the empty one it has.
        if (!toolTip().isEmpty())
            setToolTip(QString());
        if (maximumWidth() != fullModeMaximumWidth)
            setMaximumWidth(fullModeMaximumWidth);
    } else if (mode == MinimizedMode) {
        setToolTip(labelText());
        // The label must be stored before the text that holds it goes.
        setLabelText(labelText());
        setText(QString());
    }
    if (!isCheckable())
        setCheckable(true);
    if (!autoExclusive())
        setAutoExclusive(true);
    storeMode(mode);
}

void CContentBtn::setBadge(const QString &text)
{
    if (text == storedBadge)
        return;
    storedBadge = text;
    StyleProperty::set(this, NavigationPaneStyle::badgeProperty, text.isEmpty() ? QVariant() : QVariant(text));
    update();
    CAccessibleTab::announceDescription(this);
}

QString CContentBtn::badge() const
{
    return storedBadge;
}

void CContentBtn::setChangeCurrentOnDrag(bool on)
{
    changeCurrentOnDrag = on;
    if (!on)
        dragHoverTimer.stop();
    acceptDropsWhenTaken();
}

// Only a drop handler or choosing the view takes a drag from outside; the frame's reorder drags
// reach the frame whether the button accepts drops or not.
void CContentBtn::acceptDropsWhenTaken()
{
    const bool taken = storedDropHandler || changeCurrentOnDrag;
    if (acceptDrops() != taken)
        setAcceptDrops(taken);
}

QPixmap CContentBtn::dragPixmap()
{
    // A full row's image leaves out a border of up to 4 pixels, never so much of a low row that
    // the label's line would lose its top or bottom.
    const int border = mode() == MinimizedMode ? 1 : qBound(0, (height() - fontMetrics().height()) / 2, 4);
    const QRect inner = rect().adjusted(border, border, -border, -border);
    // grab() reads an empty rectangle as "up to the edge", which would be the wrong area.
    if (inner.isEmpty())
        return QPixmap();
    const QPixmap pixmap = grab(inner);
    if (mode() == MinimizedMode)
        return pixmap;
    return pixmap.scaledToHeight(pixmap.height() * 9 / 10, Qt::SmoothTransformation);
}

QPoint CContentBtn::dragHotSpot()
{
    // Qt reads a drag's hot spot in its pixmap's device-independent pixels, which a scaled
    // screen makes fewer than the pixmap's own.
    const QPixmap pixmap = dragPixmap();
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    const int x = mode() == MinimizedMode ? size.width() / 2 : size.width() / 4;
    // The pixmap shows the button as painted, mirrored in a right-to-left layout, and so is
    // the place where the cursor holds it.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    return QPoint(mirrored ? size.width() - x : x, size.height() / 2);
}

void CContentBtn::onClicked()
{
    trace(QStringLiteral("CContentBtn::onClicked ") + labelText());
    emit viewChosen(viewId());
}

bool CContentBtn::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == NavigationPaneStyle::styleRoleProperty)
        styleRoleKnown = nullptr;
    return QPushButton::event(event);
}

void CContentBtn::mousePressEvent(QMouseEvent *event)
{
    trace(QStringLiteral("CContentBtn::mousePressEvent ") + labelText());
    if (event->button() == Qt::LeftButton) {
        pressPosition = event->pos();
        dragArmed = true;
    }
    event->accept();
    QPushButton::mousePressEvent(event);
}

// The base handler is left out on purpose: a move as far as the drag distance releases the
// pressed look of a button that is not selected, so that no release after it clicks.
void CContentBtn::mouseMoveEvent(QMouseEvent *event)
{
    trace(QStringLiteral("CContentBtn::mouseMoveEvent ") + labelText());
    // Below the drag distance the press is still a click, as on any button.
    const bool beyondClick = (event->pos() - pressPosition).manhattanLength() >= QApplication::startDragDistance();
    if (!isDragLocked() && dragArmed && event->buttons() == Qt::LeftButton && beyondClick) {
        if (CNavigatorFrame *frame = this->frame()) {
            // One press, one drag: the drag loop swallows the release, and a button still
            // held after a cancelled drag must not start the next one.
            dragArmed = false;
            const QPointer<CContentBtn> self(this);
            frame->startDrag(this);
            if (!self)
                return;
        }
    }
    event->ignore();
    if (!isSelected() && beyondClick)
        setDown(false);
}

void CContentBtn::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (isMenuKey(event->key(), modifiers)) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        QCoreApplication::sendEvent(this, &menuEvent);
        return;
    }
    const RowKey *rowKey = std::find_if(std::begin(rowKeys), std::end(rowKeys), [&](const RowKey &candidate) {
        return candidate.key == event->key() && candidate.modifiers == modifiers;
    });
    if (rowKey == std::end(rowKeys)) {
        // The base would click the next button on any arrow and touch both buttons afterwards,
        // when the host may have deleted them: the arrows the table does not name do nothing.
        if (isArrowKey(event->key()))
            event->ignore();
        else
            QPushButton::keyPressEvent(event);
        return;
    }

    // A key that acts on the rows shows the focus, as Tab does.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    CNavigatorFrame *frame = this->frame();
    // The frame tells the host last, and the host may take the pane down then: nothing of the
    // button is touched afterwards.
    if (!frame || !frame->actOnRows(this, rowKey->action))
        event->ignore();
}

// From the keyboard the menu opens at the button, wherever the pointer is.
void CContentBtn::contextMenuEvent(QContextMenuEvent *event)
{
    const bool fromPointer = event->reason() == QContextMenuEvent::Mouse;
    RowMenu::popup(this, fromPointer ? event->globalPos() : mapToGlobal(rect().center()));
    event->accept();
}

void CContentBtn::focusInEvent(QFocusEvent *event)
{
    CAccessibleTab::focusTaken(this);
    // Qt walks every button of an exclusive group to make the focused one the group's Tab stop;
    // the frame names the stop itself, for the cost of a row or two, however many there are.
    setAutoExclusive(false);
    QPushButton::focusInEvent(event);
    setAutoExclusive(true);
    if (CNavigatorFrame *frame = this->frame())
        frame->updateTabStop();
}

void CContentBtn::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    if (CNavigatorFrame *frame = this->frame())
        frame->updateTabStop();
}

void CContentBtn::paintEvent(QPaintEvent *event)
{
    QStyle *buttonStyle = NavigationPaneStyle::buttonStyle(this);
    if (!buttonStyle)
        buttonStyle = QApplication::style();
    if (!buttonStyle) {
        // Only now, with no painter of ours open on the button: the base opens its own.
        QPushButton::paintEvent(event);
        return;
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    const bool paintsBadge = !storedBadge.isEmpty()
                             && !buttonStyle->styleHint(NavigationPaneStyle::paintsBadgesHint, &option, this);
    if (paintsBadge)
        option.text = ButtonBadge::labelBeside(buttonStyle, option, this, storedBadge);
    QPainter painter(this);
    buttonStyle->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    if (paintsBadge)
        ButtonBadge::paint(&painter, option, storedBadge, mode() == MinimizedMode);
}

void CContentBtn::dragEnterEvent(QDragEnterEvent *event)
{
    trace(QStringLiteral("CContentBtn::dragEnterEvent") + labelText());
    if (!isInternal(event)) {
        trace(QStringLiteral("Object dragged from outside of the navigator"));
        // Taken before the handler decides, which may remove the view meanwhile.
        setOutsideDragTaken(true);
        const bool handlerTakes = acceptEventFromHandler(event);
        if (handlerTakes)
            setDropTarget(true);
        // Qt tells only the widget that took a drag's enter that the drag left it: a drag that
        // may choose the view is taken, and its moves then refuse the drop if the handler did.
        const bool mayChoose = startDragHover();
        if (handlerTakes || mayChoose) {
            event->accept();
            QPushButton::dragEnterEvent(event);
            return;
        }
        setOutsideDragTaken(false);
    }
    // Left to the parent frame, which moves the reorder placeholder; the button must not keep
    // the hover look of a drag that it did not take.
    event->ignore();
    setAttribute(Qt::WA_UnderMouse, false);
    QPushButton::dragEnterEvent(event);
}

// A drag taken only because it may choose the view is no drop here: Qt then drops it nowhere.
void CContentBtn::dragMoveEvent(QDragMoveEvent *event)
{
    if (outsideDragTaken && !dropTarget)
        event->ignore();
    else
        QPushButton::dragMoveEvent(event);
}

void CContentBtn::dragLeaveEvent(QDragLeaveEvent *event)
{
    QPushButton::dragLeaveEvent(event);
    endOutsideDragHover();
}

void CContentBtn::dropEvent(QDropEvent *event)
{
    trace(QStringLiteral("CContentBtn::dropEvent"));
    if (!event)
        return;
    if (isInternal(event) || acceptEventFromHandler(event))
        event->accept();
    else
        event->ignore();
    endOutsideDragHover();
}

// The drag from outside has rested on the button for the style's delay: its view is chosen as
// by a click, and the drag goes on.
void CContentBtn::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != dragHoverTimer.timerId()) {
        QPushButton::timerEvent(event);
        return;
    }
    dragHoverTimer.stop();
    // A view removed by a drop handler hides its button until the drag is over.
    if (isChecked() || isHidden())
        return;
    // The host may remove the view, or take the pane down, from its slot for the view chosen.
    dragHolds.hold();
    click();
    dragHolds.release();
}

bool CContentBtn::acceptEventFromHandler(QDropEvent *event)
{
    trace(QStringLiteral("CContentBtn::acceptEventFromHandler"));
    QObject *handler = dropHandler();
    if (!event || !handler)
        return false;
    // The handler may remove the view, or take the whole pane down.
    dragHolds.hold();
    const bool accepted = handler->eventFilter(handler, event);
    dragHolds.release();
    return accepted;
}

void CContentBtn::setDropTarget(bool on)
{
    if (on == dropTarget)
        return;
    dropTarget = on;
    StyleProperty::set(this, NavigationPaneStyle::dropTargetProperty, on ? QVariant(true) : QVariant());
    update();
}

// As a tab bar does: whatever the drag carries, its view may be where it is dropped.
bool CContentBtn::startDragHover()
{
    if (!changeCurrentOnDrag || isChecked())
        return false;
    const int delay = QApplication::style()->styleHint(QStyle::SH_TabBar_ChangeCurrentDelay);
    dragHoverTimer.start(delay, Qt::PreciseTimer, this);
    return true;
}

void CContentBtn::endOutsideDragHover()
{
    dragHoverTimer.stop();
    setDropTarget(false);
    setOutsideDragTaken(false);
}

void CContentBtn::setOutsideDragTaken(bool taken)
{
    if (taken == outsideDragTaken)
        return;
    outsideDragTaken = taken;
    if (taken)
        dragHolds.hold();
    else
        dragHolds.release();
}

// Reorder drags come from the navigator frame, the button's parent.
bool CContentBtn::isInternal(const QDropEvent *event) const
{
    return event->source() && event->source() == parent();
}
