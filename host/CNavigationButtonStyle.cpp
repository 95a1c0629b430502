// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CNavigationButtonStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

#include "NavigationPaneStyle.h"
#include "SidebarPalette.h"

namespace {
const int radius = 6;
const int padding = 8;
const int accentBarWidth = 4;
const int focusRingWidth = 2;
const qreal dropOutlineWidth = 1.5;
const int lockWidth = 9;
const int lockHeight = 11;

// The row's place in the column is in the role the pane gives each row on every layout pass.
QString styleRoleOf(const QWidget *widget)
{
    return widget ? widget->property(NavigationPaneStyle::styleRoleProperty).toString() : QString();
}

// A rectangle whose top corners, bottom corners, both or neither are rounded.
QPainterPath rowShape(const QRectF &rect, bool roundTop, bool roundBottom)
{
    QPainterPath path;
    const qreal top = roundTop ? radius : 0;
    const qreal bottom = roundBottom ? radius : 0;
    path.moveTo(rect.left(), rect.top() + top);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * top, 2 * top), 180, -90);
    path.lineTo(rect.right() - top, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * top, rect.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.arcTo(QRectF(rect.right() - 2 * bottom, rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.closeSubpath();
    return path;
}

// A badge's text, small and bold, in an accent pill as tall as the text and no narrower,
// elided past the contract's widest text; its vertical centre at anchor's, and its leading end
// there when fromLeading, its trailing end otherwise. The anchor and the pill returned are in
// left-to-right terms; the pill is painted mirrored in a right-to-left row.
QRect drawBadge(QPainter *painter, const QStyleOptionButton *button, const QString &text, const QPoint &anchor,
                bool fromLeading)
{
    QFont font = painter->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.8);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight,
                                             metrics.horizontalAdvance(QLatin1String(NavigationPaneStyle::widestBadgeText)));
    const int height = metrics.height();
    QRect pill(0, 0, qMax(height, metrics.horizontalAdvance(shown) + height / 2), height);
    const QPoint top(anchor.x(), anchor.y() - height / 2);
    if (fromLeading)
        pill.moveTopLeft(top);
    else
        pill.moveTopRight(top);
    const QRect shownPill = QStyle::visualRect(button->direction, button->rect, pill);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(SidebarPalette::accent);
    painter->drawRoundedRect(QRectF(shownPill), height / 2.0, height / 2.0);
    painter->setFont(font);
    painter->setPen(SidebarPalette::text);
    painter->drawText(shownPill, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter->restore();
    return pill;
}

// A padlock filling area: a body in the lower half, a shackle above it.
void drawLock(QPainter *painter, const QRectF &area, const QColor &color)
{
    const QRectF body(area.left(), area.top() + area.height() / 2, area.width(), area.height() / 2);
    const QRectF loop(area.left() + 2, area.top() + 0.75, area.width() - 4, area.height() / 2);
    QPainterPath shackle;
    shackle.moveTo(loop.left(), body.top());
    shackle.lineTo(loop.left(), loop.center().y());
    shackle.arcTo(loop, 180, -180);
    shackle.lineTo(loop.right(), body.top());
    painter->strokePath(shackle, QPen(color, 1.5));
    QPainterPath box;
    box.addRoundedRect(body, 1.5, 1.5);
    painter->fillPath(box, color);
}
}

