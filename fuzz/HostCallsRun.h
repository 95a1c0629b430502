#ifndef HOSTCALLSRUN_H
#define HOSTCALLSRUN_H

#include <QList>
#include <QMovie>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <memory>
#include <vector>

#include "ByteChoices.h"
#include "CPaneLoader.h"
#include "FuzzHost.h"
#include "PaneModel.h"

class QHBoxLayout;
class QSignalSpy;
class QWidget;
class FuzzEnvironment;

// One input of the host-call fuzzer: the bytes decoded into host calls on the loaded pane,
// each checked against the reference model (tests/support/PaneModel) as it is made. What a
// byte chooses is listed in HostCallsRun.cpp.
class HostCallsRun
{
public:
    HostCallsRun(FuzzEnvironment &environment, const uint8_t *data, size_t size);
    ~HostCallsRun();
    HostCallsRun(const HostCallsRun &) = delete;
    HostCallsRun &operator=(const HostCallsRun &) = delete;

    void run();

private:
    enum Operation {
        AddView, RemoveView, UpdateView, ReOrderViews, ReOrderShown, SelectView, SelectPhone, AllowOrdering,
        ShowViewIcon, AddControl, ShowControl, RemoveControl, OwnerDeletesControl, OwnerTakesBackControl,
        RegisterHandler, UnregisterHandler, OwnerDeletesHandler, ToggleWindow, Initialize, Uninitialize,
        DeleteAndLoadAgain, DestroyWindow, ArmReaction, Skip,
    };
    // What the host does from its slot for one of the pane's signals, once.
    enum Reaction { NoReaction, RemoveTheView, UninitializeInSignal, UninitializeAndDelete, DeleteInSignal,
                    DestroyWindowInSignal };

    Operation decodeOperation();
    void perform(Operation operation);
    void react(FuzzHost::PaneSignal paneSignal);
    void applyReaction();
    void createObject();
    void deleteObject();
    void createWindow();
    void finish();

    void check();
    void checkEmissions();
    void checkButtons();
    void checkStore(QSettings &store, const QString &what);
    void checkStoredFile();
    void checkControlWidgets();
    void checkControlIds();
    [[noreturn]] void fail(const QString &what) const;

    QUuid chooseId();
    QList<QUuid> chooseOrder();
    QList<QUuid> chooseTurnOfShownOrder();
    QString choosePhone();
    QString nextLabel(bool empty);
    int chooseControlId();
    enum Where { Anywhere, InThePane, OutsideThePane };
    int chooseLiveControl(Where where);
    QObject *chooseHandler();

    FuzzEnvironment &environment;
    ByteChoices choices;
    // NAVPANE_FUZZ_LOG: every step is printed as it runs, to find the step of a crash.
    const bool logSteps;
    int stepNumber = 0;
    QString description;
    QStringList history;
    int labelNumber = 0;

    QString storeFile;
    std::unique_ptr<QSettings> reader;
    PaneModel model;

    FuzzHost host;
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

    Reaction armedReaction = NoReaction;
    FuzzHost::PaneSignal armedSignal = FuzzHost::ViewOrderChanged;
    QUuid reactionId;
    Reaction firedReaction = NoReaction;
    bool reactionAnswer = false;

    QList<QPointer<QWidget>> controls;
    std::vector<std::unique_ptr<QObject>> handlers;
    int handlerNumber = 0;
    QMovie movie;
};

#endif // HOSTCALLSRUN_H
