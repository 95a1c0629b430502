#ifndef IPLUGININITIALIZE_H
#define IPLUGININITIALIZE_H

#include <QtGlobal>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtPlugin>

class QWidget;

// The host's browser control; plug-ins receive it but this interface does not describe it.
class CBrowserControl;

// Set-up and shutdown of a plug-in, the first interface a host looks for.
class IPluginInitialize
{
public:
    virtual ~IPluginInitialize() {}

    // The three arguments belong to the host framework; a plug-in may ignore them.
    virtual void initialize(qint32, qint32, qint32) = 0;
    virtual QWidget *getPluginWidget() = 0;
    virtual int getPluginCategory(const QString &category) = 0;
    virtual QUuid getPluginId() = 0;
    // The ids of the object types the plug-in is the primary handler for.
    virtual QList<QUuid> getPrimaryObjectTypes() = 0;
    virtual void setBrowserControl(CBrowserControl *browserControl) = 0;
    virtual void setPluginParameter(QString parameter) = 0;
    virtual bool okToExit() = 0;
    virtual void uninitialize() = 0;
    virtual void install(QString path, qint32 flags) = 0;
    virtual void uninstallPlugin(qint32 flags) = 0;
    virtual void initializationComplete() = 0;
};

#define IPluginInitialize_iid "com.Varda.ZOLT.IPluginInitialize/1.0"
Q_DECLARE_INTERFACE(IPluginInitialize, IPluginInitialize_iid)

#endif // IPLUGININITIALIZE_H
