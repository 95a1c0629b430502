// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "TabBarColumn.h"

#include <QTabBar>

void TabBarColumn::build(const Views &views)
{
    tabBar = new QTabBar;
    tabBar->setShape(QTabBar::RoundedWest);
    tabBar->setMovable(true);
    tabBar->setIconSize(iconSize);
    // As narrow as the pane, so that all paint the same area.
    tabBar->setMaximumWidth(width);
    window.setWidget(tabBar);
    for (const QString &label : views.labels)
        tabBar->addTab(views.icon, label);
    showAndPaint(window);
}

// The last tab moves to each place from the top in turn, as a user would drag them.
void TabBarColumn::reverseOrder()
{
    const int last = tabBar->count() - 1;
    for (int to = 0; to < last; ++to)
        tabBar->moveTab(last, to);
    layOut();
}
