// Random sequences of host calls on the loaded pane, each step checked against a reference
// model (tests/support/PaneModel) of what the pane must answer, emit, show and store.
//
// Every run has its own settings sandbox and host window. The calls go through the five
// interfaces and the plug-in object's public slots, which a host-side object reaches through
// connections as a real host makes them:
// - views added (repeated ids, drag locks, the null id, empty labels), removed, updated,
//   reordered with random lists (unknown and repeated ids, now and then hundreds of them),
//   selected;
// - phones switched, the old id the host passes not always the one it selected; ids with
//   slashes, the empty one, and ones that the store's key rules change;
// - user ordering allowed and forbidden;
// - controls added (hosted or not, null, hosted twice), shown, hidden, removed, and deleted
//   or taken out of the pane by their owners, removed first or not;
// - drop handlers registered (also null ones), unregistered, and deleted by their owners;
// - the window hidden and shown;
// - the plug-in object taken down (uninitialize then delete, or delete alone) and a new one
//   brought up on the same store, with calls made before initialize and after uninitialize.
// After every step the answers, the viewOrderChanged and buttonsSelected emissions, the first
// trace line, the view order, the buttons (texts, tool tips, check state, and their rows while
// shown), the store below the plug-in's group, and the hosted controls (controlVisible for
// every id, parents, visibility) are compared with the model; at the end of a run, the file.
//
// Budget: NAVPANE_MODEL_SEEDS fixed seeds (default 8: seeds 1 to 8) of NAVPANE_MODEL_STEPS
// steps each (default 400), plus one more seed: NAVPANE_MODEL_SEED when it is set, otherwise
// a fresh one, named in the row. A failure prints its seed, step and description, the steps
// before it, and the environment that replays it. A long run by hand:
//     NAVPANE_MODEL_SEEDS=200 NAVPANE_MODEL_STEPS=5000 ./tst_modelbased
// NAVPANE_MODEL_LOG=1 prints every step as it runs (to find the step of a crash).
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "PaneModel.h"
#include "PaneProbe.h"
#include "PlatformNoiseFilter.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TraceCapture.h"

namespace {
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
const int rowHeight = 22;
const int defaultSeeds = 8;
const int defaultSteps = 400;
const int mostViews = 12;
const int mostControls = 10;
const int historyShown = 25;

const QList<QUuid> &addableViews()
{
    static const QList<QUuid> views{
        QUuid(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}")),
        QUuid(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}")),
        QUuid(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}")),
        QUuid(QStringLiteral("{0d000000-0000-4000-8000-00000000000d}")),
        QUuid(QStringLiteral("{0e000000-0000-4000-8000-00000000000e}")),
        QUuid(QStringLiteral("{1f000000-0000-4000-8000-00000000001f}")),
    };
    return views;
}

// Ids that the host never adds a view for.
const QList<QUuid> &unknownViews()
{
    static const QList<QUuid> views{
        QUuid(QStringLiteral("{7a000000-0000-4000-8000-00000000007a}")),
        QUuid(QStringLiteral("{7b000000-0000-4000-8000-00000000007b}")),
    };
    return views;
}

const QStringList &phones()
{
    static const QStringList ids{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                                 QStringLiteral("nokia"), QStringLiteral("nokia/n95"),
                                 QStringLiteral("Ph one \u00fc"), QString(),
                                 // The store's key rules make these "nokia/n95" and the
                                 // plug-in group itself.
                                 QStringLiteral("nokia//n95/"), QStringLiteral("/")};
    return ids;
}

QString nameOf(const QUuid &id)
{
    if (id.isNull())
        return QStringLiteral("null");
    const int known = int(addableViews().indexOf(id));
    if (known >= 0)
        return QString(QLatin1Char(char('A' + known)));
    const int unknown = int(unknownViews().indexOf(id));
    return unknown >= 0 ? QStringLiteral("U%1").arg(unknown + 1) : id.toString();
}

QString namesOf(const QList<QUuid> &ids)
{
    QStringList names;
    for (const QUuid &id : ids)
        names.append(nameOf(id));
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariable(name).toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

QList<PaneProbe::Button> expectedButtons(const PaneModel &model)
{
    QList<PaneProbe::Button> result;
    const QList<PaneModel::Button> buttons = model.buttonsTopFirst();
    for (const PaneModel::Button &button : buttons) {
        PaneProbe::Button shown;
        shown.text = button.text;
        shown.toolTip = button.toolTip;
        shown.checked = button.serial == model.checkedButton();
        result.append(shown);
    }
    return result;
}
}

// The host application's side of the connections to the plug-in object's public slots.
class HostSide : public QObject
{
    Q_OBJECT

signals:
    void viewIconUpdated(QUuid viewID, QString labelText, QString toolTipText, QIcon viewIcon,
                         QMap<qint32, QMovie *> animatedIcons);
    void viewSelected(QUuid viewID, QStringList targetItems, qint32 operation);
    void phoneSelected(QString newPhoneID, QString oldPhoneID, qint32 reason);
};

// One seeded run: the pane and the model side by side, step after step.
class ModelRun
{
public:
    ModelRun(LoadedPlugin &plugin, quint32 seed, int steps);
    ~ModelRun();
    ModelRun(const ModelRun &) = delete;
    ModelRun &operator=(const ModelRun &) = delete;

