// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FINDBUTTON_H
#define FINDBUTTON_H

#include <QList>
#include <QPushButton>
#include <QString>
#include <functional>

// The first button of class Button among the descendants of within whose property, a getter
// such as &QAbstractButton::text, answers value; null when none does.
template<class Button, class Getter, class Value>
Button *findButton(const QWidget *within, Getter property, const Value &value)
{
    const QList<Button *> buttons = within->findChildren<Button *>();
    for (Button *candidate : buttons) {
        if (std::invoke(property, candidate) == value)
            return candidate;
    }
    return nullptr;
}

// The push button among the descendants of within that shows this text.
inline QPushButton *buttonLabelled(const QWidget *within, const QString &label)
{
    return findButton<QPushButton>(within, &QPushButton::text, label);
}

#endif // FINDBUTTON_H
