#include "CTraceLog.h"

#include <QPointer>

namespace {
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
    // Lines are written from inside layout passes and drags; the log shows them afterwards.
    if (type == QtDebugMsg && activeLog) {
        CTraceLog *log = activeLog;
        QMetaObject::invokeMethod(log, [log, message] { emit log->lineWritten(message); }, Qt::QueuedConnection);
    }
}
