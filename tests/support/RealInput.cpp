// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "RealInput.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// Milliseconds between steps, and between two looks at a condition that does not hold yet.
const int stepInterval = 5;
const int patience = 10000;

// The window that shows widget, and where pos of widget lies in it; null for a widget that is
// gone or shown nowhere.
QWindow *windowOf(QWidget *widget, QPoint *pos)
{
    if (!widget)
        return nullptr;
    QWidget *top = widget->window();
    *pos = widget->mapTo(top, *pos);
    // Null until the top-level widget has a native window; the input step then sends nothing but
    // still counts as returned.
    return top->windowHandle();
}
}

RealInput::RealInput(QObject *parent)
    : QObject(parent)
{
}

RealInput &RealInput::press(QWidget *widget, QPoint pos, Qt::MouseButton button)
{
    // The step runs later, when the widget may already be deleted; the QPointer then reads null.
    const QPointer<QWidget> target(widget);
    return add(QStringLiteral("press"), [target, pos, button] {
        QPoint at = pos;
        if (QWindow *window = windowOf(target, &at))
            QTest::mousePress(window, button, Qt::NoModifier, at);
    });
}

RealInput &RealInput::move(QWidget *widget, QPoint pos)
{
    const QPointer<QWidget> target(widget);
    return add(QStringLiteral("move"), [target, pos] {
        QPoint at = pos;
        if (QWindow *window = windowOf(target, &at))
            QTest::mouseMove(window, at);
    });
}

RealInput &RealInput::release(QWidget *widget, QPoint pos, Qt::MouseButton button)
{
    const QPointer<QWidget> target(widget);
    return add(QStringLiteral("release"), [target, pos, button] {
        QPoint at = pos;
        if (QWindow *window = windowOf(target, &at))
            QTest::mouseRelease(window, button, Qt::NoModifier, at);
    });
}

RealInput &RealInput::key(QWidget *widget, Qt::Key key)
{
    const QPointer<QWidget> target(widget);
    return add(QStringLiteral("key"), [target, key] {
        QPoint unused;
        // The widget only selects the window. Within it the key goes to whichever widget has the
        // focus.
        if (QWindow *window = windowOf(target, &unused))
            QTest::keyClick(window, key);
    });
}

RealInput &RealInput::then(Action action)
{
    return add(QStringLiteral("step"), std::move(action));
}

RealInput &RealInput::when(const QString &what, Condition ready, Action action)
{
    steps.append({what, std::move(ready), std::move(action)});
    return *this;
}

void RealInput::setGiveUp(Action action)
{
    giveUp = std::move(action);
}

void RealInput::start()
{
    waiting.start();
    schedule();
}

bool RealInput::isFinished() const
{
    // After a failure, the steps already begun must still return: with started 4 and returned 3, a
    // drag is still running.
    return returned == steps.size() || (!failedStep.isEmpty() && returned == started);
}

RealInput &RealInput::add(const QString &what, Action action)
{
    steps.append({what, Condition(), std::move(action)});
    return *this;
}

void RealInput::runNextStep()
{
    if (!failedStep.isEmpty())
        return;
    // A copy, so the running action stays valid even if the script grows meanwhile.
    const Step step = steps.at(started);
    if (step.ready && !step.ready()) {
        if (waiting.hasExpired(patience)) {
            // Set before giveUp() runs, so no further step starts while the drag is being ended.
            failedStep = step.what;
            if (giveUp)
                giveUp();
            return;
        }
        schedule();
        return;
    }
    // Counted before the action, while returned follows it; the two differ as long as a nested
    // event loop runs. Restarting the clock gives the next step its full patience.
    ++started;
    waiting.restart();
    // The next step is on its way before this one runs: a step that starts a drag returns
    // only when the drag is over.
    if (started < steps.size())
        schedule();
    // when() may leave the action empty, and calling an empty std::function throws.
    if (step.action)
        step.action();
    ++returned;
}

void RealInput::schedule()
{
    // With this as context, a pending timer does not fire once the object is destroyed.
    QTimer::singleShot(stepInterval, this, &RealInput::runNextStep);
}
