// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// A host's run on a settings store in a process of its own, for the tests that stop it, fail
// its calls or write beside it (tst_settingsstore):
//   navpane_settingssession pane <folder> <P1 moves> <P2 moves>
// prints "fallback <value>" of the entry fromFallback, loads the pane on the store in <folder>,
// selects the phone P1 and prints "P1 <order>" as the pane restored it, moves the views given
// (letters, such as C) to the end, switches to the phone P2 (a write) and prints "P2 <order>",
// moves the views given for P2, takes the pane down (a write) and exits without deleting the
// plug-in object, as a host may;
//   navpane_settingssession host <folder> <key> <value> [<key> <value>...]
// is a second instance of the host that writes entries into the store, a value with ", " in
// it as a list.
#include <QApplication>
#include <QSettings>
#include <QTextStream>
#include <QUuid>
#include <cstdlib>

#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"

namespace {
const QString letters = QStringLiteral("ABC");

QUuid viewOf(QChar letter)
{
    const QString digit = letter.toLower();
    return QUuid(QStringLiteral("{0") + digit + QStringLiteral("000000-0000-4000-8000-00000000000") + digit
                 + QLatin1Char('}'));
}

QString lettersOf(const QList<QUuid> &order)
{
    QString text;
    for (const QUuid &id : order) {
        for (QChar letter : letters) {
            if (viewOf(letter) == id)
                text += letter;
        }
    }
    return text;
}

void selectPhone(QObject *object, const QString &phone, const QString &previous)
{
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phone), Q_ARG(QString, previous),
                              Q_ARG(qint32, 0));
}

QList<QUuid> viewsOf(const QString &moved)
{
    QList<QUuid> views;
    for (QChar letter : moved)
        views.append(viewOf(letter));
    return views;
}

int runPane(const QString &firstMoves, const QString &secondMoves)
{
    QTextStream out(stdout);
    out << "fallback " << QSettings().value(QStringLiteral("fromFallback")).toString() << Qt::endl;
    LoadedPlugin plugin;
    if (!plugin.load()) {
        QTextStream(stderr) << plugin.errorString() << Qt::endl;
        return 1;
    }
    QObject *object = plugin.object();
    const PaneInterfaces pane = plugin.interfaces();
    pane.initialization->initialize(0, 0, 0);
    for (QChar letter : letters)
        pane.viewNavigation->addView(viewOf(letter), letter, QString(), QIcon(), false, {});
    selectPhone(object, QStringLiteral("P1"), QString());
    out << "P1 " << lettersOf(pane.viewNavigation->getViewOrder()) << Qt::endl;
    pane.viewNavigation->reOrderViews(viewsOf(firstMoves));
    selectPhone(object, QStringLiteral("P2"), QStringLiteral("P1"));
    out << "P2 " << lettersOf(pane.viewNavigation->getViewOrder()) << Qt::endl;
    pane.viewNavigation->reOrderViews(viewsOf(secondMoves));
    pane.initialization->uninitialize();
    // Nothing the plug-in object would write as it goes may stand in for uninitialize's write.
    std::_Exit(0);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("NavigationPaneTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SettingsStore"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 4) {
        QTextStream(stderr) << "usage: navpane_settingssession pane <folder> <P1 moves> <P2 moves>"
                               " | host <folder> <key> <value>..."
                            << Qt::endl;
        return 2;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, arguments.at(1));
    if (arguments.at(0) == QLatin1String("pane"))
        return runPane(arguments.at(2), arguments.at(3));
    QSettings store;
    for (int i = 2; i + 1 < arguments.size(); i += 2) {
        const QString value = arguments.at(i + 1);
        const QString separator = QStringLiteral(", ");
        store.setValue(arguments.at(i), value.contains(separator) ? QVariant(value.split(separator)) : QVariant(value));
    }
    store.sync();
    return store.status() == QSettings::NoError ? 0 : 1;
}
