// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The navigation pane beside the column of buttons a host team would write by hand and beside
// the movable west tab bar a Qt team would pick, at 10 to 10,000 views: what building, laying
// out, reordering, a drag step and memory cost the pane, as ratios pane / column; then adding
// and removing 100, 1,000 and 10,000 views on a shown pane beside a hidden one; then loading
// the module beside a minimal widget plug-in module linked the same way.
//
// --smoke runs every measurement once at a few views; --json FILE writes the tables to FILE as
// well; --core N pins the run to core N (else to the last core it may use); --profile OPERATION
// SIDE VIEWS runs one sample of one operation (or --profile load|instance pane|yardstick one part
// of starting a module, as the benchmark measures loading), with callgrind's instrumentation on
// for the measured part only (valgrind --tool=callgrind --instr-atstart=no).
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <memory>
#include <utility>

#include "BenchStyle.h"
#include "CPaneLoader.h"
#include "IPluginInitialize.h"
#include "PaneColumn.h"
#include "PeerColumn.h"
#include "Sampling.h"
#include "TabBarColumn.h"

namespace {
const char smokeFlag[] = "--smoke";
const char jsonFlag[] = "--json";
const char coreFlag[] = "--core";
// The bench also runs itself again with this to measure loading in a fresh process.
const char profileFlag[] = "--profile";
const char paneModule[] = "pane";
const char yardstickModule[] = "yardstick";
const char loadPart[] = "load";
const char instancePart[] = "instance";

// The tab bar builds quadratically: at 10,000 views its samples alone would take many minutes.
const int tabBarMostViews = 1000;

// The columns of the first table.
enum Side { Pane, Peer, TabBar };
const QStringList sideNames{QStringLiteral("pane"), QStringLiteral("column"), QStringLiteral("tab bar")};

// What a line's figures must meet: a ratio (at most, or below), the pane's excess over the
// column in nanoseconds, or the pane's own time in nanoseconds.
struct Target
{
    enum Kind { None, AtMost, Below, ExcessAtMost, TimeAtMost };
    Kind kind = None;
    double limit = 0;

    QString text() const;
    bool isMet(double first, double second, double ratio) const;
};

QString formatTime(double nanoseconds)
{
    if (nanoseconds < 1e6)
        return QStringLiteral("%1 us").arg(nanoseconds / 1e3, 0, 'f', 1);
    return QStringLiteral("%1 ms").arg(nanoseconds / 1e6, 0, 'f', 2);
}

QString formatBytes(double bytes)
{
    return QStringLiteral("%1 KiB").arg(bytes / 1024, 0, 'f', 0);
}

QString formatCount(double count)
{
    return QString::number(count, 'f', 0);
}

QString Target::text() const
{
    switch (kind) {
    case AtMost:
        return QStringLiteral("<= %1").arg(limit);
    case Below:
        return QStringLiteral("< %1").arg(limit);
    case ExcessAtMost:
        return QStringLiteral("<= +%1").arg(formatTime(limit));
    case TimeAtMost:
        return QStringLiteral("<= %1").arg(formatTime(limit));
    case None:
        break;
    }
    return QStringLiteral("-");
}

bool Target::isMet(double first, double second, double ratio) const
{
    switch (kind) {
    case AtMost:
        return ratio <= limit;
    case Below:
        return ratio < limit;
    case ExcessAtMost:
        return first - second <= limit;
    case TimeAtMost:
        return first <= limit;
    case None:
        break;
    }
    return true;
}

struct Plan
{
    QList<int> sizes;
    // The sizes of adding and removing views.
    QList<int> bulkSizes;
    // The size of the memory line.
    int memorySize;
    int samples;
};

// One line of a table: the figures of each side, empty where a side was not measured; the
// ratio of the first side over the second, or for a growth line the first side's cost at the
// larger size over its cost at the smaller one; a line without figures says why in note.
struct Row
{
    QString operation;
    QString views;
    QList<double> values;
    QStringList figures;
    double ratio = 0;
    Target target;
    QString note;
    bool growth = false;
};

// A figure for each side, in side order.
using SideValues = QList<double>;
const double notMeasured = -1;

// The medians of one operation at each size, which give its growth.
struct Series
{
    Series(const QString &operation, const std::function<Target(int views)> &targetAt,
           QString (*format)(double) = formatTime)
        : operation(operation)
        , targetAt(targetAt)
        , format(format)
    {
    }
    Series(const QString &operation, Target target, QString (*format)(double) = formatTime)
        : Series(operation, [target](int) { return target; }, format)
    {
    }

