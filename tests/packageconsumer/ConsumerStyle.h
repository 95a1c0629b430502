// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CONSUMERSTYLE_H
#define CONSUMERSTYLE_H

#include <QProxyStyle>

// A host style for the navigation pane, written from the installed style contract alone: it
// gives the pane's rows their height, paints the view buttons with its base style, and fills
// the frame that carries them.
class ConsumerStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

#endif // CONSUMERSTYLE_H
