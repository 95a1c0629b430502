// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TRACE_H
#define TRACE_H

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// One trace line on Qt's debug output, written exactly as given: no quotes, no added blanks.
// With debug output off Qt would drop the line too, but only after formatting it.
inline void trace(const QString &line)
{
    const QLoggingCategory *category = QLoggingCategory::defaultCategory();
    if (!category || category->isDebugEnabled())
        qDebug().noquote().nospace() << line;
}

#endif // TRACE_H
