// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CDropHandler.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

// Filters drag events sent to the handler itself: eventFilter accepts those whose data has URLs or
// text, and on a drop it turns that data into a string list and emits it with dropped.
CDropHandler::CDropHandler(QObject *parent)
    : QObject(parent)
{
}

bool CDropHandler::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != this || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QObject::eventFilter(watched, event);

    // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves all three
    // types.
    auto *drop = static_cast<QDropEvent *>(event);
    if (!isWanted(drop->mimeData()))
        return false;
    if (drop->possibleActions() & Qt::CopyAction)
        drop->setDropAction(Qt::CopyAction);
    if (type == QEvent::Drop)
        emit dropped(itemsOf(drop->mimeData()));
    return true;
}

bool CDropHandler::isWanted(const QMimeData *data)
{
    return data && (data->hasUrls() || data->hasText());
}

QStringList CDropHandler::itemsOf(const QMimeData *data)
{
    QStringList items;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls)
        items << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    // Data without URLs gives its whole text as one item.
    if (items.isEmpty())
        items << data->text();
    return items;
}
