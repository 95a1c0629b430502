// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The loaded pane on a settings store that it did not write: random bytes, values of the
// wrong type, huge and deeply nested entries, entries of others that must survive its saves,
// and a store that cannot be written at all. The raw file is written before the plug-in
// object opens the store; what reached the file is read back from a copy of it, so that no
// cached state of the store can stand in for the file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IPreferences.h"
#include "IViewNavigationSetup.h"
#include "FillLeaving.h"
#include "IdTexts.h"
#include "LoadedPlugin.h"
#include "PaneProbe.h"
#include "PlatformNoiseFilter.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TmpfsMount.h"
#include "TraceCapture.h"

namespace {
// The group name as QSettings hands it back, with plain braces. It prefixes keys looked up in a
// parsed store, while pluginSection spells the same id for raw file text, so a change to one needs
// the same change in the other.
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
// The plug-in's group as a section header of the settings file, escaped as Qt writes it.
const QByteArray pluginSection = QByteArrayLiteral("[%7B8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b%7D]\n");
// The five ids differ in their first and last bytes, and the last byte runs from 0x0a to 0x0e.
// randomIds() relies on that range to make ids that match none of them.
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));
const QUuid viewC(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}"));
const QUuid viewD(QStringLiteral("{0d000000-0000-4000-8000-00000000000d}"));
const QUuid viewE(QStringLiteral("{0e000000-0000-4000-8000-00000000000e}"));
// viewE is left out on purpose: it is the view that tests add later, on top of these four.
const QList<QUuid> allViews{viewA, viewB, viewC, viewD};
const int rowHeight = 22;
const int hugeOrderLength = 100000;
const int nestingDepth = 500;

// The position in the list gives the letter, so viewC at index 2 becomes 'A' + 2, "C". An id
// outside the list has index -1 and would come out as "@".
QString labelOf(const QUuid &id)
{
    const QList<QUuid> ids{viewA, viewB, viewC, viewD, viewE};
    return QString(QLatin1Char(char('A' + ids.indexOf(id))));
}

// A stored order as Qt writes a string list into the file.
QByteArray listed(const QList<QUuid> &ids)
{
    // The ids hold only hex digits, hyphens and braces, so they need no quotes or escapes in the
    // file. A list of one id has no comma and therefore reads back as a plain string, not as a
    // list.
    return texts(ids).join(QStringLiteral(", ")).toLatin1();
}

// The fixed seed makes the garbage the same on each run, so that a failing row can be repeated.
QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Lines that look like the file's syntax, made of its special characters.
QByteArray randomLines(quint32 seed, int lines)
{
    // Separators, quotes, escapes and section brackets are mixed with a few plain characters, so
    // that the parser gets past its first check on many lines and meets half-finished constructs.
    static const char alphabet[] = "ab1/\\%@\"=[],; {}#\t";
    QRandomGenerator generator(seed);
    QByteArray text;
    for (int line = 0; line < lines; ++line) {
        // Lengths run from 0 to 39, so empty lines occur too.
        const int length = int(generator.bounded(40));
        // sizeof counts the literal's terminating zero as well; taking one off keeps that byte out
        // of the text.
        for (int i = 0; i < length; ++i)
            text += alphabet[generator.bounded(int(sizeof(alphabet) - 1))];
        text += '\n';
    }
    return text;
}

// Well-formed ids that belong to none of the test's views: the last byte is fixed at 0x77, and the
// views end in 0x0a to 0x0e. However the random parts fall, no id can match a view by chance.
QList<QUuid> randomIds(quint32 seed, int count)
{
    QRandomGenerator generator(seed);
    QList<QUuid> ids;
    ids.reserve(count);
    for (int i = 0; i < count; ++i) {
        ids.append(QUuid(generator.generate(), ushort(generator.bounded(65536)), 0x4000, 0x80, 0,
                         uchar(generator.bounded(256)), uchar(generator.bounded(256)), uchar(generator.bounded(256)),
                         uchar(generator.bounded(256)), uchar(generator.bounded(256)), 0x77));
    }
    return ids;
}

// Builds a key path by repetition: level "a" with depth 3 gives "a/a/a". A depth of 0 gives an
// empty string.
QString nested(const QString &level, int depth)
{
    QStringList levels;
    for (int i = 0; i < depth; ++i)
        levels.append(level);
    return levels.join(QLatin1Char('/'));
}

// A key of the file below the plug-in group, in the file's own spelling.
QByteArray fileKey(const QString &key)
{
    // QString::replace() changes the string in place, hence the copy of the constant argument.
    // "P1/a/viewOrder=" becomes "P1\a\viewOrder=". Nothing is percent-escaped here, so callers
    // must pass only characters that the file takes literally.
    return QString(key).replace(QLatin1Char('/'), QLatin1Char('\\')).toLatin1();
}

// An empty phone stands for the plug-in group itself, so its key has no phone level:
// group/viewOrder instead of group/P1/viewOrder.
QString phoneKey(const QString &phone, const QString &key)
{
    return pluginGroup + QLatin1Char('/') + (phone.isEmpty() ? key : phone + QLatin1Char('/') + key);
}

// Every entry of a settings file, read from a copy of it.
QVariantMap readFile(const QString &fileName)
{
    QVariantMap entries;
    // Declared before the QSettings object so that it is destroyed after it; the folder has to
    // exist for as long as the copy is open. A new folder each time also gives the copy a path
    // that QSettings has no cached state for.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.conf"));
    // A missing file and a failed copy both give an empty map. Callers that expect entries then
    // fail on their comparison, but a check that an entry is absent would pass.
    if (!folder.isValid() || !QFile::copy(fileName, copy))
        return entries;
    QSettings settings(copy, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        // Garbage can parse into an empty key, which QSettings refuses to look up.
        if (!key.isEmpty())
            entries.insert(key, settings.value(key));
    }
    return entries;
}
}

