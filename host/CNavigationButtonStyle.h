// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CNAVIGATIONBUTTONSTYLE_H
#define CNAVIGATIONBUTTONSTYLE_H

#include <QProxyStyle>

// Draws the pane's view buttons as the rows of a sidebar: icon and label, a rounded end on
// the first and last rows, distinct checked, hovered and pressed looks, a ring around the
// row that has the keyboard's focus, a dashed outline on the row that a drag from outside
// would drop on, and the row's badge in an accent pill, which the label leaves room for: the
// style tells the pane that it paints badges itself.
class CNavigationButtonStyle : public QProxyStyle
{
public:
    CNavigationButtonStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

#endif // CNAVIGATIONBUTTONSTYLE_H
