// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef IPREFERENCES_H
#define IPREFERENCES_H

#include <QtPlugin>

/// \file IPreferences.h
/// \brief Pages of the host's preferences dialog: IPreferences and its id.

/// \brief A page of the host's preferences dialog; described by the host framework.
class CPropertySheet;

/// \brief The property sheets a plug-in adds to the host's preferences dialog.
///
/// The navigation pane adds none.
class IPreferences
{
public:
    /// \brief Destroys the plug-in object.
    virtual ~IPreferences() {}

    /// \brief One of the plug-in's property sheets.
    /// \param index from 0 to getSheetCount() - 1.
    /// \return the sheet; the plug-in keeps ownership.
    virtual CPropertySheet *getPropertySheet(int index) = 0;
    /// \brief How many property sheets the plug-in adds.
    /// \return the number of sheets.
    virtual int getSheetCount() = 0;
};

/// \brief The interface id of IPreferences, for qobject_cast and for Q_PLUGIN_METADATA.
#define IPreferences_iid "com.Varda.ZOLT.IPreferences/1.0"
Q_DECLARE_INTERFACE(IPreferences, IPreferences_iid)

#endif // IPREFERENCES_H
