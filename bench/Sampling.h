// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SAMPLING_H
#define SAMPLING_H

#include <QList>
#include <QtGlobal>
#include <functional>

// How the side-by-side benchmark takes its figures.
namespace Sampling {

// Pins this thread, and the threads and processes it starts, to one core: core when it is one the process
// may run on, else the last of those. Gives the core, or -1 where the system offers no pinning.
int pinToOneCore(int core);

// The CPU time this thread has used, in nanoseconds. Unlike the wall clock it leaves out the
// time the machine gives to other work.
qint64 cpuTime();
// The CPU time of work; under callgrind started with --instr-atstart=no, work is all that is
// instrumented.
qint64 cpuTimeOf(const std::function<void()> &work);

// The CPU time of one call of operation, averaged over calls calls; what the calls leave for
// the event loop, painting included, is delivered afterwards and not timed.
double timePerCall(int calls, const std::function<void()> &operation);
// An even number of calls, so that operations that toggle end where they started, and enough
// of them that a sample over few rows is not lost in the clock's noise.
int callsPerSample(int rowCount);

// The write system calls this thread has made. While a build runs, the only ones are those
// that wake the event dispatcher up (glib's writes its wake-up descriptor for every event
// posted that does not merge into one already pending); 0 where the kernel does not count them.
qint64 writeCalls();

// Bytes of heap memory in use.
qint64 heapInUse();

double median(QList<double> values);

struct Medians
{
    double pane = 0;
    double peer = 0;
};

// Takes one sample of each measurement in turn, in reverse order every other round, so that a
// slow phase of the machine falls on all of them alike, and gives the median of each. A first
// round, not counted, warms caches up.
QList<double> interleaved(int samples, const QList<std::function<double()>> &measurements);
Medians interleaved(int samples, const std::function<double()> &pane,
                    const std::function<double()> &peer);

}

#endif // SAMPLING_H
