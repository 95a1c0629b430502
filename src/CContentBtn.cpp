// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CContentBtn.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimerEvent>

#include "ButtonBadge.h"
#include "CAccessibleTab.h"
#include "CNavigatorFrame.h"
#include "NavigationPaneStyle.h"
#include "PaneAccessibility.h"
#include "PlantedFault.h"
#include "StyleProperty.h"
#include "Trace.h"

namespace {
const int fullModeMaximumWidth = 1000;
}

CContentBtn::CContentBtn()
    : QPushButton(nullptr)
    , dragHolds(this)
{
    PaneAccessibility::install();
    setCheckable(true);
    setAutoExclusive(true);
    setIconSize(QSize(16, 16));
}

CContentBtn::~CContentBtn() = default;

void CContentBtn::setDragLocked(bool locked)
{
    dragLocked = locked;
    // Unlocked buttons carry no property, so that the many pay nothing for the few.
    StyleProperty::set(this, NavigationPaneStyle::dragLockedProperty, locked ? QVariant(true) : QVariant());
}

void CContentBtn::setSelected(bool on)
{
    const bool changed = on != selected;
    selected = on;
    setChecked(on);
    if (changed)
        CAccessibleTab::announceSelection(this);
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
    return true;
}

void CContentBtn::setMode(int mode)
{
    setUpdatesEnabled(false);
    if (mode == FullMode) {
        setText(labelText());
        // Qt tells the button of a new tool tip even when it is the empty one it has.
        if (!toolTip().isEmpty())
            setToolTip(QString());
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
    setUpdatesEnabled(true);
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
}

QPixmap CContentBtn::dragPixmap()
{
    const int border = mode() == MinimizedMode ? 1 : 4;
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
    trace(QStringLiteral("CContentBtn::onClicked ")
          + (PlantedFault::planted == PlantedFault::ClickTraceDropsLabel ? QString() : labelText()));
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

// The base handler is left out on purpose: the first move releases the pressed look of a
// button that is not selected, so that no release after it clicks.
void CContentBtn::mouseMoveEvent(QMouseEvent *event)
{
    trace(QStringLiteral("CContentBtn::mouseMoveEvent ") + labelText());
    if (!isDragLocked() && dragArmed && event->buttons() == Qt::LeftButton
        && (event->pos() - pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        if (auto *frame = qobject_cast<CNavigatorFrame *>(parent())) {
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
    if (!isSelected())
        setDown(false);
}

// Home and End move the focus to the top and bottom rows as the arrow keys move it by one; Alt
// with an arrow moves the button instead, and never moves the focus as the arrow alone would.
void CContentBtn::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool endKey = (key == Qt::Key_Home || key == Qt::Key_End) && modifiers == Qt::NoModifier;
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    const bool altArrow = arrow && (modifiers & Qt::AltModifier);
    if (!endKey && !altArrow) {
        QPushButton::keyPressEvent(event);
        return;
    }

    // A key that acts on the rows shows the focus, as Tab and the arrow keys do.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    auto *frame = qobject_cast<CNavigatorFrame *>(parent());
    bool done = false;
    // The frame tells the host of a moved button, and the host may take the pane down then.
    if (frame && endKey)
        done = frame->focusEndRow(this, key == Qt::Key_Home);
    else if (frame && modifiers == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
        done = frame->moveButtonOneRow(this, key == Qt::Key_Up);
    if (!done)
        event->ignore();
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
    QPainter painter(this);
    buttonStyle->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    if (!storedBadge.isEmpty() && !buttonStyle->styleHint(NavigationPaneStyle::paintsBadgesHint, &option, this))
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
