// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ShownPane.h"

#include <QBoxLayout>
#include <QtTest>

#include "IPluginInitialize.h"

// Takes the object and its interfaces from the plug-in and, if the set is complete, initializes it
// before asking for its widget and showing that in a window. The destructor undoes this in
// reverse.
ShownPane::ShownPane(LoadedPlugin &plugin)
    : plugin(plugin)
    , pluginObject(plugin.object())
    , pane(plugin.interfaces())
    , window(std::make_unique<QWidget>())
{
    // An incomplete set leaves the window hidden and isExposed() false.
    if (!pane.isComplete())
        return;
    pane.initialization->initialize(0, 0, 0);
    auto *columns = new QHBoxLayout(window.get());
    columns->addWidget(pane.initialization->getPluginWidget());
    columns->addStretch(1);
    window->resize(400, 500);
    window->show();
    exposed = QTest::qWaitForWindowExposed(window.get());
}

ShownPane::~ShownPane()
{
    if (pane.isComplete())
        pane.initialization->uninitialize();
    // The window is a member, so it is destroyed only after this body has deleted the object.
    plugin.deleteObject();
}
