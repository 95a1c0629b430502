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
