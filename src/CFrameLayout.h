// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CFRAMELAYOUT_H
#define CFRAMELAYOUT_H

#include <QLayout>
#include <QList>
#include <QUuid>
#include <memory>

class CContentBtn;

// The layout of the button area: every item that is not hidden becomes a full-width row of one
// height, the style's row height or the largest minimum height of the rows' widgets, whichever
// is more, stacked upward from the bottom margin without gaps. Index 0 is the bottom row.
// Each pass puts the placed view buttons into full mode and names every placed widget's
// position in the stack in its style role, which a style sheet sees at once.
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
    // The height of the three sizes, which asks no row for its size.
    int rowsHeight() const;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;
    bool hasHeightForWidth() const override;

    // Inserts item at index, the bottom row being index 0.
    void insertItem(int index, QLayoutItem *item);
    void addButtonWidget(QWidget *widget, int mode);
    void removeButtonWidget(QWidget *widget);
    // Puts the rows of these distinct widgets below all others in one pass, in list order top
    // first, keeping the others in theirs; a widget without a row gets one.
    void placeAtBottom(const QList<QWidget *> &widgets);
    void replaceItem(QLayoutItem *oldItem, QLayoutItem *newItem);
    void moveItem(QLayoutItem *target, QLayoutItem *moved);
    // The view buttons that match filter, top first.
    QList<CContentBtn *> buttons(int filter) const;
    int buttonCount(int group) const;
    // The ids of all view buttons, top first.
    QList<QUuid> viewOrder() const;

private:
    static bool isShown(QLayoutItem *row);
    int shownRowCount() const;
    int rowIndexOf(const QLayoutItem *item) const;
    int rowHeight() const;
    void updateRowMeasures() const;
    QSize layoutSize(QSize (QLayoutItem::*itemSize)() const) const;

    QList<QLayoutItem *> rows;
    int itemHeight;
    // Rises whenever a row comes, goes or moves.
    int rowsRevision = 0;
    // viewOrder() whenever cachedOrderRevision equals rowsRevision: the host asks for the order
    // of up to 1,000 views after every change.
    mutable QList<QUuid> cachedOrder;
    mutable int cachedOrderRevision = -1;
    // Rises whenever Qt invalidates the layout, as it does when a shown row's widget changes
    // its size constraints or a row is shown or hidden: the rows keep their bounds, and the
    // layout the count and height of the shown rows, until then or until a row comes, goes or
    // moves. Reading them from every widget in each pass would reach into every row's private
    // data.
    const std::shared_ptr<int> sizesRevision = std::make_shared<int>(0);
    // The rows stand where the last pass over placedRect put them while neither revision has
    // risen since.
    QRect placedRect;
    int placedRevision = -1;
    int placedSizesRevision = -1;
    mutable int shownRows = 0;
    mutable int shownRowHeight = 0;
    mutable int measuredRowsRevision = -1;
    mutable int measuredSizesRevision = -1;
};

#endif // CFRAMELAYOUT_H
