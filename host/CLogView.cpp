// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CLogView.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

CLogView::CLogView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void CLogView::writeLine(const QString &line)
{
    QMetaObject::invokeMethod(this, [this, line] { appendLine(line); }, Qt::QueuedConnection);
}

// A resize moves the end of the text away from the bottom of a log that followed it, and a
// log that no longer shows its newest line stops following.
void CLogView::resizeEvent(QResizeEvent *event)
{
    const bool following = showsNewestLine();
    QPlainTextEdit::resizeEvent(event);
    if (following)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void CLogView::appendLine(const QString &line)
{
    if (line != lastLine) {
        lastLine = line;
        lastLineRepeats = 1;
        appendPlainText(line);
        return;
    }
    ++lastLineRepeats;
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(tr("%1 (%2 times)").arg(line).arg(lastLineRepeats));
}

bool CLogView::showsNewestLine() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}
