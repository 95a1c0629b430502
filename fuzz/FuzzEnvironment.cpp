// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "FuzzEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "LoadedPlugin.h"
#include "PlatformNoiseFilter.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"

FuzzEnvironment::FuzzEnvironment(const char *programName, const char *platform, Traces traces)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
    // Qt takes the options it knows out of argv, which holds the fuzzer's own.
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(programName), nullptr};
    new QApplication(argc, argv);
    QApplication::setStyle(new TestStyle);
    // Thousands of trace lines a second would cost more than the calls they trace, unless they
    // are checked.
    if (traces == TracesOff)
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    noiseFilter = std::make_unique<PlatformNoiseFilter>();

    sandbox = std::make_unique<SettingsSandbox>();
    if (!sandbox->isValid())
        fail(QStringLiteral("no temporary folder for the settings stores"));
    applicationName = QCoreApplication::applicationName();
    // The fuzzer ends the process with exit(), and the environment is never deleted.
    static FuzzEnvironment *current = this;
    std::atexit([] { current->sandbox.reset(); });
    loadedPlugin = std::make_unique<LoadedPlugin>();
    if (!loadedPlugin->load())
        fail(loadedPlugin->errorString());
}

FuzzEnvironment::~FuzzEnvironment() = default;

QString FuzzEnvironment::freshStore()
{
    QCoreApplication::setApplicationName(applicationName + QString::number(++fileNumber));
    const QString fileName = QSettings().fileName();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    madeFiles.append(fileName);
    return fileName;
}

QString FuzzEnvironment::freshFileName(const QString &suffix)
{
    madeFiles.append(QDir(sandbox->path()).filePath(QString::number(++fileNumber) + suffix));
    return madeFiles.last();
}

// Outside an event loop Qt runs the deletions that objects asked for with deleteLater only
// when asked to; left alone they would pile up in the event queue, input after input.
void FuzzEnvironment::finishInput()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &fileName : std::as_const(madeFiles))
        QFile::remove(fileName);
    madeFiles.clear();
}

// Keys and values from the fuzzer hold any character; the report shows the controls escaped.
void FuzzEnvironment::fail(const QString &report)
{
    QString printable;
    for (const QChar character : report) {
        if (character.unicode() < 0x20 && character != QLatin1Char('\n'))
            printable += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else
            printable += character;
    }
    std::fprintf(stderr, "%s\n", printable.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}
