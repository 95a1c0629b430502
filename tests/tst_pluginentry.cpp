// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Loading the module as a host does: entry points, metadata, the plug-in object's lifetime
// and the interface casts.
#include <QLibrary>
#include <QtTest>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "NavigationPaneVersion.h"
#include "PluginVerification.h"
#include "SettingsSandbox.h"
#include "TraceCapture.h"

namespace {
// Compared in two ways: as text with the metadata's id, where the braces and the lower case count,
// and parsed into a QUuid with what getPluginId() returns.
const QString pluginIdText = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
// QLibrary::resolve() returns an untyped function pointer, so nothing checks this signature
// against the module's export; the two have to be kept alike by hand.
typedef QObject *(*InstanceFunction)();
typedef const char *(*VerificationFunction)();
}

// Two handles open the same module file: plugin goes through the host's loader, library resolves
// the exported C functions by name. Both reach one shared plug-in object, so a test that leaves it
// alive or changed would affect the next one; cleanup() prevents that.
class tst_PluginEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void metadataIsReadableWithoutLoading();
    void metadataAndVersionHeaderNameOneVersion();
    void versionCheckOrdersVersions_data();
    void versionCheckOrdersVersions();
    void hostLoaderFindsModuleInBuildTree();
    void instanceIsOneObjectUntilDeleted();
    void newInstanceIsNotInitialized();
    void verificationDataDescribesThisBuild();
    void verificationTextHasTheClassicForm();
    void castAnswersExactNamesOnly_data();
    void castAnswersExactNamesOnly();
    void castFindsEveryInterface();
    void deletingThroughAnInterfaceRunsTheDestructor();

private:
    // Declared first, so it is constructed before the two module handles and destroyed after them.
    SettingsSandbox sandbox;
    LoadedPlugin plugin;
    QLibrary library{LoadedPlugin::moduleFile()};
};

void tst_PluginEntry::initTestCase()
{
    // When a check fails here, Qt Test runs none of the test functions, so they may rely on both
    // handles being loaded.
    QVERIFY(sandbox.isValid());
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
}

void tst_PluginEntry::cleanup()
{
    // Qt Test calls this after every test function and every data row, also after a failed check
    // has returned early. It therefore also runs when the test has deleted the object itself or
    // never asked for one.
    plugin.deleteObject();
}

void tst_PluginEntry::metadataIsReadableWithoutLoading()
{
    // Capturing starts before the loader exists, so a trace line written while the metadata is
    // read, such as that of the CNavigator constructor, would show up in the last check.
    TraceCapture traces;
    CPaneLoader loader(LoadedPlugin::moduleFile());
    QCOMPARE(loader.iid(), QStringLiteral("com.Varda.ZOLT.IPluginInitialize/1.0"));
    QCOMPARE(loader.metaData().value(QStringLiteral("id")).toString(), pluginIdText);
    QVERIFY(traces.lines().isEmpty());
}

void tst_PluginEntry::metadataAndVersionHeaderNameOneVersion()
{
    CPaneLoader loader(LoadedPlugin::moduleFile());
    QCOMPARE(loader.metaData().value(QStringLiteral("version")).toString(), QStringLiteral(NAVPANE_VERSION_STR));
    QCOMPARE(QStringLiteral(NAVPANE_VERSION_STR), QStringLiteral("%1.%2.%3")
             .arg(NAVPANE_VERSION_MAJOR).arg(NAVPANE_VERSION_MINOR).arg(NAVPANE_VERSION_PATCH));
    // One byte each for minor and patch: version 1.2.3 would be 0x010203, which is 66051.
    QCOMPARE(NAVPANE_VERSION, (NAVPANE_VERSION_MAJOR << 16) | (NAVPANE_VERSION_MINOR << 8) | NAVPANE_VERSION_PATCH);
}

