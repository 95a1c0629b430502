// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CNavigator.h"

#include <QFrame>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>

#include "CNavigatorHost.h"
#include "CSubNavContainer.h"
#include "NavigationPaneStyle.h"
#include "PaneSettings.h"
#include "SettingsFile.h"
#include "StyleProperty.h"
#include "Trace.h"

namespace {
const int pluginCategory = 0x04000000;
// The layout's side margins of 2 pixels each come out of this, so the widgets in the pane get at
// most 154 - 2 - 2 = 150 pixels.
const int paneMaximumWidth = 154;
}

// Builds no widgets: they come with initialize(). Until then the id and category are already
// available, while calls that need the navigator host or the container answer with 0, false, null
// or an empty value.
CNavigator::CNavigator()
    : QWidget(nullptr, Qt::WindowFlags())
{
    trace(QStringLiteral("CNavigator::CNavigator()"));
    pluginId = QUuid(QString::fromLatin1(NAVPANE_PLUGIN_ID));
}

CNavigator::~CNavigator()
{
    trace(QStringLiteral("CNavigator::~CNavigator()"));
    // A destructor cannot refuse: the pane's widgets go wherever the object is deleted.
    calledOffGuiThread(__func__, "deletes the pane's widgets outside their thread");
    // A host that skips uninitialize still gets the container released; the widgets go
    // with the pane frame, and nothing is saved.
    if (navigatorHost)
        disconnect(navigatorHost, &CNavigatorHost::destroyedWithFrame, this, nullptr);
    delete subNavContainer;
    delete paneFrame;
}

void CNavigator::initialize(qint32, qint32, qint32)
{
    trace(QStringLiteral("CNavigator::initialize()"));
    if (calledOffGuiThread(__func__))
        return;
    // The pane is built once: the host may hold the pane frame in its window already.
    if (paneFrame)
        return;
    currentPhoneId = QLatin1String("");
    translation.install();

    navigatorHost = new CNavigatorHost(this);
    StyleProperty::change(navigatorHost, NavigationPaneStyle::themeRoleProperty,
                          QString::fromLatin1(NavigationPaneStyle::paneThemeRole));
    // The slots keep their names for hosts; the pane's own connections need no look-up of
    // them. The count must reach the store while destroyFrame runs, so this connection comes
    // before createFrame.
    connect(navigatorHost, &CNavigatorHost::saveSettings, this, &CNavigator::onSaveSettings);
    connect(navigatorHost, &CNavigatorHost::destroyedWithFrame, this, &CNavigator::onNavigatorHostDestroyedWithFrame);
    navigatorHost->createFrame();
    navigatorHost->setChangeCurrentOnDrag(changesCurrentOnDrag);
    navigatorHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(navigatorHost, &CNavigatorHost::viewChosen, this, &CNavigator::onViewChosen);
    connect(this, &CNavigator::buttonsSelected, navigatorHost, &CNavigatorHost::onButtonsSelected);
    connect(navigatorHost, &CNavigatorHost::viewOrderChanged, this, &CNavigator::onViewOrderChanged);

    // A window deleted with the pane before left the container behind, its widget gone.
    delete subNavContainer;
    subNavContainer = new CSubNavContainer;
    subNavWidget = subNavContainer->createWidget();

    paneFrame = new QFrame(nullptr, Qt::WindowFlags());
    paneFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    paneFrame->setMaximumWidth(paneMaximumWidth);
    auto *paneLayout = new QVBoxLayout(paneFrame);
    paneLayout->setContentsMargins(2, 2, 2, 4);
    paneLayout->addWidget(subNavWidget);
    paneLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    paneLayout->addWidget(navigatorHost);
}

QWidget *CNavigator::getPluginWidget()
{
    trace(QStringLiteral("CNavigator::getPluginWidget()"));
    if (calledOffGuiThread(__func__))
        return nullptr;
    return paneFrame;
}

