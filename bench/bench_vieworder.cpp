// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The navigator host's order operations at 10, 100 and 1,000 views. Each benchmark reports
// the fitted growth (BigO) over the three sizes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QLoggingCategory>
#include <QUuid>
#include <algorithm>

#include "BenchStyle.h"
#include "CNavigatorHost.h"

namespace {
const int partialOrderSize = 5;

void addViews(CNavigatorHost &host, int count)
{
    for (int i = 0; i < count; ++i) {
        host.addView(QUuid::createUuid(), QStringLiteral("View %1").arg(i),
                     QStringLiteral("Tip %1").arg(i), QIcon(), false, {});
    }
}

QList<QUuid> reversedOrder(const QList<QUuid> &order)
{
    QList<QUuid> reversed = order;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// A few ids spread from the top to the bottom of the order, which holds at least that many.
QList<QUuid> partialOrder(const QList<QUuid> &order)
{
    QList<QUuid> partial;
    for (int i = 0; i < partialOrderSize; ++i)
        partial.append(order.at(i * (order.size() - 1) / (partialOrderSize - 1)));
    return partial;
}

QList<QUuid> everyIdTwice(const QList<QUuid> &order)
{
    QList<QUuid> doubled;
    doubled.reserve(order.size() * 2);
    for (const QUuid &id : order)
        doubled << id << id;
    return doubled;
}

void getViewOrder(benchmark::State &state)
{
    CNavigatorHost host(nullptr);
    host.createFrame();
    addViews(host, int(state.range(0)));

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(host.getViewOrder());
    state.SetComplexityN(state.range(0));
}

void onViewOrderChanged(benchmark::State &state)
{
    CNavigatorHost host(nullptr);
    host.createFrame();
    addViews(host, int(state.range(0)));
    // A listener, so that the signal is delivered as it is to the pane's plug-in object.
    int receivedCount = 0;
    QObject::connect(&host, &CNavigatorHost::viewOrderChanged,
                     [&receivedCount](const QList<QUuid> &order) { receivedCount = int(order.size()); });

    for ([[maybe_unused]] auto _ : state) {
        host.onViewOrderChanged();
        benchmark::DoNotOptimize(receivedCount);
    }
    state.SetComplexityN(state.range(0));
}

void changeButtonsOrder(benchmark::State &state, QList<QUuid> (*makeOrder)(const QList<QUuid> &))
{
    CNavigatorHost host(nullptr);
    host.createFrame();
    addViews(host, int(state.range(0)));
    // Alternating an order with its reverse makes every call move buttons, rather than
    // impose the order they already stand in.
    const QList<QUuid> orders[] = {makeOrder(host.getViewOrder()),
                                   reversedOrder(makeOrder(host.getViewOrder()))};

    int next = 0;
    for ([[maybe_unused]] auto _ : state) {
        host.changeButtonsOrder(orders[next]);
        next = 1 - next;
    }
    state.SetComplexityN(state.range(0));
}

void atEachSize(benchmark::internal::Benchmark *family)
{
    family->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
}
}

BENCHMARK(getViewOrder)->Apply(atEachSize);
BENCHMARK(onViewOrderChanged)->Apply(atEachSize);
BENCHMARK_CAPTURE(changeButtonsOrder, reversed, &reversedOrder)->Apply(atEachSize);
BENCHMARK_CAPTURE(changeButtonsOrder, partial, &partialOrder)->Apply(atEachSize);
BENCHMARK_CAPTURE(changeButtonsOrder, everyIdTwice, &everyIdTwice)->Apply(atEachSize);

int main(int argc, char **argv)
{
    // The benchmark takes its own flags first; Qt then takes its own, such as -platform.
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication::setStyle(new BenchStyle);
    // changeButtonsOrder writes a trace line on every call; printing it would be timed too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
