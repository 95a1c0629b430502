// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "BenchStyle.h"

#include "NavigationPaneStyle.h"

namespace {
// Gives one custom metric the fixed value 22, whatever option or widget is passed, and hands every
// other metric on to Fusion.
const int rowHeight = 22;
}

BenchStyle::BenchStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

int BenchStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == NavigationPaneStyle::rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
