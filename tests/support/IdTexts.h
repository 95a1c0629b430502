// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef IDTEXTS_H
#define IDTEXTS_H

#include <QList>
#include <QStringList>
#include <QUuid>

// The ids in their text form, in order: a view order as the settings store keeps it.
QStringList texts(const QList<QUuid> &ids);

#endif // IDTEXTS_H
