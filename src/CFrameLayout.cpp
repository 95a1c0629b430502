// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CFrameLayout.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QWidget>
#include <utility>

#include "CContentBtn.h"
#include "NavigationPaneStyle.h"
#include "StyleProperty.h"

namespace {
const int defaultRowHeight = 22;
const int minimumRowWidth = 120;

enum RowPosition { Single, First, Last, Middle };

// Row 0 is the bottom one: the first row is the top row.
RowPosition positionOf(int row, int count)
{
    if (count == 1)
        return Single;
    if (row == count - 1)
        return First;
    return row == 0 ? Last : Middle;
}

// The style role of a placed widget. A pass names every row, so the roles are made once.
const QString &styleRole(bool viewButton, RowPosition position)
{
    using namespace NavigationPaneStyle;
    static const QString roles[2][4] = {
        {QString::fromLatin1(placeholderRoleSingle), QString::fromLatin1(placeholderRoleFirst),
         QString::fromLatin1(placeholderRoleLast), QString::fromLatin1(placeholderRoleMiddle)},
        {QString::fromLatin1(buttonRoleSingle), QString::fromLatin1(buttonRoleFirst),
         QString::fromLatin1(buttonRoleLast), QString::fromLatin1(buttonRoleMiddle)}};
    return roles[viewButton ? 1 : 0][position];
}

// A row of the frame. Qt's widget item bounds a widget by its size hint in each direction its
// size policy does not grow, and computes the hint to know that bound even where the policy
// grows; a push button's hint measures its label, which the placing of a row never needs. The
// bound is kept until the layout is invalidated, as Qt's item keeps its sizes: reading it from
// the widget in each pass would reach into every row's private data. A row taken out of the
// layout may outlive it, and shares the count of invalidations with it.
class Row : public QWidgetItemV2
{
public:
    Row(QWidget *widget, std::shared_ptr<const int> sizesRevision)
        : QWidgetItemV2(widget)
        , sizesRevision(std::move(sizesRevision))
    {
    }

    // Qt invalidates the layout when a row is shown or hidden or gets an alignment too.
    QSize maximumSize() const override
    {
        if (boundRevision != *sizesRevision) {
            bound = isEmpty() || alignment() ? QWidgetItemV2::maximumSize() : widgetBound();
            boundRevision = *sizesRevision;
        }
        return bound;
    }

private:
    QSize widgetBound() const
    {
        const QSizePolicy policy = wid->sizePolicy();
        const QSize widgetMaximum = wid->maximumSize();
        const bool hintBoundsWidth = widgetMaximum.width() == QWIDGETSIZE_MAX
            && !(policy.horizontalPolicy() & QSizePolicy::GrowFlag);
        const bool hintBoundsHeight = widgetMaximum.height() == QWIDGETSIZE_MAX
            && !(policy.verticalPolicy() & QSizePolicy::GrowFlag);
        return hintBoundsWidth || hintBoundsHeight ? QWidgetItemV2::maximumSize() : widgetMaximum;
    }

    const std::shared_ptr<const int> sizesRevision;
    mutable QSize bound;
    mutable int boundRevision = -1;
};

bool matchesFilter(const CContentBtn *button, int filter)
{
    switch (filter) {
    case CFrameLayout::VisibleButtons:
        return button->isVisible();
    case CFrameLayout::UnlockedButtons:
        return !button->isDragLocked();
    case CFrameLayout::AllButtons:
        return true;
    default:
        return false;
    }
}
}

CFrameLayout::CFrameLayout(QWidget *parent, int margin, int spacing)
    : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(spacing);
    const QStyle *style = QApplication::style();
    const int styleHeight = style ? style->pixelMetric(NavigationPaneStyle::rowHeightMetric, nullptr, nullptr) : 0;
    // A style that does not know the metric answers 0, which would make every row invisible.
    itemHeight = styleHeight > 0 ? styleHeight : defaultRowHeight;
}

CFrameLayout::~CFrameLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void CFrameLayout::addItem(QLayoutItem *item)
{
    if (auto *button = qobject_cast<CContentBtn *>(item->widget()))
        button->setMode(CContentBtn::MinimizedMode);
    insertItem(0, item);
}

QLayoutItem *CFrameLayout::itemAt(int index) const
{
    return index >= 0 && index < rows.size() ? rows.at(index) : nullptr;
}

QLayoutItem *CFrameLayout::takeAt(int index)
{
    if (index < 0 || index >= rows.size())
        return nullptr;
    QLayoutItem *item = rows.takeAt(index);
    ++rowsRevision;
    return item;
}

