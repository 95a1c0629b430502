// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CAccessibleTabList.h"

#include "CAccessibleTab.h"
#include "CContentBtn.h"
#include "CNavigatorFrame.h"

// Answers assistive technology from the frame's buttons as they stand at each call, keeping no
// list of its own, so a new order needs no update here. Children go out through
// CAccessibleTab::identity and come back through CAccessibleTab::buttonOf. A tab and its twin
// therefore share one index.
const char CAccessibleTabList::defaultName[] = QT_TR_NOOP("Views");

CAccessibleTabList::CAccessibleTabList(CNavigatorFrame *frame)
    : QAccessibleWidget(frame, QAccessible::PageTabList)
{
}

void CAccessibleTabList::announceReorder(CNavigatorFrame *frame)
{
    QAccessibleEvent reorder(frame, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

// The pane widget holds the navigator host, which holds the frame.
QString CAccessibleTabList::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name)
        return QAccessibleWidget::text(type);
    // Without either parent the name falls back to the default, as it does for an empty one.
    const QWidget *navigatorHost = frame()->parentWidget();
    const QWidget *paneWidget = navigatorHost ? navigatorHost->parentWidget() : nullptr;
    if (paneWidget && !paneWidget->accessibleName().isEmpty())
        return paneWidget->accessibleName();
    return tr(defaultName);
}

int CAccessibleTabList::childCount() const
{
    return int(frame()->buttons().size());
}

QAccessibleInterface *CAccessibleTabList::child(int index) const
{
    const QList<CContentBtn *> buttons = frame()->buttons();
    // While the twin of the third button is told, index 2 gives the twin's interface.
    return index >= 0 && index < buttons.size() ? QAccessible::queryAccessibleInterface(CAccessibleTab::identity(buttons.at(index)))
                                                  : nullptr;
}

int CAccessibleTabList::indexOfChild(const QAccessibleInterface *child) const
{
    CContentBtn *button = CAccessibleTab::buttonOf(child);
    // Tab and twin both lead to the button; null, or a button the frame does not list, gives -1.
    return button ? int(frame()->buttons().indexOf(button)) : -1;
}

CNavigatorFrame *CAccessibleTabList::frame() const
{
    return static_cast<CNavigatorFrame *>(widget());
}
