// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef LOADEDPLUGIN_H
#define LOADEDPLUGIN_H

#include <QPointer>

#include "CPaneLoader.h"

// The navigation pane module as the host loads it: through QPluginLoader, from the build
// tree, with the plug-in object cast to the five host interfaces.
class LoadedPlugin
{
public:
    static QString moduleFile();

    LoadedPlugin();
    ~LoadedPlugin();

    bool load();
    QString errorString() const { return loader.errorString(); }
    CPaneLoader &paneLoader() { return loader; }

    // The plug-in object (made on first use) and its interfaces.
    QObject *object();
    PaneInterfaces interfaces();
    // Deletes the plug-in object, as a host does when it is done with it.
    void deleteObject();

private:
    CPaneLoader loader;
    QPointer<QObject> current;
};

#endif // LOADEDPLUGIN_H
