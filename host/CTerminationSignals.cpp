// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CTerminationSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The handler may only write: it hands the signal's number through a socket pair to the event
// loop, which reads it from the other end.
int signalSockets[2] = {-1, -1};
struct sigaction formerActions[std::size(handledSignals)];
}

CTerminationSignals::CTerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return;
    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CTerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = &CTerminationSignals::handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(handledSignals); ++i)
        ::sigaction(handledSignals[i], &action, &formerActions[i]);
}

CTerminationSignals::~CTerminationSignals()
{
    if (!notifier)
        return;
    for (size_t i = 0; i < std::size(handledSignals); ++i)
        ::sigaction(handledSignals[i], &formerActions[i], nullptr);
    delete notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void CTerminationSignals::handleSignal(int signalNumber)
{
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Nothing to do when the write fails: the socket's buffer already holds a signal to end by.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &number, 1);
}

void CTerminationSignals::readSignal()
{
    unsigned char number = 0;
    if (::read(signalSockets[1], &number, 1) == 1)
        emit received(number);
}
