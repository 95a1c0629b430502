// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef STYLEPROPERTY_H
#define STYLEPROPERTY_H

#include <QVariant>

class QWidget;

// Writes the dynamic properties of the style contract so that every style sees them at once.
namespace StyleProperty {

// Sets the property name of widget to value; when that changes it and the widget is polished
// already, polishes it again. Style sheets select on the properties that a widget had when it
// was polished, and a widget polished again with an equal value would only cost time.
void set(QWidget *widget, const char *name, const QVariant &value);
// The same for a caller that knows value to differ from the property's current one, which
// saves looking the name up among the widget's declared properties twice.
void change(QWidget *widget, const char *name, const QVariant &value);

}

#endif // STYLEPROPERTY_H
