#include "CContentBtn.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "Trace.h"

namespace {
// Asked of the button's style; a style that knows it names the style that draws view buttons.
const QStyle::StyleHint buttonStyleHint = QStyle::StyleHint(QStyle::SH_CustomBase + 20);
const int fullModeMaximumWidth = 1000;
}

CContentBtn::CContentBtn()
    : QPushButton(nullptr)
{
    setCheckable(true);
    setAutoExclusive(true);
    setIconSize(QSize(16, 16));
}

CContentBtn::~CContentBtn() = default;

void CContentBtn::setDragLocked(bool locked)
{
    dragLocked = locked;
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
    if (mode() == MinimizedMode)
        return grab(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));

    const QPixmap inner = grab(QRect(QPoint(4, 4), QPoint(width() - 5, height() - 5)));
    return inner.scaledToHeight(inner.height() * 9 / 10, Qt::SmoothTransformation);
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
    QPushButton::mousePressEvent(event);
}

void CContentBtn::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
}

void CContentBtn::paintEvent(QPaintEvent *event)
{
    QStyle *buttonStyle = nullptr;
    style()->styleHint(buttonStyleHint, nullptr, this, reinterpret_cast<QStyleHintReturn *>(&buttonStyle));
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
    QPushButton::dragEnterEvent(event);
}

void CContentBtn::dropEvent(QDropEvent *event)
{
    QPushButton::dropEvent(event);
}

bool CContentBtn::acceptEventFromHandler(QDropEvent *)
{
    return false;
}