    QString operation;
    // The target of the line at views.
    std::function<Target(int views)> targetAt;
    QString (*format)(double);
    // Whether every step from one size to the next gets a growth line, or only the last, and
    // what the growth must meet.
    bool everyGrowthStep = false;
    Target growthTarget;
    QList<int> sizes;
    QList<SideValues> costs;

    Row add(int views, const SideValues &medians);
    QList<Row> growth() const;
};

// A line of medians for views, which may be empty.
Row makeRow(const QString &operation, const QString &views, const SideValues &medians, Target target,
            QString (*format)(double))
{
    Row row{operation, views, medians, {}, medians.at(0) / medians.at(1), target, QString()};
    for (double value : medians)
        row.figures.append(value == notMeasured ? QString() : format(value));
    return row;
}

Row Series::add(int views, const SideValues &medians)
{
    sizes.append(views);
    costs.append(medians);
    return makeRow(operation, QString::number(views), medians, targetAt(views), format);
}

QList<Row> Series::growth() const
{
    QList<Row> rows;
    for (int to = everyGrowthStep ? 1 : int(sizes.size()) - 1; to < sizes.size(); ++to) {
        const SideValues &before = costs.at(to - 1);
        const SideValues &after = costs.at(to);
        Row row{operation + QStringLiteral(" growth"),
                QStringLiteral("%1 to %2").arg(sizes.at(to - 1)).arg(sizes.at(to)),
                {}, {}, after.at(0) / before.at(0), growthTarget, QString(), true};
        for (int side = 0; side < after.size(); ++side) {
            const bool measured = before.at(side) != notMeasured && after.at(side) != notMeasured;
            row.values.append(measured ? after.at(side) / before.at(side) : notMeasured);
            row.figures.append(measured ? QStringLiteral("x%1").arg(row.values.last(), 0, 'f', 1) : QString());
        }
        rows.append(row);
    }
    return rows;
}

using ColumnFactory = std::function<std::unique_ptr<Column>()>;
using ColumnSample = std::function<double(const ColumnFactory &, const Views &)>;

// The makers of the three sides, in side order. The plug-in object is one per process, so
// every sample gets a column of its own.
QList<ColumnFactory> columnMakers(QPluginLoader &loader)
{
    return {
        [&loader] { return std::make_unique<PaneColumn>(loader); },
        [] { return std::make_unique<PeerColumn>(); },
        [] { return std::make_unique<TabBarColumn>(); },
    };
}

double buildSample(const ColumnFactory &makeColumn, const Views &views)
{
    const std::unique_ptr<Column> column = makeColumn();
    return Sampling::timePerCall(1, [&] { column->build(views); });
}

// The operation on a column built for the sample, once untimed to warm caches up.
double operationSample(const ColumnFactory &makeColumn, const Views &views, void (Column::*operation)())
{
    const std::unique_ptr<Column> column = makeColumn();
    column->build(views);
    const int calls = Sampling::callsPerSample(int(views.ids.size()));
    const auto call = [&] { (column.get()->*operation)(); };
    for (int i = 0; i < calls; ++i)
        call();
    QCoreApplication::processEvents();
    return Sampling::timePerCall(calls, call);
}

double relayoutSample(const ColumnFactory &makeColumn, const Views &views)
{
    return operationSample(makeColumn, views, &Column::relayout);
}

double reorderSample(const ColumnFactory &makeColumn, const Views &views)
{
    return operationSample(makeColumn, views, &Column::reverseOrder);
}

// The whole build as a host's start pays it, from the plug-in object to the first paint and
// whatever the build left for the event loop, in the CPU time of the thread, the kernel's
// included.
double wholeBuildSample(const ColumnFactory &makeColumn, const Views &views)
{
    const std::unique_ptr<Column> column = makeColumn();
    return double(Sampling::cpuTimeOf([&] {
        column->build(views);
        QCoreApplication::processEvents();
    }));
}

double wakeUpSample(const ColumnFactory &makeColumn, const Views &views)
{
    const std::unique_ptr<Column> column = makeColumn();
    const qint64 before = Sampling::writeCalls();
    column->build(views);
    QCoreApplication::processEvents();
    return double(Sampling::writeCalls() - before);
}

double heapSample(const ColumnFactory &makeColumn, const Views &views)
{
    const std::unique_ptr<Column> column = makeColumn();
    const qint64 before = Sampling::heapInUse();
    column->build(views);
    return double(Sampling::heapInUse() - before);
}

// Adding the views to a pane, shown or hidden, and the layout passes that asks for.
double addSample(QPluginLoader &loader, const Views &views, bool shown)
{
    PaneColumn pane(loader);
    pane.open(shown);
    return Sampling::timePerCall(1, [&] {
        pane.addViews(views);
        Column::layOut();
    });
}

// Removing every view from a pane, shown or hidden, in the order they came.
double removeSample(QPluginLoader &loader, const Views &views, bool shown)
{
    PaneColumn pane(loader);
    pane.open(shown);
    pane.addViews(views);
    Column::layOut();
    QCoreApplication::processEvents();
    return Sampling::timePerCall(1, [&] {
        pane.removeViews(views);
        Column::layOut();
    });
}

QString runChild(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
    return QString::fromLatin1(child.readAllStandardOutput());
}

double loadSample(const char *module, const char *part)
{
    const QString output = runChild(QCoreApplication::applicationFilePath(),
                                    {QLatin1String(profileFlag), QLatin1String(part), QLatin1String(module)});
    return output.toDouble();
}

// Loading a module, and making its plug-in object: for the pane, cast to the host interfaces
// and initialized, as a host starts it. Either part, and none at all, can run under callgrind's
// instrumentation.
class ModuleStart
{
public:
    explicit ModuleStart(const QString &module)
        : pane(module == QLatin1String(paneModule))
    {
    }
    ~ModuleStart()
    {
        if (interfaces.isComplete())
            interfaces.initialization->uninitialize();
        delete object;
    }

