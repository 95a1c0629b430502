// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef IPLUGININITIALIZE_H
#define IPLUGININITIALIZE_H

#include <QtGlobal>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtPlugin>

class QWidget;

/// \file IPluginInitialize.h
/// \brief Set-up and shutdown of a plug-in: IPluginInitialize and its id.

/// \brief The host's browser control; plug-ins receive it, but this interface does not
/// describe it.
class CBrowserControl;

/// \brief Set-up and shutdown of a plug-in, the first interface a host looks for.
///
/// Every plug-in of the host framework implements it; its id, #IPluginInitialize_iid, is the
/// one that the plug-in's metadata names. A host calls initialize() first, places the widget
/// of getPluginWidget() in its window, and ends with uninitialize() before it deletes the
/// plug-in object. All calls come from the GUI thread.
class IPluginInitialize
{
public:
    /// \brief Destroys the plug-in object; its widget goes with it.
    virtual ~IPluginInitialize() {}

    /// \brief Builds the plug-in's widget. The arguments belong to the host framework and
    /// may be ignored.
    ///
    /// A second call does nothing: the host may hold the widget in its window already.
    virtual void initialize(qint32, qint32, qint32) = 0;
    /// \brief The plug-in's widget, for the host to place in its window.
    ///
    /// The plug-in object keeps ownership and deletes the widget with itself; the host may
    /// delete it first, with its window, and the plug-in then carries on without it.
    /// \return the widget; null before initialize().
    virtual QWidget *getPluginWidget() = 0;
    /// \brief The category under which the host files the plug-in.
    /// \param category the host's name of the category it asks about.
    /// \return the plug-in's category flags.
    virtual int getPluginCategory(const QString &category) = 0;
    /// \brief The plug-in's own id, the same on every call and in every run.
    /// \return the id.
    virtual QUuid getPluginId() = 0;
    /// \brief The object types the plug-in is the primary handler for.
    /// \return their ids; empty when there are none.
    virtual QList<QUuid> getPrimaryObjectTypes() = 0;
    /// \brief Hands the plug-in the host's browser control.
    /// \param browserControl the control; the host keeps ownership.
    virtual void setBrowserControl(CBrowserControl *browserControl) = 0;
    /// \brief Passes the plug-in a parameter from the host's configuration.
    /// \param parameter the parameter, in a form that the host and the plug-in agree on.
    virtual void setPluginParameter(QString parameter) = 0;
    /// \brief Asks whether the host may exit now.
    /// \return true when nothing of the plug-in's stands in the way.
    virtual bool okToExit() = 0;
    /// \brief Saves what the plug-in keeps across runs and takes its widget's contents down.
    ///
    /// The host may exit right after this call, without deleting the plug-in object: the
    /// settings are on disk when it returns.
    virtual void uninitialize() = 0;
    /// \brief Tells the plug-in that it has been installed.
    /// \param path the folder it was installed in.
    /// \param flags the host framework's installation flags.
    virtual void install(QString path, qint32 flags) = 0;
    /// \brief Tells the plug-in that it is being removed.
    /// \param flags the host framework's installation flags.
    virtual void uninstallPlugin(qint32 flags) = 0;
    /// \brief Tells the plug-in that the host has initialized every plug-in.
    virtual void initializationComplete() = 0;
};

/// \brief The interface id of IPluginInitialize, for qobject_cast and for Q_PLUGIN_METADATA.
#define IPluginInitialize_iid "com.Varda.ZOLT.IPluginInitialize/1.0"
Q_DECLARE_INTERFACE(IPluginInitialize, IPluginInitialize_iid)

#endif // IPLUGININITIALIZE_H
