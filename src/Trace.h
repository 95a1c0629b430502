// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TRACE_H
#define TRACE_H

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// The line escaped so that a host's text in it (a label, an argument) can neither end the line,
// forge another nor reorder it on screen, and so that two texts never give the same line: a
// backslash as \\, newline, carriage return and tab as \n, \r and \t, the other control
// characters (C0, DEL, C1) as \xNN, the line and paragraph separators and the bidirectional
// embeddings, overrides and isolates as \uNNNN. Any other text comes back unchanged.
QString traceText(const QString &line);

// One trace line on Qt's debug output, written as given but for its escapes: no quotes, no
// added blanks. With debug output off Qt would drop the line too, but only after formatting it.
inline void trace(const QString &line)
{
    const QLoggingCategory *category = QLoggingCategory::defaultCategory();
    if (!category || category->isDebugEnabled())
        qDebug().noquote().nospace() << traceText(line);
}

#endif // TRACE_H