    void load()
    {
        loader = std::make_unique<QPluginLoader>(
            QString::fromUtf8(pane ? NAVPANE_MODULE_FILE : NAVPANE_YARDSTICK_MODULE_FILE));
        loader->load();
    }
    void makeInstance()
    {
        object = loader->instance();
        if (pane) {
            interfaces = CPaneLoader::castToInterfaces(object);
            if (interfaces.isComplete())
                interfaces.initialization->initialize(0, 0, 0);
        }
    }
    bool succeeded() const
    {
        if (object && (!pane || interfaces.isComplete()))
            return true;
        QTextStream(stderr) << loader->fileName() << ": " << loader->errorString() << Qt::endl;
        return false;
    }

private:
    const bool pane;
    std::unique_ptr<QPluginLoader> loader;
    QObject *object = nullptr;
    PaneInterfaces interfaces;
};

// A host loads its plug-ins with its window up: Qt has set up fonts and style by then.
void showHostWindow(QWidget *hostWindow)
{
    hostWindow->show();
    QCoreApplication::processEvents();
}

// One part of starting the module, loading it or making its plug-in object, in a fresh process;
// its CPU time goes to standard output. Under a profiler, only that part is instrumented.
int loadChild(const QString &module, const QString &part)
{
    QWidget hostWindow;
    showHostWindow(&hostWindow);
    ModuleStart start(module);
    qint64 time = 0;
    if (part == QLatin1String(loadPart)) {
        time = Sampling::cpuTimeOf([&] { start.load(); });
        start.makeInstance();
    } else {
        start.load();
        time = Sampling::cpuTimeOf([&] { start.makeInstance(); });
    }
    if (!start.succeeded())
        return 1;
    QTextStream(stdout) << time << Qt::endl;
    return 0;
}

// The medians of a series at each of its sizes, each size's measurements in side order; sides
// a size does not measure are left out of its list. All sizes are sampled in the same rounds,
// so that the growth from one to the next is measured as evenly as the ratios.
QList<Row> sideBySide(Series *series, const QList<int> &sizes, int sideCount, int samples,
                      const std::function<std::function<double()>(int size, int side)> &measurement)
{
    QList<std::function<double()>> measurements;
    QList<QPair<int, int>> places;
    for (int size = 0; size < sizes.size(); ++size) {
        for (int side = 0; side < sideCount; ++side) {
            if (std::function<double()> sample = measurement(size, side)) {
                measurements << sample;
                places << qMakePair(size, side);
            }
        }
    }
    const QList<double> medians = Sampling::interleaved(samples, measurements);
    SideValues unmeasured;
    for (int side = 0; side < sideCount; ++side)
        unmeasured.append(notMeasured);
    QList<SideValues> bySize;
    for (int size = 0; size < sizes.size(); ++size)
        bySize.append(unmeasured);
    for (int i = 0; i < places.size(); ++i)
        bySize[places.at(i).first][places.at(i).second] = medians.at(i);
    QList<Row> rows;
    for (int size = 0; size < sizes.size(); ++size)
        rows << series->add(sizes.at(size), bySize.at(size));
    return rows;
}

// The drag step runs in a program of its own, on a platform with a drag loop. That program links
// the pane's classes, and with them libraries that would else be loaded already when this one
// measures loading the module.
QList<Row> dragRows(const Plan &plan, Series *series)
{
    QStringList arguments{QString::number(plan.samples)};
    const QList<int> sizes = plan.sizes.mid(1);
    for (int count : sizes)
        arguments << QString::number(count);
    const QStringList lines = runChild(QStringLiteral(NAVPANE_DRAGSTEP_PROGRAM), arguments)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QList<Row> rows;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        const int views = fields.value(0).toInt();
        if (fields.value(1) == QLatin1String("gap")) {
            rows.append({series->operation, fields.value(0), {}, {}, 0, series->targetAt(views),
                         QStringLiteral("not measured: ") + fields.mid(2).join(QLatin1Char(' '))});
        } else {
            rows.append(series->add(views, {fields.value(1).toDouble(), fields.value(2).toDouble(), notMeasured}));
        }
    }
    return rows;
}

