// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "LoadedPlugin.h"

QString LoadedPlugin::moduleFile()
{
    return QStringLiteral(NAVPANE_MODULE_FILE);
}

LoadedPlugin::LoadedPlugin()
    : loader(moduleFile())
{
}

LoadedPlugin::~LoadedPlugin()
{
    deleteObject();
}

bool LoadedPlugin::load()
{
    return loader.load();
}

QObject *LoadedPlugin::object()
{
    // The guarded pointer turns null once the object is deleted, even by other code, and the next
    // call then asks the loader again.
    if (!current)
        current = loader.instance();
    return current;
}

PaneInterfaces LoadedPlugin::interfaces()
{
    return CPaneLoader::castToInterfaces(object());
}

void LoadedPlugin::deleteObject()
{
    // Clears the guarded pointer too, so the destructor's call after an explicit one deletes null.
    delete current;
}
