// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CNAVIGATORFRAME_H
#define CNAVIGATORFRAME_H

#include <QDrag>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QUuid>

#include "CFrameLayout.h"
#include "DragHold.h"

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
    // Shows a button of the frame's, to be placed by the layout pass that is pending.
    void showButton(QWidget *button);
    void removeButton(QWidget *button);
    // Puts these distinct buttons below all others, in list order top first.
    void placeButtonsAtBottom(const QList<QWidget *> &buttons);
    // Takes the button out of the layout and deletes it once no drag holds it.
    void deleteButton(CContentBtn *button);
    // Leaves the host and deletes the frame once no drag holds it; a drag of the frame's own is
    // cancelled, since the pane is going, perhaps with the window it started over.
    void discard();
    // The number of items in the layout for group 0, hidden ones included; 0 for other groups.
    int buttonCount(int group) const;
    // The height of the frame's size hint, which measures no label.
    int rowsHeight() const;
    // Every view button, top first.
    QList<CContentBtn *> buttons() const;
    // The ids of the view buttons, top first.
    QList<QUuid> viewOrder() const;
    void startDrag(CContentBtn *button);

    // What the keyboard and the button's menu do to the rows from a button. Moving to the top
    // or bottom is moving by one row again and again until the button stops.
    enum RowAction {
        FocusPreviousRow, FocusNextRow, FocusTopRow, FocusBottomRow, MoveRowUp, MoveRowDown, MoveRowToTop, MoveRowToBottom
    };
    // Acts on the rows from the focused button; false, with nothing changed, where the action
    // has no row to go to. The host hears of the outcome last, and may take the pane down then.
    bool actOnRows(CContentBtn *from, RowAction action);
    // Whether a move of the button by one row up or down would move it: the user may order the
    // views, the button is not drag-locked, and a row is shown beyond it.
    bool canMoveRow(CContentBtn *button, bool up) const;
    // The button area is one stop in the window's Tab chain, as a tab bar is, and Qt's own chain
    // walks it: one row at a time takes the focus from Tab, no row takes it from a click. Called
    // whenever the row that tabStop() names may have changed.
    void updateTabStop();
    // Called by a row whose view was selected or deselected.
    void rowSelectionChanged(CContentBtn *row);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The row that takes the focus from Tab: the focused row while the focus is on one, as in
    // any exclusive group of Qt's buttons; otherwise the selected view's, or the top row when no
    // row shown is selected.
    CContentBtn *tabStop() const;
    // The row that takes the place of this one as it goes: the one below, or above at the bottom.
    CContentBtn *successorOf(CContentBtn *button) const;
    bool moveButtonOneRow(CContentBtn *button, bool up);
    bool moveButtonToEnd(CContentBtn *button, bool up);
    // The item of the next row shown above or below the button's; null where there is none.
    QLayoutItem *neighbourRow(CContentBtn *button, bool up) const;
    bool focusRow(CContentBtn *from, RowAction action);
    // The view buttons shown, top first.
    QList<CContentBtn *> shownButtons() const;
    QRect confinementRect() const;
    bool canDrag(const CContentBtn *button) const;
    void runDrag(CContentBtn *button);
    bool isPlaceholderPlaced() const;
    void hideBehindPlaceholder(CContentBtn *button);
    // The frame's drag entered row, the child at position.
    void enterRow(QWidget *row, const QPoint &position);
    void movePlaceholderTo(const QPoint &position);
    void takePlaceholder(bool dropped);
    void moveButtonIntoRow(QLayoutItem *buttonItem, QLayoutItem *row);

    // Guarded: whoever deletes the frame's layout leaves the frame without one.
    QPointer<CFrameLayout> frameLayout;
    // Set while Qt's drag loop runs.
    QPointer<QDrag> activeDrag;
    // While a drag runs, the dragged button keeps its item, hidden, so that whatever the host
    // does meanwhile finds it in its row, and the placeholder has an item of its own in the row
    // the button would drop into; outside a drag the placeholder is in no layout.
    QWidgetItem *placeholderItem = nullptr;
    QFrame *placeholderFrame = nullptr;
    CNavigatorHost *host = nullptr;
    QPointer<CContentBtn> draggedButton;
    // The child under the cursor when the frame's drag last entered a row.
    QPointer<QWidget> rowEntered;
    // The row that updateTabStop() made the Tab stop; every other row takes no focus from Tab.
    QPointer<CContentBtn> tabStopButton;
    // The row whose view was selected last, while it is.
    QPointer<CContentBtn> selectedButton;
    DragHold dragHolds;
};

#endif // CNAVIGATORFRAME_H
