// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ConsumerStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <NavigationPaneStyle.h>

namespace {
const int rowHeight = 28;
}

int ConsumerStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Metrics other than the pane's must go on to the base class, or the rest of the interface
    // would lose its sizes.
    if (metric == NavigationPaneStyle::rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ConsumerStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // The base style is handed over rather than this proxy, and the result travels back through
    // returnData.
    if (hint == NavigationPaneStyle::buttonStyleHint)
        return NavigationPaneStyle::setButtonStyle(returnData, baseStyle());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ConsumerStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    // widget may be null, as the default argument allows, so it is tested before its property is
    // read. Other frames ask for PE_Frame too; the role picks out the host frame.
    if (element == PE_Frame && widget
        && widget->property(NavigationPaneStyle::styleRoleProperty).toString()
               == QLatin1String(NavigationPaneStyle::frameHostRole)) {
        painter->fillRect(option->rect, option->palette.window());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
