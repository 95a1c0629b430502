#include "CContentBtn.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "CNavigatorFrame.h"
#include "NavigationPaneStyle.h"
#include "Trace.h"

namespace {
const int fullModeMaximumWidth = 1000;
}

CContentBtn::CContentBtn()
    : QPushButton(nullptr)
    , dragHolds(this)
{
    setCheckable(true);
    setAutoExclusive(true);
    setIconSize(QSize(16, 16));
}

CContentBtn::~CContentBtn() = default;

void CContentBtn::setDragLocked(bool locked)
{
    dragLocked = locked;
    // Unlocked buttons carry no property, so that the many pay nothing for the few.
    setProperty(NavigationPaneStyle::dragLockedProperty, locked ? QVariant(true) : QVariant());
}

void CContentBtn::setSelected(bool on)
{
    selected = on;
    setChecked(on);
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
    const QSize size = dragPixmap().size();
    const int x = mode() == MinimizedMode ? size.width() / 2 : size.width() / 4;
    return QPoint(x, size.height() / 2);
}

void CContentBtn::onClicked()
{
    trace(QStringLiteral("CContentBtn::onClicked ") + labelText());
    emit viewChosen(viewId());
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
}

void CContentBtn::dragEnterEvent(QDragEnterEvent *event)
{
    trace(QStringLiteral("CContentBtn::dragEnterEvent") + labelText());
    if (!isInternal(event)) {
        trace(QStringLiteral("Object dragged from outside of the navigator"));
        // Taken before the handler decides, which may remove the view meanwhile.
        setOutsideDragTaken(true);
        if (acceptEventFromHandler(event)) {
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

void CContentBtn::dragLeaveEvent(QDragLeaveEvent *event)
{
    QPushButton::dragLeaveEvent(event);
    setOutsideDragTaken(false);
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
    setOutsideDragTaken(false);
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
