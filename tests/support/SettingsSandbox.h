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
    // The settings file that a QSettings made with no arguments reads and writes.
    QString fileName() const;

private:
    QTemporaryDir folder;
};

#endif // SETTINGSSANDBOX_H
