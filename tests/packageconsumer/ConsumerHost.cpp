// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// A host of another team, built against an installed flavour of the pane alone: it loads the
// module that its build names in NAVPANE_MODULE (the module's file, or its folder and base
// name), adds a view, selects it, and clicks its button, which must choose the view.
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>

#include <IPluginInitialize.h>
#include <IViewNavigationSetup.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("PackageConsumer"));
    QCoreApplication::setApplicationName(QStringLiteral("ConsumerHost"));

    QPluginLoader loader(QStringLiteral(NAVPANE_MODULE));
    QObject *plugin = loader.instance();
    auto *pane = qobject_cast<IPluginInitialize *>(plugin);
    auto *views = qobject_cast<IViewNavigationSetup *>(plugin);
    if (!pane || !views) {
        qCritical("%s gave no navigation pane: %s", NAVPANE_MODULE, qPrintable(loader.errorString()));
        return 1;
    }
    pane->initialize(0, 0, 0);
    const QUuid messages = QUuid::createUuid();
    const QString label = QStringLiteral("Messages");
    views->addView(messages, label, QStringLiteral("Text messages"), QIcon(), false, {});
    QMainWindow window;
    window.setCentralWidget(pane->getPluginWidget());
    window.show();

    QSignalSpy checked(plugin, SIGNAL(buttonsSelected(QUuid)));
    QMetaObject::invokeMethod(plugin, "onViewSelected", Q_ARG(QUuid, messages),
                              Q_ARG(QStringList, QStringList()), Q_ARG(qint32, 0));
    if (checked.count() != 1 || checked.first().first().toUuid() != messages) {
        qCritical("Selecting the view did not check its button");
        return 1;
    }
    QAbstractButton *button = nullptr;
    for (QAbstractButton *candidate : window.findChildren<QAbstractButton *>()) {
        if (candidate->text() == label)
            button = candidate;
    }
    if (!button) {
        qCritical("The pane shows no button labelled %s", qPrintable(label));
        return 1;
    }
    QSignalSpy chosen(plugin, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    QTest::mouseClick(button, Qt::LeftButton);
    if (chosen.count() != 1 || chosen.first().first().toUuid() != messages) {
        qCritical("A click on the view's button emitted viewSelected %d times, not once for the view",
                  int(chosen.count()));
        return 1;
    }
    pane->uninitialize();
    delete plugin;
    qInfo("%s: loaded, a view added and selected, and a click chose it", NAVPANE_MODULE);
    return 0;
}
