// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "HostScreenshot.h"

#include <QColor>
#include <QProcess>
#include <QTemporaryDir>

QImage hostScreenshot(const QTemporaryDir &folder, const QStringList &arguments, const QStringList &variables)
{
    const QString picture = folder.filePath(QStringLiteral("host.png"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Split at the first "=", so "A=b=c" sets A to "b=c". Inserted after the platform, an entry
    // for QT_QPA_PLATFORM replaces offscreen.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(NAVPANE_HOST_EXECUTABLE),
               QStringList{QStringLiteral("--settings-dir"), folder.path(), QStringLiteral("--screenshot"), picture}
                   + arguments);
    // The wait also fails when the host never started. After 30 seconds without an exit, the
    // QProcess destructor kills the host on return.
    if (!host.waitForFinished(30000) || host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0)
        return QImage();
    // A missing or unreadable picture loads as a null image too.
    return QImage(picture);
}

int meanColumnOf(const QImage &image, const QColor &color)
{
    qint64 sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by at most 7: a red of 100 matches 93 to 107.
            if (qAbs(pixel.red() - color.red()) < 8 && qAbs(pixel.green() - color.green()) < 8
                && qAbs(pixel.blue() - color.blue()) < 8) {
                sum += x;
                ++count;
            }
        }
    }
    // The division drops the fraction: columns 3 and 6 give 9 / 2 = 4. Testing count first avoids
    // dividing by zero.
    return count ? int(sum / count) : -1;
}
