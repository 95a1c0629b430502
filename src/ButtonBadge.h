// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef BUTTONBADGE_H
#define BUTTONBADGE_H

#include <QString>

class QPainter;
class QStyleOptionButton;

// The badge that the pane paints over a view button for a style that does not paint it: a
// rounded label in the palette's highlight colours, at the trailing end of a full row or on the
// trailing top corner of the icon of a minimized button, mirrored right to left.
namespace ButtonBadge {

// Paints text over the button that option describes, clipped to the button.
void paint(QPainter *painter, const QStyleOptionButton &option, const QString &text, bool minimized);

}

#endif // BUTTONBADGE_H