QList<Row> measure(const Plan &plan, QPluginLoader &loader)
{
    const QList<ColumnFactory> makers = columnMakers(loader);
    const int fewest = plan.sizes.first();
    // At the fewest views the pane's own widgets weigh most: a budget over the column instead.
    const auto buildTarget = [fewest](int views) {
        return views == fewest ? Target{Target::ExcessAtMost, 150e3} : Target{Target::AtMost, 1.0};
    };
    Series build{QStringLiteral("build"), buildTarget};
    Series wholeBuild{QStringLiteral("whole build"), buildTarget};
    Series wakeUps{QStringLiteral("wake-ups"), Target{}, formatCount};
    Series relayout{QStringLiteral("relayout"), Target{Target::AtMost, 1.15}};
    Series reorder{QStringLiteral("reorder"), Target{Target::Below, 1.0}};
    Series drag{QStringLiteral("drag step"), Target{Target::Below, 1.0}};
    Series memory{QStringLiteral("memory"), Target{Target::AtMost, 1.15}, formatBytes};

    // A sample of each side at each of these views; none of the tab bar beyond its most.
    const auto perSide = [&makers](const QList<Views> &views, ColumnSample sample) {
        return [&makers, views, sample](int size, int side) -> std::function<double()> {
            const Views &shown = views.at(size);
            if (side == TabBar && shown.ids.size() > tabBarMostViews)
                return {};
            const ColumnFactory &make = makers.at(side);
            return [&make, shown, sample] { return sample(make, shown); };
        };
    };
    QList<Views> views;
    for (int count : plan.sizes)
        views.append(Views(count));

    const int sides = int(makers.size());
    QList<Row> rows = sideBySide(&build, plan.sizes, sides, plan.samples, perSide(views, buildSample));
    rows << sideBySide(&wholeBuild, plan.sizes, sides, plan.samples, perSide(views, wholeBuildSample));
    rows << sideBySide(&wakeUps, plan.sizes, sides, plan.samples, perSide(views, wakeUpSample));
    rows << sideBySide(&relayout, plan.sizes, sides, plan.samples, perSide(views, relayoutSample));
    rows << sideBySide(&reorder, plan.sizes, sides, plan.samples, perSide(views, reorderSample));
    rows << dragRows(plan, &drag);
    rows << sideBySide(&memory, {plan.memorySize}, sides, plan.samples, perSide({Views(plan.memorySize)}, heapSample));
    if (rows.last().values.value(1) <= 0)
        rows.last().note = QStringLiteral("not measured: no heap statistics (a sanitizer's allocator?)");
    for (const Series *series : {&build, &wholeBuild, &relayout, &reorder, &drag}) {
        if (series->sizes.size() >= 2)
            rows << series->growth();
    }
    return rows;
}

