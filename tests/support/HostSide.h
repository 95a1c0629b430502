// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTSIDE_H
#define HOSTSIDE_H

#include <QIcon>
#include <QList>
#include <QMap>
#include <QMovie>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

// The host application's object on the other side of the plug-in object's connections: it
// emits what a host emits to the pane's public slots, and hands the pane's signals, from its
// own slots, to a reaction that may call back into the pane.
class HostSide : public QObject
{
    Q_OBJECT

public:
    enum PaneSignal { ViewOrderChanged, ButtonsSelected, ViewSelected };

    std::function<void(PaneSignal)> reaction;

signals:
    void viewIconUpdated(QUuid viewID, QString labelText, QString toolTipText, QIcon viewIcon,
                         QMap<qint32, QMovie *> animatedIcons);
    void viewSelected(QUuid viewID, QStringList targetItems, qint32 operation);
    void phoneSelected(QString newPhoneID, QString oldPhoneID, qint32 reason);

public slots:
    void onViewOrderChanged(const QList<QUuid> &) { react(ViewOrderChanged); }
    void onButtonsSelected(QUuid) { react(ButtonsSelected); }
    void onViewSelected(QUuid, QStringList, qint32) { react(ViewSelected); }

private:
    void react(PaneSignal paneSignal);
};

#endif // HOSTSIDE_H
