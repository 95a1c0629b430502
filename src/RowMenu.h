// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef ROWMENU_H
#define ROWMENU_H

#include <QCoreApplication>

class QPoint;
class CContentBtn;

// The context menu of a view button: the moves that Alt+Up and Alt+Down make, and the same
// moves repeated to the top and the bottom, for those who cannot drag. A move the button
// cannot make is shown disabled.
class RowMenu
{
    Q_DECLARE_TR_FUNCTIONS(RowMenu)

public:
    // Pops the menu up at globalPosition; it deletes itself once closed.
    static void popup(CContentBtn *button, const QPoint &globalPosition);
};

#endif // ROWMENU_H