// Most tests follow one path: init() makes a fresh store, writeStore() fills it with raw bytes,
// bringUp() starts a plug-in object on it, the host's calls are played through the interfaces,
// takeDown() makes the pane save, and readFile() shows what arrived. The plug-in is loaded once
// for the whole run, but its object lives only from bringUp() to takeDown().
class tst_CorruptSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void readsWhatItCanDefaultsTheRest_data();
    void readsWhatItCanDefaultsTheRest();
    void largestCountThenAViewAdded();
    void unrelatedEntriesSurviveASave_data();
    void unrelatedEntriesSurviveASave();
    void unwritableStoreLeavesThePaneWorking_data();
    void unwritableStoreLeavesThePaneWorking();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();

private:
    // QVERIFY and QCOMPARE inside a helper return from the helper only, not from the test. After
    // writeStore() and bringUp() the tests therefore ask QTest::currentTestFailed() before they go
    // on.
    void writeStore(const QByteArray &contents);
    void bringUp(const QList<QUuid> &views);
    void showPane();
    void takeDown();
    int fullModeButtons() const;
    QList<PaneProbe::Button> rowsOf(const QList<QUuid> &order) const;

    // The name the program started with, put back before each test. A default-constructed
    // QSettings finds its file through the application name, so it must not carry over from one
    // test to the next.
    QString applicationName;
    std::unique_ptr<PlatformNoiseFilter> noiseFilter;
    // The pane's trace lines are not what these tests are about.
    std::unique_ptr<TraceCapture> traces;
    // Stays loaded across all tests; the object it hands out is deleted and fetched anew, even
    // within one test.
    LoadedPlugin plugin;
    std::unique_ptr<SettingsSandbox> sandbox;
    // Set only between bringUp() and takeDown(), which uses it to tell whether there is anything
    // to shut down. It is deleted through the plug-in, never directly.
    QObject *object = nullptr;
    PaneInterfaces pane;
    // Stands in for the host's window. The pane's widget enters its layout only when a test calls
    // showPane().
    std::unique_ptr<QWidget> window;
    // Not empty only while a test has taken the write permission from this folder. cleanup() reads
    // it to give the permission back.
    QString lockedFolder;
    // Filled by failedWriteKeepsTheFile() alone, and it may hold a mount that did not succeed, so
    // isMounted() has to be asked before its path is used.
    std::unique_ptr<TmpfsMount> disk;
};

void tst_CorruptSettings::initTestCase()
{
    applicationName = QCoreApplication::applicationName();
    // After QtTest's own message handler, which the filter passes the rest on to.
    noiseFilter = std::make_unique<PlatformNoiseFilter>();
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new TestStyle);
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

void tst_CorruptSettings::cleanupTestCase()
{
    // The filter goes while QtTest's own handler is still installed beneath it. Left to the
    // destructor of this object, it would outlive that handler, because the test object is
    // destroyed only after the run has ended.
    noiseFilter.reset();
}

// Every test gets a store of its own, in a folder of its own.
void tst_CorruptSettings::init()
{
    // Comes before the new sandbox, so that each store is set up from the same starting name.
    QCoreApplication::setApplicationName(applicationName);
    sandbox = std::make_unique<SettingsSandbox>();
    QVERIFY(sandbox->isValid());
    traces = std::make_unique<TraceCapture>();
    window = std::make_unique<QWidget>();
    auto *columns = new QHBoxLayout(window.get());
    // The stretch takes up the spare width; showPane() inserts the pane at index 0, in front of
    // it.
    columns->addStretch(1);
    window->resize(400, 500);
}

// QtTest runs this after a failed or skipped test too, so each step must cope with a test that
// stopped halfway. The shutdown comes first because uninitialize() saves: the store's folder, the
// disk and the trace capture must still be there at that point.
void tst_CorruptSettings::cleanup()
{
    takeDown();
    window.reset();
    // A folder without write permission cannot be emptied, so the permission has to be back before
    // the sandbox is removed below.
    if (!lockedFolder.isEmpty())
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    lockedFolder.clear();
    disk.reset();
    traces.reset();
    sandbox.reset();
}

