// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ButtonBadge.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "NavigationPaneStyle.h"

namespace {
// The room between a full row's trailing end and the badge, clear of any drag image's border.
const int rowMargin = 6;
}

// Measures the badge in the font it will be drawn in, places it inside the button's rectangle and
// paints it last, between save and restore, so that the caller's painter keeps its own font, pen
// and clip.
void ButtonBadge::paint(QPainter *painter, const QStyleOptionButton &option, const QString &text, bool minimized)
{
    QFont font = painter->font();
    font.setBold(true);
    // A font sized in pixels reports a point size of -1; it keeps its size and only turns bold.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    const QFontMetrics metrics(font);
    const int widest = metrics.horizontalAdvance(QLatin1String(NavigationPaneStyle::widestBadgeText));
    const QString shown = metrics.elidedText(text, Qt::ElideRight, widest);
    const int height = metrics.height() + 2;
    const int padding = height / 3;
    // At least as wide as high, so that short text gets a circle: at height 18 the padding is 6,
    // text 5 wide needs 17 and gets 18, while text 20 wide gets 32.
    QRect badge(0, 0, qMax(height, metrics.horizontalAdvance(shown) + 2 * padding), height);

    // Placed as for a left-to-right button, then mirrored.
    if (minimized) {
        QRect icon(QPoint(), option.iconSize);
        icon.moveCenter(option.rect.center());
        // The badge straddles the icon's top edge: with the icon's top at 10 and height 18, its
        // bottom row is 19.
        badge.moveBottomLeft(QPoint(icon.center().x() + 2, icon.top() + height / 2));
    } else {
        badge.moveTopRight(QPoint(option.rect.right() - rowMargin, option.rect.center().y() - height / 2));
    }
    badge = QStyle::visualRect(option.direction, option.rect, badge);

    painter->save();
    painter->setClipRect(option.rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option.palette.color(QPalette::Highlight));
    const qreal radius = height / 2.0;
    painter->drawRoundedRect(QRectF(badge), radius, radius);
    painter->setFont(font);
    painter->setPen(option.palette.color(QPalette::HighlightedText));
    painter->drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter->restore();
}
