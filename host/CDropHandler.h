// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CDROPHANDLER_H
#define CDROPHANDLER_H

#include <QObject>
#include <QStringList>

class QMimeData;

// What a plug-in registers to take objects dropped on its view's button: the pane asks its
// event filter, with the handler itself as the watched object, first about the drag entering
// the button and then about the drop. This one takes files and text, and answers about the
// drag moving as well, for the view's own page to ask it too.
class CDropHandler : public QObject
{
    Q_OBJECT

public:
    explicit CDropHandler(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The file names or texts of one drop.
    void dropped(const QStringList &items);

private:
    static bool isWanted(const QMimeData *data);
    static QStringList itemsOf(const QMimeData *data);
};

#endif // CDROPHANDLER_H
