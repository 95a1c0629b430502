// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SHOWNPANE_H
#define SHOWNPANE_H

#include <QWidget>
#include <memory>

#include "LoadedPlugin.h"

// The loaded plug-in object, initialized, with its pane in a shown window beside a stretch, as
// a host lays it out; taken down as a host takes it down when the fixture goes.
class ShownPane
{
public:
    explicit ShownPane(LoadedPlugin &plugin);
    ~ShownPane();

    // Whether the window came on screen with the pane in it.
    bool isExposed() const { return exposed; }
    QObject *object() const { return pluginObject; }
    const PaneInterfaces &interfaces() const { return pane; }

private:
    LoadedPlugin &plugin;
    QObject *pluginObject;
    PaneInterfaces pane;
    std::unique_ptr<QWidget> window;
    bool exposed = false;
};

#endif // SHOWNPANE_H
