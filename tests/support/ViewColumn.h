// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef VIEWCOLUMN_H
#define VIEWCOLUMN_H

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUuid>

class QFrame;
class QWidget;
class CContentBtn;
class CNavigatorFrame;
class CNavigatorHost;

// The view id that the drag tests give the view with this label.
QUuid viewId(const QString &label);
QList<QUuid> viewIds(const QStringList &labels);
// Rows written as the tests write them, "A C D placeholder", as a list of labels.
QStringList rows(const char *text);

// Reads the rows of a navigator frame as the user sees them.
class FrameRows
{
public:
    explicit FrameRows(CNavigatorFrame *frame);

    CContentBtn *button(const QString &label) const;
    QFrame *placeholder() const;
    // The centre of the row that the button with this label shows, in frame coordinates.
    QPoint center(const QString &label) const;
    // The labels of the rows shown, top first; "placeholder" for the placeholder's row.
    QStringList topFirst() const;
    // The labels of the frame's buttons in display order, hidden ones included.
    QStringList order() const;

private:
    QPointer<CNavigatorFrame> frame;
};

// A navigator host with one view button per label, top to bottom, in a window of its own.
class ViewColumn
{
public:
    explicit ViewColumn(const QStringList &labels = {QStringLiteral("A"), QStringLiteral("B"),
                                                    QStringLiteral("C"), QStringLiteral("D")});
    ~ViewColumn();
    ViewColumn(const ViewColumn &) = delete;
    ViewColumn &operator=(const ViewColumn &) = delete;

    // Shows the window at pos and waits until it is exposed.
    bool show(QPoint pos = QPoint(40, 40));
    QWidget *window() const { return top; }
    CNavigatorHost *host() const { return navigatorHost; }
    CNavigatorFrame *frame() const;
    FrameRows rows() const { return FrameRows(frame()); }
    CContentBtn *button(const QString &label) const { return rows().button(label); }
    // Where a drag holds the cursor, in global coordinates: the button area, which the rows
    // fill, two pixels in from each edge.
    QRect fence() const;

private:
    QPointer<QWidget> top;
    QPointer<CNavigatorHost> navigatorHost;
};

#endif // VIEWCOLUMN_H
