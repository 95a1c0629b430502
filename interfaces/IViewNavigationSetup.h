#ifndef IVIEWNAVIGATIONSETUP_H
#define IVIEWNAVIGATIONSETUP_H

#include <QtGlobal>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>
#include <QtPlugin>

class QMovie;

// Registration of the host's views with a navigation plug-in.
class IViewNavigationSetup
{
public:
    virtual ~IViewNavigationSetup() {}

    virtual int addView(QUuid viewID, QString labelText, QString toolTipText, QIcon viewIcon,
                        bool dragLocked, QMap<qint32, QMovie *> animatedIcons) = 0;
    virtual bool removeView(QUuid viewID) = 0;
    virtual void showViewIcon(QUuid viewID, qint32 show) = 0;
    virtual QList<QUuid> getViewOrder() = 0;
    virtual bool allowUserOrdering(bool allow) = 0;
    virtual void reOrderViews(const QList<QUuid> &newOrder) = 0;
};

#define IViewNavigationSetup_iid "com.Varda.ZOLT.IViewNavigationSetup/1.0"
Q_DECLARE_INTERFACE(IViewNavigationSetup, IViewNavigationSetup_iid)

#endif // IVIEWNAVIGATIONSETUP_H