// Has to run before bringUp(), while no plug-in object has the store open. It goes past QSettings
// and puts the bytes down as given, which is how a test gets contents that QSettings itself would
// not write.
void tst_CorruptSettings::writeStore(const QByteArray &contents)
{
    const QString fileName = sandbox->fileName();
    QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
    QFile file(fileName);
    // Opened without QIODevice::Text, so no line end is converted and the row with Windows line
    // ends reaches the file as written.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

// Starts a plug-in object on whatever the store holds and adds the views in the given order, which
// is the order the pane has until a phone is selected. No phone is selected here; each test does
// that itself.
void tst_CorruptSettings::bringUp(const QList<QUuid> &views)
{
    object = plugin.object();
    pane = plugin.interfaces();
    QVERIFY(pane.isComplete());
    pane.initialization->initialize(0, 0, 0);
    for (const QUuid &id : views)
        pane.viewNavigation->addView(id, labelOf(id), labelOf(id) + QStringLiteral(" tip"), QIcon(), false, {});
}

void tst_CorruptSettings::showPane()
{
    // The cast relies on init() having given the window a QHBoxLayout.
    static_cast<QBoxLayout *>(window->layout())->insertWidget(0, pane.initialization->getPluginWidget());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// uninitialize() is what makes the pane save for the last time, so the file may be judged only
// after this call. It must precede deleteObject(), which ends the object behind the interfaces.
void tst_CorruptSettings::takeDown()
{
    if (!object)
        return;
    pane.initialization->uninitialize();
    plugin.deleteObject();
    // Makes a second call do nothing. Tests call takeDown() to look at the file, and cleanup()
    // calls it again.
    object = nullptr;
}

// A button beyond the primary count that a reordering places is minimized: it has no text.
int tst_CorruptSettings::fullModeButtons() const
{
    // The result stands for the primary count only right after reOrderViews(), before events are
    // processed. With four views and a count of 2, two buttons have text and the function returns
    // 2.
    int count = 0;
    const QList<QPushButton *> buttons = PaneProbe(pane.initialization->getPluginWidget()).buttons();
    for (const QPushButton *button : buttons)
        count += button->text().isEmpty() ? 0 : 1;
    return count;
}

// Only the text is set; the other fields keep the defaults of PaneProbe::Button, and those are
// what the shown rows are compared with.
QList<PaneProbe::Button> tst_CorruptSettings::rowsOf(const QList<QUuid> &order) const
{
    QList<PaneProbe::Button> rows;
    for (const QUuid &id : order) {
        PaneProbe::Button row;
        row.text = labelOf(id);
        rows.append(row);
    }
    return rows;
}

void tst_CorruptSettings::readsWhatItCanDefaultsTheRest_data()
{
    // Keeps "no file" apart from "empty file", which have the same empty contents.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("phone");
    // Contents that the store cannot read as entries of the phone at all.
    QTest::addColumn<bool>("unreadable");
    // The order that getViewOrder() must give once the phone is selected. Views named in the
    // stored order go to the end in that sequence, and the others stay in front as they were.
    QTest::addColumn<QList<QUuid>>("order");
    // The count as stored, not yet limited to the number of views: the row with -3 says -3, and
    // the test limits it. Where nothing is stored the expected count is 1.
    QTest::addColumn<int>("primaryCount");

    const QString p1 = QStringLiteral("P1");
    const QList<QUuid> unchanged = allViews;
    const QByteArray p1Count = QByteArrayLiteral("P1\\viewsInPrimaryNavigator=");
    const QByteArray p1Order = QByteArrayLiteral("P1\\viewOrder=");

    QTest::newRow("no file") << false << QByteArray() << p1 << true << unchanged << 1;
    QTest::newRow("empty file") << true << QByteArray() << p1 << true << unchanged << 1;
    // Each generated row of this table has a seed of its own, 1 to 3 here and 4 to 8 further down,
    // so no two rows repeat the same garbage.
    for (quint32 seed = 1; seed <= 3; ++seed) {
        QTest::newRow(qPrintable(QStringLiteral("random bytes, seed %1").arg(seed)))
            << true << randomBytes(seed, 65536) << p1 << true << unchanged << 1;
    }
    // The valid header in front puts whatever the garbage parses into inside the group that the
    // pane reads, rather than among the store's other entries.
    QTest::newRow("random bytes in the plug-in group")
        << true << pluginSection + randomBytes(4, 65536) << p1 << true << unchanged << 1;
    QTest::newRow("random lines of the file's syntax")
        << true << pluginSection + randomLines(5, 2000) << p1 << true << unchanged << 1;
    QTest::newRow("zero bytes") << true << QByteArray(4096, '\0') << p1 << true << unchanged << 1;

    // Values of the wrong type: a count that is not a number reads as 0, an order that is
    // no list of view ids changes nothing.
    QTest::newRow("count is text") << true << pluginSection + p1Count + "many\n" << p1 << false << unchanged << 0;
    QTest::newRow("count is empty") << true << pluginSection + p1Count + "\n" << p1 << false << unchanged << 0;
    // An unquoted comma makes the value a string list, and a list does not convert to a number.
    QTest::newRow("count is a list") << true << pluginSection + p1Count + "1, 2\n" << p1 << false << unchanged << 0;
    QTest::newRow("count is a rectangle")
        << true << pluginSection + p1Count + "@Rect(1 2 3 4)\n" << p1 << false << unchanged << 0;
    // The key exists although its value is invalid, so the expected count is 0 and not the 1 of a
    // missing key.
    QTest::newRow("count is an invalid value") << true << pluginSection + p1Count + "@Invalid()\n" << p1 << false
                                               << unchanged << 0;
    QTest::newRow("count is a broken serialized value")
        << true << pluginSection + p1Count + "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n" << p1 << false << unchanged << 0;
    // The file has no truth values: this reads as the text "true", which is no number and gives 0.
    // A real bool would have given 1.
    QTest::newRow("count is a truth value") << true << pluginSection + p1Count + "true\n" << p1 << false << unchanged << 0;
    // The one odd type in this block that does convert: a byte array holding the digit 2 yields
    // the number 2.
    QTest::newRow("count is a byte array of digits")
        << true << pluginSection + p1Count + "@ByteArray(2)\n" << p1 << false << unchanged << 2;
    QTest::newRow("count is negative") << true << pluginSection + p1Count + "-3\n" << p1 << false << unchanged << -3;
    QTest::newRow("order is empty text") << true << pluginSection + p1Order + "\n" << p1 << false << unchanged << 1;
    QTest::newRow("order is a number") << true << pluginSection + p1Order + "42\n" << p1 << false << unchanged << 1;
    QTest::newRow("order is an invalid value")
        << true << pluginSection + p1Order + "@Invalid()\n" << p1 << false << unchanged << 1;
    QTest::newRow("order is a rectangle")
        << true << pluginSection + p1Order + "@Rect(1 2 3 4)\n" << p1 << false << unchanged << 1;
    // The quotes turn the commas into ordinary text, so this is a single string rather than a
    // list. The leading x keeps that string from beginning with an id.
    QTest::newRow("order is one quoted string")
        << true << pluginSection + p1Order + "\"x, " + listed({viewC, viewA}) + "\"\n" << p1 << false << unchanged << 1;
    QTest::newRow("order of malformed ids")
        << true << pluginSection + p1Order + "xyz, {0c000000}, 0c000000-0000-4000-8000, {}\n" << p1 << false << unchanged
        << 1;
    QTest::newRow("order of ids no view carries")
        << true << pluginSection + p1Order + listed(randomIds(6, 5)) + "\n" << p1 << false << unchanged << 1;
    // Without a comma the file gives a string instead of a list, and the pane must still take it
    // as an order of one. C goes to the end: A, B, D, C.
    QTest::newRow("order of one id, stored as a plain string")
        << true << pluginSection + p1Order + viewC.toString().toLatin1() + "\n" << p1 << false
        << QList<QUuid>{viewA, viewB, viewD, viewC} << 1;
    // The unusable items between the two ids are passed over and do not end the reading. C and A
    // go last in that sequence, behind B and D.
    QTest::newRow("order mixes known ids with garbage")
        << true << pluginSection + p1Order + "junk, " + listed({viewC}) + ", , @Invalid(), " + listed({viewA}) + "\n"
        << p1 << false << QList<QUuid>{viewB, viewD, viewC, viewA} << 1;
    // Chopping the "=" off the key and adding "\x=" makes viewOrder a group with one entry below
    // it. The key viewOrder itself then has no value.
    QTest::newRow("order is a group, not a value")
        << true << pluginSection + p1Order.chopped(1) + "\\x=" + listed({viewC}) + "\n" << p1 << false << unchanged << 1;

    // Huge orders.
    QTest::newRow("order of 100,000 ids no view carries")
        << true << pluginSection + p1Order + listed(randomIds(7, hugeOrderLength)) + "\n" << p1 << false << unchanged << 1;
    // The two known ids stand at the very end, so the pane gets this order right only if it reads
    // all 100,000 entries. The 2 taken off keeps the total at that number.
    QTest::newRow("order of 100,000 ids ending in C, A")
        << true << pluginSection + p1Order + listed(randomIds(8, hugeOrderLength - 2) + QList<QUuid>{viewC, viewA}) + "\n"
        << p1 << false << QList<QUuid>{viewB, viewD, viewC, viewA} << 1;
    // 25,000 rounds of four make 100,000 entries. The first and the last occurrences of the ids
    // both run D, C, B, A, so the expected order does not depend on which duplicate counts.
    QList<QUuid> repeated;
    for (int i = 0; i < hugeOrderLength / 4; ++i)
        repeated << viewD << viewC << viewB << viewA;
    QTest::newRow("order of 100,000 entries repeating D, C, B, A")
        << true << pluginSection + p1Count + "2\n" + p1Order + listed(repeated) + "\n" << p1 << false
        << QList<QUuid>{viewD, viewC, viewB, viewA} << 2;

    // Groups nested deeply.
    const QString junkGroups = QStringLiteral("P1/") + nested(QStringLiteral("a"), nestingDepth);
    // The familiar key names lie 500 levels below P1, not directly in it, so they must not be
    // taken for P1's own order and count.
    QTest::newRow("deeply nested groups below the phone")
        << true
        << pluginSection + fileKey(junkGroups + QStringLiteral("/viewOrder=")) + listed({viewC, viewA}) + "\n"
               + fileKey(junkGroups + QStringLiteral("/viewsInPrimaryNavigator=")) + "3\n"
        << p1 << false << unchanged << 1;
    const QString deepPhone = nested(QStringLiteral("d"), nestingDepth);
    // Here the deep path is the phone's own name. Its slashes act as group separators, so the
    // entries are the phone's and must be read, unlike those in the row above.
    QTest::newRow("deeply nested phone")
        << true
        << pluginSection + fileKey(deepPhone + QStringLiteral("/viewOrder=")) + listed({viewC, viewA}) + "\n"
               + fileKey(deepPhone + QStringLiteral("/viewsInPrimaryNavigator=")) + "2\n"
        << deepPhone << false << QList<QUuid>{viewB, viewD, viewC, viewA} << 2;

    // Entries in unusual places and spellings.
    QTest::newRow("plug-in group's name holds a value")
        << true << QByteArray("[General]\n%7B8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b%7D=5\n") << p1 << false << unchanged
        << 1;
    // The id is stored under the key P1 itself, while the pane's entries lie one level below it.
    QTest::newRow("phone's group name holds a value")
        << true << pluginSection + "P1=" + listed({viewC}) + "\n" << p1 << false << unchanged << 1;
    // The carriage return must not stick to the last id or to the number, or A would be unknown
    // and 3 would not parse.
    QTest::newRow("Windows line ends")
        << true
        << QByteArray("[%7B8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b%7D]\r\n") + p1Order + listed({viewC, viewA}) + "\r\n" + p1Count
               + "3\r\n"
        << p1 << false << QList<QUuid>{viewB, viewD, viewC, viewA} << 3;
    // The header is not percent-escaped as Qt would write it, yet it names the same group, so the
    // order in it counts and A goes last.
    QTest::newRow("group header with plain braces")
        << true << QByteArray("[{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}]\n") + p1Order + listed({viewA}) + "\n" << p1
        << false << QList<QUuid>{viewB, viewC, viewD, viewA} << 1;

    // The empty phone reads the plug-in group itself.
    QTest::newRow("plug-in group's count is text")
        << true << pluginSection + "viewsInPrimaryNavigator=many\n" << QString() << false << unchanged << 0;
    // Both keys lie directly in the plug-in group, with no phone level between.
    QTest::newRow("plug-in group holds an order")
        << true << pluginSection + "viewsInPrimaryNavigator=2\nviewOrder=" + listed({viewC}) + "\n" << QString() << false
        << QList<QUuid>{viewA, viewB, viewD, viewC} << 2;
}

// The pane reads what it can and takes the defaults for the rest, then works on as usual
// and saves over the store.
void tst_CorruptSettings::readsWhatItCanDefaultsTheRest()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, contents);
    QFETCH(QString, phone);
    QFETCH(bool, unreadable);
    QFETCH(QList<QUuid>, order);
    QFETCH(int, primaryCount);

    if (fileExists) {
        writeStore(contents);
        if (QTest::currentTestFailed())
            return;
        if (unreadable) {
            // The defaults are the right answer only if the store holds nothing for the phone.
            const QVariantMap entries = readFile(sandbox->fileName());
            // Guards the row itself: if the garbage happened to form one of these entries, the
            // defaults expected below would be wrong, and the failure would point at the pane.
            QVERIFY(!entries.contains(phoneKey(phone, QStringLiteral("viewOrder"))));
            QVERIFY(!entries.contains(phoneKey(phone, QStringLiteral("viewsInPrimaryNavigator"))));
        }
    }

    bringUp(allViews);
    if (QTest::currentTestFailed())
        return;
    // Listens from before the phone is selected, so that the check for 0 signals covers the
    // selection: taking over a stored order must not be announced as a reordering.
    QSignalSpy orderSpy(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    // The slot is called by name because the test knows the plug-in object only as a QObject;
    // invokeMethod() returns false if there is no such slot. The arguments begin with the new
    // phone and the one being left, which is empty here.
    QVERIFY(QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phone), Q_ARG(QString, QString()),
                                      Q_ARG(qint32, 0)));
    QCOMPARE(pane.viewNavigation->getViewOrder(), order);
    QCOMPARE(orderSpy.count(), 0);

    // The count shows in the reordering that the host asks for next: the buttons placed
    // beyond it are minimized until Qt lays them out.
    pane.viewNavigation->reOrderViews(order);
    // A stored count can lie outside what can be shown: -3 means no full button, and anything
    // above 4 means all four.
    QCOMPARE(fullModeButtons(), qBound(0, primaryCount, int(allViews.size())));
    QCOMPARE(pane.viewNavigation->getViewOrder(), order);

    // It works on as usual.
    showPane();
    QString mismatch;
    // Rows get their geometry only when Qt has laid out the window, so the comparison is repeated
    // until it holds or times out.
    QTRY_VERIFY2(PaneProbe(pane.initialization->getPluginWidget()).rowsAre(rowsOf(order), rowHeight, &mismatch),
                 qPrintable(mismatch));
    // addView() returns the number of views after the addition, 5 here.
    QCOMPARE(pane.viewNavigation->addView(viewE, labelOf(viewE), QString(), QIcon(), false, {}), 5);
    QVERIFY(pane.viewNavigation->removeView(viewB));
    // Follows the two calls above: from A, B, C, D, removing B and adding E at the end leaves A,
    // C, D, E.
    QList<QUuid> shown = order;
    shown.removeOne(viewB);
    shown.append(viewE);
    QCOMPARE(pane.viewNavigation->getViewOrder(), shown);
    QTRY_VERIFY2(PaneProbe(pane.initialization->getPluginWidget()).rowsAre(rowsOf(shown), rowHeight, &mismatch),
                 qPrintable(mismatch));
    // Leaving the phone makes the pane save its order and count. P2 has nothing stored, so the
    // current order stays and becomes P2's, which takeDown() then saves.
    QVERIFY(QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P2")),
                                      Q_ARG(QString, phone), Q_ARG(qint32, 0)));
    QCOMPARE(pane.viewNavigation->getViewOrder(), shown);
    takeDown();

    // The file holds what the pane saved.
    const QVariantMap entries = readFile(sandbox->fileName());
    // With no phone name there is no phone group to look into; the count in the plug-in group is
    // checked for all rows below.
    if (!phone.isEmpty()) {
        QCOMPARE(entries.value(phoneKey(phone, QStringLiteral("viewOrder"))).toStringList(), texts(shown));
        // The saved count is 4 whatever the row began with, even 0 or -3. Four views are left
        // after one was added and one removed, and four rows of 22 pixels fit easily into a window
        // 500 high.
        QCOMPARE(entries.value(phoneKey(phone, QStringLiteral("viewsInPrimaryNavigator"))).toInt(), 4);
    }
    QCOMPARE(entries.value(phoneKey(QStringLiteral("P2"), QStringLiteral("viewOrder"))).toStringList(), texts(shown));
    QCOMPARE(entries.value(phoneKey(QStringLiteral("P2"), QStringLiteral("viewsInPrimaryNavigator"))).toInt(), 4);
    QCOMPARE(entries.value(pluginGroup + QStringLiteral("/viewsInPrimaryNavigator")).toInt(), 4);
}

