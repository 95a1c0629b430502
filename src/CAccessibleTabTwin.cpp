// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CAccessibleTabTwin.h"

#include "CContentBtn.h"

namespace {
// Hangs a second accessible interface on a named child object of the button, made on demand and
// found again by that name. Questions of text, state, place and parent go to the tab, looked up
// from the button each time, so the two cannot differ. The twin's own answers are its object, its
// validity and its lack of children.
const char anchorName[] = "accessibleTabTwin";
}

CAccessibleTabTwin *CAccessibleTabTwin::of(CContentBtn *button, bool make)
{
    auto *anchor = button->findChild<QObject *>(QLatin1String(anchorName), Qt::FindDirectChildrenOnly);
    // The cast holds because the interface registered for the anchor below is a twin, and Qt
    // returns a registered interface before it asks a factory.
    if (anchor)
        return static_cast<CAccessibleTabTwin *>(QAccessible::queryAccessibleInterface(anchor));
    if (!make)
        return nullptr;
    // The button must be the parent: the search above looks among its direct children, and
    // CAccessibleTab::buttonOf goes back from the anchor to its parent.
    anchor = new QObject(button);
    anchor->setObjectName(QLatin1String(anchorName));
    // Qt deletes an interface with the object it belongs to.
    auto *twin = new CAccessibleTabTwin(button, anchor);
    QAccessible::registerAccessibleInterface(twin);
    return twin;
}

CAccessibleTabTwin::CAccessibleTabTwin(CContentBtn *button, QObject *anchor)
    : button(button)
    , anchor(anchor)
{
}

bool CAccessibleTabTwin::isValid() const
{
    // False once the button is gone, when tab() has nothing to look up.
    return button;
}

QObject *CAccessibleTabTwin::object() const
{
    return anchor;
}

QWindow *CAccessibleTabTwin::window() const
{
    return tab()->window();
}

QAccessibleInterface *CAccessibleTabTwin::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *CAccessibleTabTwin::parent() const
{
    return tab()->parent();
}

QAccessibleInterface *CAccessibleTabTwin::child(int) const
{
    return nullptr;
}

int CAccessibleTabTwin::childCount() const
{
    return 0;
}

int CAccessibleTabTwin::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString CAccessibleTabTwin::text(QAccessible::Text type) const
{
    return tab()->text(type);
}

void CAccessibleTabTwin::setText(QAccessible::Text type, const QString &text)
{
    tab()->setText(type, text);
}

QRect CAccessibleTabTwin::rect() const
{
    return tab()->rect();
}

QAccessible::Role CAccessibleTabTwin::role() const
{
    return tab()->role();
}

QAccessible::State CAccessibleTabTwin::state() const
{
    return tab()->state();
}

// The tab's actions act on the button as they are.
void *CAccessibleTabTwin::interface_cast(QAccessible::InterfaceType type)
{
    return tab()->interface_cast(type);
}

QAccessibleInterface *CAccessibleTabTwin::tab() const
{
    return QAccessible::queryAccessibleInterface(button.data());
}
