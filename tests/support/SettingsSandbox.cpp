// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "SettingsSandbox.h"

#include <QCoreApplication>
#include <QSettings>

// Points both user-scope formats at the temporary folder, where fileName() then finds the store
// through a default QSettings. Make the sandbox first: a QSettings takes its names and path when
// it is constructed.
SettingsSandbox::SettingsSandbox()
{
    QCoreApplication::setOrganizationName(QStringLiteral("NavigationPaneTests"));
    // The suffix is added to the current name, so a second sandbox in one process would end in
    // "-settings-settings".
    QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QStringLiteral("-settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

QString SettingsSandbox::fileName() const
{
    return QSettings().fileName();
}
