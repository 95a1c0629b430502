// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef REALINPUT_H
#define REALINPUT_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// Plays a script of input into the application the way the platform delivers a user's: mouse
// and key events into a widget's window through QTest's QWindow functions, each step from a
// single-shot timer of its own. A step that starts a drag returns only when the drag is over,
// so every step after it runs inside the drag's nested event loop, as a user's input would.
//
// Build the whole script first, start it, then wait for isFinished(): it holds once every
// step has returned, the one that ran the drag included.
class RealInput : public QObject
{
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    explicit RealInput(QObject *parent = nullptr);

    // Positions are in the widget's coordinates, mapped to its window when the step runs.
    RealInput &press(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    RealInput &move(QWidget *widget, QPoint pos);
    RealInput &release(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    RealInput &key(QWidget *widget, Qt::Key key);
    // Any other step: a host call, or a look at the state in the middle of a drag.
    RealInput &then(Action action);
    // A step for input that reaches the application later: it waits until ready() holds,
    // and gives the script up when that takes too long.
    RealInput &when(const QString &what, Condition ready, Action action = Action());
    // What ends a drag that a script given up cannot finish any more.
    void setGiveUp(Action action);

    void start();
    bool isFinished() const;
    // The step that was waited for in vain; empty while none was.
    QString failure() const { return failedStep; }

private:
    struct Step
    {
        QString what;
        Condition ready;
        Action action;
    };

    RealInput &add(const QString &what, Action action);
    void runNextStep();
    void schedule();

    QList<Step> steps;
    int started = 0;
    int returned = 0;
    QElapsedTimer waiting;
    QString failedStep;
    Action giveUp;
};

#endif // REALINPUT_H
