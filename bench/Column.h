// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef COLUMN_H
#define COLUMN_H

#include <QIcon>
#include <QList>
#include <QScrollArea>
#include <QStringList>
#include <QUuid>

// The views a column shows: the same ids, labels, tool tips and icon for the pane and the peer.
struct Views
{
    explicit Views(int count);

    QList<QUuid> ids;
    QStringList labels;
    QStringList toolTips;
    QIcon icon;
};

// A column of view buttons in a window, as a host shows it. The window is a scroll area of one
// size for every column, so that all rows are laid out but only a window's worth is painted.
class Column
{
public:
    // The pane's column width and icon size, which it sets itself.
    static constexpr int width = 154;
    static constexpr QSize iconSize{16, 16};

    Column();
    virtual ~Column();
    Column(const Column &) = delete;
    Column &operator=(const Column &) = delete;

    // The views added, the window shown, laid out and painted once.
    virtual void build(const Views &views) = 0;
    // The order of the views reversed and laid out; the next call restores it.
    virtual void reverseOrder() = 0;
    // One layout pass after a resize of the window, which squeezes the column and lets it out
    // again on alternate calls.
    void relayout();

    static void prepareWindow(QScrollArea &window);
    static void showAndPaint(QScrollArea &window);
    // Runs the layout passes that changes have asked for, and nothing else that is pending.
    static void layOut();

protected:
    QScrollArea window;

private:
    bool squeezed = false;
};

#endif // COLUMN_H