// The pane shown beside the pane hidden, as a host adds views at run time and at its start.
QList<Row> measureShownAndHidden(const Plan &plan, QPluginLoader &loader)
{
    Series add{QStringLiteral("add"), Target{Target::AtMost, 1.5}};
    Series remove{QStringLiteral("remove"), Target{}};
    // Linear: a tenfold of views costs at most twelve times as much.
    remove.everyGrowthStep = true;
    remove.growthTarget = {Target::AtMost, 12};
    QList<Views> views;
    for (int count : plan.bulkSizes)
        views.append(Views(count));
    const auto sample = [&](double (*operation)(QPluginLoader &, const Views &, bool)) {
        return [&, operation](int size, int side) -> std::function<double()> {
            const Views &added = views.at(size);
            const bool shown = side == 0;
            return [&loader, &added, shown, operation] { return operation(loader, added, shown); };
        };
    };
    QList<Row> rows = sideBySide(&add, plan.bulkSizes, 2, plan.samples, sample(addSample));
    rows << sideBySide(&remove, plan.bulkSizes, 2, plan.samples, sample(removeSample));
    rows << add.growth() << remove.growth();
    return rows;
}

// Loading the module beside the yardstick's, and making the plug-in object, each in fresh
// processes: both modules hold GNU unique symbols, so the dynamic linker never unloads them.
QList<Row> measureLoading(const Plan &plan)
{
    const QList<double> medians = Sampling::interleaved(
        plan.samples, {[] { return loadSample(paneModule, loadPart); },
                       [] { return loadSample(yardstickModule, loadPart); },
                       [] { return loadSample(paneModule, instancePart); },
                       [] { return loadSample(yardstickModule, instancePart); }});
    return {makeRow(QStringLiteral("load"), QString(), medians.mid(0, 2), {Target::AtMost, 1.3}, formatTime),
            makeRow(QStringLiteral("instance + initialize"), QString(), medians.mid(2, 2),
                    {Target::TimeAtMost, 100e3}, formatTime)};
}

// One table; sides names its columns of figures. The ratio is the first over the second; with a
// third side, a second ratio gives the first over the third.
void print(QTextStream &out, const QList<Row> &rows, const QStringList &sides)
{
    const bool third = sides.size() > 2;
    out << "| operation | views | " << sides.join(QLatin1String(" | ")) << " | ratio |"
        << (third ? QStringLiteral(" / ") + sides.at(2) + QStringLiteral(" |") : QString())
        << " target | met |\n";
    out << "|---|--:|" << QString(QStringLiteral("--:|")).repeated(int(sides.size()) + 1 + int(third)) << "--:|---|\n";
    const Row *worst = nullptr;
    for (const Row &row : rows) {
        out << "| " << row.operation << " | " << row.views << " | ";
        if (!row.note.isEmpty()) {
            out << row.note << QString(QStringLiteral(" |")).repeated(int(sides.size()) + int(third)) << " "
                << row.target.text() << " | |\n";
            continue;
        }
        const bool met = row.target.isMet(row.values.at(0), row.values.at(1), row.ratio);
        for (const QString &figure : row.figures)
            out << figure << " | ";
        out << QString::number(row.ratio, 'f', 2) << " | ";
        if (third) {
            const bool measured = !row.growth && row.values.value(2, notMeasured) > 0;
            out << (measured ? QString::number(row.values.at(0) / row.values.at(2), 'f', 2) : QString()) << " | ";
        }
        out << row.target.text() << " | " << (row.target.kind == Target::None ? "" : met ? "yes" : "NO") << " |\n";
        const bool ratioTarget = row.target.kind == Target::AtMost || row.target.kind == Target::Below;
        if (!row.growth && ratioTarget && (!worst || row.ratio > worst->ratio))
            worst = &row;
    }
    if (worst) {
        const QString where = (worst->operation + QLatin1Char(' ') + worst->views).trimmed();
        out << "\nWorst ratio: " << QString::number(worst->ratio, 'f', 2) << " (" << where << ")\n";
    }
    out << Qt::endl;
}

