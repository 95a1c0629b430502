// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TABBARCOLUMN_H
#define TABBARCOLUMN_H

#include "Column.h"

class QTabBar;

// What a Qt team would pick without the pane: a movable tab bar along the west side, a tab
// with icon and label for each view.
class TabBarColumn : public Column
{
public:
    void build(const Views &views) override;
    void reverseOrder() override;

private:
    QTabBar *tabBar = nullptr;
};

#endif // TABBARCOLUMN_H
