// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ButtonBadge.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "NavigationPaneStyle.h"

namespace {
// The room between a full row's trailing end and the badge, clear of any drag image's border.
const int rowMargin = 6;
// The room between the label's end and the badge.
const int labelGap = 4;
const QString widestText = QString::fromLatin1(NavigationPaneStyle::widestBadgeText);

bool isWholeNumberAbove999(const QString &text)
{
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), isDigit))
        return false;
    const auto firstSignificant = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != QLatin1Char('0'); });
    return text.cend() - firstSignificant > 3;
}

QFont badgeFont(QFont font)
{
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

// What the badge shows of text, in the badge's font.
QString shownText(const QFontMetrics &metrics, const QString &text)
{
    if (isWholeNumberAbove999(text))
        return widestText;
    return metrics.elidedText(text, Qt::ElideRight, metrics.horizontalAdvance(widestText));
}

// Where the badge stands, placed as for a left-to-right button.
QRect badgeRect(const QFontMetrics &metrics, const QStyleOptionButton &option, const QString &shown, bool minimized)
{
    const int height = metrics.height() + 2;
    const int padding = height / 3;
    QRect badge(0, 0, qMax(height, metrics.horizontalAdvance(shown) + 2 * padding), height);
    if (minimized) {
        QRect icon(QPoint(), option.iconSize);
        icon.moveCenter(option.rect.center());
        badge.moveBottomLeft(QPoint(icon.center().x() + 2, icon.top() + height / 2));
    } else {
        badge.moveTopRight(QPoint(option.rect.right() - rowMargin, option.rect.center().y() - height / 2));
    }
    return badge;
}

// The trailing end, in left-to-right terms, of what style paints for the label of option;
// the leading edge of the button when it paints nothing.
int labelEnd(const QStyle *style, const QStyleOptionButton &option, const QWidget *button)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set up as a painter on the button is, fonts at the button's resolution.
    const qreal inchesPerMeter = 39.37;
    image.setDotsPerMeterX(qRound(button->logicalDpiX() * inchesPerMeter));
    image.setDotsPerMeterY(qRound(button->logicalDpiY() * inchesPerMeter));
    QPainter painter(&image);
    painter.setFont(button->font());
    painter.setLayoutDirection(option.direction);
    painter.translate(-option.rect.topLeft());
    QStyleOptionButton label = option;
    label.rect = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    style->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, button);
    painter.end();
    const bool mirrored = option.direction == Qt::RightToLeft;
    for (int fromEnd = 0; fromEnd < image.width(); ++fromEnd) {
        const int x = mirrored ? fromEnd : image.width() - 1 - fromEnd;
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return option.rect.left() + image.width() - 1 - fromEnd;
        }
    }
    return option.rect.left();
}
}

// Styles place the label as they see fit: Qt's own centre it, a style sheet may put it at
// either end. How much of it the badge leaves is found from where the style paints it; a
// centred label ends half as much earlier as it is made shorter, hence the rounds.
QString ButtonBadge::labelBeside(const QStyle *style, const QStyleOptionButton &option, const QWidget *button,
                                 const QString &text)
{
    if (option.text.isEmpty())
        return option.text;
    const QFontMetrics badgeMetrics(badgeFont(button->font()));
    const int limit = badgeRect(badgeMetrics, option, shownText(badgeMetrics, text), false).left() - labelGap;
    const QFontMetrics labelMetrics(button->font());
    QStyleOptionButton elided = option;
    int width = labelMetrics.horizontalAdvance(option.text);
    for (int round = 0; round < 8 && !elided.text.isEmpty(); ++round) {
        const int overrun = labelEnd(style, elided, button) - limit;
        if (overrun <= 0)
            break;
        width -= overrun;
        elided.text = labelMetrics.elidedText(option.text, Qt::ElideRight, qMax(0, width));
    }
    return elided.text;
}

void ButtonBadge::paint(QPainter *painter, const QStyleOptionButton &option, const QString &text, bool minimized)
{
    const QFont font = badgeFont(painter->font());
    const QFontMetrics metrics(font);
    const QString shown = shownText(metrics, text);
    QRect badge = badgeRect(metrics, option, shown, minimized);
    badge = QStyle::visualRect(option.direction, option.rect, badge);

    painter->save();
    painter->setClipRect(option.rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option.palette.color(QPalette::Highlight));
    const qreal radius = badge.height() / 2.0;
    painter->drawRoundedRect(QRectF(badge), radius, radius);
    painter->setFont(font);
    painter->setPen(option.palette.color(QPalette::HighlightedText));
    // A count reads as digits in either direction: the badge's text runs in its own.
    painter->setLayoutDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter->drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter->restore();
}
