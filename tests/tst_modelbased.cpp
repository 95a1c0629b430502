// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Random sequences of host calls on the loaded pane, each step checked against a reference
// model (tests/support/PaneModel) of what the pane must answer, emit, show and store, by the
// driver that the host-call fuzzer shares (tests/support/HostCallDriver). Here every choice
// comes from a generator seeded by the row, and the operations are weighted by what a host does
// most in the pane's state.
//
// Every run has its own settings sandbox and host window. The calls go through the five
// interfaces and the plug-in object's public slots, which a host-side object reaches through
// connections as a real host makes them:
// - views added (repeated ids, drag locks, the null id, empty labels), removed, updated,
//   reordered with random lists (unknown and repeated ids, now and then hundreds of them) and
//   with permutations of the order shown, selected;
// - phones switched, the old id the host passes not always the one it selected; ids with
//   slashes, the empty one, and ones that the store's key rules change;
// - user ordering allowed and forbidden;
// - controls added (hosted or not, null, hosted twice), shown, hidden, removed, and deleted
//   or taken out of the pane by their owners, removed first or not;
// - drop handlers registered (also null ones), unregistered, and deleted by their owners;
// - the window hidden and shown, shown from the start in half of the runs;
// - the user clicking the buttons and pressing the arrow keys, with and without Alt, and Home
//   and End on them, while the window is shown;
// - the host reacting once, from its slot, to the pane's next viewOrderChanged, buttonsSelected
//   or viewSelected: removing a view, taking the pane down, deleting the plug-in object or
//   its own window;
// - the plug-in object taken down (uninitialize then delete, or delete alone) and a new one
//   brought up on the same store, with calls made before initialize and after uninitialize.
// Between a call and its checks Qt's event loop runs, as a host's does.
//
// Budget: NAVPANE_MODEL_SEEDS fixed seeds (default 8: seeds 1 to 8) of NAVPANE_MODEL_STEPS
// steps each (default 400), plus one more seed: NAVPANE_MODEL_SEED when it is set, otherwise
// a fresh one, named in the row. A failure prints its seed, step and description, the steps
// before it, and the environment that replays it. A long run by hand:
//     NAVPANE_MODEL_SEEDS=200 NAVPANE_MODEL_STEPS=5000 ./tst_modelbased
// NAVPANE_MODEL_LOG=1 prints every step as it runs (to find the step of a crash).
#include <QDir>
#include <QRandomGenerator>
#include <QtTest>
#include <utility>

#include "HostCallChooser.h"
#include "HostCallDriver.h"
#include "HostCallFailureSink.h"
#include "LoadedPlugin.h"
#include "PaneModel.h"
#include "PlatformNoiseFilter.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"

namespace {
const int defaultSeeds = 8;
const int defaultSteps = 400;

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariable(name).toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}
}

// One seeded run's choices and its failure: the operations weighted by what a host does most
// in the pane's state, every argument drawn from the generator, and a failure reported to
// QtTest with the environment that replays it.
class SeededHostCalls : public HostCallChooser, public HostCallFailureSink
{
public:
    SeededHostCalls(quint32 seed, int steps)
        : seed(seed)
        , steps(steps)
        , rng(seed)
    {
    }

    bool nextOperation(const PaneModel &model, Operation *operation) override;
    int choose(int count) override { return count > 0 ? int(rng.bounded(count)) : 0; }
    int chooseWeighted(const QList<int> &weights) override;
    void fail(int step, const QString &report) override;

private:
    const quint32 seed;
    const int steps;
    QRandomGenerator rng;
    int chosen = 0;
    bool windowConsidered = false;
};

