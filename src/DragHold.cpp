// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DragHold.h"

#include <QWidget>

DragHold::DragHold(QWidget *widget)
    : widget(widget)
{
}

void DragHold::hold()
{
    ++holds;
}

void DragHold::release()
{
    // The decrement comes before the test, so with two holds the first release leaves holds at 1
    // and a pending deletion goes on waiting.
    if (--holds == 0 && deletionPending)
        widget->deleteLater();
}

void DragHold::deleteWidget()
{
    if (!isHeld()) {
        delete widget;
        return;
    }
    deletionPending = true;
    widget->hide();
}
