// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// A host in twenty lines: it loads the pane from the module file named on its command line,
// registers two views and shows the pane; a click on a view selects it.
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPluginLoader>

#include <IPluginInitialize.h>
#include <IViewNavigationSetup.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A relative file name would be looked for in Qt's library paths only.
    QPluginLoader loader(QFileInfo(QCoreApplication::arguments().value(1)).absoluteFilePath());
    QObject *plugin = loader.instance();
    auto *pane = qobject_cast<IPluginInitialize *>(plugin);
    auto *views = qobject_cast<IViewNavigationSetup *>(plugin);
    if (!pane || !views)
        return 1;

    pane->initialize(0, 0, 0);
    views->addView(QUuid::createUuid(), QStringLiteral("Messages"), QStringLiteral("Text messages"), QIcon(), false, {});
    views->addView(QUuid::createUuid(), QStringLiteral("Contacts"), QStringLiteral("Address book"), QIcon(), false, {});
    // The host answers a chosen view by selecting it; the pane then checks its button.
    QObject::connect(plugin, SIGNAL(viewSelected(QUuid,QStringList,qint32)),
                     plugin, SLOT(onViewSelected(QUuid,QStringList,qint32)));

    QMainWindow window;
    window.setCentralWidget(pane->getPluginWidget());
    window.show();
    const int result = app.exec();
    pane->uninitialize();
    delete plugin;
    return result;
}
