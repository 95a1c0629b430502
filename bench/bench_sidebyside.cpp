// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The navigation pane beside the column of buttons a host team would write by hand, at 10, 100
// and 1,000 views: what building, laying out, reordering, a drag step, loading and memory cost
// the pane, as ratios pane / peer; then adding and removing 100, 1,000 and 10,000 views on a
// shown pane beside a hidden one. --smoke runs every measurement once at a few views.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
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

namespace {
const char smokeFlag[] = "--smoke";
// The bench runs itself again with this to measure loading in a fresh process.
const char loadChildFlag[] = "--load-child";
const char paneModule[] = "pane";
const char emptyModule[] = "empty";

const double buildTarget = 1.05;
const double layoutTarget = 1.0;
const double dragTarget = 1.5;
const double loadTarget = 2.0;
const double memoryTarget = 1.15;
// A shown pane may pay for what it shows, but not for every row again at each view.
const double shownTarget = 2.0;
const double growthTarget = 12;

struct Plan
{
    QList<int> sizes;
    // The sizes of adding and removing views.
    QList<int> bulkSizes;
    int samples;
};

// One line of the table. The ratio is pane / peer, or for a growth line the pane's cost at the
// larger size over its cost at the smaller one; a line without figures says why in note.
struct Row
{
    QString operation;
    QString views;
    QString pane;
    QString peer;
    double ratio = 0;
    double target = 0;
    QString note;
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

// The medians of one operation at each size, which give its growth.
struct Series
{
    // Records the medians at views and makes their line.
    Row add(int views, const Sampling::Medians &medians);
    Row growth() const;

