#ifndef ICONTROLHOSTING_H
#define ICONTROLHOSTING_H

#include <QUuid>
#include <QtPlugin>

class QWidget;

// Lets other plug-ins place a control of their own in a plug-in's widget, tied to one view.
class IControlHosting
{
public:
    virtual ~IControlHosting() {}

    virtual int addControl(QWidget *control, QUuid viewID, bool hostInPane) = 0;
    virtual QWidget *removeControl(int controlId) = 0;
    virtual void showControl(int controlId, bool show) = 0;
    virtual bool controlVisible(int controlId) = 0;
};

#define IControlHosting_iid "com.Varda.ZOLT.IControlHosting/1.0"
Q_DECLARE_INTERFACE(IControlHosting, IControlHosting_iid)

#endif // ICONTROLHOSTING_H
