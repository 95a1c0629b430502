#include "PlatformNoiseFilter.h"

#include <QString>

namespace {
PlatformNoiseFilter *activeFilter = nullptr;
QtMessageHandler passOn = nullptr;
const char noise[] = "This plugin does not support propagateSizeHints()";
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
    qInstallMessageHandler(previousHandler);
    activeFilter = nullptr;
    passOn = nullptr;
}

void PlatformNoiseFilter::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String(noise))
        return;
    if (passOn)
        passOn(type, context, message);
}