// A stored count as large as an int can be is taken as it is; a view added afterwards must
// not turn it into a count below zero.
void tst_CorruptSettings::largestCountThenAViewAdded()
{
    writeStore(pluginSection + "P1\\viewsInPrimaryNavigator=" + QByteArray::number(std::numeric_limits<int>::max()) + "\n");
    if (QTest::currentTestFailed())
        return;
    bringUp(allViews);
    if (QTest::currentTestFailed())
        return;
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P1")), Q_ARG(QString, QString()),
                              Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews(allViews);
    // The count of 2147483647 shows as all four buttons, the most there can be.
    QCOMPARE(fullModeButtons(), 4);

    // One more than the largest int does not fit. A count that wrapped below zero would leave no
    // button with text after the next reordering, where 5 are expected.
    QCOMPARE(pane.viewNavigation->addView(viewE, labelOf(viewE), QString(), QIcon(), false, {}), 5);
    const QList<QUuid> five = allViews + QList<QUuid>{viewE};
    pane.viewNavigation->reOrderViews(five);
    QCOMPARE(fullModeButtons(), 5);
    QCOMPARE(pane.viewNavigation->getViewOrder(), five);
}

void tst_CorruptSettings::unrelatedEntriesSurviveASave_data()
{
    QTest::addColumn<QString>("phone");

    QTest::newRow("phone with entries of others in its group") << QStringLiteral("P1");
    // The phone's name contains a slash, so its entries lie inside the group "nokia", which has a
    // viewOrder of its own that must be left alone.
    QTest::newRow("phone below a group with entries of others") << QStringLiteral("nokia/n95");
    QTest::newRow("no phone") << QString();
}

