// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IdTexts.h"

QStringList texts(const QList<QUuid> &ids)
{
    QStringList result;
    result.reserve(ids.size());
    for (const QUuid &id : ids)
        result.append(id.toString());
    return result;
}
