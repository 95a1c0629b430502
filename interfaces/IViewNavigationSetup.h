// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef IVIEWNAVIGATIONSETUP_H
#define IVIEWNAVIGATIONSETUP_H

#include <QtGlobal>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>
#include <QtPlugin>

class QMovie;

/// \file IViewNavigationSetup.h
/// \brief Registration of the host's views: IViewNavigationSetup and its id.

/// \brief Registration of the host's views with a navigation plug-in.
///
/// The navigation pane shows one button per view, in a column that the user may reorder by
/// dragging. Every change of the order, by the host or by the user, is announced by the
/// plug-in object's signal `viewOrderChanged(QList<QUuid>)`. The calls take effect between
/// IPluginInitialize::initialize() and IPluginInitialize::uninitialize(); before and after,
/// they change nothing and answer 0, false or an empty list.
class IViewNavigationSetup
{
public:
    /// \brief Destroys the plug-in object.
    virtual ~IViewNavigationSetup() {}

    /// \brief Adds a view's button as the last row of the order.
    /// \param viewID the view's id; the host's signals and calls name the view by it.
    /// \param labelText the button's label.
    /// \param toolTipText the longer text that the host keeps with the view.
    /// \param viewIcon the button's icon.
    /// \param dragLocked true for a view whose button the user cannot drag; the other rows
    ///        still move around it.
    /// \param animatedIcons animations for the view's icon, by state; the host keeps ownership.
    /// \return how many views have been added so far, this one included; 0 when the pane is
    ///         not initialized.
    virtual int addView(QUuid viewID, QString labelText, QString toolTipText, QIcon viewIcon,
                        bool dragLocked, QMap<qint32, QMovie *> animatedIcons) = 0;
    /// \brief Removes a view's button.
    /// \param viewID the view's id.
    /// \return true when the view had a button.
    virtual bool removeView(QUuid viewID) = 0;
    /// \brief Asks to show or hide the view's icon animation.
    /// \param viewID the view's id.
    /// \param show the animation's state, a key of the view's animated icons.
    virtual void showViewIcon(QUuid viewID, qint32 show) = 0;
    /// \brief The order of the views as the user sees it.
    /// \return the view ids, top row first.
    virtual QList<QUuid> getViewOrder() = 0;
    /// \brief Lets the user reorder the views by dragging, or stops it.
    /// \param allow true to let the user drag the view buttons.
    /// \return the setting now in force.
    virtual bool allowUserOrdering(bool allow) = 0;
    /// \brief Puts the views into an order of the host's choosing.
    ///
    /// The views named come last, in the order given; views not named keep their rows above
    /// them, and ids of no view are skipped. The order changed signal carries the list as
    /// given.
    /// \param newOrder view ids, top row first.
    virtual void reOrderViews(const QList<QUuid> &newOrder) = 0;
};

/// \brief The interface id of IViewNavigationSetup, for qobject_cast.
#define IViewNavigationSetup_iid "com.Varda.ZOLT.IViewNavigationSetup/1.0"
Q_DECLARE_INTERFACE(IViewNavigationSetup, IViewNavigationSetup_iid)

#endif // IVIEWNAVIGATIONSETUP_H