// Whatever else the store holds, in other groups or in the pane's own, stays as it was.
void tst_CorruptSettings::unrelatedEntriesSurviveASave()
{
    QFETCH(QString, phone);

    // The same store as the raw text below, in the form QSettings reads it: numbers come back as
    // strings because the file keeps no type for them, and an order of one id is a string, not a
    // list. The two must be changed together.
    const QVariantMap unrelated{
        {QStringLiteral("lastWindow"), QRect(10, 20, 300, 400)},
        {QStringLiteral("recent"), QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {pluginGroup, QStringLiteral("not a group")},
        {QStringLiteral("OtherPlugin/viewOrder"), viewA.toString()},
        {QStringLiteral("OtherPlugin/viewsInPrimaryNavigator"), QStringLiteral("7")},
        {QStringLiteral("OtherPlugin/nested/deep/value"), QStringLiteral("1")},
        {pluginGroup + QStringLiteral("/foreign"), QStringLiteral("keep")},
        {pluginGroup + QStringLiteral("/P1/foreign"), QStringLiteral("keep too")},
        {pluginGroup + QStringLiteral("/P1/sub/viewOrder"), viewB.toString()},
        {pluginGroup + QStringLiteral("/P9/viewOrder"), texts({viewC, viewA})},
        {pluginGroup + QStringLiteral("/P9/viewsInPrimaryNavigator"), QStringLiteral("2")},
        {pluginGroup + QStringLiteral("/nokia/viewOrder"), viewD.toString()},
    };
    writeStore("[General]\n"
               "lastWindow=@Rect(10 20 300 400)\n"
               "recent=a, b, c\n"
               "%7B8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b%7D=not a group\n"
               "\n"
               "[OtherPlugin]\n"
               "viewOrder=" + viewA.toString().toLatin1() + "\n"
               "viewsInPrimaryNavigator=7\n"
               "nested\\deep\\value=1\n"
               "\n"
               + pluginSection +
               "foreign=keep\n"
               "P1\\foreign=keep too\n"
               "P1\\sub\\viewOrder=" + viewB.toString().toLatin1() + "\n"
               "P9\\viewOrder=" + listed({viewC, viewA}) + "\n"
               "P9\\viewsInPrimaryNavigator=2\n"
               "nokia\\viewOrder=" + viewD.toString().toLatin1() + "\n");
    if (QTest::currentTestFailed())
        return;
    // Confirms that the raw text parses to the map before the pane touches the file, so that a
    // later difference can only come from the pane.
    QCOMPARE(readFile(sandbox->fileName()), unrelated);

    // A phone switch and a shutdown, each saving a phone's order and count.
    bringUp({viewA, viewB, viewC});
    if (QTest::currentTestFailed())
        return;
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phone), Q_ARG(QString, QString()), Q_ARG(qint32, 0));
    // None of the three phones has an order stored under its own key, so the views still stand as
    // A, B, C. Sending A to the end gives B, C, A, which the switch to P2 saves for the phone
    // being left.
    pane.viewNavigation->reOrderViews({viewA});
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P2")), Q_ARG(QString, phone),
                              Q_ARG(qint32, 0));
    // P2 starts from the current B, C, A. Moving B to the end gives C, A, B, which the shutdown
    // saves for P2.
    pane.viewNavigation->reOrderViews({viewB});
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewC, viewA, viewB}));
    takeDown();

    QVariantMap expected = unrelated;
    // With no phone there is no phone's order to expect: the plug-in group gains only its count,
    // not a viewOrder.
    if (!phone.isEmpty()) {
        expected.insert(phoneKey(phone, QStringLiteral("viewOrder")), texts({viewB, viewC, viewA}));
        expected.insert(phoneKey(phone, QStringLiteral("viewsInPrimaryNavigator")), 3);
    }
    expected.insert(phoneKey(QStringLiteral("P2"), QStringLiteral("viewOrder")), texts({viewC, viewA, viewB}));
    expected.insert(phoneKey(QStringLiteral("P2"), QStringLiteral("viewsInPrimaryNavigator")), 3);
    expected.insert(pluginGroup + QStringLiteral("/viewsInPrimaryNavigator"), 3);

    const QVariantMap entries = readFile(sandbox->fileName());
    // Compared before the values, so that a lost entry or an additional one is noticed; the loop
    // below looks only at the expected keys.
    QCOMPARE(entries.keys(), expected.keys());
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QVariant stored = entries.value(entry.key());
        // The pane's counts are ints in the expected map but strings when read from the file, so
        // they are compared as numbers. The rest must match in type and value.
        const bool same = entry.value().userType() == QMetaType::Int ? stored.toInt() == entry.value().toInt()
                                                                       : stored == entry.value();
        QVERIFY2(same, qPrintable(QStringLiteral("%1 holds %2").arg(entry.key(), stored.toString())));
    }
}

