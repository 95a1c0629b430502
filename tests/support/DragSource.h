// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DRAGSOURCE_H
#define DRAGSOURCE_H

#include <QByteArray>
#include <QLabel>
#include <QString>

// A widget that the user drags an object out of, as another widget of the host or another
// application offers one: the first move with the left button held starts one drag of the
// payload through Qt's drag loop.
class DragSource : public QLabel
{
public:
    DragSource(const QString &format, const QByteArray &payload, Qt::DropActions actions,
               QWidget *parent = nullptr);

    int drags() const { return started; }
    // What the drag ended in; IgnoreAction for a drag that no target took.
    Qt::DropAction result() const { return ended; }
    // What the target under the cursor last answered it would do with a drop, while the drag
    // runs.
    Qt::DropAction currentAction() const { return current; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString format;
    QByteArray payload;
    Qt::DropActions actions;
    int started = 0;
    Qt::DropAction ended = Qt::IgnoreAction;
    Qt::DropAction current = Qt::IgnoreAction;
};

#endif // DRAGSOURCE_H
