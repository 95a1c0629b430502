#include "CNavigator.h"

#include <QFrame>

#include "Trace.h"

namespace {
const char pluginIdText[] = "{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}";
const int pluginCategory = 0x04000000;
const char primaryCountKey[] = "viewsInPrimaryNavigator";
}

CNavigator::CNavigator()
    : QWidget(nullptr, Qt::WindowFlags())
{
    trace(QStringLiteral("CNavigator::CNavigator()"));
    pluginId = QUuid(QString::fromLatin1(pluginIdText));
}

CNavigator::~CNavigator()
{
    trace(QStringLiteral("CNavigator::~CNavigator()"));
    delete paneFrame;
}

void CNavigator::initialize(qint32, qint32, qint32)
{
    trace(QStringLiteral("CNavigator::initialize()"));
}

QWidget *CNavigator::getPluginWidget()
{
    trace(QStringLiteral("CNavigator::getPluginWidget()"));
    return paneFrame;
}

int CNavigator::getPluginCategory(const QString &category)
{
    trace(QLatin1String("CNavigator::getPluginCategory(") + category + QLatin1Char(')'));
    return pluginCategory;
}

QUuid CNavigator::getPluginId()
{
    trace(QStringLiteral("CNavigator::getPluginId()"));
    return pluginId;
}

QList<QUuid> CNavigator::getPrimaryObjectTypes()
{
    trace(QStringLiteral("CNavigator::getPrimaryObjectTypes()"));
    return QList<QUuid>();
}

void CNavigator::setBrowserControl(CBrowserControl *)
{
    trace(QStringLiteral("CNavigator::setBrowserControl()"));
}

void CNavigator::setPluginParameter(QString parameter)
{
    trace(QLatin1String("CNavigator::setPluginParameter(") + parameter + QLatin1Char(')'));
}

bool CNavigator::okToExit()
{
    trace(QStringLiteral("CNavigator::okToExit()"));
    return true;
}

void CNavigator::uninitialize()
{
    trace(QStringLiteral("CNavigator::uninitialize()"));
}

void CNavigator::install(QString, qint32)
{
    trace(QStringLiteral("CNavigator::install()"));
}

void CNavigator::uninstallPlugin(qint32)
{
    trace(QStringLiteral("CNavigator::uninstallPlugin()"));
}

void CNavigator::initializationComplete()
{
    trace(QStringLiteral("CNavigator::initializationComplete()"));
}

int CNavigator::addView(QUuid, QString, QString, QIcon, bool, QMap<qint32, QMovie *>)
{
    trace(QStringLiteral("CNavigator::addView()"));
    return 0;
}

bool CNavigator::removeView(QUuid)
{
    trace(QStringLiteral("CNavigator::removeView()"));
    return false;
}

void CNavigator::showViewIcon(QUuid, qint32)
{
    trace(QStringLiteral("CNavigator::showViewIcon()"));
}

QList<QUuid> CNavigator::getViewOrder()
{
    return QList<QUuid>();
}

bool CNavigator::allowUserOrdering(bool)
{
    trace(QStringLiteral("CNavigator::allowUserOrdering()"));
    return false;
}

void CNavigator::reOrderViews(const QList<QUuid> &newOrder)
{
    trace(QStringLiteral("CNavigator::reOrderViews()"));
    onViewOrderChanged(newOrder);
}

int CNavigator::addControl(QWidget *, QUuid, bool)
{
    trace(QStringLiteral("CNavigator::addControl()"));
    return 0;
}

QWidget *CNavigator::removeControl(int)
{
    trace(QStringLiteral("CNavigator::removeControl()"));
    return nullptr;
}

void CNavigator::showControl(int, bool)
{
    trace(QStringLiteral("CNavigator::showControl()"));
}

bool CNavigator::controlVisible(int)
{
    trace(QStringLiteral("CNavigator::controlVisible()"));
    return false;
}

bool CNavigator::registerDragDropHandler(QObject *, QUuid)
{
    trace(QStringLiteral("CNavigator::registerDragDropHandler()"));
    return false;
}

bool CNavigator::unregisterDragDropHandler(QUuid)
{
    trace(QStringLiteral("CNavigator::unregisterDragDropHandler()"));
    return false;
}

CPropertySheet *CNavigator::getPropertySheet(int)
{
    trace(QStringLiteral("CNavigator::getPropertySheet()"));
    return nullptr;
}

int CNavigator::getSheetCount()
{
    trace(QStringLiteral("CNavigator::getSheetCount()"));
    return 0;
}

void CNavigator::onViewIconUpdated(QUuid, QString, QString, QIcon, QMap<qint32, QMovie *>)
{
    trace(QStringLiteral("CNavigator::onViewIconUpdated()"));
}

void CNavigator::onViewSelected(QUuid viewID, QStringList, qint32)
{
    trace(QStringLiteral("CNavigator::onViewSelected()"));
    emit buttonsSelected(viewID);
}

void CNavigator::onPhoneSelected(QString newPhoneID, QString, qint32)
{
    trace(QStringLiteral("CNavigator::onPhoneSelected()"));
    currentPhoneId = newPhoneID;
}

void CNavigator::onSaveSettings(int views)
{
    trace(QStringLiteral("CNavigator::onSaveSettings()"));
    settings.beginGroup(pluginId.toString());
    settings.setValue(QLatin1String(primaryCountKey), views);
    settings.endGroup();
}

void CNavigator::onViewChosen(QUuid id)
{
    trace(QStringLiteral("CNavigator::onViewChosen()"));
    emit viewSelected(id, QStringList(), 0);
}

void CNavigator::onViewOrderChanged(const QList<QUuid> &idList)
{
    trace(QStringLiteral("CNavigator::onViewOrderChanged"));
    emit viewOrderChanged(idList);
}