void tst_PluginEntry::versionCheckOrdersVersions_data()
{
    QTest::addColumn<int>("older");
    QTest::addColumn<int>("newer");
    QTest::newRow("patch") << NAVPANE_VERSION_CHECK(1, 0, 0) << NAVPANE_VERSION_CHECK(1, 0, 1);
    // The rows sit on the byte borders. Packed like NAVPANE_VERSION, 1.0.255 is 0x0100ff (65791)
    // and 1.1.0 is 0x010100 (65792), just one more. A part of 256 would carry into its neighbour
    // and break the order.
    QTest::newRow("minor over patch") << NAVPANE_VERSION_CHECK(1, 0, 255) << NAVPANE_VERSION_CHECK(1, 1, 0);
    QTest::newRow("major over minor") << NAVPANE_VERSION_CHECK(1, 255, 255) << NAVPANE_VERSION_CHECK(2, 0, 0);
}

void tst_PluginEntry::versionCheckOrdersVersions()
{
    QFETCH(int, older);
    QFETCH(int, newer);
    QVERIFY(older < newer);
}

void tst_PluginEntry::hostLoaderFindsModuleInBuildTree()
{
    const QString found = CPaneLoader::findPluginFile();
    // Canonical paths resolve symbolic links and "..", so two spellings of one file compare equal.
    QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(LoadedPlugin::moduleFile()).canonicalFilePath());
    // A given list replaces the default folders: if those were still searched, the module found
    // above would turn up here too.
    QVERIFY(CPaneLoader::findPluginFile(QStringList(QDir::tempPath() + QStringLiteral("/no-such-folder"))).isEmpty());
}

void tst_PluginEntry::instanceIsOneObjectUntilDeleted()
{
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);

    TraceCapture traces;
    QPointer<QObject> first = instance();
    QVERIFY(first);
    // take() also empties the capture, so the later isEmpty() check covers just the repeated
    // calls, which must not construct anything.
    QCOMPARE(traces.take(), QStringList(QStringLiteral("CNavigator::CNavigator()")));
    QCOMPARE(instance(), first.data());
    QCOMPARE(plugin.paneLoader().instance(), first.data());
    // Without a parent nothing else deletes the object, so the explicit delete below is its one
    // deletion.
    QVERIFY(first->parent() == nullptr);
    QVERIFY(traces.lines().isEmpty());

    // The module must notice this deletion and not hand out the old address again.
    delete first.data();
    QCOMPARE(traces.take(), QStringList(QStringLiteral("CNavigator::~CNavigator()")));
    QObject *second = instance();
    QVERIFY(second);
    // The constructor's trace line proves that the object is new. Comparing addresses would not,
    // because the allocator may reuse the freed one.
    QCOMPARE(traces.take(), QStringList(QStringLiteral("CNavigator::CNavigator()")));
    QCOMPARE(plugin.paneLoader().instance(), second);
    delete second;
}

void tst_PluginEntry::newInstanceIsNotInitialized()
{
    PaneInterfaces pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
    pane.initialization->initialize(0, 0, 0);
    // From here the pointers in pane dangle, so they are fetched again before the next use.
    plugin.deleteObject();

    pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
    // A widget here would mean that state from initialize() had outlived the first object.
    QCOMPARE(pane.initialization->getPluginWidget(), static_cast<QWidget *>(nullptr));
}

void tst_PluginEntry::verificationDataDescribesThisBuild()
{
    auto verification = reinterpret_cast<VerificationFunction>(library.resolve("qt_plugin_query_verification_data"));
    QVERIFY(verification);
    const QString text = QString::fromLatin1(verification());
    // A trailing line break would give split() a fifth, empty entry; the text has to end right
    // after the build key.
    QVERIFY(!text.endsWith(QLatin1Char('\n')));

    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("pattern=QT_PLUGIN_VERIFICATION_DATA"));
    QCOMPARE(lines.at(1), QStringLiteral("version=" QT_VERSION_STR));
#ifdef QT_NO_DEBUG
    // The same switch picks the debug line and the mode word in the build key, so the two must
    // agree. The test has to be built in the same mode as the module.
    QCOMPARE(lines.at(2), QStringLiteral("debug=false"));
    const QString mode = QStringLiteral("release");
#else
    QCOMPARE(lines.at(2), QStringLiteral("debug=true"));
    const QString mode = QStringLiteral("debug");
