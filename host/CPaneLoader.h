// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CPANELOADER_H
#define CPANELOADER_H

#include <QJsonObject>
#include <QPluginLoader>
#include <QString>

class QObject;
class IPluginInitialize;
class IViewNavigationSetup;
class IControlHosting;
class IDragDropRegistering;
class IPreferences;

// The plug-in object seen through the five host interfaces; a pointer is null where the
// object does not answer that interface's id.
struct PaneInterfaces
{
    IPluginInitialize *initialization = nullptr;
    IViewNavigationSetup *viewNavigation = nullptr;
    IControlHosting *controlHosting = nullptr;
    IDragDropRegistering *dragDropRegistering = nullptr;
    IPreferences *preferences = nullptr;

    bool isComplete() const;
};

// How the host framework finds and loads the navigation pane plug-in.
class CPaneLoader
{
public:
    // The folders searched when none is given: the plug-in folder where it is installed beside
    // the host. The build tree has the same layout, so the host names no build folder.
    static QStringList defaultPluginDirectories();
    // The plug-in module in the first of these folders that has one; empty when none has.
    static QString findPluginFile(const QStringList &directories = defaultPluginDirectories());
    static PaneInterfaces castToInterfaces(QObject *pluginObject);

    explicit CPaneLoader(const QString &fileName);

    bool load();
    QString errorString() const;
    QString fileName() const;
    // Qt's plug-in metadata, readable without creating the plug-in object.
    QString iid() const;
    QJsonObject metaData() const;
    // The plug-in object; a new one when the host deleted the previous one.
    QObject *instance();

private:
    QPluginLoader loader;
};

#endif // CPANELOADER_H