    void run();

private:
    enum Action {
        AddView, RemoveView, UpdateView, ReOrderViews, SelectView, SelectPhone, AllowOrdering,
        ShowViewIcon, AddControl, ShowControl, RemoveControl, OwnerDeletesControl, OwnerTakesBackControl,
        RegisterHandler, UnregisterHandler, OwnerDeletesHandler, ToggleWindow,
        Initialize, Uninitialize, DeleteWithoutUninitialize, DeleteAndLoadAgain,
    };

    Action pickAction();
    void perform(Action action);
    void createObject();
    void deleteObject();
    void finish();

    void check();
    void checkEmissions();
    void checkButtons();
    void checkStore();
    void checkStoredFile();
    void checkControlWidgets();
    void checkControlIds();
    void reportFailure() const;

    bool chance(int percent) { return int(rng.bounded(100)) < percent; }
    QUuid pickAddedId();
    QUuid pickAnyId();
    QList<QUuid> pickOrder();
    QString pickPhone() { return phones().at(int(rng.bounded(int(phones().size())))); }
    QString pickLabel();
    QIcon pickIcon() { return chance(50) ? viewIcon : QIcon(); }
    QMap<qint32, QMovie *> pickMovies();
    int pickControlId();
    enum Where { Anywhere, InThePane, OutsideThePane };
    int pickLiveControl(Where where);
    QObject *pickHandler();

    LoadedPlugin &plugin;
    const quint32 seed;
    const int steps;
    const bool logSteps;
    QRandomGenerator rng;
    int stepNumber = 0;
    QString description;
    QStringList history;
    QString expectedTrace;
    int labelNumber = 0;

    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<QSettings> reader;
    TraceCapture traces;
    PaneModel model;

    HostSide host;
    QObject *object = nullptr;
    PaneInterfaces pane;
    QPointer<QWidget> frame;
    std::unique_ptr<QSignalSpy> orderSpy;
    std::unique_ptr<QSignalSpy> buttonsSpy;
    std::unique_ptr<QSignalSpy> chosenSpy;
    std::unique_ptr<QSignalSpy> propertiesSpy;

    std::unique_ptr<QWidget> window;
    QHBoxLayout *columns = nullptr;
    bool windowShown = false;
    // Set by a step after which Qt has laid the buttons out already.
    bool laidOutInStep = false;

    QList<QPointer<QWidget>> controls;
    std::vector<std::unique_ptr<QObject>> handlers;
    QMovie movie;
    QIcon viewIcon;
};

ModelRun::ModelRun(LoadedPlugin &plugin, quint32 seed, int steps)
    : plugin(plugin)
    , seed(seed)
    , steps(steps)
    , logSteps(qEnvironmentVariableIsSet("NAVPANE_MODEL_LOG"))
    , rng(seed)
{
    // Each run has a store of its own, which a reader on the same file watches.
    QCoreApplication::setApplicationName(QStringLiteral("tst_modelbased"));
    sandbox = std::make_unique<SettingsSandbox>();
    reader = std::make_unique<QSettings>();

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkCyan);
    viewIcon = QIcon(pixmap);

    window = std::make_unique<QWidget>();
    columns = new QHBoxLayout(window.get());
    columns->addStretch(1);
    window->resize(400, 700);
}

ModelRun::~ModelRun()
{
    // The pane goes first: the host's window must outlive the pane frame it holds.
    if (object) {
        pane.initialization->uninitialize();
        plugin.deleteObject();
    }
    window.reset();
    for (const QPointer<QWidget> &control : std::as_const(controls))
        delete control.data();
    reader.reset();
    sandbox.reset();
}

