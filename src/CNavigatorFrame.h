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
    // Takes the button out of the layout and deletes it; the button of a running drag goes
    // only once the drag is over.
    void deleteButton(CContentBtn *button);
    // Deletes the frame; a frame that runs a drag cancels it, leaves its parent and its host
    // at once, and goes once the drag's loop has returned.
    void discard();
    // The number of items in the layout for group 0, hidden ones included; 0 for other groups.
    int buttonCount(int group) const;
    // Every view button, top first.
    QList<CContentBtn *> buttons() const;
    // Changes whenever buttons() may have changed.
    int buttonsRevision() const;
    void startDrag(CContentBtn *button);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QRect confinementRect() const;
    bool canDrag(const CContentBtn *button) const;
    void runDrag(CContentBtn *button);
    void placePlaceholder(CContentBtn *button);
    void movePlaceholderTo(const QPoint &position);
    void takePlaceholder(bool dropped);

    // Guarded: whoever deletes the frame's layout leaves the frame without one.
    QPointer<CFrameLayout> frameLayout;
    // Set while Qt's drag loop runs.
    QPointer<QDrag> activeDrag;
    QWidgetItem *placeholderItem = nullptr;
    QFrame *placeholderFrame = nullptr;
    CNavigatorHost *host = nullptr;
    // The drag loop is an event loop nested in the dragged button's mouse handler: what the
    // host deletes meanwhile has to wait until the loop has returned.
    QPointer<CContentBtn> draggedButton;
    bool draggedButtonDeleted = false;
    bool discarded = false;
};

#endif // CNAVIGATORFRAME_H
