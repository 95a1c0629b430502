// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PANEPROBE_H
#define PANEPROBE_H

#include <QList>
#include <QPointer>
#include <QString>

class QPushButton;
class QWidget;

// Reads the assembled pane the way its user sees it, through plain Qt widget state: the view
// buttons with their texts, tool tips, check states and rows, and the control container.
class PaneProbe
{
public:
    // What one view button shows.
    struct Button
    {
        QString text;
        QString toolTip;
        bool checked = false;

        bool operator==(const Button &other) const;
        bool operator<(const Button &other) const;
    };

    explicit PaneProbe(QWidget *paneFrame = nullptr);

    QWidget *paneFrame() const { return frame; }
    QWidget *navigatorHost() const;
    // The first widget of the pane's column, while the pane has one.
    QWidget *controlContainer() const;
    // The view buttons, in no particular order.
    QList<QPushButton *> buttons() const;
    // What the buttons show, sorted so that two sets of buttons compare as sets.
    QList<Button> shownAsSet() const;
    // True when the buttons stand as visible rows of rowHeight without gaps, top first as
    // listed, each with the style role of its place; otherwise false, with the reason.
    bool rowsAre(const QList<Button> &expected, int rowHeight, QString *mismatch) const;

    static Button read(const QPushButton *button);
    static QString describe(const QList<Button> &buttons);

private:
    QPointer<QWidget> frame;
};

#endif // PANEPROBE_H
