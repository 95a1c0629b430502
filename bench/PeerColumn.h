// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PEERCOLUMN_H
#define PEERCOLUMN_H

#include <QList>

#include "Column.h"

class QPushButton;
class QVBoxLayout;

// The column a host team would write by hand: a frame with a vertical box layout, without
// spacing, of checkable, auto-exclusive push buttons.
class PeerColumn : public Column
{
public:
    void build(const Views &views) override;
    void reverseOrder() override;
    // One pass of the column's layout over every row.
    void layoutPass();

private:
    QVBoxLayout *layout = nullptr;
    QList<QPushButton *> buttons;
};

#endif // PEERCOLUMN_H
