// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DRAGHOLD_H
#define DRAGHOLD_H

class QWidget;

// Qt's drag loop keeps addressing some widgets until a drag is over: the source of a drag
// until QDrag::exec() returns (an event loop nested in a mouse handler, which still has to
// unwind), and the widget that took a drag's enter event until the drag leaves it or drops on
// it. Such a widget must outlive the drag. So every widget of the pane that a drag may address
// owns a DragHold, the drag holds it for as long as it addresses the widget, and the widget is
// deleted only through deleteWidget(): at once while nothing holds it, otherwise hidden at once
// and deleted once the last hold is released.
class DragHold
{
public:
    explicit DragHold(QWidget *widget);
    DragHold(const DragHold &) = delete;
    DragHold &operator=(const DragHold &) = delete;

    void hold();
    // Deletes the widget later when it was asked to go and this was the last hold: the caller
    // may be one of the widget's own handlers.
    void release();
    bool isHeld() const { return holds > 0; }
    void deleteWidget();

private:
    QWidget *const widget;
    int holds = 0;
    bool deletionPending = false;
};

#endif // DRAGHOLD_H