    QString operation;
    double target = 0;
    QList<int> sizes;
    QList<Sampling::Medians> costs;
    QString (*format)(double) = formatTime;
};

Row Series::add(int views, const Sampling::Medians &medians)
{
    sizes.append(views);
    costs.append(medians);
    return {operation, QString::number(views), format(medians.pane), format(medians.peer),
            medians.pane / medians.peer, target, QString()};
}

// The growth of the pane's cost from the second largest size to the largest; the peer's for
// comparison.
Row Series::growth() const
{
    const int last = int(sizes.size()) - 1;
    const Sampling::Medians &from = costs.at(last - 1);
    const Sampling::Medians &to = costs.at(last);
    return {operation + QStringLiteral(" growth"),
            QStringLiteral("%1 to %2").arg(sizes.at(last - 1)).arg(sizes.at(last)),
            QStringLiteral("x%1").arg(to.pane / from.pane, 0, 'f', 1),
            QStringLiteral("x%1").arg(to.peer / from.peer, 0, 'f', 1), to.pane / from.pane,
            growthTarget, QString()};
}

using ColumnFactory = std::function<std::unique_ptr<Column>()>;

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
    Sampling::timePerCall(calls, call);
    return Sampling::timePerCall(calls, call);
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

double heapSample(const ColumnFactory &makeColumn, const Views &views)
{
    const std::unique_ptr<Column> column = makeColumn();
    const qint64 before = Sampling::heapInUse();
    column->build(views);
    return double(Sampling::heapInUse() - before);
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

double loadSample(const char *module)
{
    const QString output = runChild(QCoreApplication::applicationFilePath(),
                                    {QLatin1String(loadChildFlag), QLatin1String(module)});
    return output.toDouble();
}

// Loading the module, creating the plug-in object and, for the pane, casting it to the host
// interfaces and initializing it; the CPU time of that goes to standard output.
int loadChild(const QString &module)
{
    // A host loads its plug-ins with its window up: Qt has set up fonts and style by then.
    QWidget hostWindow;
    hostWindow.show();
    QCoreApplication::processEvents();

    const bool pane = module == QLatin1String(paneModule);
    std::unique_ptr<QPluginLoader> loader;
    QObject *object = nullptr;
    PaneInterfaces interfaces;
    const qint64 time = Sampling::cpuTimeOf([&] {
        loader = std::make_unique<QPluginLoader>(
            QString::fromUtf8(pane ? NAVPANE_MODULE_FILE : NAVPANE_EMPTY_MODULE_FILE));
        object = loader->instance();
        if (pane) {
            interfaces = CPaneLoader::castToInterfaces(object);
            if (interfaces.isComplete())
                interfaces.initialization->initialize(0, 0, 0);
        }
    });
    if (!object || (pane && !interfaces.isComplete())) {
        QTextStream(stderr) << loader->fileName() << ": " << loader->errorString() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << time << Qt::endl;
    if (pane)
        interfaces.initialization->uninitialize();
    delete object;
    return 0;
}

// The drag step runs in a program of its own, on a platform with a drag loop. That program links
// the pane's classes, and with them libraries that would else be loaded already when this one
// measures loading the module.
QList<Row> dragRows(const Plan &plan, Series *series)
{
    QStringList arguments{QString::number(plan.samples)};
    const QList<int> sizes = plan.sizes.mid(plan.sizes.size() - 2);
    for (int count : sizes)
        arguments << QString::number(count);
    const QStringList lines = runChild(QStringLiteral(NAVPANE_DRAGSTEP_PROGRAM), arguments)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QList<Row> rows;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.value(1) == QLatin1String("gap")) {
            rows.append({series->operation, fields.value(0), QString(), QString(), 0, series->target,
                         QStringLiteral("not measured: ") + fields.mid(2).join(QLatin1Char(' '))});
        } else {
            rows.append(series->add(fields.value(0).toInt(),
                                    {fields.value(1).toDouble(), fields.value(2).toDouble()}));
        }
    }
    return rows;
}

Row loadRow(const Plan &plan)
{
    const Sampling::Medians loads = Sampling::interleaved(
        plan.samples, [] { return loadSample(paneModule); }, [] { return loadSample(emptyModule); });
    return {QStringLiteral("load"), QString(), formatTime(loads.pane),
            formatTime(loads.peer) + QStringLiteral(" (empty module)"), loads.pane / loads.peer,
            loadTarget, QString()};
}

Row memoryRow(const Plan &plan, const ColumnFactory &makePane, const ColumnFactory &makePeer)
{
    const int count = plan.sizes.last();
    const Views views(count);
    const Sampling::Medians heap = Sampling::interleaved(
        plan.samples, [&] { return heapSample(makePane, views); },
        [&] { return heapSample(makePeer, views); });
    Row row{QStringLiteral("memory"), QString::number(count), formatBytes(heap.pane),
            formatBytes(heap.peer), heap.pane / heap.peer, memoryTarget, QString()};
    if (heap.peer <= 0)
        row.note = QStringLiteral("not measured: no heap statistics (a sanitizer's allocator?)");
    return row;
}

// The medians of the two sides at each size, whose measurements come in that order.
QList<Row> sideBySide(Series *series, const QList<int> &sizes, int samples,
                      const QList<std::function<double()>> &measurements)
{
    const QList<double> medians = Sampling::interleaved(samples, measurements);
    QList<Row> rows;
    for (int i = 0; i < sizes.size(); ++i)
        rows << series->add(sizes.at(i), {medians.at(2 * i), medians.at(2 * i + 1)});
    return rows;
}

QList<Row> measure(const Plan &plan, QPluginLoader &loader)
{
    const ColumnFactory makePane = [&loader] { return std::make_unique<PaneColumn>(loader); };
    const ColumnFactory makePeer = [] { return std::make_unique<PeerColumn>(); };
    Series build{QStringLiteral("build"), buildTarget, {}, {}};
    Series wholeBuild{QStringLiteral("whole build"), buildTarget, {}, {}};
    Series wakeUps{QStringLiteral("wake-ups"), buildTarget, {}, {}, formatCount};
    Series relayout{QStringLiteral("relayout"), layoutTarget, {}, {}};
    Series reorder{QStringLiteral("reorder"), layoutTarget, {}, {}};
    Series drag{QStringLiteral("drag step"), dragTarget, {}, {}};

    // All sizes are sampled in the same rounds, so that the growth from one to the next is
    // measured as evenly as the ratios. The plug-in object is one per process, so every sample
    // gets a column of its own.
    QList<Views> views;
    for (int count : plan.sizes)
        views.append(Views(count));
    QList<std::function<double()>> builds;
    QList<std::function<double()>> wholeBuilds;
    QList<std::function<double()>> wakeUpCounts;
    QList<std::function<double()>> relayouts;
    QList<std::function<double()>> reorders;
    for (const Views &shown : std::as_const(views)) {
        for (const ColumnFactory *make : {&makePane, &makePeer}) {
            builds << [&shown, make] { return buildSample(*make, shown); };
            wholeBuilds << [&shown, make] { return wholeBuildSample(*make, shown); };
            wakeUpCounts << [&shown, make] { return wakeUpSample(*make, shown); };
            relayouts << [&shown, make] { return operationSample(*make, shown, &Column::relayout); };
            reorders << [&shown, make] {
                return operationSample(*make, shown, &Column::reverseOrder);
            };
        }
    }

    QList<Row> rows = sideBySide(&build, plan.sizes, plan.samples, builds);
    rows << sideBySide(&wholeBuild, plan.sizes, plan.samples, wholeBuilds);
    rows << sideBySide(&wakeUps, plan.sizes, plan.samples, wakeUpCounts);
    rows << sideBySide(&relayout, plan.sizes, plan.samples, relayouts);
    rows << sideBySide(&reorder, plan.sizes, plan.samples, reorders);
    rows << dragRows(plan, &drag) << loadRow(plan) << memoryRow(plan, makePane, makePeer);
    for (const Series *series : {&build, &wholeBuild, &relayout, &reorder, &drag}) {
        if (series->sizes.size() >= 2)
            rows << series->growth();
    }
    return rows;
}

// The pane shown beside the pane hidden, as a host adds views at run time and at its start.
QList<Row> measureShownAndHidden(const Plan &plan, QPluginLoader &loader)
{
    Series add{QStringLiteral("add"), shownTarget, {}, {}};
    Series remove{QStringLiteral("remove"), shownTarget, {}, {}};
    QList<Views> views;
    for (int count : plan.bulkSizes)
        views.append(Views(count));
    QList<std::function<double()>> adds;
    QList<std::function<double()>> removes;
    for (const Views &added : std::as_const(views)) {
        for (const bool shown : {true, false}) {
            adds << [&loader, &added, shown] { return addSample(loader, added, shown); };
            removes << [&loader, &added, shown] { return removeSample(loader, added, shown); };
        }
    }
    QList<Row> rows = sideBySide(&add, plan.bulkSizes, plan.samples, adds);
    rows << sideBySide(&remove, plan.bulkSizes, plan.samples, removes);
    for (const Series *series : {&add, &remove})
        rows << series->growth();
    return rows;
}

// One table; sides names its two columns of figures, whose ratio is the first over the second.
void print(const QList<Row> &rows, const QString &sides)
{
    QTextStream out(stdout);
    out << "| operation | views | " << sides << " | ratio | target | met |\n";
    out << "|---|--:|--:|--:|--:|--:|---|\n";
    const Row *worst = nullptr;
    for (const Row &row : rows) {
        out << "| " << row.operation << " | " << row.views << " | ";
        if (!row.note.isEmpty()) {
            out << row.note << " | | | <= " << row.target << " | |\n";
            continue;
        }
        const bool met = row.ratio <= row.target;
        out << row.pane << " | " << row.peer << " | " << QString::number(row.ratio, 'f', 2)
            << " | <= " << row.target << " | " << (met ? "yes" : "NO") << " |\n";
        if (!row.operation.endsWith(QLatin1String("growth")) && (!worst || row.ratio > worst->ratio))
            worst = &row;
    }
    if (worst) {
        const QString where = (worst->operation + QLatin1Char(' ') + worst->views).trimmed();
        out << "\nWorst ratio: " << QString::number(worst->ratio, 'f', 2) << " (" << where << ")\n";
    }
    out << Qt::endl;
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

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String(loadChildFlag))
        return loadChild(arguments.value(1));
    const bool smoke = arguments.contains(QLatin1String(smokeFlag));
    if (arguments.size() > int(smoke)) {
        QTextStream(stderr) << "usage: bench_sidebyside [" << smokeFlag << "]" << Qt::endl;
        return 2;
    }
    const Plan plan = smoke ? Plan{{3, 6}, {3, 6}, 1} : Plan{{10, 100, 1000}, {100, 1000, 10000}, 21};

    // The pane reads and writes the application's settings store; the runs of the bench, this
    // one and the ones it starts, keep theirs in a folder of their own.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid())
        qFatal("No folder for the settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));

    QPluginLoader loader(QStringLiteral(NAVPANE_MODULE_FILE));
    if (!loader.load())
        qFatal("%s", qPrintable(loader.errorString()));
    QTextStream(stdout) << "Qt " << qVersion() << ", " << QGuiApplication::platformName()
                        << " (drag step: minimal); medians of " << plan.samples
                        << " samples of the CPU time of the benchmark's thread, the kernel's"
                        << " included, or of its wake-ups of the event dispatcher; ratio: the first"
                        << " side over the second, for growth the first side's own.\n\n";
    print(measure(plan, loader), QStringLiteral("pane | peer"));
    print(measureShownAndHidden(plan, loader), QStringLiteral("shown | hidden"));
    return 0;
}
