#ifndef SIDEBARPALETTE_H
#define SIDEBARPALETTE_H

#include <QColor>

// The colours of the host's sidebar, shared by the styles that draw it.
namespace SidebarPalette {
const QColor background(0x1f, 0x29, 0x33);
const QColor frame(0x27, 0x33, 0x40);
const QColor row(0x32, 0x3f, 0x4b);
const QColor rowHovered(0x46, 0x55, 0x63);
const QColor separator(0x1f, 0x29, 0x33);
const QColor accent(0x3e, 0x7b, 0xfa);
const QColor accentPressed(0x2a, 0x5f, 0xd1);
const QColor text(0xe4, 0xe7, 0xeb);
const QColor checkedText(0xff, 0xff, 0xff);
const QColor placeholder(0x7b, 0x87, 0x94);
// The row that a drag from outside would drop on: the accent, dimmed toward the row colour.
const QColor dropTarget(0x2f, 0x4f, 0x8a);
// At least 3:1 against every row colour, as a focus indication needs.
const QColor focusRing(0x9e, 0xc1, 0xff);
// Hints such as a field's placeholder text: dimmer than the text, and still readable on a row.
const QColor hintText(0xa9, 0xb3, 0xbe);
}

#endif // SIDEBARPALETTE_H
