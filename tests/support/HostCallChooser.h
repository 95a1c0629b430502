// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTCALLCHOOSER_H
#define HOSTCALLCHOOSER_H

#include <QList>

class PaneModel;

// Where the choices of a run of model-checked host calls (HostCallDriver) come from: the
// model-based test draws them from a seeded generator, the fuzzer reads them from its input.
class HostCallChooser
{
public:
    // What the host does next. Each client chooses among all of them or only some.
    enum Operation {
        AddView, RemoveView, UpdateView, ReOrderViews, ReOrderShown, SelectView, SelectPhone, AllowOrdering,
        ShowViewIcon, AddControl, ShowControl, RemoveControl, OwnerDeletesControl, OwnerTakesBackControl,
        RegisterHandler, UnregisterHandler, OwnerDeletesHandler, ToggleWindow, Initialize, Uninitialize,
        DeleteAndLoadAgain, DestroyWindow, ArmReaction,
        // The user's input on a view button.
        Click, PressKey,
    };

    virtual ~HostCallChooser();

    // The next operation on a pane in the model's state; false once the run is over.
    virtual bool nextOperation(const PaneModel &model, Operation *operation) = 0;
    // One of count alternatives, from 0; 0 when count is not positive.
    virtual int choose(int count) = 0;
    // One of weights.size() alternatives, from 0. A generator takes each as often as its weight
    // says, so that the run goes where a host goes most; an input chooses any alike.
    virtual int chooseWeighted(const QList<int> &weights) = 0;
};

#endif // HOSTCALLCHOOSER_H
