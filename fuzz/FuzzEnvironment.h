// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FUZZENVIRONMENT_H
#define FUZZENVIRONMENT_H

#include <QString>
#include <QStringList>
#include <memory>

class LoadedPlugin;
class PlatformNoiseFilter;
class SettingsSandbox;

// What a fuzz target of the pane sets up once per process: an application on the given
// platform (unless QT_QPA_PLATFORM names another) with the tests' style, the pane's trace lines
// on for a target that checks them and off otherwise, and the plug-in module loaded as a host
// loads it; and for every input a settings store of its own.
class FuzzEnvironment
{
public:
    enum Traces { TracesOff, TracesOn };

    FuzzEnvironment(const char *programName, const char *platform, Traces traces);
    ~FuzzEnvironment();
    FuzzEnvironment(const FuzzEnvironment &) = delete;
    FuzzEnvironment &operator=(const FuzzEnvironment &) = delete;

    LoadedPlugin &plugin() { return *loadedPlugin; }

    // Points the application's store at a file no input used before and returns its name:
    // Qt caches a settings file by path, size and time, and would read a rewritten file of
    // the same size as it was.
    QString freshStore();
    // A file name no input used before, beside the stores.
    QString freshFileName(const QString &suffix);
    // Delivers the events the input left, deletions among them, and deletes the files of the
    // names handed out for it.
    void finishInput();

    // Reports what went wrong and aborts, so that the fuzzer keeps the input.
    [[noreturn]] static void fail(const QString &report);

private:
    std::unique_ptr<PlatformNoiseFilter> noiseFilter;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<LoadedPlugin> loadedPlugin;
    QString applicationName;
    int fileNumber = 0;
    QStringList madeFiles;
};

#endif // FUZZENVIRONMENT_H