void ModelRun::run()
{
    QVERIFY(sandbox->isValid());
    description = QStringLiteral("load the plug-in object");
    expectedTrace = QStringLiteral("CNavigator::CNavigator()");
    createObject();
    if (!QTest::currentTestFailed())
        check();
    if (chance(50) && !QTest::currentTestFailed()) {
        window->show();
        windowShown = true;
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    for (stepNumber = 1; stepNumber <= steps && !QTest::currentTestFailed(); ++stepNumber) {
        expectedTrace.clear();
        laidOutInStep = false;
        const Action action = pickAction();
        perform(action);
        if (logSteps)
            qInfo().noquote() << QStringLiteral("seed %1 step %2: %3").arg(seed).arg(stepNumber).arg(description);
        if (!QTest::currentTestFailed())
            check();
        if (QTest::currentTestFailed())
            break;
        history.append(description);
    }
    if (!QTest::currentTestFailed()) {
        description = QStringLiteral("final take-down");
        finish();
    }
    if (QTest::currentTestFailed())
        reportFailure();
}

ModelRun::Action ModelRun::pickAction()
{
    struct Weighted
    {
        Action action;
        int weight;
    };
    static const QList<Weighted> withPane{
        {AddView, 18}, {RemoveView, 6}, {UpdateView, 5}, {ReOrderViews, 10}, {SelectView, 8},
        {SelectPhone, 9}, {AllowOrdering, 2}, {ShowViewIcon, 1}, {AddControl, 7}, {ShowControl, 5},
        {RemoveControl, 5}, {OwnerDeletesControl, 2}, {OwnerTakesBackControl, 1}, {RegisterHandler, 4},
        {UnregisterHandler, 3}, {OwnerDeletesHandler, 1}, {ToggleWindow, 3}, {Uninitialize, 1},
        {DeleteWithoutUninitialize, 1},
    };
    // Without a pane the host mostly brings one up; the rest are calls that must find none.
    static const QList<Weighted> withoutPane{
        {AddView, 2}, {RemoveView, 1}, {UpdateView, 1}, {ReOrderViews, 2}, {SelectView, 1},
        {SelectPhone, 2}, {AllowOrdering, 1}, {ShowViewIcon, 1}, {AddControl, 2}, {ShowControl, 1},
        {RemoveControl, 1}, {RegisterHandler, 1}, {UnregisterHandler, 1}, {ToggleWindow, 1},
        {Uninitialize, 1},
    };
    QList<Weighted> menu = model.hasPane() ? withPane : withoutPane;
    if (model.stage() == PaneModel::Constructed)
        menu.append({{Initialize, 30}, {DeleteAndLoadAgain, 1}});
    else if (model.stage() == PaneModel::TakenDown)
        menu.append({DeleteAndLoadAgain, 15});

    int total = 0;
    for (const Weighted &entry : std::as_const(menu))
        total += entry.weight;
    int pick = int(rng.bounded(total));
    for (const Weighted &entry : std::as_const(menu)) {
        if (pick < entry.weight)
            return entry.action;
        pick -= entry.weight;
    }
    return menu.last().action;
}

void ModelRun::perform(Action action)
{
    if (action == AddView && model.viewOrder().size() >= mostViews)
        action = RemoveView;

    switch (action) {
    case AddView: {
        const QUuid id = chance(6) ? QUuid() : addableViews().at(int(rng.bounded(int(addableViews().size()))));
        const QString label = pickLabel();
        const bool locked = chance(30);
        description = QStringLiteral("addView %1 label %2%3").arg(nameOf(id), quoted(label),
                                                                  locked ? QStringLiteral(" drag-locked") : QString());
        expectedTrace = QStringLiteral("CNavigator::addView()");
        const int answer = pane.viewNavigation->addView(id, label, label + QStringLiteral(" tip"), pickIcon(), locked,
                                                        pickMovies());
        QCOMPARE(answer, model.addView(id, label));
        break;
    }
    case RemoveView: {
        const QUuid id = pickAnyId();
        description = QStringLiteral("removeView %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::removeView()");
        QCOMPARE(pane.viewNavigation->removeView(id), model.removeView(id));
        break;
    }
    case UpdateView: {
        const QUuid id = pickAnyId();
        const QString label = pickLabel();
        description = QStringLiteral("onViewIconUpdated %1 label %2").arg(nameOf(id), quoted(label));
        expectedTrace = QStringLiteral("CNavigator::onViewIconUpdated()");
        emit host.viewIconUpdated(id, label, label + QStringLiteral(" tip"), pickIcon(), pickMovies());
        model.updateView(id, label);
        break;
    }
    case ReOrderViews: {
        const QList<QUuid> order = pickOrder();
        description = order.size() > 20 ? QStringLiteral("reOrderViews of %1 ids").arg(order.size())
                                         : QStringLiteral("reOrderViews %1").arg(namesOf(order));
        expectedTrace = QStringLiteral("CNavigator::reOrderViews()");
        pane.viewNavigation->reOrderViews(order);
        model.reOrderViews(order);
        break;
    }
    case SelectView: {
        const QUuid id = pickAnyId();
        description = QStringLiteral("onViewSelected %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::onViewSelected()");
        emit host.viewSelected(id, QStringList{QStringLiteral("item")}, qint32(rng.bounded(3)));
        model.viewSelected(id);
        break;
    }
    case SelectPhone: {
        const QString newPhone = pickPhone();
        // Now and then the host names another phone than the one it left.
        const QString oldPhone = chance(75) ? model.currentPhone() : pickPhone();
        description = QStringLiteral("onPhoneSelected new %1 old %2").arg(quoted(newPhone), quoted(oldPhone));
        expectedTrace = QStringLiteral("CNavigator::onPhoneSelected()");
        emit host.phoneSelected(newPhone, oldPhone, qint32(rng.bounded(3)));
        model.phoneSelected(newPhone, oldPhone);
        break;
    }
    case AllowOrdering: {
        const bool allow = chance(50);
        description = QStringLiteral("allowUserOrdering %1").arg(allow ? QStringLiteral("true") : QStringLiteral("false"));
        expectedTrace = QStringLiteral("CNavigator::allowUserOrdering()");
        QCOMPARE(pane.viewNavigation->allowUserOrdering(allow), model.allowUserOrdering(allow));
        break;
    }
    case ShowViewIcon: {
        const QUuid id = pickAnyId();
        description = QStringLiteral("showViewIcon %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::showViewIcon()");
        pane.viewNavigation->showViewIcon(id, qint32(rng.bounded(2)));
        break;
    }
    case AddControl: {
        int control = -1;
        if (chance(8)) {
            // The host hosts a control that the pane holds already, maybe for another view.
            control = pickLiveControl(Anywhere);
        } else if (!chance(10)) {
            control = chance(40) ? pickLiveControl(OutsideThePane) : -1;
            if (control < 0) {
                int alive = 0;
                for (const QPointer<QWidget> &widget : std::as_const(controls))
                    alive += widget ? 1 : 0;
                if (alive < mostControls) {
                    control = model.newControl();
                    controls.append(new QLineEdit);
                    controls.last()->setObjectName(QStringLiteral("c%1").arg(control));
                } else {
                    control = pickLiveControl(OutsideThePane);
                }
            }
        }
        const QUuid view = pickAnyId();
        const bool hostInPane = chance(80);
        description = QStringLiteral("addControl %1 for %2 hostInPane %3")
                          .arg(control >= 0 ? QStringLiteral("c%1").arg(control) : QStringLiteral("null"), nameOf(view),
                               hostInPane ? QStringLiteral("true") : QStringLiteral("false"));
        expectedTrace = QStringLiteral("CNavigator::addControl()");
        QWidget *widget = control >= 0 ? controls.at(control).data() : nullptr;
        QCOMPARE(pane.controlHosting->addControl(widget, view, hostInPane), model.addControl(control, view, hostInPane));
        break;
    }
    case ShowControl: {
        const int id = pickControlId();
        const bool show = chance(60);
        description = QStringLiteral("showControl %1 %2").arg(id).arg(show ? QStringLiteral("true") : QStringLiteral("false"));
        expectedTrace = QStringLiteral("CNavigator::showControl()");
        pane.controlHosting->showControl(id, show);
        model.showControl(id, show);
        break;
    }
    case RemoveControl: {
        const int id = pickControlId();
        description = QStringLiteral("removeControl %1").arg(id);
        expectedTrace = QStringLiteral("CNavigator::removeControl()");
        QWidget *handedBack = pane.controlHosting->removeControl(id);
        const int expected = model.removeControl(id);
        QCOMPARE(handedBack, expected >= 0 ? controls.at(expected).data() : static_cast<QWidget *>(nullptr));
        if (expected < 0)
            break;
        // The owner deletes the control, takes it back, or leaves it where it is.
        const int fate = int(rng.bounded(5));
        if (fate < 2) {
            description += QStringLiteral(", owner deletes c%1").arg(expected);
            delete handedBack;
            model.deleteControl(expected);
        } else if (fate < 4) {
            description += QStringLiteral(", owner takes c%1 back").arg(expected);
            handedBack->setParent(nullptr);
            model.takeBackControl(expected);
        } else {
            description += QStringLiteral(", c%1 left in the pane").arg(expected);
        }
        break;
    }
    case OwnerDeletesControl: {
        const int control = pickLiveControl(Anywhere);
        description = control >= 0 ? QStringLiteral("owner deletes c%1 without removing it").arg(control)
                                   : QStringLiteral("owner has no control to delete");
        if (control >= 0) {
            delete controls.at(control).data();
            model.deleteControl(control);
        }
        break;
    }
    case OwnerTakesBackControl: {
        const int control = pickLiveControl(InThePane);
        description = control >= 0 ? QStringLiteral("owner takes c%1 out of the pane without removing it").arg(control)
                                   : QStringLiteral("owner has no control in the pane to take back");
        if (control >= 0) {
            controls.at(control)->setParent(nullptr);
            model.takeBackControl(control);
        }
        break;
    }
    case RegisterHandler: {
        QObject *handler = pickHandler();
        const QUuid id = pickAnyId();
        description = QStringLiteral("registerDragDropHandler %1 for %2")
                          .arg(handler ? handler->objectName() : QStringLiteral("null"), nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::registerDragDropHandler()");
        QCOMPARE(pane.dragDropRegistering->registerDragDropHandler(handler, id), model.registerDragDropHandler(id));
        break;
    }
    case UnregisterHandler: {
        const QUuid id = pickAnyId();
        description = QStringLiteral("unregisterDragDropHandler %1").arg(nameOf(id));
        expectedTrace = QStringLiteral("CNavigator::unregisterDragDropHandler()");
        QCOMPARE(pane.dragDropRegistering->unregisterDragDropHandler(id), model.unregisterDragDropHandler(id));
        break;
    }
    case OwnerDeletesHandler: {
        if (handlers.empty()) {
            description = QStringLiteral("owner has no drop handler to delete");
            break;
        }
        const auto which = handlers.begin() + int(rng.bounded(int(handlers.size())));
        description = QStringLiteral("owner deletes drop handler %1 while it may be registered").arg((*which)->objectName());
        handlers.erase(which);
        break;
    }
    case ToggleWindow:
        windowShown = !windowShown;
        description = windowShown ? QStringLiteral("host shows its window") : QStringLiteral("host hides its window");
        if (windowShown) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // Qt activates the layouts of a window it shows before show() returns, so the
            // buttons are laid out already when the step is checked.
            model.layoutPass();
            laidOutInStep = true;
        } else {
            window->hide();
        }
        break;
    case Initialize:
        description = QStringLiteral("initialize, and the host puts the pane frame in its window");
        expectedTrace = QStringLiteral("CNavigator::initialize()");
        pane.initialization->initialize(0, 0, 0);
        model.initialize();
        frame = pane.initialization->getPluginWidget();
        QVERIFY(frame);
        columns->insertWidget(0, frame);
        break;
    case Uninitialize:
        description = QStringLiteral("uninitialize");
        expectedTrace = QStringLiteral("CNavigator::uninitialize()");
        pane.initialization->uninitialize();
        model.uninitialize();
        break;
    case DeleteWithoutUninitialize:
    case DeleteAndLoadAgain:
        description = action == DeleteAndLoadAgain
                          ? QStringLiteral("host deletes the plug-in object, loads a new one")
                          : QStringLiteral("host deletes the plug-in object without uninitialize, loads a new one");
        expectedTrace = QStringLiteral("CNavigator::~CNavigator()");
        deleteObject();
        if (!QTest::currentTestFailed())
            createObject();
        break;
    }
}

void ModelRun::createObject()
{
    object = plugin.object();
    QVERIFY(object);
    pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
    model.createObject();

    orderSpy = std::make_unique<QSignalSpy>(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    buttonsSpy = std::make_unique<QSignalSpy>(object, SIGNAL(buttonsSelected(QUuid)));
    chosenSpy = std::make_unique<QSignalSpy>(object, SIGNAL(viewSelected(QUuid,QStringList,qint32)));
    propertiesSpy = std::make_unique<QSignalSpy>(object, SIGNAL(showProperties(QUuid,qint32)));
    QVERIFY(orderSpy->isValid() && buttonsSpy->isValid() && chosenSpy->isValid() && propertiesSpy->isValid());

    QVERIFY(QObject::connect(&host, SIGNAL(viewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>)), object,
                             SLOT(onViewIconUpdated(QUuid,QString,QString,QIcon,QMap<qint32,QMovie*>))));
    QVERIFY(QObject::connect(&host, SIGNAL(viewSelected(QUuid,QStringList,qint32)), object,
                             SLOT(onViewSelected(QUuid,QStringList,qint32))));
    QVERIFY(QObject::connect(&host, SIGNAL(phoneSelected(QString,QString,qint32)), object,
                             SLOT(onPhoneSelected(QString,QString,qint32))));
}

void ModelRun::deleteObject()
{
    plugin.deleteObject();
    object = nullptr;
    model.deleteObject();
    QVERIFY2(!frame, "the pane frame outlived its plug-in object");
    QVERIFY2(orderSpy->isEmpty() && buttonsSpy->isEmpty(), "the plug-in object emitted while it was deleted");
}

void ModelRun::finish()
{
    if (model.hasPane()) {
        pane.initialization->uninitialize();
        model.uninitialize();
    }
    deleteObject();
    if (QTest::currentTestFailed())
        return;
    checkStore();
    if (QTest::currentTestFailed())
        return;
    checkStoredFile();
    if (QTest::currentTestFailed())
        return;
    checkControlWidgets();
}

void ModelRun::check()
{
    checkEmissions();
    if (!QTest::currentTestFailed())
        checkButtons();
    if (!QTest::currentTestFailed())
        QCOMPARE(pane.viewNavigation->getViewOrder(), model.viewOrder());
    if (!QTest::currentTestFailed())
        checkStore();
    if (!QTest::currentTestFailed())
        checkControlWidgets();
    if (!QTest::currentTestFailed())
        checkControlIds();
    traces.clear();
}

void ModelRun::checkEmissions()
{
    const QList<QList<QUuid>> orders = model.takeViewOrderEmissions();
    QCOMPARE(orderSpy->count(), orders.size());
    for (int i = 0; i < orders.size(); ++i)
        QCOMPARE(orderSpy->at(i).at(0).value<QList<QUuid>>(), orders.at(i));
    orderSpy->clear();

    const QList<QUuid> selections = model.takeButtonsSelectedEmissions();
    QCOMPARE(buttonsSpy->count(), selections.size());
    for (int i = 0; i < selections.size(); ++i)
        QCOMPARE(buttonsSpy->at(i).at(0).value<QUuid>(), selections.at(i));
    buttonsSpy->clear();

    // Only a click on a button is a view chosen, and nothing here clicks.
    QCOMPARE(chosenSpy->count(), 0);
    QCOMPARE(propertiesSpy->count(), 0);

    if (!expectedTrace.isEmpty())
        QCOMPARE(traces.lines().value(0), expectedTrace);
}

void ModelRun::checkButtons()
{
    QWidget *shownFrame = pane.initialization->getPluginWidget();
    if (model.stage() == PaneModel::Constructed) {
        QCOMPARE(shownFrame, static_cast<QWidget *>(nullptr));
        return;
    }
    QCOMPARE(shownFrame, frame.data());
    const PaneProbe probe(frame);
    if (model.stage() == PaneModel::TakenDown) {
        // The frame stays with its spacer alone.
        QVERIFY(frame->findChildren<QPushButton *>().isEmpty());
        QCOMPARE(frame->layout()->count(), 1);
        QVERIFY(frame->layout()->itemAt(0)->spacerItem());
        return;
    }

    // What the buttons show before Qt lays them out again: the modes the step gave them.
    QList<PaneProbe::Button> expected = expectedButtons(model);
    QList<PaneProbe::Button> expectedSet = expected;
    std::sort(expectedSet.begin(), expectedSet.end());
    QVERIFY2(probe.shownAsSet() == expectedSet,
             qPrintable(QStringLiteral("buttons %1, expected %2")
                            .arg(PaneProbe::describe(probe.shownAsSet()), PaneProbe::describe(expectedSet))));

    if (!windowShown)
        return;
    QTRY_VERIFY(frame->isVisible());
    if (!laidOutInStep)
        model.layoutPass();
    expected = expectedButtons(model);
    QString mismatch;
    QTRY_VERIFY2(probe.rowsAre(expected, rowHeight, &mismatch), qPrintable(mismatch));
}

// Every key the pane wrote lies below its group and matches the model, value by value.
void ModelRun::checkStore()
{
    const QStringList allKeys = reader->allKeys();
    for (const QString &key : allKeys)
        QVERIFY2(key.startsWith(pluginGroup + QLatin1Char('/')), qPrintable(QStringLiteral("stray key ") + key));

    reader->beginGroup(pluginGroup);
    QStringList keys = reader->allKeys();
    const QMap<QString, QVariant> expected = model.store();
    const QStringList expectedKeys = expected.keys();
    std::sort(keys.begin(), keys.end());
    const QVariantMap stored = [&] {
        QVariantMap values;
        for (const QString &key : std::as_const(keys))
            values.insert(key, reader->value(key));
        return values;
    }();
    reader->endGroup();

    QCOMPARE(keys, expectedKeys);
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QVariant value = stored.value(entry.key());
        if (entry.key().endsWith(QLatin1String("viewOrder")))
            QVERIFY2(value.toStringList() == entry.value().toStringList(),
                     qPrintable(QStringLiteral("%1 holds %2, expected %3")
                                    .arg(entry.key(), value.toStringList().join(QLatin1Char(' ')),
                                         entry.value().toStringList().join(QLatin1Char(' ')))));
        else
            QVERIFY2(value.toInt() == entry.value().toInt(),
                     qPrintable(QStringLiteral("%1 holds %2, expected %3")
                                    .arg(entry.key(), value.toString(), entry.value().toString())));
    }
}

