// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CSubNavContainer.h"

#include <QVBoxLayout>
#include <QWidget>

// Keeps one hosted control per view in a shared widget and switches between them. An integer id
// leads to a view id, and that to a guarded pointer, so a deleted control reads as null.
// createWidget has to run before addControl for the control to join the layout.
CSubNavContainer::CSubNavContainer() = default;

// The widget is not deleted here: destroyWidget does that, while the pane is taken down.
CSubNavContainer::~CSubNavContainer() = default;

QWidget *CSubNavContainer::createWidget()
{
    containerWidget = new QWidget(nullptr, Qt::WindowFlags());
    containerLayout = new QVBoxLayout;
    containerWidget->setLayout(containerLayout);
    return containerWidget;
}

void CSubNavContainer::destroyWidget()
{
    // Deletes the layout and the child controls too; the guarded pointers then turn null, so a
    // repeated call deletes nothing.
    delete containerWidget;
}

int CSubNavContainer::addControl(QWidget *control, QUuid viewId)
{
    // Ids start at 1, so 0 can stand for failure.
    if (!control)
        return 0;
    if (containerLayout) {
        control->hide();
        containerLayout->addWidget(control);
    }
    // A second control for the same view replaces the first: ids 1 and 2 then both lead to the
    // newer one.
    controlsByView.insert(viewId, QPointer<QWidget>(control));
    viewsByControlId.insert(nextControlId, viewId);
    return nextControlId++;
}

void CSubNavContainer::showViewControl(QUuid viewId)
{
    if (currentControl)
        currentControl->hide();
    // An unknown view yields null, leaving no control current.
    currentControl = controlsByView.value(viewId);
    if (currentControl)
        currentControl->show();
}

QWidget *CSubNavContainer::removeControl(int controlId)
{
    const QUuid viewId = viewsByControlId.value(controlId);
    QWidget *control = controlsByView.value(viewId);
    if (control && control == currentControl && containerLayout) {
        containerLayout->removeWidget(control);
        currentControl = nullptr;
    }
    controlsByView.remove(viewId);
    viewsByControlId.remove(controlId);
    return control;
}

bool CSubNavContainer::controlVisible(int controlId)
{
    QWidget *control = controlOf(controlId);
    // Compares with the current control, not the widget's actual visibility.
    return control && control == currentControl;
}

void CSubNavContainer::showControl(int controlId, bool visible)
{
    QWidget *control = controlOf(controlId);
    if (currentControl)
        currentControl->hide();
    currentControl = control;
    if (currentControl)
        currentControl->setVisible(visible);
}

// A control id reaches its control through the view it was registered for.
QWidget *CSubNavContainer::controlOf(int controlId) const
{
    return controlsByView.value(viewsByControlId.value(controlId));
}
