// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTCALLDRIVER_H
#define HOSTCALLDRIVER_H

#include <QList>
#include <QMovie>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <vector>

#include "CPaneLoader.h"
#include "HostCallChooser.h"
#include "HostSide.h"
#include "PaneModel.h"
#include "TraceCapture.h"

class HostCallFailureSink;
class LoadedPlugin;
class QHBoxLayout;
class QSignalSpy;
class QWidget;

// A sequence of host calls on the loaded pane, each checked against the reference model
// (PaneModel) as it is made. The calls go through the five interfaces and the plug-in object's
// public slots, which a host-side object reaches through connections as a real host makes them;
// the host's window holds the pane frame. After every step the answers, the viewOrderChanged
// and buttonsSelected emissions, the first trace line, the view order, the buttons (texts, tool
// tips, check state, and their rows while shown), the store below the plug-in's group, and the
// hosted controls (controlVisible for every id, parents, visibility) are compared with the
// model; at the end of the run, the file. A chooser makes every choice, and the first
// difference goes to a failure sink, which ends the run.
class HostCallDriver
{
public:
    using Operation = HostCallChooser::Operation;

    // How Qt's events reach the pane between a call and its checks.
    enum class Delivery {
        // Qt's event loop runs, as a host's does, until what is checked holds or a while has
        // passed.
        EventLoop,
        // Only the posted calls and layout requests, which show and lay out the pane: the
        // store's own events would write its file every time, and the window's would paint it,
        // which no check looks at.
        LayoutOnly,
    };

    struct Setup
    {
        // The file of the application's store, which the client points at a file of its own
        // before the driver is made; and a name for the copy of it read at the end.
        QString storeFile;
        QString storeCopy;
        Delivery delivery = Delivery::EventLoop;
        // Every step printed as it runs, to find the step of a crash.
        bool logSteps = false;
    };

    HostCallDriver(LoadedPlugin &plugin, HostCallChooser &chooser, HostCallFailureSink &failures,
                   const Setup &setup);
    ~HostCallDriver();
    HostCallDriver(const HostCallDriver &) = delete;
    HostCallDriver &operator=(const HostCallDriver &) = delete;

    // Loads the plug-in object, makes the calls the chooser chooses, and takes it down.
    void run();
    bool failed() const { return hasFailed; }

private:
    // What the host does from its slot for one of the pane's signals, once.
    enum Reaction { NoReaction, RemoveTheView, UninitializeInSignal, UninitializeAndDelete, DeleteInSignal,
                    DestroyWindowInSignal };
    enum Where { Anywhere, InThePane, OutsideThePane };
    enum IdUse { ForNewView, ForAnyCall };

    void perform(Operation operation);
    void addView();
    void addControl();
    void removeControl();
    void showWindow();
    void initialize();
    void armReaction();
    void react(HostSide::PaneSignal paneSignal);
    void applyReaction();
    void createObject();
    void deleteObject();
    void createWindow();
    void finish();

    void check();
    void checkEmissions();
    void checkButtons();
    void checkViewOrder();
    void checkStore(QSettings &store, const QString &what);
    void checkStoredFile();
    void checkControlWidgets();
    void checkControlIds();
    bool settle(const std::function<bool()> &condition);
    void fail(const QString &what);

    bool chance(int percent);
    QUuid chooseId(IdUse use);
    QList<QUuid> chooseOrder();
    QList<QUuid> choosePermutationOfShown();
    QString choosePhone(int weightOfCurrent);
    QString chooseLabel();
    QIcon chooseIcon();
    QMap<qint32, QMovie *> chooseMovies();
    int chooseControlId();
    int chooseLiveControl(Where where);
    QObject *chooseHandler();

    LoadedPlugin &plugin;
    HostCallChooser &chooser;
    HostCallFailureSink &failures;
    const Setup setup;
    // The pane writes its trace lines only while debug messages are on; the fuzzer turns them
    // off for speed.
    const bool tracesOn;
    bool hasFailed = false;
    int stepNumber = 0;
    QString description;
    QStringList history;
    QString expectedTrace;
    int labelNumber = 0;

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

    Reaction armedReaction = NoReaction;
    HostSide::PaneSignal armedSignal = HostSide::ViewOrderChanged;
    QUuid reactionId;
    Reaction firedReaction = NoReaction;
    bool reactionAnswer = false;

    QList<QPointer<QWidget>> controls;
    std::vector<std::unique_ptr<QObject>> handlers;
    int handlerNumber = 0;
    QMovie movie;
};

#endif // HOSTCALLDRIVER_H
