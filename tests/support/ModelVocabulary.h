// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef MODELVOCABULARY_H
#define MODELVOCABULARY_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include "PaneProbe.h"

class PaneModel;

// What host calls checked against the pane's model are made of, and how a report names it:
// the ids a host adds views for, ids it never adds, and phone ids, among them those that the
// store's key rules change.
namespace ModelVocabulary {
// A to F in reports.
const QList<QUuid> &addableViews();
// U1 and U2 in reports.
const QList<QUuid> &unknownViews();
// P1, P2, P3, nokia, nokia/n95, one with a blank and a non-ASCII letter, the empty id, and two
// that the store's key rules make "nokia/n95" and the plug-in group itself.
const QStringList &phones();

QString nameOf(const QUuid &id);
QString namesOf(const QList<QUuid> &ids);
QString quoted(const QString &text);

// What the model's buttons must show, top first.
QList<PaneProbe::Button> shownButtons(const PaneModel &model);
}

#endif // MODELVOCABULARY_H
