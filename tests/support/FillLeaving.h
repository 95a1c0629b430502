// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FILLLEAVING_H
#define FILLLEAVING_H

#include <QString>

// Writes a file named "filler" into the root of a file system until exactly blocks blocks
// are free for an unprivileged writer.
bool fillLeaving(const QString &root, qint64 blocks);

#endif // FILLLEAVING_H
