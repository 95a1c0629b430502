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
class QPushButton;
class QSignalSpy;
class QWidget;

// A sequence of host calls on the loaded pane, each checked against the reference model
// (PaneModel) as it is made. The calls go through the five interfaces and the plug-in object's
// public slots, which a host-side object reaches through connections as a real host makes them;
// the host's window holds the pane frame. The user clicks the buttons and presses the arrow
// keys, with and without Alt, and Home and End on them. After every step the answers, the
// viewOrderChanged, buttonsSelected and viewSelected emissions, the trace lines (the first line
// of a host call, every line of the user's input), the focus, the view order, the buttons (texts,
// tool tips, check state, and their rows while shown), the store below the plug-in's group, and
// the hosted controls (controlVisible for every id, parents, visibility) are compared with the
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

    // What one step chose and what came of it: the arguments, the answer of the call in words
    // and the answer the model gives.
    struct Call
    {
        QUuid id;
        QString label;
        bool flag = false;
        int number = 0;
        int control = -1;
        QList<QUuid> order;
        QString phone;
        QString oldPhone;
        QObject *handler = nullptr;
        PaneModel::Key key = PaneModel::Up;
        QString answer;
        QString expected;
    };

    // One operation of the table: perform chooses the arguments, describes the step and makes
    // the call; applyToModel has the model follow and gives the answer it expects; a call
    // that answers has the name its answer is reported under, and the check compares the two
    // once the host's reaction, if any, has run.
    struct OperationEntry
    {
        Operation operation;
        void (*perform)(HostCallDriver &driver);
        void (*applyToModel)(HostCallDriver &driver);
        const char *answerName;
    };
    static const OperationEntry &entryFor(Operation operation);

    void addView();
    void addControl();
    void removeControl();
    void applyRemoveControl();
    void showWindow();
    bool activate();
    void initialize();
    void armReaction();
    void react(HostSide::PaneSignal paneSignal);
    void applyReaction();
    void createObject();
    void deleteObject();
    void createWindow();
    void finish();

    // The user's input, on a button shown in the active window.
    QPushButton *buttonOf(int serial);
    int chooseButton();
    void click();
    void pressKey();
    void applyUserInput();

    void check();
    void checkAnswer(const OperationEntry &entry);
    void checkEmissions();
    void checkTraces();
    void checkFocus();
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
    Call call;
    // The step's trace lines as the model has them: the first line of a host call, every line
    // of the user's input up to the host's reaction.
    QStringList expectedTraces;
    bool allTracesExpected = false;
    // The button that must have the focus after the user's input; 0 when nothing is known.
    int focusedSerial = 0;
    int labelNumber = 0;

    std::unique_ptr<QSettings> reader;
    TraceCapture traces;
    PaneModel model;

    HostSide host;
    // A reaction can delete the plug-in object before a failing check ends the run.
    QPointer<QObject> object;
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
