// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CHostStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "CNavigationButtonStyle.h"
#include "NavigationPaneStyle.h"
#include "SidebarPalette.h"

namespace {
// Answers the style questions that the pane asks and paints its frames. The row height and the
// button style go out through a custom metric and a custom hint, while frames are told apart by
// role properties read from the widget being painted. Whatever is not one of these goes on to
// Fusion through QProxyStyle.
const int focusFrameWidth = 2;
}

CHostStyle::CHostStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , buttonStyle(new CNavigationButtonStyle)
{
}

CHostStyle::~CHostStyle()
{
    delete buttonStyle;
}

int CHostStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == NavigationPaneStyle::rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int CHostStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    // The button style stays owned by this object, which deletes it in its destructor, so a
    // pointer taken through the hint must not outlive the host style.
    if (hint == NavigationPaneStyle::buttonStyleHint)
        return NavigationPaneStyle::setButtonStyle(returnData, buttonStyle);
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void CHostStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // Without a widget there are no role properties to read, so such a frame is Fusion's too.
    if (element != PE_Frame || !widget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    const QString themeRole = widget->property(NavigationPaneStyle::themeRoleProperty).toString();
    const QString styleRole = widget->property(NavigationPaneStyle::styleRoleProperty).toString();
    // The painter belongs to the caller. Each path below restores it once, so the pen, brush and
    // antialiasing set here do not leak out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel puts a one-pixel line on pixel centres: a rect of 100 by 30 at 0,0 becomes 99
    // by 29 at 0.5,0.5.
    const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (themeRole == QLatin1String(NavigationPaneStyle::paneThemeRole)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(SidebarPalette::background);
        painter->drawRect(option->rect);
    } else if (styleRole == QLatin1String(NavigationPaneStyle::frameHostRole)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(SidebarPalette::frame);
        painter->drawRoundedRect(rect, 8, 8);
    } else if (styleRole.startsWith(QLatin1String(NavigationPaneStyle::placeholderRole))) {
        // The empty slot where a dragged row will land.
        QPen pen(SidebarPalette::placeholder, 1.5, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(QColor(SidebarPalette::rowSelected.red(), SidebarPalette::rowSelected.green(),
                                 SidebarPalette::rowSelected.blue(), 48));
        // Inset by 1.5 in all, the 1.5 wide pen reaches 0.75 outwards and stays inside the frame's
        // rect.
        painter->drawRoundedRect(rect.adjusted(1, 1, -1, -1), 6, 6);
    } else {
        // Fusion gets the painter as the caller set it up. The return below then skips the shared
        // restore, which would be one too many.
        painter->restore();
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion shows no focus on a plain frame, such as the log's and the lists' around the
        // area they scroll.
        if (option->state & State_HasFocus) {
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::Highlight), focusFrameWidth));
            painter->setBrush(Qt::NoBrush);
            // A pen is centred on its line, so half its width, here 1, keeps the whole ring inside
            // the rect.
            const qreal inset = focusFrameWidth / 2.0;
            painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
            painter->restore();
        }
        return;
    }
    painter->restore();
}
