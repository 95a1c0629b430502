// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CTRACELOG_H
#define CTRACELOG_H

#include <QObject>
#include <QString>

// Passes the trace lines that plug-ins write to Qt's debug output on as a signal, at once, while
// they still reach the terminal. One exists at a time.
class CTraceLog : public QObject
{
    Q_OBJECT

public:
    explicit CTraceLog(QObject *parent = nullptr);
    ~CTraceLog() override;

signals:
    void lineWritten(const QString &line);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler previousHandler;
};

#endif // CTRACELOG_H