QJsonObject toJson(const QList<Row> &rows, const QStringList &sides)
{
    QJsonArray lines;
    for (const Row &row : rows) {
        QJsonObject line{{QStringLiteral("operation"), row.operation},
                         {QStringLiteral("views"), row.views},
                         {QStringLiteral("growth"), row.growth},
                         {QStringLiteral("target"), row.target.text()}};
        if (!row.note.isEmpty()) {
            line.insert(QStringLiteral("note"), row.note);
        } else {
            QJsonObject values;
            for (int side = 0; side < row.values.size(); ++side) {
                if (row.values.at(side) != notMeasured)
                    values.insert(sides.at(side), row.values.at(side));
            }
            line.insert(QStringLiteral("values"), values);
            line.insert(QStringLiteral("ratio"), row.ratio);
            if (row.target.kind != Target::None)
                line.insert(QStringLiteral("met"), row.target.isMet(row.values.at(0), row.values.at(1), row.ratio));
        }
        lines.append(line);
    }
    return {{QStringLiteral("sides"), QJsonArray::fromStringList(sides)}, {QStringLiteral("rows"), lines}};
}

// The operations that --profile takes one sample of, with a column of any side, and with the
// pane shown or hidden.
const QList<QPair<QString, ColumnSample>> profiledOperations{
    {QStringLiteral("build"), buildSample},
    {QStringLiteral("whole-build"), wholeBuildSample},
    {QStringLiteral("relayout"), relayoutSample},
    {QStringLiteral("reorder"), reorderSample},
};
const QList<QPair<QString, double (*)(QPluginLoader &, const Views &, bool)>> profiledPaneOperations{
    {QStringLiteral("add"), addSample},
    {QStringLiteral("remove"), removeSample},
};
const QString shownSuffix = QStringLiteral("-shown");
const QString hiddenSuffix = QStringLiteral("-hidden");

QString profileUsage()
{
    QStringList operations;
    for (const auto &operation : profiledOperations)
        operations << operation.first;
    for (const auto &operation : profiledPaneOperations)
        operations << operation.first + shownSuffix << operation.first + hiddenSuffix;
    return QStringLiteral("usage: bench_sidebyside %1 %2 %3 VIEWS, or %1 %4|%5 %6|%7")
        .arg(QLatin1String(profileFlag), operations.join(QLatin1Char('|')),
             sideNames.join(QLatin1Char('|')), QLatin1String(loadPart), QLatin1String(instancePart),
             QLatin1String(paneModule), QLatin1String(yardstickModule));
}

