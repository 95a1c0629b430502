#ifndef CFRAMELAYOUT_H
#define CFRAMELAYOUT_H

#include <QLayout>
#include <QList>
#include <QSet>

class CContentBtn;

// The layout of the button area: every item that is not hidden becomes a full-width row of one
// fixed height, stacked upward from the bottom margin without gaps. Index 0 is the bottom row.
// Each pass puts the placed view buttons into full mode and names every placed widget's
// position in the stack in its style role.
class CFrameLayout : public QLayout
{
public:
    // Filters of buttons().
    enum ButtonFilter { VisibleButtons = 1, UnlockedButtons = 2, AllButtons = 3 };
    // The widget argument of QLayout::indexOf, const since Qt 6.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    typedef const QWidget *WidgetPointer;
#else
    typedef QWidget *WidgetPointer;
#endif

    CFrameLayout(QWidget *parent, int margin, int spacing);
    ~CFrameLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    using QLayout::indexOf;
    int indexOf(WidgetPointer widget) const override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;

    void addButtonWidget(QWidget *widget, int mode);
    void removeButtonWidget(QWidget *widget);
    // Removes the items of all these widgets in one pass, keeping the others in order.
    void removeButtonWidgets(const QSet<QWidget *> &widgets);
    void replaceItem(QLayoutItem *oldItem, QLayoutItem *newItem);
    void moveItem(QLayoutItem *target, QLayoutItem *moved);
    // The view buttons that match filter, top first.
    QList<CContentBtn *> buttons(int filter) const;
    int buttonCount(int group) const;
    // Changes whenever an item comes, goes or moves, so that a list made from the items can
    // tell whether it still holds.
    int revision() const;

private:
    QList<QLayoutItem *> visibleItems() const;
    QSize layoutSize(QSize (QLayoutItem::*itemSize)() const) const;

    void insertAtBottom(QLayoutItem *item);

    QList<QLayoutItem *> items;
    // The widgets of the items, so that adding a widget need not walk the list.
    QSet<const QWidget *> widgets;
    int itemHeight;
    int itemsRevision = 0;
};

#endif // CFRAMELAYOUT_H