CNavigationButtonStyle::CNavigationButtonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void CNavigationButtonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                         const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    const QString role = styleRoleOf(widget);
    const bool single = role == QLatin1String(NavigationPaneStyle::buttonRoleSingle);
    const bool first = single || role == QLatin1String(NavigationPaneStyle::buttonRoleFirst);
    const bool last = single || role == QLatin1String(NavigationPaneStyle::buttonRoleLast);
    const bool checked = button->state & State_On;
    const bool pressed = button->state & State_Sunken;
    const bool hovered = (button->state & State_MouseOver) && (button->state & State_Enabled);
    // As Qt's own styles do: a click gives the button the focus too, and shows none.
    const bool focusShown = (button->state & State_HasFocus) && (button->state & State_KeyboardFocusChange);
    const bool dropTarget = widget && widget->property(NavigationPaneStyle::dropTargetProperty).toBool();

    QColor fill = SidebarPalette::row;
    if (dropTarget)
        fill = SidebarPalette::dropTarget;
    else if (pressed)
        fill = SidebarPalette::accentPressed;
    else if (checked)
        fill = SidebarPalette::rowSelected;
    else if (hovered)
        fill = SidebarPalette::rowHovered;
    const QColor textColor = fill == SidebarPalette::rowSelected ? SidebarPalette::selectedText : SidebarPalette::text;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF rect = QRectF(button->rect);
    const QPainterPath shape = rowShape(rect, first, last);
    painter->fillPath(shape, fill);
    // Every element stands at its logical place, mirrored in a right-to-left layout.
    const Qt::LayoutDirection direction = button->direction;
    if (checked) {
        painter->setClipPath(shape);
        const QRect bar(button->rect.left(), button->rect.top(), accentBarWidth, button->rect.height());
        painter->fillRect(visualRect(direction, button->rect, bar), SidebarPalette::accent);
        painter->setClipping(false);
    }
    if (!last) {
        painter->setPen(SidebarPalette::separator);
        painter->drawLine(QPointF(rect.left() + padding, rect.bottom() - 0.5),
                          QPointF(rect.right() - padding, rect.bottom() - 0.5));
    }

    const QSize iconSize = button->iconSize;
    QRect content = button->rect.adjusted(padding, 0, -padding, 0);
    // The rows that the user cannot drag end in a lock, which the label leaves room for.
    if (widget && widget->property(NavigationPaneStyle::dragLockedProperty).toBool()) {
        const QRect lock(content.right() + 1 - lockWidth, content.center().y() + 1 - lockHeight / 2,
                         lockWidth, lockHeight);
        drawLock(painter, visualRect(direction, button->rect, lock), textColor);
        content.setRight(lock.left() - padding);
    }
    const QString badge = widget ? widget->property(NavigationPaneStyle::badgeProperty).toString() : QString();
    if (!badge.isEmpty() && !button->text.isEmpty()) {
        const QRect pill = drawBadge(painter, button, badge, QPoint(content.right(), content.center().y() + 1), false);
        content.setRight(pill.left() - padding);
    }
    QRect iconRect(QPoint(), iconSize);
    if (button->text.isEmpty())
        iconRect.moveCenter(button->rect.center());
    else
        iconRect.moveTopLeft(QPoint(content.left(), content.center().y() - iconSize.height() / 2 + 1));
    if (!button->icon.isNull()) {
        const QIcon::Mode mode = button->state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
        button->icon.paint(painter, visualRect(direction, button->rect, iconRect), Qt::AlignCenter, mode, checked ? QIcon::On : QIcon::Off);
    }

    // A minimized row's badge sits on the icon's top corner, over the icon.
    if (!badge.isEmpty() && button->text.isEmpty())
        drawBadge(painter, button, badge, QPoint(iconRect.center().x() + 2, iconRect.top()), true);
    if (!button->text.isEmpty()) {
        QFont font = painter->font();
        font.setBold(checked);
        painter->setFont(font);
        painter->setPen(textColor);
        const QRect textRect = content.adjusted(iconSize.width() + padding, 0, 0, 0);
        const QString label = QFontMetrics(font).elidedText(button->text, Qt::ElideRight, textRect.width());
        painter->drawText(visualRect(direction, button->rect, textRect),
                          Qt::AlignVCenter | visualAlignment(direction, Qt::AlignLeft) | Qt::TextSingleLine, label);
    }

    if (dropTarget) {
        const qreal inset = dropOutlineWidth / 2.0 + 1;
        painter->setPen(QPen(SidebarPalette::dropTargetOutline, dropOutlineWidth, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(rowShape(rect.adjusted(inset, inset, -inset, -inset), first, last));
    }
    if (focusShown) {
        // Inside the row, over the accent bar and the separator, so that no neighbour covers it.
        const qreal inset = focusRingWidth / 2.0;
        painter->setPen(QPen(SidebarPalette::focusRing, focusRingWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(rowShape(rect.adjusted(inset, inset, -inset, -inset), first, last));
    }
    painter->restore();
}

int CNavigationButtonStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                      QStyleHintReturn *returnData) const
{
    if (hint == NavigationPaneStyle::paintsBadgesHint)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