// Once no plug-in object holds the store, the file itself holds what the model says. A copy
// is read, so that no cached state of the store can stand in for the file.
void ModelRun::checkStoredFile()
{
    reader.reset();
    QTemporaryDir copyFolder;
    QVERIFY(copyFolder.isValid());
    const QString copy = copyFolder.filePath(QStringLiteral("copy.conf"));
    const QMap<QString, QVariant> expected = model.store();
    if (!QFile::exists(sandbox->fileName())) {
        QVERIFY2(expected.isEmpty(), "the pane's settings never reached the file");
        return;
    }
    QVERIFY(QFile::copy(sandbox->fileName(), copy));
    QSettings file(copy, QSettings::IniFormat);
    file.beginGroup(pluginGroup);
    QStringList keys = file.allKeys();
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, expected.keys());
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        if (entry.key().endsWith(QLatin1String("viewOrder")))
            QCOMPARE(file.value(entry.key()).toStringList(), entry.value().toStringList());
        else
            QCOMPARE(file.value(entry.key()).toInt(), entry.value().toInt());
    }
}

void ModelRun::checkControlWidgets()
{
    QWidget *container = model.hasPane() ? PaneProbe(frame).controlContainer() : nullptr;
    if (model.hasPane())
        QVERIFY(container);
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &expected = model.controls().at(i);
        QWidget *control = controls.at(i);
        const QString name = QStringLiteral("c%1").arg(i);
        QVERIFY2(bool(control) == expected.alive,
                 qPrintable(name + (expected.alive ? QStringLiteral(" was deleted") : QStringLiteral(" is still alive"))));
        if (!control)
            continue;
        if (expected.inPane) {
            QVERIFY2(control->parentWidget() == container, qPrintable(name + QStringLiteral(" left the pane")));
            QVERIFY2(control->isHidden() == !expected.shown,
                     qPrintable(name + (expected.shown ? QStringLiteral(" is hidden") : QStringLiteral(" is not hidden"))));
            QVERIFY2(control->isVisible() == (expected.shown && windowShown),
                     qPrintable(name + (control->isVisible() ? QStringLiteral(" is visible") : QStringLiteral(" is not visible"))));
        } else {
            // A control out of the pane that the pane still shows is a window of its own.
            QVERIFY2(!control->parentWidget(), qPrintable(name + QStringLiteral(" has a parent")));
            QVERIFY2(control->isHidden() == !expected.shown,
                     qPrintable(name + (expected.shown ? QStringLiteral(" is hidden") : QStringLiteral(" is not hidden"))));
        }
    }
}

