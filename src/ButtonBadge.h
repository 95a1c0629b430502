// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef BUTTONBADGE_H
#define BUTTONBADGE_H

#include <QString>

class QPainter;
class QStyle;
class QStyleOptionButton;
class QWidget;

// The badge that the pane paints over a view button for a style that does not paint it: a
// rounded label in the palette's highlight colours, at the trailing end of a full row or on the
// trailing top corner of the icon of a minimized button, mirrored right to left. A whole number
// above 999 shows as "999+"; another text wider than that is elided to its width.
namespace ButtonBadge {

// The button's label, elided so that where style paints it, it ends before the badge with
// text; the label as it is when it leaves the room already.
QString labelBeside(const QStyle *style, const QStyleOptionButton &option, const QWidget *button,
                    const QString &text);
// Paints text over the button that option describes, clipped to the button.
void paint(QPainter *painter, const QStyleOptionButton &option, const QString &text, bool minimized);

}

#endif // BUTTONBADGE_H
