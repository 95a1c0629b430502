// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CLogView.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {
// What ends a line in the log, or reorders its text on screen: the control characters (C0, DEL
// and C1), the line and paragraph separators, and the bidirectional embeddings, overrides and
// isolates.
bool breaksLine(QChar character)
{
    const char16_t code = character.unicode();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029
        || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

// The line with such characters written as \xNN or \uNNNN. Backslashes stay: the pane's
// trace lines come with their escapes written, and show as the pane wrote them.
QString asOneLine(const QString &line)
{
    if (std::none_of(line.cbegin(), line.cend(), breaksLine))
        return line;
    QString shown;
    for (const QChar character : line) {
        if (!breaksLine(character))
            shown += character;
        else if (character.unicode() < 0x100)
            shown += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}
}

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
    const QString shown = asOneLine(line);
    if (shown != lastLine) {
        lastLine = shown;
        lastLineRepeats = 1;
        appendPlainText(shown);
        return;
    }
    ++lastLineRepeats;
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(tr("%1 (%2 times)").arg(shown, QString::number(lastLineRepeats)));
}

bool CLogView::showsNewestLine() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}
