// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "MenuChoice.h"

#include <QAction>
#include <QMenu>
#include <QTest>

QStringList textsOf(const QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions)
        texts.append(action->text());
    return texts;
}

void choose(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // The text must match exactly, including any "&" of a mnemonic. Among equal texts the last
        // one ends up active; without a match, Return acts on whatever was active before.
        if (action->text() == text)
            menu->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);
}
