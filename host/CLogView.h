// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CLOGVIEW_H
#define CLOGVIEW_H

#include <QPlainTextEdit>

class QResizeEvent;

// The host's log of the pane's contract: one line per trace line or signal, in the order they
// were written, each shown as one line that reads in its own order, following the newest line
// unless the user has scrolled up. A line written again
// right after itself is counted on the line shown, so that a burst of one trace does not hide
// the rest of the log.
class CLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CLogView(QWidget *parent = nullptr);

    // Shown once control is back in the event loop: lines come from inside the pane's layout
    // passes and drags, where the log must not lay itself out. Every line waits its turn, so
    // that none overtakes one written before it.
    void writeLine(const QString &line);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void appendLine(const QString &line);
    bool showsNewestLine() const;

    QString lastLine;
    int lastLineRepeats = 0;
};

#endif // CLOGVIEW_H
