// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "RowMenu.h"

#include <QMenu>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"

namespace {
struct RowMenuEntry
{
    const char *text;
    CNavigatorFrame::RowAction action;
    bool up;
};
const RowMenuEntry entries[] = {
    {QT_TRANSLATE_NOOP("RowMenu", "Move Up"), CNavigatorFrame::MoveRowUp, true},
    {QT_TRANSLATE_NOOP("RowMenu", "Move Down"), CNavigatorFrame::MoveRowDown, false},
    {QT_TRANSLATE_NOOP("RowMenu", "Move to Top"), CNavigatorFrame::MoveRowToTop, true},
    {QT_TRANSLATE_NOOP("RowMenu", "Move to Bottom"), CNavigatorFrame::MoveRowToBottom, false},
};
}

// The menu is the button's child, so that it goes with the button, and its actions with it.
void RowMenu::popup(CContentBtn *button, const QPoint &globalPosition)
{
    auto *menu = new QMenu(button);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const CNavigatorFrame *frame = button->frame();
    for (const RowMenuEntry &entry : entries) {
        QAction *action = menu->addAction(tr(entry.text));
        action->setEnabled(frame && frame->canMoveRow(button, entry.up));
        const CNavigatorFrame::RowAction rowAction = entry.action;
        // Once the menu has closed and returned from its handler, with the focus back on its row:
        // the host may take the pane down, the menu with it, when it hears of the move.
        QObject::connect(action, &QAction::triggered, button, [button, rowAction] {
            if (CNavigatorFrame *frame = button->frame())
                frame->actOnRows(button, rowAction);
        }, Qt::QueuedConnection);
    }
    menu->popup(globalPosition);
}
