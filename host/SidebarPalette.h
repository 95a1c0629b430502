// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SIDEBARPALETTE_H
#define SIDEBARPALETTE_H

#include <QColor>

// The colours of the host's sidebar, shared by the styles that draw it.
namespace SidebarPalette {
const QColor background(0x1f, 0x29, 0x33);
const QColor frame(0x27, 0x33, 0x40);
const QColor row(0x32, 0x3f, 0x4b);
// Close to a row, far from the selected one: hovering is no selection.
const QColor rowHovered(0x46, 0x55, 0x63);
// At least 3:1 against a row, and the accent bar at least 3:1 against it, as the marks of a
// control's state need.
const QColor rowSelected(0x4f, 0x8c, 0xff);
const QColor separator(0x1f, 0x29, 0x33);
// The bar at the leading end of the selected row.
const QColor accent(0x0b, 0x1f, 0x4d);
const QColor accentPressed(0x2a, 0x5f, 0xd1);
// At least 4.5:1 against the fill it is written on, as text needs.
const QColor text(0xe4, 0xe7, 0xeb);
const QColor selectedText(0x0b, 0x12, 0x20);
const QColor placeholder(0x7b, 0x87, 0x94);
// The row that a drag from outside would drop on, and its dashed outline, 3:1 from the fill.
const QColor dropTarget(0x2f, 0x4f, 0x8a);
const QColor dropTargetOutline(0x9e, 0xc1, 0xff);
// At least 3:1 against every row colour, as a focus indication needs.
const QColor focusRing(0xff, 0xff, 0xff);
// Hints such as a field's placeholder text: dimmer than the text, and still readable on a row.
const QColor hintText(0xa9, 0xb3, 0xbe);
}

#endif // SIDEBARPALETTE_H
