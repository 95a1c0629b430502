#include "Sampling.h"

#include <QCoreApplication>
#include <algorithm>
#include <malloc.h>
#include <time.h>

namespace Sampling {

qint64 cpuTime()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 cpuTimeOf(const std::function<void()> &work)
{
    const qint64 start = cpuTime();
    work();
    return cpuTime() - start;
}

double timePerCall(int calls, const std::function<void()> &operation)
{
    const qint64 time = cpuTimeOf([&] {
        for (int i = 0; i < calls; ++i)
            operation();
    });
    QCoreApplication::processEvents();
    return double(time) / calls;
}

int callsPerSample(int rowCount)
{
    return 2 * qMax(1, 100 / rowCount);
}

qint64 heapInUse()
{
    // Small blocks live in the arenas, large ones are mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = int(values.size()) / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

Medians interleaved(int samples, const std::function<double()> &pane,
                    const std::function<double()> &peer)
{
    pane();
    peer();
    QList<double> paneSamples;
    QList<double> peerSamples;
    for (int i = 0; i < samples; ++i) {
        if (i % 2) {
            peerSamples.append(peer());
            paneSamples.append(pane());
        } else {
            paneSamples.append(pane());
            peerSamples.append(peer());
        }
    }
    return {median(paneSamples), median(peerSamples)};
}

}