void tst_CorruptSettings::unwritableStoreLeavesThePaneWorking_data()
{
    QTest::addColumn<QString>("obstacle");

    QTest::newRow("folder below a regular file") << QStringLiteral("regular file");
    QTest::newRow("settings file is a folder") << QStringLiteral("folder");
    QTest::newRow("folder without write permission") << QStringLiteral("permissions");
}

// Nothing reaches the disk, and the pane does not notice: within the session each phone
// keeps its order all the same.
void tst_CorruptSettings::unwritableStoreLeavesThePaneWorking()
{
    QFETCH(QString, obstacle);

    if (obstacle == QLatin1String("regular file")) {
        QFile regular(QDir(sandbox->path()).filePath(QStringLiteral("regular")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        // A path that leads through a regular file can never be created as a folder, whatever the
        // permissions are.
        sandbox->setStoreFolder(regular.fileName() + QStringLiteral("/sub"));
    } else if (obstacle == QLatin1String("folder")) {
        // Creates a folder under the very name the settings file should have.
        QVERIFY(QDir().mkpath(sandbox->fileName()));
    } else {
        // Noted in the member before the permission goes, so that cleanup() gives it back even if
        // a later check ends the test.
        lockedFolder = QDir(sandbox->path()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(lockedFolder));
        QVERIFY(QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner));
        sandbox->setStoreFolder(lockedFolder);
        QFile probe(QDir(lockedFolder).filePath(QStringLiteral("probe")));
        // Permissions do not stop every user. Where the probe file can be created the obstacle
        // does not exist, so the probe is removed and the row is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("This user writes into folders without write permission (root does).");
        }
    }
    // Read only now, because the branches above may have moved the store's folder.
    const QString fileName = sandbox->fileName();
    {
        // Uses the application's default store, as set up by the sandbox, and proves that the
        // obstacle works before the pane is judged by it.
        QSettings probe;
        probe.setValue(QStringLiteral("probe"), 1);
        probe.sync();
        QCOMPARE(probe.status(), QSettings::AccessError);
        // QSettings objects on the same file share their unsaved changes within a process. Without
        // the removal the probe's entry could stay pending and mix with what the pane tries to
        // save.
        probe.remove(QStringLiteral("probe"));
    }

    bringUp({viewA, viewB, viewC});
    if (QTest::currentTestFailed())
        return;
    showPane();
    QSignalSpy orderSpy(object, SIGNAL(viewOrderChanged(QList<QUuid>)));
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P1")), Q_ARG(QString, QString()),
                              Q_ARG(qint32, 0));
    // P1 ends up with B, C, A. After the switch, moving B to the end gives P2 C, A, B, so the two
    // phones have different orders to be told apart.
    pane.viewNavigation->reOrderViews({viewA});
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P2")),
                              Q_ARG(QString, QStringLiteral("P1")), Q_ARG(qint32, 0));
    pane.viewNavigation->reOrderViews({viewB});
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewC, viewA, viewB}));
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P1")),
                              Q_ARG(QString, QStringLiteral("P2")), Q_ARG(qint32, 0));
    // P1's order returns although no write succeeded, so it can only come from what is held in
    // memory.
    QCOMPARE(pane.viewNavigation->getViewOrder(), (QList<QUuid>{viewB, viewC, viewA}));
    // One signal for each of the two reOrderViews() calls and none for the three phone selections.
    // The signal carries the ids as passed, here only B, and not the resulting order.
    QCOMPARE(orderSpy.count(), 2);
    QCOMPARE(orderSpy.at(1).at(0).value<QList<QUuid>>(), QList<QUuid>{viewB});

    // From B, C, A, adding D and removing C leaves B, A, D.
    QCOMPARE(pane.viewNavigation->addView(viewD, labelOf(viewD), QString(), QIcon(), false, {}), 4);
    QVERIFY(pane.viewNavigation->removeView(viewC));
    QString mismatch;
    QTRY_VERIFY2(PaneProbe(pane.initialization->getPluginWidget()).rowsAre(rowsOf({viewB, viewA, viewD}), rowHeight,
                                                                          &mismatch),
                 qPrintable(mismatch));
    takeDown();
    // Asks for a regular file and not for mere existence, because in one row a folder stands under
    // this name.
    QVERIFY(!QFileInfo(fileName).isFile());

    // The next plug-in object starts on the same store.
    bringUp({viewA, viewB});
    if (QTest::currentTestFailed())
        return;
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P1")), Q_ARG(QString, QString()),
                              Q_ARG(qint32, 0));
    QCOMPARE(pane.viewNavigation->addView(viewC, labelOf(viewC), QString(), QIcon(), false, {}), 3);
    // Only the number of views is checked: which order the new object finds for P1 after the
    // failed saves is left open.
    QCOMPARE(pane.viewNavigation->getViewOrder().size(), 3);
    takeDown();
    QVERIFY(!QFileInfo(fileName).isFile());
}