// A widget has one row at most, looked for from both ends at once: views removed in the order
// they came, or in the reverse order, are found at once, at the top or at the bottom.
int CFrameLayout::indexOf(WidgetPointer widget) const
{
    for (int bottom = 0, top = int(rows.size()) - 1; bottom <= top; ++bottom, --top) {
        if (rows.at(bottom)->widget() == widget)
            return bottom;
        if (rows.at(top)->widget() == widget)
            return top;
    }
    return -1;
}

int CFrameLayout::count() const
{
    return int(rows.size());
}

QSize CFrameLayout::sizeHint() const
{
    return layoutSize(&QLayoutItem::sizeHint);
}

QSize CFrameLayout::minimumSize() const
{
    return layoutSize(&QLayoutItem::minimumSize);
}

int CFrameLayout::rowsHeight() const
{
    const QMargins margins = contentsMargins();
    return shownRowCount() * rowHeight() + margins.top() + margins.bottom();
}

QSize CFrameLayout::maximumSize() const
{
    return layoutSize(&QLayoutItem::maximumSize);
}

Qt::Orientations CFrameLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

// A widget shown while its parent was hidden gets the pass of its show and then the resize its
// parent had meanwhile, over the same rectangle: that second pass names the roles only.
void CFrameLayout::setGeometry(const QRect &rect)
{
    const bool rowsPlaced = rect == placedRect && rowsRevision == placedRevision && *sizesRevision == placedSizesRevision;
    QLayout::setGeometry(rect);

    const QMargins margins = contentsMargins();
    const int bottom = rect.bottom() - margins.bottom();
    const int height = rowHeight();
    QRect slot(QPoint(rect.left() + margins.left(), bottom - height + 1),
               QPoint(rect.right() - margins.right(), bottom));

    const int shown = shownRowCount();
    int position = 0;
    for (QLayoutItem *row : std::as_const(rows)) {
        if (!isShown(row))
            continue;
        auto *button = qobject_cast<CContentBtn *>(row->widget());
        if (button && button->mode() != CContentBtn::FullMode)
            button->setMode(CContentBtn::FullMode);
        const QString &role = styleRole(button, positionOf(position++, shown));
        if (!button) {
            StyleProperty::set(row->widget(), NavigationPaneStyle::styleRoleProperty, role);
        } else if (button->knownStyleRole() != &role) {
            // A role written by someone else may be this one already.
            if (button->knownStyleRole())
                StyleProperty::change(button, NavigationPaneStyle::styleRoleProperty, role);
            else
                StyleProperty::set(button, NavigationPaneStyle::styleRoleProperty, role);
            button->setKnownStyleRole(&role);
        }
        // A row that fills the slot it has already needs no placing: a reorder drag moves its
        // placeholder by one row at a time, and the rows outside the two stay where they are.
        if (!rowsPlaced && row->geometry() != slot)
            row->setGeometry(slot);
        slot.translate(0, -height);
    }
    placedRect = rect;
    placedRevision = rowsRevision;
    placedSizesRevision = *sizesRevision;
}

void CFrameLayout::invalidate()
{
    ++*sizesRevision;
    QLayout::invalidate();
}

bool CFrameLayout::hasHeightForWidth() const
{
    return false;
}

void CFrameLayout::insertItem(int index, QLayoutItem *item)
{
    const bool orderKnown = cachedOrderRevision == rowsRevision;
    const int row = qBound(0, index, int(rows.size()));
    rows.insert(row, item);
    ++rowsRevision;
    // A known order stays known when the new row is no view button, or a view button at the
    // bottom, the end of the order: adding n views, each followed by a question for the order,
    // must not cost n * n.
    auto *button = qobject_cast<CContentBtn *>(item->widget());
    if (orderKnown && (!button || row == 0)) {
        if (button)
            cachedOrder.append(button->viewId());
        cachedOrderRevision = rowsRevision;
    }
    update();
}

void CFrameLayout::addButtonWidget(QWidget *widget, int mode)
{
    // Only a widget of this layout's own can have a row.
    if (!widget || (widget->parentWidget() == parentWidget() && indexOf(widget) != -1))
        return;
    widget->setParent(parentWidget());
    if (auto *button = qobject_cast<CContentBtn *>(widget))
        button->setMode(mode);
    insertItem(0, new Row(widget, sizesRevision));
}

void CFrameLayout::removeButtonWidget(QWidget *widget)
{
    QLayoutItem *item = takeAt(indexOf(widget));
    if (!item)
        return;
    delete item;
    // Without a new pass the rows above would keep their places and leave the row empty.
    update();
}

