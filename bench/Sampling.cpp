// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Sampling.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <malloc.h>
#include <sched.h>
#include <time.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace Sampling {

int pinToOneCore(int core)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return -1;
    // The range is tested first, as CPU_ISSET is only meaningful for an index inside the set. The
    // loop has no break, so the highest allowed core wins: with cores 0, 2 and 5 allowed, a
    // request for 3 or for -1 gives 5.
    if (core < 0 || core >= CPU_SETSIZE || !CPU_ISSET(core, &allowed)) {
        core = -1;
        for (int candidate = 0; candidate < CPU_SETSIZE; ++candidate) {
            if (CPU_ISSET(candidate, &allowed))
                core = candidate;
        }
    }
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    CPU_SET(core, &pinned);
    return sched_setaffinity(0, sizeof(pinned), &pinned) == 0 ? core : -1;
}

qint64 cpuTime()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Widened before the multiplication, so that the product is taken in 64 bits whatever the
    // width of time_t.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 cpuTimeOf(const std::function<void()> &work)
{
    CALLGRIND_START_INSTRUMENTATION;
    const qint64 start = cpuTime();
    work();
    const qint64 time = cpuTime() - start;
    CALLGRIND_STOP_INSTRUMENTATION;
    return time;
}

double timePerCall(int calls, const std::function<void()> &operation)
{
    const qint64 time = cpuTimeOf([&] {
        for (int i = 0; i < calls; ++i)
            operation();
    });
    // The time is already taken here; delivering the events now keeps them out of the next sample.
    QCoreApplication::processEvents();
    return double(time) / calls;
}

int callsPerSample(int rowCount)
{
    // The division drops the remainder: 3 rows give 2 * 33 = 66 calls, while 1000 rows give 0,
    // which qMax lifts to 1, so 2 calls. rowCount must not be 0.
    return 2 * qMax(1, 100 / rowCount);
}

qint64 writeCalls()
{
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key("syscw: ");
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).toLongLong();
    }
    return 0;
}

qint64 heapInUse()
{
    // Small blocks live in the arenas, large ones are mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    // Signed, so that the difference of two readings can fall below zero when memory was freed in
    // between.
    return qint64(info.uordblks + info.hblkhd);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = int(values.size()) / 2;
    // For 1, 3, 5, 9 middle is 2, and the result is (3 + 5) / 2 = 4. The list is a copy, so
    // sorting leaves the caller's order alone.
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

QList<double> interleaved(int samples, const QList<std::function<double()>> &measurements)
{
    for (const std::function<double()> &measurement : measurements)
        measurement();
    const int count = int(measurements.size());
    std::vector<QList<double>> taken(measurements.size());
    for (int round = 0; round < samples; ++round) {
        for (int i = 0; i < count; ++i) {
            // Three measurements run as 0, 1, 2 and then 2, 1, 0. Indexing taken by next keeps
            // each result with its own measurement, so the medians come out in the order given.
            const int next = round % 2 ? count - 1 - i : i;
            taken[next].append(measurements.at(next)());
        }
    }
    QList<double> medians;
    for (const QList<double> &values : taken)
        medians.append(median(values));
    return medians;
}

Medians interleaved(int samples, const std::function<double()> &pane,
                    const std::function<double()> &peer)
{
    const QList<double> medians = interleaved(samples, {pane, peer});
    return {medians.at(0), medians.at(1)};
}

}
