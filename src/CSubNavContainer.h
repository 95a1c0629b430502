// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CSUBNAVCONTAINER_H
#define CSUBNAVCONTAINER_H

#include <QMap>
#include <QPointer>
#include <QUuid>
#include <QWidget>

class QVBoxLayout;

// Keeps the controls that other plug-ins host in the pane, one per view, in a widget of its
// own; at most one of them is the current control, the one shown last.
class CSubNavContainer
{
public:
    CSubNavContainer();
    virtual ~CSubNavContainer();
    CSubNavContainer(const CSubNavContainer &) = delete;
    CSubNavContainer &operator=(const CSubNavContainer &) = delete;

    virtual QWidget *createWidget();
    virtual void destroyWidget();
    virtual int addControl(QWidget *control, QUuid viewId);
    virtual void showViewControl(QUuid viewId);
    virtual QWidget *removeControl(int controlId);
    virtual bool controlVisible(int controlId);
    virtual void showControl(int controlId, bool visible);

private:
    QWidget *controlOf(int controlId) const;

    // Guarded like the controls: the widget goes with the pane frame if the host destroys
    // that first.
    QPointer<QWidget> containerWidget;
    QPointer<QVBoxLayout> containerLayout;
    // Guarded: a hosting plug-in may delete its control without removing it first.
    QPointer<QWidget> currentControl;
    int nextControlId = 1;
    QMap<QUuid, QPointer<QWidget>> controlsByView;
    QMap<int, QUuid> viewsByControlId;
};

#endif // CSUBNAVCONTAINER_H
