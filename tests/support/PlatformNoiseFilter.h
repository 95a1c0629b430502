#ifndef PLATFORMNOISEFILTER_H
#define PLATFORMNOISEFILTER_H

#include <QtGlobal>

// Drops the warning that the offscreen platform writes on every layout of a shown window
// ("This plugin does not support propagateSizeHints()"): it says nothing about the pane, and
// a test that shows thousands of layouts would bury every other message under it. Every
// other message passes on unchanged. One filter is active at a time; make it before any
// TraceCapture, which then passes its warnings through it.
class PlatformNoiseFilter
{
public:
    PlatformNoiseFilter();
    ~PlatformNoiseFilter();
    PlatformNoiseFilter(const PlatformNoiseFilter &) = delete;
    PlatformNoiseFilter &operator=(const PlatformNoiseFilter &) = delete;

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler previousHandler;
};

#endif // PLATFORMNOISEFILTER_H
