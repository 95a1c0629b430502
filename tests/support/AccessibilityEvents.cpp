// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AccessibilityEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
// Records Qt's accessibility updates while an AccessibilityEvents object lives: the constructor
// routes them to record(), which appends them to the object's list, and ofType() filters that
// list. Qt's update handler is a plain function with no context argument, so this pointer leads it
// to the object, and only one may live at a time.
AccessibilityEvents *current = nullptr;

// The switch is the platform's: Qt has no public call for it.
void setAccessibilityActive(bool active)
{
    if (QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(active);
}
}

AccessibilityEvents::AccessibilityEvents()
{
    // Set before the handler goes in, since record() uses it unchecked.
    current = this;
    previousHandler = QAccessible::installUpdateHandler(record);
    setAccessibilityActive(true);
}

AccessibilityEvents::~AccessibilityEvents()
{
    // Undone in reverse order, so that the pointer stays valid for as long as record() is
    // installed.
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(previousHandler);
    current = nullptr;
}

QList<AccessibilityEvents::Event> AccessibilityEvents::ofType(QAccessible::Event type) const
{
    QList<Event> matching;
    for (const Event &event : events) {
        if (event.type == type)
            matching.append(event);
    }
    return matching;
}

void AccessibilityEvents::record(QAccessibleEvent *event)
{
    // Stays empty for other event types: the cast below is valid for StateChanged alone.
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    QAccessibleInterface *named = event->accessibleInterface();
    current->events.append({event->type(), event->object(), event->child(), changed,
                            named ? QAccessible::uniqueId(named) : QAccessible::Id()});
}
