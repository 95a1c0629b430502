// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DragSource.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

DragSource::DragSource(const QString &format, const QByteArray &payload, Qt::DropActions actions,
                       QWidget *parent)
    : QLabel(QStringLiteral("Source"), parent)
    , format(format)
    , payload(payload)
    , actions(actions)
{
}

void DragSource::mousePressEvent(QMouseEvent *event)
{
    // QLabel would ignore the press and let it pass to the parent; accepting it brings the
    // following moves here.
    event->accept();
}

void DragSource::mouseMoveEvent(QMouseEvent *event)
{
    // started is raised before exec(), whose nested event loop may deliver more moves to this
    // handler.
    if (event->buttons() != Qt::LeftButton || started > 0)
        return;
    ++started;
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setData(format, payload);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) { current = action; });
    ended = drag->exec(actions);
}
