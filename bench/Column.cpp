// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Column.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {
// The full column beside the vertical scroll bar, and a window too narrow for it.
const QSize windowSize(200, 480);
const QSize squeezedWindowSize(154, 480);
}

Views::Views(int count)
{
    for (int i = 0; i < count; ++i) {
        ids.append(QUuid::createUuid());
        labels.append(QStringLiteral("View %1").arg(i));
        toolTips.append(QStringLiteral("Tip %1").arg(i));
    }
    QPixmap pixmap(Column::iconSize);
    pixmap.fill(Qt::darkCyan);
    icon = QIcon(pixmap);
}

Column::Column()
{
    prepareWindow(window);
}

Column::~Column() = default;

void Column::relayout()
{
    squeezed = !squeezed;
    window.resize(squeezed ? squeezedWindowSize : windowSize);
}

void Column::prepareWindow(QScrollArea &window)
{
    window.setWidgetResizable(true);
    // A scroll bar that comes and goes with the number of rows would change the column's width.
    window.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.resize(windowSize);
}

void Column::showAndPaint(QScrollArea &window)
{
    window.show();
    layOut();
    window.grab();
}

void Column::layOut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