#endif
#if defined(Q_OS_LINUX) && defined(Q_CC_GNU) && !defined(Q_CC_CLANG)
    // Clang defines Q_CC_GNU as well, hence its explicit exclusion. Elsewhere the system and
    // compiler names vary, so just the start and the end of the key are compared.
    QCOMPARE(lines.at(3), QStringLiteral("buildkey=Linux g++ %1 full-config").arg(mode));
#else
    QVERIFY(lines.at(3).startsWith(QStringLiteral("buildkey=")));
    QVERIFY(lines.at(3).endsWith(QStringLiteral(" %1 full-config").arg(mode)));
#endif
}

void tst_PluginEntry::verificationTextHasTheClassicForm()
{
    // A release build with MSVC against Qt 4.3.3 must give exactly what such a host expects.
    QCOMPARE(QByteArray(NAVPANE_VERIFICATION_TEXT("4.3.3", "false", "Windows", "msvc", "release")),
             QByteArray("pattern=QT_PLUGIN_VERIFICATION_DATA\nversion=4.3.3\ndebug=false\n"
                        "buildkey=Windows msvc release full-config"));
}

// Null expects no pointer and Object the object's own address; the other values each name the
// interface whose operation is called to identify the pointer.
enum class CastResult { Null, Object, Initialize, ViewNavigation, ControlHosting, DragDrop, Preferences };
// Lets the enum travel through the test table's QVariant cells; it has to precede the first
// addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(CastResult)

void tst_PluginEntry::castAnswersExactNamesOnly_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<CastResult>("expected");

    // A null QByteArray stands for a null pointer, unlike the empty name in the next row.
    QTest::newRow("null name") << QByteArray() << CastResult::Null;
    QTest::newRow("empty name") << QByteArray("") << CastResult::Null;
    QTest::newRow("class name") << QByteArray("CNavigator") << CastResult::Object;
    // Base class names are answered too, by passing the question up the class chain.
    QTest::newRow("QWidget") << QByteArray("QWidget") << CastResult::Object;
    QTest::newRow("QObject") << QByteArray("QObject") << CastResult::Object;
    QTest::newRow("IPluginInitialize") << QByteArray("IPluginInitialize") << CastResult::Initialize;
    QTest::newRow("IViewNavigationSetup") << QByteArray("IViewNavigationSetup") << CastResult::ViewNavigation;
    QTest::newRow("IControlHosting") << QByteArray("IControlHosting") << CastResult::ControlHosting;
    QTest::newRow("IDragDropRegistering") << QByteArray("IDragDropRegistering") << CastResult::DragDrop;
    QTest::newRow("IPreferences") << QByteArray("IPreferences") << CastResult::Preferences;
    // The interface ids are what qobject_cast asks with, so they must lead to the same sub-object
    // as the plain names.
    QTest::newRow("IPluginInitialize id") << QByteArray("com.Varda.ZOLT.IPluginInitialize/1.0") << CastResult::Initialize;
    QTest::newRow("IViewNavigationSetup id") << QByteArray("com.Varda.ZOLT.IViewNavigationSetup/1.0") << CastResult::ViewNavigation;
    QTest::newRow("IControlHosting id") << QByteArray("com.Varda.ZOLT.IControlHosting/1.0") << CastResult::ControlHosting;
    QTest::newRow("IDragDropRegistering id") << QByteArray("com.Varda.ZOLT.IDragDropRegistering/1.0") << CastResult::DragDrop;
    QTest::newRow("IPreferences id") << QByteArray("com.Varda.ZOLT.IPreferences/1.0") << CastResult::Preferences;
    QTest::newRow("lower-case class name") << QByteArray("cnavigator") << CastResult::Null;
    QTest::newRow("lower-case interface") << QByteArray("ipreferences") << CastResult::Null;
    QTest::newRow("lower-case id") << QByteArray("com.varda.zolt.IPreferences/1.0") << CastResult::Null;
    QTest::newRow("interface with trailing blank") << QByteArray("IPreferences ") << CastResult::Null;
    QTest::newRow("id with trailing blank") << QByteArray("com.Varda.ZOLT.IPreferences/1.0 ") << CastResult::Null;
    QTest::newRow("id of another version") << QByteArray("com.Varda.ZOLT.IPreferences/2.0") << CastResult::Null;
    QTest::newRow("class name prefix") << QByteArray("CNavigat") << CastResult::Null;
    QTest::newRow("unrelated widget class") << QByteArray("QFrame") << CastResult::Null;
}

