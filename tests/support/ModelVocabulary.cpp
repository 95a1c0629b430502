// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ModelVocabulary.h"

#include "PaneModel.h"

namespace ModelVocabulary {
const QList<QUuid> &addableViews()
{
    // The position decides the letter nameOf gives, so an id inserted in the middle renames those
    // after it in reports.
    static const QList<QUuid> views{
        QUuid(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}")),
        QUuid(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}")),
        QUuid(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}")),
        QUuid(QStringLiteral("{0d000000-0000-4000-8000-00000000000d}")),
        QUuid(QStringLiteral("{0e000000-0000-4000-8000-00000000000e}")),
        QUuid(QStringLiteral("{1f000000-0000-4000-8000-00000000001f}")),
    };
    return views;
}

const QList<QUuid> &unknownViews()
{
    static const QList<QUuid> views{
        QUuid(QStringLiteral("{7a000000-0000-4000-8000-00000000007a}")),
        QUuid(QStringLiteral("{7b000000-0000-4000-8000-00000000007b}")),
    };
    return views;
}

const QStringList &phones()
{
    // "nokia" is also the level above "nokia/n95", so the keys of one phone lie in a group that
    // contains the other's.
    static const QStringList ids{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                                 QStringLiteral("nokia"), QStringLiteral("nokia/n95"),
                                 QStringLiteral("Ph one \u00fc"), QString(), QStringLiteral("nokia//n95/"),
                                 QStringLiteral("/")};
    return ids;
}

QString nameOf(const QUuid &id)
{
    // The null id is named first, as it is in neither list and would otherwise appear as a row of
    // zeros.
    if (id.isNull())
        return QStringLiteral("null");
    const int known = int(addableViews().indexOf(id));
    // Index 0 gives A and index 2 gives C; the letters stay within A to Z only while the list has
    // at most 26 ids.
    if (known >= 0)
        return QString(QLatin1Char(char('A' + known)));
    const int unknown = int(unknownViews().indexOf(id));
    // Counts from one, so index 0 becomes U1; an id in neither list appears in full.
    return unknown >= 0 ? QStringLiteral("U%1").arg(unknown + 1) : id.toString();
}

QString namesOf(const QList<QUuid> &ids)
{
    QStringList names;
    for (const QUuid &id : ids)
        names.append(nameOf(id));
    // An empty list gives "[]", and the first addable view followed by the null id gives "[A,
    // null]".
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString quoted(const QString &text)
{
    // The quotes make an empty text or a blank at either end visible; quotes inside the text are
    // not escaped.
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QList<PaneProbe::Button> shownButtons(const PaneModel &model)
{
    QList<PaneProbe::Button> result;
    const QList<PaneModel::Button> buttons = model.buttonsTopFirst();
    for (const PaneModel::Button &button : buttons) {
        PaneProbe::Button shown;
        shown.text = button.text;
        shown.toolTip = button.toolTip;
        // Compared by serial and not by view id, since several buttons can carry the same id while
        // at most one is checked.
        shown.checked = button.serial == model.checkedButton();
        result.append(shown);
    }
    return result;
}
}
