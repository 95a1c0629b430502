// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SETTINGSSANDBOX_H
#define SETTINGSSANDBOX_H

#include <QString>
#include <QTemporaryDir>

// Points the application's settings store at a temporary folder, under test names for the
// organization and the application, so that no test touches the user's real settings.
// Create it before the first plug-in object: the object opens its store when it is made.
class SettingsSandbox
{
public:
    SettingsSandbox();

    bool isValid() const { return folder.isValid(); }
    QString path() const { return folder.path(); }
    // Moves the store to another folder, such as a file system of the test's own.
    void setStoreFolder(const QString &location);
    // The settings file that a QSettings made with no arguments reads and writes, named without
    // one: a QSettings made in the process would write the store's unsaved entries.
    QString fileName() const;

private:
    QTemporaryDir folder;
    QString storeFolder;
};

#endif // SETTINGSSANDBOX_H
