// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The driver of model-checked host calls itself: a run that fails after the host's reaction
// deleted the plug-in object ends cleanly, without touching the deleted object. Meant for the
// sanitizer build, where a stale pointer to the object is a use after free.
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <utility>

#include "HostCallChooser.h"
#include "HostCallDriver.h"
#include "HostCallFailureSink.h"
#include "IPluginInitialize.h"
#include "LoadedPlugin.h"
#include "PlatformNoiseFilter.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"

// Operations and choices from a script, and the failures kept.
class ScriptedHostCalls : public HostCallChooser, public HostCallFailureSink
{
public:
    ScriptedHostCalls(QList<Operation> operations, QList<int> choices)
        : operations(std::move(operations))
        , choices(std::move(choices))
    {
    }

    bool nextOperation(const PaneModel &, Operation *operation) override
    {
        if (operations.isEmpty())
            return false;
        *operation = operations.takeFirst();
        if (operations.isEmpty() && beforeLastStep)
            beforeLastStep();
        return true;
    }
    int choose(int count) override { return count > 0 && !choices.isEmpty() ? choices.takeFirst() % count : 0; }
    int chooseWeighted(const QList<int> &weights) override { return choose(int(weights.size())); }
    void fail(int step, const QString &report) override { failures.append(qMakePair(step, report)); }

    QList<QPair<int, QString>> failures;
    // What the host does besides, once the plug-in object is up.
    std::function<void()> beforeLastStep;

private:
    QList<Operation> operations;
    QList<int> choices;
};

// A slot of the host's on a view button's pressed() that makes the plug-in object emit
// viewOrderChanged: an emission the model knows nothing of.
class EchoingHost : public QObject
{
    Q_OBJECT

public:
    QPointer<QObject> object;

public slots:
    void onPressed() { QMetaObject::invokeMethod(object, "viewOrderChanged", Q_ARG(QList<QUuid>, {})); }
};

class tst_HostCallDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failingCheckAfterADeletingReaction();

private:
    std::unique_ptr<PlatformNoiseFilter> noiseFilter;
    LoadedPlugin plugin;
};

void tst_HostCallDriver::initTestCase()
{
    noiseFilter = std::make_unique<PlatformNoiseFilter>();
    QApplication::setStyle(new TestStyle);
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

void tst_HostCallDriver::cleanupTestCase()
{
    noiseFilter.reset();
}

// The host arms a reaction that deletes the plug-in object on its next viewSelected, and the
// user clicks a view's button. Another slot of the host's, on the button's pressed(), makes the
// object emit a viewOrderChanged that the model does not expect: the click's viewSelected then
// deletes the object, and the check of the emissions fails.
void tst_HostCallDriver::failingCheckAfterADeletingReaction()
{
    SettingsSandbox sandbox;
    QVERIFY(sandbox.isValid());
    // View A with the next label, not drag-locked, without icons; the window shown; the reaction
    // on viewSelected that deletes the object; a click on the only button.
    ScriptedHostCalls script({HostCallChooser::Initialize, HostCallChooser::AddView, HostCallChooser::ToggleWindow,
                              HostCallChooser::ArmReaction, HostCallChooser::Click},
                             {0, 0, 0, 0, 0, 2, 3, 0});
    EchoingHost echo;
    bool connected = false;
    script.beforeLastStep = [&] {
        echo.object = plugin.object();
        auto *button = plugin.interfaces().initialization->getPluginWidget()->findChild<QPushButton *>();
        connected = button && QObject::connect(button, &QPushButton::pressed, &echo, &EchoingHost::onPressed);
    };

    HostCallDriver::Setup setup;
    setup.storeFile = sandbox.fileName();
    setup.storeCopy = QDir(sandbox.path()).filePath(QStringLiteral("copy.conf"));
    {
        HostCallDriver driver(plugin, script, script, setup);
        driver.run();
        QVERIFY(driver.failed());
    }
    QVERIFY(connected);
    QCOMPARE(script.failures.size(), 1);
    QCOMPARE(script.failures.at(0).first, 5);
    QVERIFY2(script.failures.at(0).second.contains(QLatin1String("viewOrderChanged")),
             qPrintable(script.failures.at(0).second));
    // The host's next plug-in object is a new one.
    QVERIFY(plugin.object() != nullptr);
    plugin.deleteObject();
}

QTEST_MAIN(tst_HostCallDriver)
#include "tst_hostcalldriver.moc"
