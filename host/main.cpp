#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QTimer>

#include "CHostStyle.h"
#include "CHostWindow.h"
#include "CPaneLoader.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new CHostStyle);
    QCoreApplication::setOrganizationName(QStringLiteral("Varda"));
    QCoreApplication::setApplicationName(QStringLiteral("NavigationPaneHost"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in host application for the navigation pane plug-in."));
    parser.addHelpOption();
    const QCommandLineOption pluginDirOption(QStringLiteral("plugin-dir"),
        QStringLiteral("Load the plug-in from <folder>."), QStringLiteral("folder"));
    const QCommandLineOption settingsDirOption(QStringLiteral("settings-dir"),
        QStringLiteral("Keep the settings in <folder> instead of the user's settings location."), QStringLiteral("folder"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to <file> and quit."), QStringLiteral("file"));
    parser.addOptions({pluginDirOption, settingsDirOption, screenshotOption});
    parser.process(app);

    if (parser.isSet(settingsDirOption)) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(parser.value(settingsDirOption)).absolutePath());
    }
    const QString pluginFile = parser.isSet(pluginDirOption)
        ? CPaneLoader::findPluginFile(QStringList(parser.value(pluginDirOption)))
        : CPaneLoader::findPluginFile();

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