// The answer is the same for every category asked about; the argument only goes into the trace.
int CNavigator::getPluginCategory(const QString &category)
{
    trace(QLatin1String("CNavigator::getPluginCategory(") + category + QLatin1Char(')'));
    if (calledOffGuiThread(__func__))
        return 0;
    return pluginCategory;
}

QUuid CNavigator::getPluginId()
{
    trace(QStringLiteral("CNavigator::getPluginId()"));
    if (calledOffGuiThread(__func__))
        return QUuid();
    return pluginId;
}

QList<QUuid> CNavigator::getPrimaryObjectTypes()
{
    trace(QStringLiteral("CNavigator::getPrimaryObjectTypes()"));
    if (calledOffGuiThread(__func__))
        return QList<QUuid>();
    return QList<QUuid>();
}

void CNavigator::setBrowserControl(CBrowserControl *)
{
    trace(QStringLiteral("CNavigator::setBrowserControl()"));
    if (calledOffGuiThread(__func__))
        return;
}

void CNavigator::setPluginParameter(QString parameter)
{
    trace(QLatin1String("CNavigator::setPluginParameter(") + parameter + QLatin1Char(')'));
    if (calledOffGuiThread(__func__))
        return;
}

// The pane never holds up an exit; false comes back only for a call from the wrong thread.
bool CNavigator::okToExit()
{
    trace(QStringLiteral("CNavigator::okToExit()"));
    if (calledOffGuiThread(__func__))
        return false;
    return true;
}

void CNavigator::uninitialize()
{
    trace(QStringLiteral("CNavigator::uninitialize()"));
    if (calledOffGuiThread(__func__))
        return;
    if (navigatorHost) {
        saveAndDestroyFrame();
        delete navigatorHost;
    }
    // A host may exit right after this call, without deleting the plug-in object. A store
    // never made holds nothing to write.
    if (settingsStore)
        SettingsFile::write(*settingsStore);
    if (subNavContainer) {
        subNavContainer->destroyWidget();
        delete subNavContainer;
    }
    navigatorHost = nullptr;
    subNavContainer = nullptr;
    subNavWidget = nullptr;
    translation.remove();
}

void CNavigator::install(QString, qint32)
{
    trace(QStringLiteral("CNavigator::install()"));
    if (calledOffGuiThread(__func__))
        return;
}

void CNavigator::uninstallPlugin(qint32)
{
    trace(QStringLiteral("CNavigator::uninstallPlugin()"));
    if (calledOffGuiThread(__func__))
        return;
}

void CNavigator::initializationComplete()
{
    trace(QStringLiteral("CNavigator::initializationComplete()"));
    if (calledOffGuiThread(__func__))
        return;
}

// Answers 0 when the call is refused or there is no navigator host; otherwise the result is the
// navigator host's own.
int CNavigator::addView(QUuid viewID, QString labelText, QString toolTipText, QIcon viewIcon,
                        bool dragLocked, QMap<qint32, QMovie *> animatedIcons)
{
    trace(QStringLiteral("CNavigator::addView()"));
    if (calledOffGuiThread(__func__))
        return 0;
    if (!navigatorHost)
        return 0;
    return navigatorHost->addView(viewID, labelText, toolTipText, viewIcon, dragLocked, animatedIcons);
}

bool CNavigator::removeView(QUuid viewID)
{
    trace(QStringLiteral("CNavigator::removeView()"));
    if (calledOffGuiThread(__func__))
        return false;
    return navigatorHost && navigatorHost->removeView(viewID);
}

void CNavigator::showViewIcon(QUuid, qint32)
{
    trace(QStringLiteral("CNavigator::showViewIcon()"));
    if (calledOffGuiThread(__func__))
        return;
}

QList<QUuid> CNavigator::getViewOrder()
{
    if (calledOffGuiThread(__func__))
        return QList<QUuid>();
    return navigatorHost ? navigatorHost->getViewOrder() : QList<QUuid>();
}