bool SeededHostCalls::nextOperation(const PaneModel &model, Operation *operation)
{
    // Half of the runs start with the window shown, before the budget's steps.
    if (!std::exchange(windowConsidered, true) && rng.bounded(2) == 1) {
        *operation = ToggleWindow;
        return true;
    }
    if (chosen == steps)
        return false;
    ++chosen;

    struct Weighted
    {
        Operation operation;
        int weight;
    };
    static const QList<Weighted> withPane{
        {AddView, 18}, {RemoveView, 6}, {UpdateView, 5}, {ReOrderViews, 7}, {ReOrderShown, 3}, {SelectView, 8},
        {SelectPhone, 9}, {AllowOrdering, 2}, {ShowViewIcon, 1}, {AddControl, 7}, {ShowControl, 5},
        {RemoveControl, 5}, {OwnerDeletesControl, 2}, {OwnerTakesBackControl, 1}, {RegisterHandler, 4},
        {UnregisterHandler, 3}, {OwnerDeletesHandler, 1}, {ToggleWindow, 3}, {Uninitialize, 1},
        {DeleteAndLoadAgain, 1}, {Click, 5}, {PressKey, 7}, {ArmReaction, 2},
    };
    // Without a pane the host mostly brings one up; the rest are calls that must find none.
    static const QList<Weighted> withoutPane{
        {AddView, 2}, {RemoveView, 1}, {UpdateView, 1}, {ReOrderViews, 1}, {ReOrderShown, 1}, {SelectView, 1},
        {SelectPhone, 2}, {AllowOrdering, 1}, {ShowViewIcon, 1}, {AddControl, 2}, {ShowControl, 1},
        {RemoveControl, 1}, {RegisterHandler, 1}, {UnregisterHandler, 1}, {ToggleWindow, 1},
        {Uninitialize, 1},
    };
    QList<Weighted> menu = model.hasPane() ? withPane : withoutPane;
    if (model.stage() == PaneModel::Constructed)
        menu.append({{Initialize, 30}, {DeleteAndLoadAgain, 1}});
    else if (model.stage() == PaneModel::TakenDown)
        menu.append({DeleteAndLoadAgain, 15});

    QList<int> weights;
    for (const Weighted &entry : std::as_const(menu))
        weights.append(entry.weight);
    *operation = menu.at(chooseWeighted(weights)).operation;
    return true;
}

int SeededHostCalls::chooseWeighted(const QList<int> &weights)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    int pick = choose(total);
    for (int i = 0; i < weights.size(); ++i) {
        if (pick < weights.at(i))
            return i;
        pick -= weights.at(i);
    }
    return 0;
}

void SeededHostCalls::fail(int step, const QString &report)
{
    const QString message =
        QStringLiteral("Seed %1: %2\n  Replay: NAVPANE_MODEL_SEED=%1 NAVPANE_MODEL_SEEDS=0 NAVPANE_MODEL_STEPS=%3 "
                       "NAVPANE_MODEL_LOG=1 tst_modelbased randomHostCalls")
            .arg(QString::number(seed), report, QString::number(qMin(step, steps)));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

class tst_ModelBased : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomHostCalls_data();
    void randomHostCalls();

private:
    std::unique_ptr<PlatformNoiseFilter> noiseFilter;
    LoadedPlugin plugin;
};

void tst_ModelBased::initTestCase()
{
    // After QtTest's own message handler, which the filter passes the rest on to.
    noiseFilter = std::make_unique<PlatformNoiseFilter>();
    QApplication::setStyle(new TestStyle);
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}


void tst_ModelBased::cleanupTestCase()
{
    noiseFilter.reset();
}

void tst_ModelBased::randomHostCalls_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");

    const int steps = environmentNumber("NAVPANE_MODEL_STEPS", defaultSteps);
    const int seeds = environmentNumber("NAVPANE_MODEL_SEEDS", defaultSeeds);
    for (int seed = 1; seed <= seeds; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << quint32(seed) << steps;

    bool given = false;
    const quint32 extra = qEnvironmentVariable("NAVPANE_MODEL_SEED").toUInt(&given);
    const quint32 seed = given ? extra : QRandomGenerator::global()->generate();
    const QString name = given ? QStringLiteral("seed %1 from NAVPANE_MODEL_SEED") : QStringLiteral("fresh seed %1");
    QTest::newRow(qPrintable(name.arg(seed))) << seed << steps;
}

void tst_ModelBased::randomHostCalls()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    // Each run has a store of its own, which the driver's reader on the same file watches.
    QCoreApplication::setApplicationName(QStringLiteral("tst_modelbased"));
    SettingsSandbox sandbox;
    QVERIFY(sandbox.isValid());
    SeededHostCalls choices(seed, steps);
    HostCallDriver::Setup setup;
    setup.storeFile = sandbox.fileName();
    setup.storeCopy = QDir(sandbox.path()).filePath(QStringLiteral("copy.conf"));
    setup.delivery = HostCallDriver::Delivery::EventLoop;
    setup.logSteps = qEnvironmentVariableIsSet("NAVPANE_MODEL_LOG");
    HostCallDriver driver(plugin, choices, choices, setup);
    driver.run();
}

QTEST_MAIN(tst_ModelBased)
#include "tst_modelbased.moc"
