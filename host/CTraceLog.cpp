// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CTraceLog.h"

#include <QPointer>

namespace {
// Qt calls the message handler as a plain function with no object, so the live log and the handler
// it replaced are kept here for it.
QPointer<CTraceLog> activeLog;
QtMessageHandler forward = nullptr;
}

CTraceLog::CTraceLog(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(!activeLog);
    activeLog = this;
    previousHandler = qInstallMessageHandler(&CTraceLog::handleMessage);
    forward = previousHandler;
}

CTraceLog::~CTraceLog()
{
    qInstallMessageHandler(previousHandler);
    forward = nullptr;
}

void CTraceLog::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (forward)
        forward(type, context, message);
    // Warnings and errors are only forwarded; debug messages become lines too.
    if (type == QtDebugMsg && activeLog)
        emit activeLog->lineWritten(message);
}
