// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

class QSettings;

namespace SettingsFile {
// Syncs the store. Where it is a file, the file it names must then hold every entry the store
// holds without fallbacks; when it does not and no one has written it since, the bytes it held
// before go back. Whenever something was not written, one warning names the file.
void write(QSettings &settings);
}

#endif // SETTINGSFILE_H
