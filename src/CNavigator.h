#ifndef CNAVIGATOR_H
#define CNAVIGATOR_H

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QMovie>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"

class CNavigatorHost;
class CSubNavContainer;

// The plug-in object: implements the host interfaces, builds the navigation pane and turns
// what happens in the pane into its own signals for the host.
class CNavigator : public QWidget,
                   public IPluginInitialize,
                   public IViewNavigationSetup,
                   public IControlHosting,
                   public IDragDropRegistering,
                   public IPreferences
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IPluginInitialize_iid FILE "CNavigator.json")
    Q_INTERFACES(IPluginInitialize IViewNavigationSetup IControlHosting IDragDropRegistering IPreferences)

public:
    CNavigator();
    ~CNavigator() override;

    // IPluginInitialize
    void initialize(qint32, qint32, qint32) override;
    QWidget *getPluginWidget() override;
    int getPluginCategory(const QString &category) override;
    QUuid getPluginId() override;
    QList<QUuid> getPrimaryObjectTypes() override;
    void setBrowserControl(CBrowserControl *browserControl) override;
    void setPluginParameter(QString parameter) override;
    bool okToExit() override;
    void uninitialize() override;
    void install(QString path, qint32 flags) override;
    void uninstallPlugin(qint32 flags) override;
    void initializationComplete() override;

    // IViewNavigationSetup
    int addView(QUuid viewID, QString labelText, QString toolTipText, QIcon viewIcon,
                bool dragLocked, QMap<qint32, QMovie *> animatedIcons) override;
    bool removeView(QUuid viewID) override;
    void showViewIcon(QUuid viewID, qint32 show) override;
    QList<QUuid> getViewOrder() override;
    bool allowUserOrdering(bool allow) override;
    void reOrderViews(const QList<QUuid> &newOrder) override;

    // IControlHosting
    int addControl(QWidget *control, QUuid viewID, bool hostInPane) override;
    QWidget *removeControl(int controlId) override;
    void showControl(int controlId, bool show) override;
    bool controlVisible(int controlId) override;

    // IDragDropRegistering
    bool registerDragDropHandler(QObject *handler, QUuid viewID) override;
    bool unregisterDragDropHandler(QUuid viewID) override;

    // IPreferences
    CPropertySheet *getPropertySheet(int index) override;
    int getSheetCount() override;

signals:
    void showProperties(QUuid guid, qint32 pageId);
    void viewSelected(QUuid viewID, QStringList targetItems, qint32 operation);
    void viewOrderChanged(const QList<QUuid> &idList);
    void buttonsSelected(QUuid viewID);

public slots:
    virtual void onViewIconUpdated(QUuid viewID, QString labelText, QString toolTipText,
                                   QIcon viewIcon, QMap<qint32, QMovie *> animatedIcons);
    virtual void onViewSelected(QUuid viewID, QStringList targetItems, qint32 operation);
    virtual void onPhoneSelected(QString newPhoneID, QString oldPhoneID, qint32 reason);

protected slots:
    virtual void onSaveSettings(int views);
    virtual void onViewChosen(QUuid id);
    virtual void onViewOrderChanged(const QList<QUuid> &idList);

private:
    bool calledOffGuiThread(const char *call) const;
    void onNavigatorHostDestroyedWithFrame();
    void saveAndDestroyFrame();

    QUuid pluginId;
    QSettings settings;
    QString currentPhoneId;
    // The host owns the window the pane stands in and may destroy it, with the pane's
    // widgets, before it takes the pane down; the guards then read as null.
    QPointer<QFrame> paneFrame;
    QPointer<CNavigatorHost> navigatorHost;
    CSubNavContainer *subNavContainer = nullptr;
    QPointer<QWidget> subNavWidget;
};

#endif // CNAVIGATOR_H
