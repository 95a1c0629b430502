#ifndef CNAVIGATIONBUTTONSTYLE_H
#define CNAVIGATIONBUTTONSTYLE_H

#include <QProxyStyle>

// Draws the pane's view buttons as the rows of a sidebar: icon and label, a rounded end on
// the first and last rows, distinct checked, hovered and pressed looks, and a ring around the
// row that has the keyboard's focus.
class CNavigationButtonStyle : public QProxyStyle
{
public:
    CNavigationButtonStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

#endif // CNAVIGATIONBUTTONSTYLE_H
