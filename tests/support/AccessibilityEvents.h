// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef ACCESSIBILITYEVENTS_H
#define ACCESSIBILITYEVENTS_H

#include <QAccessible>
#include <QList>
#include <QPointer>

// Turns Qt's accessibility on, as a screen reader asking the platform would, and records the
// events Qt would pass to the platform's bridge while it exists. Qt sends events only while
// accessibility is on, and the test platforms never turn it on themselves. One exists at a time.
class AccessibilityEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        // The child of object that the event names; -1 for object itself.
        int child;
        // For state changes: the states that changed.
        QAccessible::State changed;
        // The accessible object that the event names, as the platform's bridge knows it.
        QAccessible::Id id;
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    QList<Event> ofType(QAccessible::Event type) const;
    // Every event recorded, in the order Qt sent them.
    QList<Event> all() const { return events; }
    void clear() { events.clear(); }

private:
    static void record(QAccessibleEvent *event);

    QList<Event> events;
    QAccessible::UpdateHandler previousHandler;
};

#endif // ACCESSIBILITYEVENTS_H