// Every id handed out, and a few never handed out, against the pane's answers.
void ModelRun::checkControlIds()
{
    QList<int> ids = model.handedOutControlIds();
    ids << 0 << -1 << model.nextControlId() << model.nextControlId() + 7;
    for (int id : std::as_const(ids)) {
        QVERIFY2(pane.controlHosting->controlVisible(id) == model.controlVisible(id),
                 qPrintable(QStringLiteral("controlVisible(%1) is %2").arg(id).arg(model.controlVisible(id) ? "false" : "true")));
    }
}

void ModelRun::reportFailure() const
{
    QString report = QStringLiteral("The pane left the model at seed %1, step %2 of %3: %4")
                         .arg(seed).arg(stepNumber).arg(steps).arg(description);
    if (!history.isEmpty()) {
        const int first = qMax(0, int(history.size()) - historyShown);
        report += QStringLiteral("\n  Steps %1 to %2 before it:").arg(first + 1).arg(history.size());
        for (int i = first; i < history.size(); ++i)
            report += QStringLiteral("\n    %1: %2").arg(i + 1).arg(history.at(i));
    }
    report += QStringLiteral("\n  Replay: NAVPANE_MODEL_SEED=%1 NAVPANE_MODEL_SEEDS=0 NAVPANE_MODEL_STEPS=%2 "
                             "NAVPANE_MODEL_LOG=1 tst_modelbased randomHostCalls")
                  .arg(seed).arg(qMin(stepNumber, steps));
    qWarning().noquote() << report;
}

