// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DRAGSTEP_H
#define DRAGSTEP_H

#include <QMimeData>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <optional>

#include "PeerColumn.h"
#include "Sampling.h"

class QFrame;
class CFrameLayout;
class CNavigatorFrame;
class CNavigatorHost;

// One placeholder move of a running reorder drag in the pane's button area, beside one layout
// pass of the peer's column. The pane's half runs inside the navigator frame's own drag: only
// then does a drag event name the frame as its source, and only then is the frame's own
// placeholder, the one its enter handling moves, in a row. That takes a platform that runs a
// drag loop, such as minimal (offscreen does not).
class DragStep
{
public:
    explicit DragStep(const Views &views);

    // The medians of the two; nothing when the frame's drag left no placeholder to move, and
    // gap() then says why.
    std::optional<Sampling::Medians> measure(int samples);
    QString gap() const;

private:
    std::optional<Sampling::Medians> sampleDuringDrag(int samples);
    // The frame's enter handling for the row at position, and the layout pass it asks for.
    void enterRow(const QPoint &position);
    void cancelDrag();

    const int rowCount;
    const int draggedRow;
    QScrollArea paneWindow;
    CNavigatorHost *host = nullptr;
    CNavigatorFrame *frame = nullptr;
    CFrameLayout *frameLayout = nullptr;
    QFrame *placeholder = nullptr;
    QMimeData noData;
    PeerColumn peer;
    QString gapText;
};

#endif // DRAGSTEP_H
