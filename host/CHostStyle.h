// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CHOSTSTYLE_H
#define CHOSTSTYLE_H

#include <QProxyStyle>

class CNavigationButtonStyle;

// The host application's style, a worked example of the pane's style contract
// (NavigationPaneStyle.h). It tells the navigation pane how tall a row is, names the style that
// draws the pane's view buttons, and themes the pane's frames by the style roles they carry.
// Every frame shows when its widget has the focus.
class CHostStyle : public QProxyStyle
{
public:
    static const int rowHeight = 30;

    CHostStyle();
    ~CHostStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    CNavigationButtonStyle *buttonStyle;
};

#endif // CHOSTSTYLE_H