QUuid ModelRun::pickAddedId()
{
    const QList<QUuid> shown = model.viewOrder();
    return shown.isEmpty() ? pickAnyId() : shown.at(int(rng.bounded(int(shown.size()))));
}

QUuid ModelRun::pickAnyId()
{
    const int kind = int(rng.bounded(100));
    if (kind < 60 && !model.viewOrder().isEmpty())
        return pickAddedId();
    if (kind < 80)
        return addableViews().at(int(rng.bounded(int(addableViews().size()))));
    if (kind < 88)
        return QUuid();
    return unknownViews().at(int(rng.bounded(int(unknownViews().size()))));
}

QList<QUuid> ModelRun::pickOrder()
{
    QList<QUuid> order;
    if (chance(25)) {
        order = model.viewOrder();
        for (int i = int(order.size()) - 1; i > 0; --i)
            order.swapItemsAt(i, int(rng.bounded(i + 1)));
        return order;
    }
    // Now and then a long list, mostly of ids no view carries.
    const int length = chance(3) ? 200 + int(rng.bounded(300)) : int(rng.bounded(8));
    for (int i = 0; i < length; ++i) {
        if (!order.isEmpty() && chance(20))
            order.append(order.at(int(rng.bounded(int(order.size())))));
        else
            order.append(pickAnyId());
    }
    return order;
}

