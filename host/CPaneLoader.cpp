// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CPaneLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"

namespace {
// Matched anywhere in the file name, so that prefixes and suffixes do not matter:
// libnavigationpane.so and navigationpane.dll both fit.
const char pluginBaseName[] = "navigationpane";
}

bool PaneInterfaces::isComplete() const
{
    return initialization && viewNavigation && controlHosting && dragDropRegistering && preferences;
}

QStringList CPaneLoader::defaultPluginDirectories()
{
    // The executable's folder is known only through the application object; without one the list
    // is empty, and findPluginFile then returns an empty path.
    if (!QCoreApplication::instance())
        return QStringList();
    // A relative folder counts from the executable's folder, not from the working directory; an
    // absolute one is kept as it is.
    return QStringList(QDir(QCoreApplication::applicationDirPath())
                           .absoluteFilePath(QStringLiteral(NAVPANE_INSTALLED_PLUGIN_DIR)));
}

QString CPaneLoader::findPluginFile(const QStringList &directories)
{
    for (const QString &directory : directories) {
        const QDir dir(directory);
        const QStringList candidates = dir.entryList(QStringList(QStringLiteral("*%1*").arg(QLatin1String(pluginBaseName))), QDir::Files);
        for (const QString &candidate : candidates) {
            const QString path = dir.absoluteFilePath(candidate);
            // The name filter also lets through files such as navigationpane.txt; isLibrary keeps
            // those with a library suffix of the platform, judging by the name alone.
            if (QLibrary::isLibrary(path))
                return path;
        }
    }
    return QString();
}

PaneInterfaces CPaneLoader::castToInterfaces(QObject *pluginObject)
{
    PaneInterfaces interfaces;
    // Each cast asks the object for an interface id and gives null for one it does not know, as it
    // does for a null object.
    interfaces.initialization = qobject_cast<IPluginInitialize *>(pluginObject);
    interfaces.viewNavigation = qobject_cast<IViewNavigationSetup *>(pluginObject);
    interfaces.controlHosting = qobject_cast<IControlHosting *>(pluginObject);
    interfaces.dragDropRegistering = qobject_cast<IDragDropRegistering *>(pluginObject);
    interfaces.preferences = qobject_cast<IPreferences *>(pluginObject);
    return interfaces;
}

CPaneLoader::CPaneLoader(const QString &fileName)
    : loader(fileName)
{
}

bool CPaneLoader::load()
{
    return loader.load();
}

QString CPaneLoader::errorString() const
{
    return loader.errorString();
}

QString CPaneLoader::fileName() const
{
    return loader.fileName();
}

QString CPaneLoader::iid() const
{
    return loader.metaData().value(QStringLiteral("IID")).toString();
}

QJsonObject CPaneLoader::metaData() const
{
    return loader.metaData().value(QStringLiteral("MetaData")).toObject();
}

QObject *CPaneLoader::instance()
{
    // Loads the module first if load has not run, and gives null if that fails.
    return loader.instance();
}
