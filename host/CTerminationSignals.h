// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CTERMINATIONSIGNALS_H
#define CTERMINATIONSIGNALS_H

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM from a desktop's logout or kill,
// SIGINT from Ctrl+C in the terminal, SIGHUP when the terminal goes) into a Qt signal in the
// GUI thread, so that the application ends as it does when the user closes it. One exists at
// a time, on Unix; the signals keep their former handling before it is made and after it is gone.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject *parent = nullptr);
    ~CTerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    static void handleSignal(int signalNumber);
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};

#endif // CTERMINATIONSIGNALS_H
