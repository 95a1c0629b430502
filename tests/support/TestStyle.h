// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTSTYLE_H
#define TESTSTYLE_H

#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>

// Stands in for the host application's style: answers the row-height metric of the button
// area, the hint that names the style drawing view buttons, the one by which a style paints
// their badges and a tab bar's delay for drags that rest on a tab, and counts the push buttons
// it draws. It draws on top of Fusion, so that tests do not depend on the platform's style.
class TestStyle : public QProxyStyle
{
public:
    TestStyle();

    void setRowHeight(int height) { rowHeight = height; }
    // The style handed back for the view-button hint; null leaves the hint unanswered.
    void setButtonStyle(QStyle *style) { buttonStyle = style; }
    // Whether the style says that it paints the badges of view buttons itself; it paints none.
    void setPaintsBadges(bool on) { paintsBadges = on; }
    // What the style answers for QStyle::SH_TabBar_ChangeCurrentDelay; negative for Fusion's.
    void setChangeCurrentDelay(int milliseconds) { changeCurrentDelay = milliseconds; }

    int pushButtonDraws() const { return drawnPushButtons; }
    // The option of the last push button drawn.
    QStyleOptionButton lastPushButton() const { return lastPushButtonOption; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    int rowHeight = 22;
    QPointer<QStyle> buttonStyle;
    bool paintsBadges = false;
    int changeCurrentDelay = -1;
    mutable int drawnPushButtons = 0;
    mutable QStyleOptionButton lastPushButtonOption;
};

#endif // TESTSTYLE_H
