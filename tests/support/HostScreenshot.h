// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTSCREENSHOT_H
#define HOSTSCREENSHOT_H

#include <QImage>
#include <QStringList>

class QColor;
class QTemporaryDir;

// The picture that the demo host takes of its window, run offscreen with its settings in folder,
// these arguments more and these variables ("NAME=value") in its environment; null when the host
// fails.
QImage hostScreenshot(const QTemporaryDir &folder, const QStringList &arguments = {},
                      const QStringList &variables = {});

// The mean column of the pixels in image drawn in color, give or take; -1 for none.
int meanColumnOf(const QImage &image, const QColor &color);

#endif // HOSTSCREENSHOT_H
