// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaneColumn.h"

#include <QPluginLoader>
#include <algorithm>

#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"

// Drives one pane through its plug-in interfaces. open() must come first: it fetches the object,
// initializes it and puts its widget in the window, and the other calls go through the interfaces
// it stored. The loader holds one instance at a time, so a column has to be destroyed before the
// next one is opened.
PaneColumn::PaneColumn(QPluginLoader &loader)
    : loader(loader)
{
}

PaneColumn::~PaneColumn()
{
    // The pane frame goes with the plug-in object, before the window it stands in.
    if (object) {
        pane.initialization->uninitialize();
        // Once the instance is deleted, the loader's next instance() call creates a new one, so
        // the next column starts with a fresh pane.
        delete object;
    }
}

void PaneColumn::build(const Views &views)
{
    open(false);
    addViews(views);
    order = views.ids;
    showAndPaint(window);
}

void PaneColumn::reverseOrder()
{
    std::reverse(order.begin(), order.end());
    pane.viewNavigation->reOrderViews(order);
    layOut();
}

void PaneColumn::open(bool shown)
{
    object = loader.instance();
    pane = CPaneLoader::castToInterfaces(object);
    pane.initialization->initialize(0, 0, 0);
    window.setWidget(pane.initialization->getPluginWidget());
    if (shown)
        showAndPaint(window);
}

void PaneColumn::addViews(const Views &views)
{
    for (int i = 0; i < views.ids.size(); ++i) {
        pane.viewNavigation->addView(views.ids.at(i), views.labels.at(i), views.toolTips.at(i),
                                     views.icon, false, {});
    }
}

void PaneColumn::removeViews(const Views &views)
{
    for (const QUuid &id : views.ids)
        pane.viewNavigation->removeView(id);
}
