// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PeerColumn.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

void PeerColumn::build(const Views &views)
{
    auto *frame = new QFrame;
    // As narrow as the pane, so that both paint the same area.
    frame->setMaximumWidth(width);
    layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    // The rows stand at the bottom, as the pane's do.
    layout->addStretch();
    window.setWidget(frame);
    for (const QString &label : views.labels) {
        auto *button = new QPushButton(views.icon, label);
        button->setIconSize(iconSize);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        layout->addWidget(button);
        buttons.append(button);
    }
    showAndPaint(window);
}

void PeerColumn::reverseOrder()
{
    std::reverse(buttons.begin(), buttons.end());
    // Every button leaves the layout, from the end, and comes back in the new order; item 0
    // is the stretch.
    for (int i = layout->count() - 1; i > 0; --i)
        delete layout->takeAt(i);
    for (QPushButton *button : std::as_const(buttons))
        layout->addWidget(button);
    layOut();
}

void PeerColumn::layoutPass()
{
    layout->invalidate();
    layout->activate();
}
