// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "TestStyle.h"

#include <QStyleFactory>

#include "NavigationPaneStyle.h"

using namespace NavigationPaneStyle;

// Answers the pane's own metric and hints from fields that a test sets, and passes other queries
// on to Fusion. Drawing goes to Fusion too, after push buttons have been counted and their option
// kept.
TestStyle::TestStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int TestStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int TestStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == paintsBadgesHint)
        return paintsBadges;
    // Zero is a real answer; the default of -1 falls through to Fusion in the next branch.
    if (hint == SH_TabBar_ChangeCurrentDelay && changeCurrentDelay >= 0)
        return changeCurrentDelay;
    if (hint != buttonStyleHint)
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    // The pointer is a QPointer, so a style deleted meanwhile also answers 0.
    if (!buttonStyle)
        return 0;
    return NavigationPaneStyle::setButtonStyle(returnData, buttonStyle);
}

void TestStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    if (element == CE_PushButton) {
        ++drawnPushButtons;
        // The option is copied because it need not outlive the paint. An option of another type
        // still counts as a draw but leaves the last copy as it was.
        if (const auto *buttonOption = qstyleoption_cast<const QStyleOptionButton *>(option))
            lastPushButtonOption = *buttonOption;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
