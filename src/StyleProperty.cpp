// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "StyleProperty.h"

#include <QStyle>
#include <QWidget>

// Filters out equal values and hands the rest to change(), which writes unconditionally and then
// refreshes the look through the widget's own style.
void StyleProperty::set(QWidget *widget, const char *name, const QVariant &value)
{
    if (widget->property(name) != value)
        change(widget, name, value);
}

void StyleProperty::change(QWidget *widget, const char *name, const QVariant &value)
{
    widget->setProperty(name, value);
    // A widget not polished yet needs no refresh: its first polish reads the new value.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        QStyle *style = widget->style();
        style->unpolish(widget);
        style->polish(widget);
        widget->update();
    }
}
