// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef BENCHSTYLE_H
#define BENCHSTYLE_H

#include <QProxyStyle>

// Stands in for the host application's style, which gives the pane's button area its row
// height. It draws on top of Fusion, so that the figures do not depend on the platform's style.
class BenchStyle : public QProxyStyle
{
public:
    BenchStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

#endif // BENCHSTYLE_H