// One sample of one operation for a profiler, taken as the benchmark takes it; false when the
// arguments name none.
bool profile(const QStringList &arguments, QPluginLoader &loader)
{
    const QString operation = arguments.value(0);
    const int side = int(sideNames.indexOf(arguments.value(1)));
    const Views views(arguments.value(2).toInt());
    if (side == -1 || views.ids.isEmpty())
        return false;
    const QList<ColumnFactory> makers = columnMakers(loader);
    // What a process does once, such as reading the font configuration, is left out, as the
    // benchmark's first round leaves it out.
    makers.at(side)()->build(Views(10));
    for (const auto &profiled : profiledOperations) {
        if (profiled.first == operation) {
            profiled.second(makers.at(side), views);
            return true;
        }
    }
    for (const auto &profiled : profiledPaneOperations) {
        const bool shown = operation == profiled.first + shownSuffix;
        if (side == Pane && (shown || operation == profiled.first + hiddenSuffix)) {
            profiled.second(loader, views, shown);
            return true;
        }
    }
    return false;
}
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As a host does: without an organization Qt reports every settings store it opens as one
    // that cannot be written.
    QCoreApplication::setOrganizationName(QStringLiteral("NavigationPaneBenchmarks"));
    QApplication::setStyle(new BenchStyle);
    // The pane writes trace lines: printing them would be timed too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    // The pane reads and writes the application's settings store; the runs of the bench, this
    // one and the ones it starts, keep theirs in a folder of their own.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid())
        qFatal("No folder for the settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));

    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Loading is measured, and profiled, in a process that has loaded no module yet.
    if (arguments.value(0) == QLatin1String(profileFlag)
        && (arguments.value(1) == QLatin1String(loadPart) || arguments.value(1) == QLatin1String(instancePart)))
        return loadChild(arguments.value(2), arguments.value(1));

    QPluginLoader loader(QStringLiteral(NAVPANE_MODULE_FILE));
    if (!loader.load())
        qFatal("%s", qPrintable(loader.errorString()));
    if (arguments.value(0) == QLatin1String(profileFlag)) {
        if (profile(arguments.mid(1), loader))
            return 0;
        QTextStream(stderr) << profileUsage() << Qt::endl;
        return 2;
    }

    const bool smoke = arguments.removeAll(QLatin1String(smokeFlag)) > 0;
    QString jsonFile;
    int requestedCore = -1;
    bool usage = false;
    for (const char *flag : {jsonFlag, coreFlag}) {
        const int at = int(arguments.indexOf(QLatin1String(flag)));
        if (at == -1)
            continue;
        const QString value = arguments.value(at + 1);
        bool valid = !value.isEmpty();
        if (flag == jsonFlag)
            jsonFile = value;
        else
            requestedCore = value.toInt(&valid);
        usage = usage || !valid;
        arguments.erase(arguments.begin() + at, arguments.begin() + qMin(at + 2, int(arguments.size())));
    }
    if (usage || !arguments.isEmpty()) {
        QTextStream(stderr) << "usage: bench_sidebyside [" << smokeFlag << "] [" << jsonFlag << " FILE] ["
                            << coreFlag << " N]" << Qt::endl;
        return 2;
    }
    const Plan plan = smoke ? Plan{{3, 6, 9}, {3, 6}, 6, 1}
                            : Plan{{10, 100, 1000, 10000}, {100, 1000, 10000}, 1000, 21};
    // Samples taken in turn on one core compare the sides on the same cache and clock.
    const int core = Sampling::pinToOneCore(requestedCore);

    QString header;
    QTextStream(&header) << "Qt " << qVersion() << ", " << QGuiApplication::platformName()
                         << " (drag step: minimal), " << (core == -1 ? QStringLiteral("not pinned")
                                                                     : QStringLiteral("pinned to core %1").arg(core))
                         << "; medians of " << plan.samples
                         << " samples taken in turn, of the CPU time of the benchmark's thread, the kernel's"
                         << " included, or of its wake-ups of the event dispatcher; ratio: the first"
                         << " side over the second, for growth the first side's own.";
    QTextStream out(stdout);
    out << header << "\n\n";
    out.flush();
    const QStringList loadSides{QLatin1String(paneModule), QLatin1String(yardstickModule)};
    const QStringList bulkSides{QStringLiteral("shown"), QStringLiteral("hidden")};
    const QList<Row> sideRows = measure(plan, loader);
    print(out, sideRows, sideNames);
    const QList<Row> bulkRows = measureShownAndHidden(plan, loader);
    print(out, bulkRows, bulkSides);
    const QList<Row> loadRows = measureLoading(plan);
    print(out, loadRows, loadSides);

    if (!jsonFile.isEmpty()) {
        QFile file(jsonFile);
        const QJsonObject document{{QStringLiteral("qt"), QString::fromLatin1(qVersion())},
                                   {QStringLiteral("platform"), QGuiApplication::platformName()},
                                   {QStringLiteral("core"), core},
                                   {QStringLiteral("samples"), plan.samples},
                                   {QStringLiteral("header"), header},
                                   {QStringLiteral("tables"), QJsonArray{toJson(sideRows, sideNames),
                                                                         toJson(bulkRows, bulkSides),
                                                                         toJson(loadRows, loadSides)}}};
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) == -1)
            qFatal("%s: %s", qPrintable(jsonFile), qPrintable(file.errorString()));
    }
    return 0;
}
