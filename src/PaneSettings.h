// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PANESETTINGS_H
#define PANESETTINGS_H

// The keys of the pane's settings. They lie in the group named after the plug-in id, and the
// keys of a phone in a group of its own inside that, named after the phone.
namespace PaneSettings {
// The number of views in the button column: the pane's as it is taken down, and each phone's.
constexpr char primaryCountKey[] = "viewsInPrimaryNavigator";
// A phone's view order, top row first, as view ids in text form.
constexpr char viewOrderKey[] = "viewOrder";
}

#endif // PANESETTINGS_H
