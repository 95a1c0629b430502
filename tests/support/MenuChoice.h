// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef MENUCHOICE_H
#define MENUCHOICE_H

#include <QStringList>

class QMenu;

// The texts of the menu's actions, top first.
QStringList textsOf(const QMenu *menu);
// Chooses the action with this text as the keyboard does: made current, then Return.
void choose(QMenu *menu, const QString &text);

#endif // MENUCHOICE_H
