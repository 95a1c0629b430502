// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "TraceCapture.h"

namespace {
// Qt's message handler is a plain function without a context argument, so the static handler finds
// its capture here.
TraceCapture *activeCapture = nullptr;
}

TraceCapture::TraceCapture()
{
    Q_ASSERT(!activeCapture);
    // Set before the handler is installed, because handleMessage() uses the pointer without a
    // check.
    activeCapture = this;
    previousHandler = qInstallMessageHandler(&TraceCapture::handleMessage);
}

TraceCapture::~TraceCapture()
{
    qInstallMessageHandler(previousHandler);
    activeCapture = nullptr;
}

QStringList TraceCapture::take()
{
    QStringList lines;
    // Swapping with an empty list hands over the lines and clears the capture in one step.
    lines.swap(captured);
    return lines;
}

void TraceCapture::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg) {
        activeCapture->captured.append(message);
        return;
    }
    if (activeCapture->previousHandler)
        activeCapture->previousHandler(type, context, message);
}
