// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaneAccessibility.h"

#include <QAccessible>

#include "CAccessibleTab.h"
#include "CAccessibleTabList.h"
#include "CContentBtn.h"
#include "CNavigatorFrame.h"

namespace {
// Asked for every object, once for each class it derives from, most derived first.
QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<CContentBtn *>(object))
        return new CAccessibleTab(button);
    if (auto *frame = qobject_cast<CNavigatorFrame *>(object))
        return new CAccessibleTabList(frame);
    return nullptr;
}
}

// Qt ignores a factory installed already, and forgets its factories with the application. It
// may call this one for as long: QPluginLoader loads modules with a hint that keeps them mapped
// after an unload.
void PaneAccessibility::install()
{
    QAccessible::installFactory(createInterface);
}