// Each interface pointer must be the object's own sub-object for that interface: a call
// through it reaches the matching operation, which writes its own trace line.
void tst_PluginEntry::castAnswersExactNamesOnly()
{
    QFETCH(QByteArray, name);
    QFETCH(CastResult, expected);

    QObject *object = plugin.object();
    // constData() of a null QByteArray still points to an empty string, so the null pointer has to
    // be passed explicitly.
    void *cast = object->qt_metacast(name.isNull() ? nullptr : name.constData());

    // Starts after the object has been created, so the constructor's line is not among those
    // compared below.
    TraceCapture traces;
    switch (expected) {
    case CastResult::Null:
        QCOMPARE(cast, static_cast<void *>(nullptr));
        return;
    case CastResult::Object:
        QCOMPARE(cast, static_cast<void *>(object));
        return;
    case CastResult::Initialize:
        QVERIFY(cast);
        // The static_cast from void * adjusts nothing: it is valid because qt_metacast has already
        // moved the pointer to the interface's sub-object.
        QCOMPARE(static_cast<IPluginInitialize *>(cast)->getPluginId(), QUuid(pluginIdText));
        QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::getPluginId()")));
        break;
    case CastResult::ViewNavigation:
        QVERIFY(cast);
        // The object is new for each row, so a random id matches no view and the answer is false.
        QCOMPARE(static_cast<IViewNavigationSetup *>(cast)->removeView(QUuid::createUuid()), false);
        QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::removeView()")));
        break;
    case CastResult::ControlHosting:
        QVERIFY(cast);
        QCOMPARE(static_cast<IControlHosting *>(cast)->controlVisible(1), false);
        QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::controlVisible()")));
        break;
    case CastResult::DragDrop:
        QVERIFY(cast);
        QCOMPARE(static_cast<IDragDropRegistering *>(cast)->unregisterDragDropHandler(QUuid()), false);
        QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::unregisterDragDropHandler()")));
        break;
    case CastResult::Preferences:
        QVERIFY(cast);
        QCOMPARE(static_cast<IPreferences *>(cast)->getSheetCount(), 0);
        QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::getSheetCount()")));
        break;
    }
    // Reached by the interface rows alone, as Null and Object return early. An interface
    // sub-object lies behind the QObject part, so equal addresses would mean a missing pointer
    // adjustment.
    QVERIFY(cast != static_cast<void *>(object));
}

void tst_PluginEntry::castFindsEveryInterface()
{
    QObject *object = plugin.object();
    const PaneInterfaces pane = CPaneLoader::castToInterfaces(object);
    QVERIFY(pane.isComplete());
    QCOMPARE(static_cast<void *>(pane.preferences), object->qt_metacast("IPreferences"));
    QCOMPARE(static_cast<void *>(pane.preferences), object->qt_metacast("com.Varda.ZOLT.IPreferences/1.0"));

    // A set drops duplicates: if two interfaces shared one address, the size would be 4.
    const QSet<void *> distinct{pane.initialization, pane.viewNavigation, pane.controlHosting,
                                pane.dragDropRegistering, pane.preferences};
    QCOMPARE(distinct.size(), 5);
}

void tst_PluginEntry::deletingThroughAnInterfaceRunsTheDestructor()
{
    QPointer<QObject> object = plugin.object();
    IPreferences *preferences = qobject_cast<IPreferences *>(object.data());
    QVERIFY(preferences);

    TraceCapture traces;
    // Works through the interface's virtual destructor, which leads to the whole object's
    // destructor and frees the memory from its real start. The QPointer turns null as the QObject
    // part goes.
    delete preferences;
    QVERIFY(!object);
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigator::~CNavigator()")));
}

QTEST_MAIN(tst_PluginEntry)
#include "tst_pluginentry.moc"
