// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef ICONTROLHOSTING_H
#define ICONTROLHOSTING_H

#include <QUuid>
#include <QtPlugin>

class QWidget;

/// \file IControlHosting.h
/// \brief Controls of other plug-ins in the pane: IControlHosting and its id.

/// \brief Lets other plug-ins place a control of their own in a plug-in's widget, tied to one
/// view.
///
/// The navigation pane shows the control of the view last selected (the plug-in object's slot
/// `onViewSelected(QUuid,QStringList,qint32)`) above its view buttons, and hides the others.
/// A view has one control at a time: a later one takes the place of the earlier.
class IControlHosting
{
public:
    /// \brief Destroys the plug-in object, with the controls it still holds.
    virtual ~IControlHosting() {}

    /// \brief Takes a control into the pane for a view; it stays hidden until the view is
    /// selected.
    /// \param control the control; the pane's widget becomes its parent.
    /// \param viewID the view the control belongs to.
    /// \param hostInPane true to host it in the pane; the pane hosts nowhere else, and takes
    ///        nothing when this is false.
    /// \return the control's id, 1 or more; 0 when the control was not taken.
    virtual int addControl(QWidget *control, QUuid viewID, bool hostInPane) = 0;
    /// \brief Gives a control back.
    /// \param controlId the id that addControl() returned.
    /// \return the control, which the pane no longer shows and the caller may delete; null for
    ///         an id of no control.
    virtual QWidget *removeControl(int controlId) = 0;
    /// \brief Makes a control the pane's current one, shown or hidden; the previous current
    /// control is hidden.
    /// \param controlId the id that addControl() returned.
    /// \param show true to show the control, false to hide it.
    virtual void showControl(int controlId, bool show) = 0;
    /// \brief Whether a control is the pane's current one: the control of the view last
    /// selected, or the one last named to showControl(), which may have hidden it.
    /// \param controlId the id that addControl() returned.
    /// \return true for the current control.
    virtual bool controlVisible(int controlId) = 0;
};

/// \brief The interface id of IControlHosting, for qobject_cast.
#define IControlHosting_iid "com.Varda.ZOLT.IControlHosting/1.0"
Q_DECLARE_INTERFACE(IControlHosting, IControlHosting_iid)

#endif // ICONTROLHOSTING_H
