// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

class QSettings;

// Writing the settings store to its file so that a failed write never leaves the file with
// less than it had.
namespace SettingsFile {
// Syncs the store, and on a file checks what it wrote by reading it back through a fresh
// QSettings: Qt renames its temporary file over the old one even when writing it failed, as
// on a full disk, and reports no error then. The previous file is kept under a second name
// until the new one reads back (a hard link, which needs no free blocks) and put back in its
// place when it does not. Every failure is a warning that names the file and what failed.
// Where the store is not a file (the Windows registry, macOS preferences) it is a plain sync.
void write(QSettings &settings);
}

#endif // SETTINGSFILE_H
