// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CDROPLIST_H
#define CDROPLIST_H

#include <QListWidget>

class CDropHandler;

// The list on a view's page that takes what the user drops on it as the view's button in the
// pane does: it asks the view's drop handler, which then reports the drop.
class CDropList : public QListWidget
{
public:
    CDropList(CDropHandler *handler, QWidget *parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void offer(QDropEvent *event);

    CDropHandler *handler;
};

#endif // CDROPLIST_H
