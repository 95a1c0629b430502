#include "CLogView.h"

#include <QScrollBar>

CLogView::CLogView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void CLogView::writeLine(const QString &line)
{
    QMetaObject::invokeMethod(this, [this, line] { appendPlainText(line); }, Qt::QueuedConnection);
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

bool CLogView::showsNewestLine() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}