void CFrameLayout::placeAtBottom(const QList<QWidget *> &placed)
{
    QHash<const QWidget *, QLayoutItem *> moving;
    moving.reserve(placed.size());
    for (QWidget *widget : placed)
        moving.insert(widget, nullptr);
    QList<QLayoutItem *> reordered;
    reordered.reserve(rows.size() + placed.size());
    QList<QLayoutItem *> staying;
    staying.reserve(rows.size());
    for (QLayoutItem *row : std::as_const(rows)) {
        const auto listed = moving.find(row->widget());
        if (listed != moving.end())
            *listed = row;
        else
            staying.append(row);
    }
    for (auto widget = placed.crbegin(); widget != placed.crend(); ++widget) {
        QLayoutItem *row = moving.value(*widget);
        if (!row) {
            (*widget)->setParent(parentWidget());
            row = new Row(*widget, sizesRevision);
        }
        reordered.append(row);
    }
    reordered.append(staying);
    rows.swap(reordered);
    ++rowsRevision;
    update();
}

void CFrameLayout::replaceItem(QLayoutItem *oldItem, QLayoutItem *newItem)
{
    const int index = rowIndexOf(oldItem);
    // A null item or one listed twice would end Qt's walks over itemAt() early and be
    // deleted twice.
    if (index != -1 && newItem && rowIndexOf(newItem) == -1) {
        if (QWidget *widget = newItem->widget()) {
            if (widget->parentWidget() != parentWidget())
                widget->setParent(parentWidget());
            if (widget->isHidden())
                widget->show();
            if (auto *button = qobject_cast<CContentBtn *>(widget))
                button->setMode(CContentBtn::FullMode);
        }
        if (QWidget *widget = oldItem->widget())
            widget->hide();
        rows[index] = newItem;
        ++rowsRevision;
    }
    update();
}

void CFrameLayout::moveItem(QLayoutItem *target, QLayoutItem *moved)
{
    const int from = rowIndexOf(moved);
    const int to = rowIndexOf(target);
    if (from != -1 && to != -1) {
        // A move keeps the count and the height of the shown rows: a reorder drag moves its
        // placeholder at every row it passes.
        const bool measured = measuredRowsRevision == rowsRevision;
        rows.move(from, to);
        ++rowsRevision;
        if (measured)
            measuredRowsRevision = rowsRevision;
    }
    update();
}

QList<CContentBtn *> CFrameLayout::buttons(int filter) const
{
    QList<CContentBtn *> result;
    for (QLayoutItem *row : rows) {
        auto *button = qobject_cast<CContentBtn *>(row->widget());
        if (button && matchesFilter(button, filter))
            result.prepend(button);
    }
    return result;
}

int CFrameLayout::buttonCount(int group) const
{
    return group == 0 ? count() : 0;
}

QList<QUuid> CFrameLayout::viewOrder() const
{
    if (cachedOrderRevision != rowsRevision) {
        cachedOrder.clear();
        for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
            if (const auto *button = qobject_cast<const CContentBtn *>((*row)->widget()))
                cachedOrder.append(button->viewId());
        }
        cachedOrderRevision = rowsRevision;
    }
    return cachedOrder;
}

int CFrameLayout::rowIndexOf(const QLayoutItem *item) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == item)
            return i;
    }
    return -1;
}

bool CFrameLayout::isShown(QLayoutItem *row)
{
    const QWidget *widget = row->widget();
    return widget && !widget->isHidden();
}

int CFrameLayout::shownRowCount() const
{
    updateRowMeasures();
    return shownRows;
}

int CFrameLayout::rowHeight() const
{
    updateRowMeasures();
    return shownRowHeight;
}

// The style's height, or more where a row's widget may not be lower, as a style sheet's
// min-height makes it: the rows must not overlap.
void CFrameLayout::updateRowMeasures() const
{
    if (measuredRowsRevision == rowsRevision && measuredSizesRevision == *sizesRevision)
        return;
    shownRows = 0;
    shownRowHeight = itemHeight;
    for (QLayoutItem *row : rows) {
        if (isShown(row)) {
            ++shownRows;
            shownRowHeight = qMax(shownRowHeight, row->widget()->minimumHeight());
        }
    }
    measuredRowsRevision = rowsRevision;
    measuredSizesRevision = *sizesRevision;
}

// One routine for the three sizes, so that they agree: only the width depends on the kind.
QSize CFrameLayout::layoutSize(QSize (QLayoutItem::*itemSize)() const) const
{
    const QMargins margins = contentsMargins();
    int widest = 0;
    for (QLayoutItem *row : rows) {
        if (isShown(row))
            widest = qMax(widest, (row->*itemSize)().width());
    }
    return QSize(qMax(widest, minimumRowWidth) + margins.left() + margins.right(), rowsHeight());
}
