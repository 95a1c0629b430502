// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TRACECAPTURE_H
#define TRACECAPTURE_H

#include <QStringList>
#include <QtGlobal>

// Collects the trace lines (Qt debug messages) written while it exists; warnings and other
// messages still reach the previous handler. One capture is active at a time.
class TraceCapture
{
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture &) = delete;
    TraceCapture &operator=(const TraceCapture &) = delete;

    QStringList lines() const { return captured; }
    // The lines captured so far, forgetting them.
    QStringList take();
    void clear() { captured.clear(); }

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList captured;
    QtMessageHandler previousHandler;
};

#endif // TRACECAPTURE_H
