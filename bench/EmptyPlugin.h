// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef EMPTYPLUGIN_H
#define EMPTYPLUGIN_H

#include <QObject>

// The least a Qt plug-in module can be: the yardstick for loading the navigation pane.
class EmptyPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Varda.NavigationPaneBench.EmptyPlugin/1.0")
};

#endif // EMPTYPLUGIN_H