bool CNavigator::allowUserOrdering(bool allow)
{
    trace(QStringLiteral("CNavigator::allowUserOrdering()"));
    if (calledOffGuiThread(__func__))
        return false;
    return navigatorHost && navigatorHost->allowUserOrdering(allow);
}

void CNavigator::reOrderViews(const QList<QUuid> &newOrder)
{
    trace(QStringLiteral("CNavigator::reOrderViews()"));
    if (calledOffGuiThread(__func__))
        return;
    if (navigatorHost)
        navigatorHost->changeButtonsOrder(newOrder);
    // The signal carries the list as requested, even when there is no navigator host to apply it.
    // The order actually in place comes from getViewOrder().
    onViewOrderChanged(newOrder);
}

// A control that is not to be hosted in the pane is left untouched and gets the answer 0.
int CNavigator::addControl(QWidget *control, QUuid viewID, bool hostInPane)
{
    trace(QStringLiteral("CNavigator::addControl()"));
    if (calledOffGuiThread(__func__))
        return 0;
    if (!subNavContainer || !hostInPane)
        return 0;
    return subNavContainer->addControl(control, viewID);
}

QWidget *CNavigator::removeControl(int controlId)
{
    trace(QStringLiteral("CNavigator::removeControl()"));
    if (calledOffGuiThread(__func__))
        return nullptr;
    return subNavContainer ? subNavContainer->removeControl(controlId) : nullptr;
}

void CNavigator::showControl(int controlId, bool show)
{
    trace(QStringLiteral("CNavigator::showControl()"));
    if (calledOffGuiThread(__func__))
        return;
    if (subNavContainer)
        subNavContainer->showControl(controlId, show);
}

bool CNavigator::controlVisible(int controlId)
{
    trace(QStringLiteral("CNavigator::controlVisible()"));
    if (calledOffGuiThread(__func__))
        return false;
    return subNavContainer && subNavContainer->controlVisible(controlId);
}

bool CNavigator::registerDragDropHandler(QObject *handler, QUuid viewID)
{
    trace(QStringLiteral("CNavigator::registerDragDropHandler()"));
    if (calledOffGuiThread(__func__))
        return false;
    return navigatorHost && navigatorHost->registerDragDropHandler(handler, viewID);
}

bool CNavigator::unregisterDragDropHandler(QUuid viewID)
{
    trace(QStringLiteral("CNavigator::unregisterDragDropHandler()"));
    if (calledOffGuiThread(__func__))
        return false;
    return navigatorHost && navigatorHost->unregisterDragDropHandler(viewID);
}

CPropertySheet *CNavigator::getPropertySheet(int)
{
    trace(QStringLiteral("CNavigator::getPropertySheet()"));
    if (calledOffGuiThread(__func__))
        return nullptr;
    return nullptr;
}

int CNavigator::getSheetCount()
{
    trace(QStringLiteral("CNavigator::getSheetCount()"));
    if (calledOffGuiThread(__func__))
        return 0;
    return 0;
}

bool CNavigator::changeCurrentOnDrag() const
{
    return changesCurrentOnDrag;
}

void CNavigator::setChangeCurrentOnDrag(bool on)
{
    if (calledOffGuiThread(__func__))
        return;
    changesCurrentOnDrag = on;
    if (navigatorHost)
        navigatorHost->setChangeCurrentOnDrag(on);
}

// An empty string can mean a view without a badge, a missing navigator host or a refused call.
QString CNavigator::viewBadge(QUuid viewId) const
{
    if (calledOffGuiThread(__func__))
        return QString();
    return navigatorHost ? navigatorHost->viewBadge(viewId) : QString();
}

void CNavigator::onViewIconUpdated(QUuid viewID, QString labelText, QString toolTipText,
                                   QIcon viewIcon, QMap<qint32, QMovie *> animatedIcons)
{
    trace(QStringLiteral("CNavigator::onViewIconUpdated()"));
    if (calledOffGuiThread(__func__))
        return;
    if (navigatorHost)
        navigatorHost->updateView(viewID, labelText, toolTipText, viewIcon, animatedIcons);
}

