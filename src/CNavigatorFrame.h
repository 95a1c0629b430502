#ifndef CNAVIGATORFRAME_H
#define CNAVIGATORFRAME_H

#include <QDrag>
#include <QFrame>
#include <QList>
#include <QPointer>

#include "CFrameLayout.h"

class QWidgetItem;
class CContentBtn;
class CNavigatorHost;

// The frame inside the navigator host that carries the view buttons in its frame layout, and
// the placeholder that stands in a dragged button's row during a reorder drag.
class CNavigatorFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CNavigatorFrame(QWidget *parent);
    ~CNavigatorFrame() override;

    void addButton(QWidget *button, int mode);
    void removeButton(QWidget *button);
    void removeButtons(const QSet<QWidget *> &buttons);
    // The number of items in the layout for group 0, hidden ones included; 0 for other groups.
    int buttonCount(int group) const;
    // Every view button, top first.
    QList<CContentBtn *> buttons() const;
    void startDrag(CContentBtn *button);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Guarded: whoever deletes the frame's layout leaves the frame without one.
    QPointer<CFrameLayout> frameLayout;
    QPointer<QDrag> activeDrag;
    QWidgetItem *placeholderItem = nullptr;
    QFrame *placeholderFrame = nullptr;
    CNavigatorHost *host = nullptr;
};

#endif // CNAVIGATORFRAME_H
