// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "DragStep.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QTimer>

#include "CContentBtn.h"
#include "CFrameLayout.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"

// Times one placeholder move inside a real drag of the navigator frame against one layout pass of
// a peer column with the same rows. The constructor fills and paints both columns. measure() then
// starts the drag, whose own event loop holds the call, and a timer firing inside that loop takes
// the samples and cancels the drag. The medians come back through a captured local, the reason for
// having none through gapText.
DragStep::DragStep(const Views &views)
    : rowCount(int(views.ids.size()))
    , draggedRow(rowCount / 2)
{
    Column::prepareWindow(paneWindow);
    host = new CNavigatorHost(nullptr);
    // As the pane has it: the host is as high as its rows.
    host->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    host->createFrame();
    // The scroll area takes ownership of the host, which is why the host is made without a parent
    // and not deleted here.
    paneWindow.setWidget(host);
    for (int i = 0; i < rowCount; ++i)
        host->addView(views.ids.at(i), views.labels.at(i), views.toolTips.at(i), views.icon, false, {});
    Column::showAndPaint(paneWindow);
    peer.build(views);

    frame = host->findChild<CNavigatorFrame *>();
    frameLayout = dynamic_cast<CFrameLayout *>(frame->layout());
    // The frame's only direct QFrame child.
    placeholder = frame->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<Sampling::Medians> DragStep::measure(int samples)
{
    std::optional<Sampling::Medians> medians;
    QTimer duringDrag;
    duringDrag.setSingleShot(true);
    QObject::connect(&duringDrag, &QTimer::timeout, &duringDrag, [&] {
        medians = sampleDuringDrag(samples);
        cancelDrag();
    });
    // A zero timer still needs an event loop to fire, so the callback waits for the one that
    // startDrag() runs below.
    duringDrag.start(0);
    auto *button = qobject_cast<CContentBtn *>(frameLayout->itemAt(draggedRow)->widget());
    frame->startDrag(button);
    // A timer still active means that no event loop ran during startDrag(), so medians is empty.
    // The timer ends with this function, so its callback cannot run later on dead locals.
    if (duringDrag.isActive())
        gapText = QStringLiteral("CNavigatorFrame::startDrag ran no drag loop");
    return medians;
}

QString DragStep::gap() const
{
    return gapText;
}

std::optional<Sampling::Medians> DragStep::sampleDuringDrag(int samples)
{
    const int placeholderIndex = frameLayout->indexOf(placeholder);
    if (placeholderIndex == -1) {
        gapText = QStringLiteral("the frame's drag put no placeholder in the layout");
        return {};
    }
    // Layout indices grow upwards, so the row above has the next higher index; itemAt() gives null
    // past the last one.
    const QLayoutItem *itemAbove = frameLayout->itemAt(placeholderIndex + 1);
    if (!itemAbove) {
        gapText = QStringLiteral("the frame's drag put the placeholder in the top row");
        return {};
    }
    // The centres read next are only right once the layout has placed the placeholder.
    frameLayout->activate();
    // Rows keep their places while items move through them.
    const QPoint placeholderRow = frameLayout->itemAt(placeholderIndex)->geometry().center();
    const QPoint rowAbove = itemAbove->geometry().center();
    enterRow(rowAbove);
    // A trial move there and back: from index 5 the placeholder must go to 6 and return to 5, or
    // the samples would time events that move nothing.
    const bool movedUp = frameLayout->indexOf(placeholder) == placeholderIndex + 1;
    enterRow(placeholderRow);
    if (!movedUp || frameLayout->indexOf(placeholder) != placeholderIndex) {
        gapText = QStringLiteral("entering a row did not move the placeholder there");
        return {};
    }

    // The count is even, so each sample leaves the placeholder in its starting row and up at
    // false.
    const int calls = Sampling::callsPerSample(rowCount);
    bool up = false;
    return Sampling::interleaved(
        samples,
        [&] {
            return Sampling::timePerCall(calls, [&] {
                up = !up;
                enterRow(up ? rowAbove : placeholderRow);
            });
        },
        [&] { return Sampling::timePerCall(calls, [&] { peer.layoutPass(); }); });
}

void DragStep::enterRow(const QPoint &position)
{
    QDragEnterEvent event(position, Qt::MoveAction, &noData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &event);
    // Laying out here keeps the cost inside the timed call instead of leaving it to a later layout
    // request.
    frameLayout->activate();
}

void DragStep::cancelDrag()
{
    // Qt's drag loop ends on Escape; the frame then puts the button back.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &escape);
}
