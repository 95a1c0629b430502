// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef IDRAGDROPREGISTERING_H
#define IDRAGDROPREGISTERING_H

#include <QUuid>
#include <QtPlugin>

class QObject;

/// \file IDragDropRegistering.h
/// \brief Drops on a view's button: IDragDropRegistering and its id.

/// \brief Lets other plug-ins take objects dropped on one of their views.
///
/// The handler's `eventFilter` is asked about each drag from outside the pane that enters the
/// view's button (a QDragEnterEvent) and about each drop on it (a QDropEvent), with the handler
/// itself as the watched object; it answers true to take the drag or the drop. The handler is
/// not owned: keep it alive until it is unregistered.
class IDragDropRegistering
{
public:
    /// \brief Destroys the plug-in object.
    virtual ~IDragDropRegistering() {}

    /// \brief Names the handler of a view's drops, in place of any earlier one.
    /// \param handler the handler, kept alive by the caller.
    /// \param viewID the view whose button takes the drops.
    /// \return true when the view has a button; false otherwise, and nothing is registered.
    virtual bool registerDragDropHandler(QObject *handler, QUuid viewID) = 0;
    /// \brief Removes the handler of a view's drops.
    /// \param viewID the view.
    /// \return true when the view has a button.
    virtual bool unregisterDragDropHandler(QUuid viewID) = 0;
};

/// \brief The interface id of IDragDropRegistering, for qobject_cast.
#define IDragDropRegistering_iid "com.Varda.ZOLT.IDragDropRegistering/1.0"
Q_DECLARE_INTERFACE(IDragDropRegistering, IDragDropRegistering_iid)

#endif // IDRAGDROPREGISTERING_H
