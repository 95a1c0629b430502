#include "CFrameLayout.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <utility>

#include "CContentBtn.h"

namespace {
// The host application's style answers this metric with the height of a row.
const QStyle::PixelMetric rowHeightMetric = QStyle::PixelMetric(QStyle::PM_CustomBase + 5);
const int defaultRowHeight = 22;
const int minimumRowWidth = 120;
const char styleRoleProperty[] = "com_varda_qstyleRole";

// The style role of the widget in row i of count, row 0 being the bottom one. The pass names
// every row on every pass: the roles are made once and shared.
const QString &styleRole(bool viewButton, int i, int count)
{
    static const QString buttonRoles[] = {QStringLiteral("mainWindow.navigation.button.single"),
                                          QStringLiteral("mainWindow.navigation.button.first"),
                                          QStringLiteral("mainWindow.navigation.button.last"),
                                          QStringLiteral("mainWindow.navigation.button.middle")};
    static const QString frameRoles[] = {QStringLiteral("navigation.frame.button.single"),
                                         QStringLiteral("navigation.frame.button.first"),
                                         QStringLiteral("navigation.frame.button.last"),
                                         QStringLiteral("navigation.frame.button.middle")};
    const int position = count == 1 ? 0 : i == count - 1 ? 1 : i == 0 ? 2 : 3;
    return viewButton ? buttonRoles[position] : frameRoles[position];
}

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
    const int styleHeight = style ? style->pixelMetric(rowHeightMetric, nullptr, nullptr) : 0;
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
    insertAtBottom(item);
    update();
}

QLayoutItem *CFrameLayout::itemAt(int index) const
{
    return items.value(index);
}

QLayoutItem *CFrameLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    QLayoutItem *item = items.takeAt(index);
    widgets.remove(item->widget());
    ++itemsRevision;
    return item;
}

int CFrameLayout::indexOf(WidgetPointer widget) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->widget() == widget)
            return i;
    }
    return -1;
}

int CFrameLayout::count() const
{
    return items.size();
}

QSize CFrameLayout::sizeHint() const
{
    return layoutSize(&QLayoutItem::sizeHint);
}

QSize CFrameLayout::minimumSize() const
{
    return layoutSize(&QLayoutItem::minimumSize);
}

QSize CFrameLayout::maximumSize() const
{
    return layoutSize(&QLayoutItem::maximumSize);
}

Qt::Orientations CFrameLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void CFrameLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);

    const QMargins margins = contentsMargins();
    const int bottom = rect.bottom() - margins.bottom();
    QRect slot(QPoint(rect.left() + margins.left(), bottom - itemHeight + 1),
               QPoint(rect.right() - margins.right(), bottom));

    const QList<QLayoutItem *> visible = visibleItems();
    for (int i = 0; i < visible.size(); ++i) {
        QLayoutItem *item = visible.at(i);
        QWidget *widget = item->widget();
        auto *button = qobject_cast<CContentBtn *>(widget);
        if (button && button->mode() != CContentBtn::FullMode)
            button->setMode(CContentBtn::FullMode);
        // Setting an unchanged value changes nothing and announces nothing, so a button that
        // has its role already is left alone.
        const QString &role = styleRole(button, i, int(visible.size()));
        if (!button || button->styleRole() != role)
            widget->setProperty(styleRoleProperty, role);
        item->setGeometry(slot);
        slot.translate(0, -itemHeight);
    }
}

bool CFrameLayout::hasHeightForWidth() const
{
    return false;
}

void CFrameLayout::addButtonWidget(QWidget *widget, int mode)
{
    if (!widget || widgets.contains(widget))
        return;
    widget->setParent(parentWidget());
    auto *item = new QWidgetItemV2(widget);
    if (auto *button = qobject_cast<CContentBtn *>(widget))
        button->setMode(mode);
    insertAtBottom(item);
    update();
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

void CFrameLayout::removeButtonWidgets(const QSet<QWidget *> &leaving)
{
    QList<QLayoutItem *> staying;
    staying.reserve(items.size());
    for (QLayoutItem *item : std::as_const(items)) {
        if (leaving.contains(item->widget())) {
            widgets.remove(item->widget());
            delete item;
        } else {
            staying.append(item);
        }
    }
    items.swap(staying);
    ++itemsRevision;
    update();
}

void CFrameLayout::replaceItem(QLayoutItem *oldItem, QLayoutItem *newItem)
{
    const int index = items.indexOf(oldItem);
    // A null item or one listed twice would end Qt's walks over itemAt() early and be
    // deleted twice.
    if (index != -1 && newItem && !items.contains(newItem)) {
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
        widgets.remove(oldItem->widget());
        widgets.insert(newItem->widget());
        items[index] = newItem;
        ++itemsRevision;
    }
    update();
}

void CFrameLayout::moveItem(QLayoutItem *target, QLayoutItem *moved)
{
    const int from = items.indexOf(moved);
    const int to = items.indexOf(target);
    if (from != -1 && to != -1) {
        items.move(from, to);
        ++itemsRevision;
    }
    update();
}

QList<CContentBtn *> CFrameLayout::buttons(int filter) const
{
    QList<CContentBtn *> result;
    for (QLayoutItem *item : items) {
        auto *button = qobject_cast<CContentBtn *>(item->widget());
        if (button && matchesFilter(button, filter))
            result.prepend(button);
    }
    return result;
}

int CFrameLayout::buttonCount(int group) const
{
    return group == 0 ? count() : 0;
}

int CFrameLayout::revision() const
{
    return itemsRevision;
}

QList<QLayoutItem *> CFrameLayout::visibleItems() const
{
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : items) {
        if (item->widget() && !item->widget()->isHidden())
            visible.append(item);
    }
    return visible;
}

// One routine for the three sizes, so that they agree: only the width depends on the kind.
QSize CFrameLayout::layoutSize(QSize (QLayoutItem::*itemSize)() const) const
{
    const QMargins margins = contentsMargins();
    const QList<QLayoutItem *> visible = visibleItems();
    int widest = 0;
    for (const QLayoutItem *item : visible)
        widest = qMax(widest, (item->*itemSize)().width());
    return QSize(qMax(widest, minimumRowWidth) + margins.left() + margins.right(),
                 int(visible.size()) * itemHeight + margins.top() + margins.bottom());
}

void CFrameLayout::insertAtBottom(QLayoutItem *item)
{
    items.prepend(item);
    widgets.insert(item->widget());
    ++itemsRevision;
}
