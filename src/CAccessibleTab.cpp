// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CAccessibleTab.h"

#include <QStringList>

#include "CAccessibleTabTwin.h"
#include "CContentBtn.h"

CAccessibleTab::CAccessibleTab(CContentBtn *button)
    : QAccessibleWidget(button, QAccessible::PageTab)
{
}

void CAccessibleTab::announceSelection(CContentBtn *button)
{
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent stateChange(identity(button), changed);
    QAccessible::updateAccessibility(&stateChange);

    // Qt's AT-SPI bridge passes a tab's selected state on only from a selection event of its
    // tab list.
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(button);
    QAccessibleInterface *tabList = tab ? tab->parent() : nullptr;
    const int index = tabList ? tabList->indexOfChild(tab) : -1;
    if (index != -1) {
        QAccessibleEvent selection(tabList->object(), QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    }
}

// Qt's AT-SPI bridge passes no reorder event on, and a screen reader presents the object that
// has the focus once, however often its focus is told: the moved tab is told as the other of
// its two objects, which a screen reader reads anew, its position in the list with it.
void CAccessibleTab::announceMove(CContentBtn *button)
{
    if (!button->hasFocus())
        return;
    CAccessibleTabTwin *twin = CAccessibleTabTwin::of(button, true);
    twin->setTold(!twin->isTold());
    QAccessibleEvent focus(identity(button), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent state(identity(button), checked);
    QAccessible::updateAccessibility(&state);
}

void CAccessibleTab::focusTaken(CContentBtn *button)
{
    if (CAccessibleTabTwin *twin = CAccessibleTabTwin::of(button, false))
        twin->setTold(false);
}

QObject *CAccessibleTab::identity(CContentBtn *button)
{
    CAccessibleTabTwin *twin = CAccessibleTabTwin::of(button, false);
    return twin && twin->isTold() ? twin->object() : button;
}

CContentBtn *CAccessibleTab::buttonOf(const QAccessibleInterface *tab)
{
    QObject *object = tab ? tab->object() : nullptr;
    if (auto *button = qobject_cast<CContentBtn *>(object))
        return button;
    // A twin belongs to a child object of its button.
    auto *owner = object ? qobject_cast<CContentBtn *>(object->parent()) : nullptr;
    return owner && CAccessibleTabTwin::of(owner, false) == tab ? owner : nullptr;
}

void CAccessibleTab::announceDescription(CContentBtn *button)
{
    QAccessibleEvent change(identity(button), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&change);
}

// A minimized button shows no text: its name is its view's label all the same.
QString CAccessibleTab::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return button()->labelText();
    case QAccessible::Description: {
        // The badge comes last, as a sighted user reads it at the row's end.
        const QString toolTip = button()->toolTipText();
        const QString badge = button()->badge();
        if (toolTip.isEmpty() || badge.isEmpty())
            return toolTip + badge;
        return tr("%1, %2", "a view button's tool tip, then its badge").arg(toolTip, badge);
    }
    default:
        return QAccessibleWidget::text(type);
    }
}

QAccessible::State CAccessibleTab::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Every row takes the focus from the arrow keys, though only one at a time from Tab.
    state.focusable = true;
    state.selectable = true;
    state.selected = button()->isSelected();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

// No toggle action: toggling checks the button without a click, and the host would never hear
// of the view. The focus action is the tab's own, since the button's policy takes no focus.
QStringList CAccessibleTab::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction() << setFocusAction();
    return names + QAccessibleWidget::actionNames();
}

void CAccessibleTab::doAction(const QString &actionName)
{
    if (actionName == setFocusAction()) {
        if (widget()->isEnabled())
            button()->setFocus(Qt::OtherFocusReason);
    } else if (actionName == pressAction()) {
        // The click may take the pane down with this interface: nothing is touched after it.
        button()->click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

CContentBtn *CAccessibleTab::button() const
{
    return static_cast<CContentBtn *>(widget());
}
