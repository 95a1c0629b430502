// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "SettingsSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

// Redirects the INI and native user-scope stores to the temporary folder under test names. The
// native path can move again later, and storeFolder follows it, so the computed file name keeps
// pointing at the current store.
SettingsSandbox::SettingsSandbox()
{
    QCoreApplication::setOrganizationName(QStringLiteral("NavigationPaneTests"));
    QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QStringLiteral("-settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    setStoreFolder(folder.path());
}

void SettingsSandbox::setStoreFolder(const QString &location)
{
    storeFolder = location;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location);
}

QString SettingsSandbox::fileName() const
{
    // An application named tst_a becomes tst_a-settings in the constructor, which gives
    // NavigationPaneTests/tst_a-settings.conf below storeFolder.
    return QDir(storeFolder).filePath(QCoreApplication::organizationName() + QLatin1Char('/')
                                      + QCoreApplication::applicationName() + QStringLiteral(".conf"));
}
