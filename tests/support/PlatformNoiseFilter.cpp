// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PlatformNoiseFilter.h"

#include <QString>

namespace {
PlatformNoiseFilter *activeFilter = nullptr;
// A copy of previousHandler at file scope, because the static handleMessage() has no object to
// read it from.
QtMessageHandler passOn = nullptr;
const char sizeHintsNoise[] = "This plugin does not support propagateSizeHints()";
const char setParentNoise[] = "This plugin does not support setParent!";
}

PlatformNoiseFilter::PlatformNoiseFilter()
{
    Q_ASSERT(!activeFilter);
    activeFilter = this;
    previousHandler = qInstallMessageHandler(&PlatformNoiseFilter::handleMessage);
    passOn = previousHandler;
}

PlatformNoiseFilter::~PlatformNoiseFilter()
{
    // Handlers installed after this filter must be gone by now, or this call would uninstall them
    // too.
    qInstallMessageHandler(previousHandler);
    activeFilter = nullptr;
    passOn = nullptr;
}

void PlatformNoiseFilter::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Compares the whole text and only for warnings; a longer or differently worded message passes
    // on.
    if (type == QtWarningMsg && (message == QLatin1String(sizeHintsNoise) || message == QLatin1String(setParentNoise)))
        return;
    if (passOn)
        passOn(type, context, message);
}