// Labels are unique, so that each button can be told apart; a few are empty.
QString ModelRun::pickLabel()
{
    if (chance(4))
        return QString();
    return QStringLiteral("v%1").arg(++labelNumber);
}

QMap<qint32, QMovie *> ModelRun::pickMovies()
{
    QMap<qint32, QMovie *> movies;
    if (chance(30))
        movies.insert(qint32(rng.bounded(4)), &movie);
    return movies;
}

int ModelRun::pickControlId()
{
    const QList<int> ids = model.handedOutControlIds();
    if (!ids.isEmpty() && chance(80))
        return ids.at(int(rng.bounded(int(ids.size()))));
    const int kind = int(rng.bounded(4));
    if (kind == 0)
        return 0;
    if (kind == 1)
        return -1;
    if (kind == 2)
        return model.nextControlId();
    return model.nextControlId() + 100;
}

// A live control, or -1 when there is none where asked.
int ModelRun::pickLiveControl(Where where)
{
    QList<int> candidates;
    for (int i = 0; i < controls.size(); ++i) {
        const PaneModel::Control &control = model.controls().at(i);
        if (control.alive && (where == Anywhere || control.inPane == (where == InThePane)))
            candidates.append(i);
    }
    return candidates.isEmpty() ? -1 : candidates.at(int(rng.bounded(int(candidates.size()))));
}

QObject *ModelRun::pickHandler()
{
    if (chance(8))
        return nullptr;
    if (handlers.size() < 3 || chance(10)) {
        static int handlerNumber = 0;
        handlers.push_back(std::make_unique<QObject>());
        handlers.back()->setObjectName(QStringLiteral("h%1").arg(++handlerNumber));
        return handlers.back().get();
    }
    return handlers.at(rng.bounded(int(handlers.size()))).get();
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
    ModelRun run(plugin, seed, steps);
    run.run();
}

QTEST_MAIN(tst_ModelBased)
#include "tst_modelbased.moc"