void tst_CorruptSettings::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<QString>("obstacle");
    // With true, the write is tried at the switch and again at the shutdown, so the warning is
    // expected twice; with false, only the shutdown tries it.
    QTest::addColumn<bool>("phoneSwitch");
    QTest::addColumn<QString>("outcome");

    const QString restored = QStringLiteral("the previous contents are back in its place");
    const QString untouched = QStringLiteral("the file is left as it was");
    QTest::newRow("full disk at a phone switch") << QStringLiteral("full disk") << true << restored;
    QTest::newRow("full disk at uninitialize") << QStringLiteral("full disk") << false << restored;
    QTest::newRow("read-only folder") << QStringLiteral("read-only") << true << untouched;
    QTest::newRow("store replaced by a folder") << QStringLiteral("folder") << true << untouched;
}

// A write that cannot be completed leaves the file byte for byte as it was, with a warning
// that names the file, and leaves nothing else behind in its folder. A full disk is a tmpfs
// with one page free: the store's lock file takes it, so that Qt's temporary file is left
// empty and, without the pane's check, renamed over the old file.
void tst_CorruptSettings::failedWriteKeepsTheFile()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, phoneSwitch);
    QFETCH(QString, outcome);

    // The mount is tried for every row, but only the full disk cannot do without it. The other
    // rows fall back to the sandbox's own folder.
    disk = std::make_unique<TmpfsMount>(64);
    if (obstacle == QLatin1String("full disk") && !disk->isMounted())
        QSKIP(qPrintable(QStringLiteral("A full disk needs a tmpfs of the test's own: ") + disk->whyNot()));
    if (disk->isMounted())
        sandbox->setStoreFolder(disk->path());
    const QString fileName = sandbox->fileName();
    const QString folder = QFileInfo(fileName).absolutePath();
    // The file whose bytes must survive. This is the settings file itself, except in the row where
    // a folder has taken its name; there it is a file inside that folder.
    QString kept = fileName;
    if (obstacle == QLatin1String("folder")) {
        kept = QDir(fileName).filePath(QStringLiteral("inside"));
        QVERIFY(QDir().mkpath(fileName));
        QFile inside(kept);
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write("held by the folder\n");
    } else {
        writeStore("[General]\n"
                   "lastWindow=@Rect(10 20 300 400)\n"
                   "recent=a, b, c\n"
                   "\n"
                   "[OtherPlugin]\n"
                   "nested\\deep\\value=1\n"
                   "\n"
                   + pluginSection +
                   "P1\\viewOrder=" + listed({viewC, viewB, viewA}) + "\n"
                   "P1\\viewsInPrimaryNavigator=3\n"
                   "P2\\viewOrder=" + listed({viewB, viewA}) + "\n"
                   "viewsInPrimaryNavigator=3\n");
    }
    // A file that cannot be opened yields a marker text, so a file lost along the way does not
    // compare equal to its earlier contents.
    const auto contents = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    const QByteArray before = contents(kept);
    // Hidden entries are listed too, so that a lock file or a temporary file left behind by a
    // failed write shows up in the comparison at the end.
    const QStringList filesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    bringUp({viewA, viewB, viewC});
    if (QTest::currentTestFailed())
        return;
    // The phone is selected before the obstacle is put up, so the pane reads its stored order
    // normally and only the writing fails. In the folder row the obstacle has been there from the
    // start.
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P1")), Q_ARG(QString, QString()),
                              Q_ARG(qint32, 0));
    if (obstacle == QLatin1String("full disk")) {
        QVERIFY(fillLeaving(disk->path(), 1));
    } else if (obstacle == QLatin1String("read-only") && disk->isMounted()) {
        // Remounting stops writes for any user, root included, which taking away permissions does
        // not; that is only the way out without a mount.
        QVERIFY2(disk->remountReadOnly(), qPrintable(disk->whyNot()));
    } else if (obstacle == QLatin1String("read-only")) {
        lockedFolder = folder;
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("This user writes into folders without write permission, and cannot mount a tmpfs.");
        }
    }

    // The path is escaped because its dots would otherwise match any character. Both texts go in
    // through one arg() call, so a percent sign in the path is not taken for a place marker. The
    // reason for the failure is left open.
    const QRegularExpression warning(QStringLiteral("^Navigation pane: the settings file %1 was not written: .+; %2$")
                                         .arg(QRegularExpression::escape(fileName), outcome));
    // The stored order is C, B, A: C goes last.
    pane.viewNavigation->reOrderViews({viewC});
    if (phoneSwitch) {
        // Has to be announced before the call that causes the warning. It also makes the warning a
        // requirement: the test fails if an announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, QStringLiteral("P2")),
                                  Q_ARG(QString, QStringLiteral("P1")), Q_ARG(qint32, 0));
        // Checked here as well as at the end, so that damage done by the switch is not hidden by
        // the save at shutdown.
        QCOMPARE(contents(kept), before);
    }
    // One announcement covers one message. The shutdown tries to write again and must warn again,
    // so a second announcement is needed.
    QTest::ignoreMessage(QtWarningMsg, warning);
    takeDown();
    QCOMPARE(contents(kept), before);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_CorruptSettings)
#include "tst_corruptsettings.moc"
