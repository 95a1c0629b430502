// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLATFORMNOISEFILTER_H
#define PLATFORMNOISEFILTER_H

#include <QtGlobal>

// Drops the two warnings that the offscreen platform writes on every layout of a shown
// window ("This plugin does not support propagateSizeHints()") and whenever a shown window
// becomes a child widget or the other way round ("This plugin does not support setParent!"):
// they say nothing about the pane, and a test that does this thousands of times would bury
// every other message under them. Every other message passes on unchanged. One filter is active at a time; make it before any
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
