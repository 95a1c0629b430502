// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTLANGUAGE_H
#define HOSTLANGUAGE_H

#include <QString>

// The demo host in the user's language: the locale that --lang names, or else the one that
// LANGUAGE and LANG give, as Qt reads them, and the host's own catalogue for it, which lays the
// window out right to left in Arabic. The pane, initialized afterwards, loads its own
// catalogue for the same locale.
namespace HostLanguage {

// A locale name such as "de" or "ar_EG", or empty for the user's.
void apply(const QString &language);

}

#endif // HOSTLANGUAGE_H
