// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef WIDGETPLUGIN_H
#define WIDGETPLUGIN_H

#include <QWidget>

// The yardstick for loading the navigation pane: the least a widget plug-in module is, one
// plug-in class that is a widget, linked as the pane's module is.
class WidgetPlugin : public QWidget
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Varda.NavigationPaneBench.WidgetPlugin/1.0")
};

#endif // WIDGETPLUGIN_H
