#ifndef IDRAGDROPREGISTERING_H
#define IDRAGDROPREGISTERING_H

#include <QUuid>
#include <QtPlugin>

class QObject;

// Lets other plug-ins take objects dropped on one of their views. The handler's eventFilter
// is asked about each drag entering and each drop, with the handler itself as the watched
// object; it answers true to take the drag or the drop. The handler is not owned: keep it
// alive until it is unregistered.
class IDragDropRegistering
{
public:
    virtual ~IDragDropRegistering() {}

    virtual bool registerDragDropHandler(QObject *handler, QUuid viewID) = 0;
    virtual bool unregisterDragDropHandler(QUuid viewID) = 0;
};

#define IDragDropRegistering_iid "com.Varda.ZOLT.IDragDropRegistering/1.0"
Q_DECLARE_INTERFACE(IDragDropRegistering, IDragDropRegistering_iid)

#endif // IDRAGDROPREGISTERING_H
