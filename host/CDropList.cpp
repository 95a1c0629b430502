// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CDropList.h"

#include <QDropEvent>

#include "CDropHandler.h"

CDropList::CDropList(CDropHandler *handler, QWidget *parent)
    : QListWidget(parent)
    , handler(handler)
{
    setAcceptDrops(true);
}

void CDropList::dragEnterEvent(QDragEnterEvent *event)
{
    offer(event);
}

void CDropList::dragMoveEvent(QDragMoveEvent *event)
{
    offer(event);
}

void CDropList::dropEvent(QDropEvent *event)
{
    offer(event);
}

// The list's own handling is for moving its items, which it has none to offer of.
void CDropList::offer(QDropEvent *event)
{
    event->setAccepted(handler->eventFilter(handler, event));
}
