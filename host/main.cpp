// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStyleFactory>
#include <QTimer>

#include "CHostStyle.h"
#include "CHostWindow.h"
#include "CPaneLoader.h"
#include "NavigationPaneVersion.h"
#ifdef Q_OS_UNIX
#include "CTerminationSignals.h"
#endif
#include "HostLanguage.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Varda"));
    QCoreApplication::setApplicationName(QStringLiteral("NavigationPaneHost"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAVPANE_VERSION_STR));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in host application for the navigation pane plug-in."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption pluginDirOption(QStringLiteral("plugin-dir"),
        QStringLiteral("Load the plug-in from <folder>."), QStringLiteral("folder"));
    const QCommandLineOption settingsDirOption(QStringLiteral("settings-dir"),
        QStringLiteral("Keep the settings in <folder> instead of the user's settings location."), QStringLiteral("folder"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to <file> and quit."), QStringLiteral("file"));
    // Listed for the help only: Qt applies the sheet itself as the application starts.
    const QCommandLineOption styleSheetOption(QStringLiteral("stylesheet"),
        QStringLiteral("Theme the window with the style sheet in <file> instead of the host's style."),
        QStringLiteral("file"));
    const QCommandLineOption languageOption(QStringLiteral("lang"),
        QStringLiteral("Show the window in <language> (such as de or ar) instead of the user's."), QStringLiteral("language"));
    parser.addOptions({pluginDirOption, settingsDirOption, screenshotOption, styleSheetOption, languageOption});

    // The help and the version are answered as a command-line program answers them, without
    // a display: before the application reaches the window system, whose own options, such as
    // -platform, are not errors then.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.parse(arguments);
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(versionOption)) {
        QCoreApplication console(argc, argv);
        if (parser.isSet(versionOption))
            parser.showVersion();
        if (parser.isSet(helpOption))
            parser.showHelp();
        parser.process(console);
    }

    QApplication app(argc, argv);
    parser.process(app);
    HostLanguage::apply(parser.value(languageOption));

    // The host's style paints the pane's rows itself, so a sheet themes them over Qt's own.
    if (app.styleSheet().isEmpty())
        QApplication::setStyle(new CHostStyle);
    else
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    if (parser.isSet(settingsDirOption)) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(parser.value(settingsDirOption)).absolutePath());
    }
    const QString pluginFile = parser.isSet(pluginDirOption)
        ? CPaneLoader::findPluginFile(QStringList(parser.value(pluginDirOption)))
        : CPaneLoader::findPluginFile();

#ifdef Q_OS_UNIX
    // Asked to end, the demo closes its window, which saves the order, as the user would.
    CTerminationSignals termination;
    QObject::connect(&termination, &CTerminationSignals::received, &app, &QApplication::closeAllWindows);
#endif
    CHostWindow window(pluginFile);
    window.show();

    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        QTimer::singleShot(500, &window, [&window, file] {
            const bool shown = window.isPaneLoaded() && window.grab().save(file);
            window.close();
            QCoreApplication::exit(shown ? 0 : 1);
        });
    }
    return app.exec();
}