void CNavigator::onViewSelected(QUuid viewID, QStringList, qint32)
{
    trace(QStringLiteral("CNavigator::onViewSelected()"));
    if (calledOffGuiThread(__func__))
        return;
    // The view's control is brought up before the buttons hear of the selection. viewSelected is
    // not emitted here, so a host that answers that signal by calling this slot does not start a
    // loop.
    if (subNavContainer)
        subNavContainer->showViewControl(viewID);
    emit buttonsSelected(viewID);
}

void CNavigator::onPhoneSelected(QString newPhoneID, QString oldPhoneID, qint32)
{
    trace(QStringLiteral("CNavigator::onPhoneSelected()"));
    if (calledOffGuiThread(__func__))
        return;
    currentPhoneId = newPhoneID;
    if (!navigatorHost)
        return;
    // The phone left keeps what the user arranged before the new phone's order comes in.
    if (!oldPhoneID.isEmpty()) {
        navigatorHost->saveSettingsForPhone(oldPhoneID, &settings(), pluginId.toString());
        SettingsFile::write(settings());
    }
    navigatorHost->restoreSettingsForPhone(newPhoneID, &settings(), pluginId.toString());
}

void CNavigator::onSaveSettings(int views)
{
    trace(QStringLiteral("CNavigator::onSaveSettings()"));
    if (calledOffGuiThread(__func__))
        return;
    settings().beginGroup(pluginId.toString());
    settings().setValue(QLatin1String(PaneSettings::primaryCountKey), views);
    settings().endGroup();
}

// The host deleted the window holding the pane before uninitialize, and may exit before it
// calls that: with a phone current, what uninitialize would have saved is saved now. The
// navigator host is in its destructor, where its guard still names it.
void CNavigator::onNavigatorHostDestroyedWithFrame()
{
    if (currentPhoneId.isEmpty())
        return;
    saveAndDestroyFrame();
    SettingsFile::write(settings());
}

// Built at its first use: a store reads its files as it is made, and a host may start the pane
// without ever needing it.
QSettings &CNavigator::settings()
{
    if (!settingsStore)
        settingsStore = std::make_unique<QSettings>();
    return *settingsStore;
}

// The pane is made of widgets, which live in the GUI thread: a call from any other thread is
// refused before it touches them, with a warning that names the call, what becomes of it and
// the thread. One comparison, so that every call stays cheap.
bool CNavigator::calledOffGuiThread(const char *call, const char *outcome) const
{
    QThread *caller = QThread::currentThread();
    if (Q_LIKELY(caller == thread()))
        return false;
    qWarning().nospace() << "CNavigator::" << call << ' ' << outcome << ": called from " << caller
                         << ", not from the GUI thread " << thread();
    return true;
}

// The current phone's order and count, then the plug-in group's count, which destroyFrame
// hands to onSaveSettings.
void CNavigator::saveAndDestroyFrame()
{
    if (!currentPhoneId.isEmpty())
        navigatorHost->saveSettingsForPhone(currentPhoneId, &settings(), pluginId.toString());
    navigatorHost->destroyFrame();
}

void CNavigator::onViewChosen(QUuid id)
{
    trace(QStringLiteral("CNavigator::onViewChosen()"));
    if (calledOffGuiThread(__func__))
        return;
    emit viewSelected(id, QStringList(), 0);
}

void CNavigator::onViewOrderChanged(const QList<QUuid> &idList)
{
    trace(QStringLiteral("CNavigator::onViewOrderChanged"));
    if (calledOffGuiThread(__func__))
        return;
    emit viewOrderChanged(idList);
}

// An empty text takes the badge away. False comes back for a refused call or a missing navigator
// host, besides whatever the navigator host itself turns down.
bool CNavigator::setViewBadge(QUuid viewId, QString text)
{
    if (calledOffGuiThread(__func__))
        return false;
    return navigatorHost && navigatorHost->setViewBadge(viewId, text);
}
