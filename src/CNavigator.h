// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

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
#include <memory>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "PaneTranslation.h"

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
    // Whether a drag from outside the pane that rests on a view's button for the application
    // style's QStyle::SH_TabBar_ChangeCurrentDelay chooses that view, as a tab bar does.
    Q_PROPERTY(bool changeCurrentOnDrag READ changeCurrentOnDrag WRITE setChangeCurrentOnDrag)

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

    bool changeCurrentOnDrag() const;
    void setChangeCurrentOnDrag(bool on);

    // The text shown on the view's button, empty when it shows none.
    Q_INVOKABLE QString viewBadge(QUuid viewId) const;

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

    // After every other slot, so that each of those keeps its index among the methods.
public slots:
    // Shows text, such as an unread count, on the view's button; an empty text clears it.
    // False, with nothing changed, when no button carries the id.
    bool setViewBadge(QUuid viewId, QString text);

private:
    bool calledOffGuiThread(const char *call, const char *outcome = "refused") const;
    QSettings &settings();
    void onNavigatorHostDestroyedWithFrame();
    void saveAndDestroyFrame();

    QUuid pluginId;
    std::unique_ptr<QSettings> settingsStore;
    QString currentPhoneId;
    // The host owns the window the pane stands in and may destroy it, with the pane's
    // widgets, before it takes the pane down; the guards then read as null.
    QPointer<QFrame> paneFrame;
    QPointer<CNavigatorHost> navigatorHost;
    CSubNavContainer *subNavContainer = nullptr;
    QPointer<QWidget> subNavWidget;
    bool changesCurrentOnDrag = false;
    PaneTranslation translation;
};

#endif // CNAVIGATOR_H
