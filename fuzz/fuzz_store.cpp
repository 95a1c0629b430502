// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Fuzz target: the bytes of the settings file that the pane starts on.
//
// For every input the loaded pane is brought up on a store that holds exactly these bytes,
// with eight views registered, in a shown window. The host then selects the phones that the
// input holds in the plug-in's group, then those of tests/support/ModelVocabulary (ids with
// slashes, the empty id, ids that the store's key rules change), one after the other, each
// switch saving the phone left and restoring the next, and takes the pane down, which saves
// the last one. The oracle is the pane's reference model (tests/support/PaneModel), started on
// the entries the input holds in the plug-in's group. Besides the sanitizers' own checks, every
// input is checked for this:
// - after every restore, the buttons' display modes (the restored primary count at work) and
//   then their rows, top first, are the model's, as the stored entries say by the store's rules;
// - the file afterwards holds in the plug-in's group what the model says, and every other entry
//   of the input reads back with the value it had.
#include <QApplication>
#include <QBoxLayout>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzEnvironment.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "ModelVocabulary.h"
#include "PaneModel.h"
#include "PaneProbe.h"

using namespace ModelVocabulary;

namespace {
const QString pluginGroup = QLatin1String(PaneModel::pluginGroup);
const QString countKey = QLatin1String(PaneModel::primaryCountKey);
const QString orderKey = QLatin1String(PaneModel::viewOrderKey);
const int rowHeight = 22;
// More phones than this from the input are left out, so that an input stays quick.
const int mostInputPhones = 8;

// A to F, and G and H: more views than a row of six full-mode buttons shows apart.
const QList<QUuid> &views()
{
    static const QList<QUuid> ids = addableViews() + QList<QUuid>{
        QUuid(QStringLiteral("{0f000000-0000-4000-8000-00000000000f}")),
        QUuid(QStringLiteral("{10000000-0000-4000-8000-000000000010}")),
    };
    return ids;
}

QString labelOf(const QUuid &id)
{
    return QString(QLatin1Char(char('A' + views().indexOf(id))));
}

// The entries of a settings file, by key as QSettings looks it up: a key of the file with
// empty levels ("a//b/") is listed as it is spelled but read as "a/b".
struct FileEntries
{
    QVariantMap values;
    // Listed but not found by the look-up, as a key spelled with bytes that are no UTF-8 is
    // until Qt has written it again in its own spelling.
    QSet<QString> unreadable;

    bool contains(const QString &key) const { return values.contains(key) || unreadable.contains(key); }
};

// Read from a copy under a new name, so that no cached state of a store stands in for the file.
FileEntries readFile(FuzzEnvironment &environment, const QString &fileName)
{
    const QString copy = environment.freshFileName(QStringLiteral(".ini"));
    FileEntries entries;
    if (!QFile::copy(fileName, copy))
        return entries;
    QSettings settings(copy, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    for (const QString &spelled : keys) {
        const QString key = spelled.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
        // Garbage can parse into an empty key, which QSettings refuses to look up.
        if (key.isEmpty())
            continue;
        if (settings.contains(key))
            entries.values.insert(key, settings.value(key));
        else
            entries.unreadable.insert(key);
    }
    return entries;
}

// Qt writes a string holding a null character in a list as a value of its own, which makes
// the list read back as a list of values: of strings still, and the same strings.
QVariant normalized(const QVariant &value)
{
    const QVariantList items = value.userType() == QMetaType::QVariantList ? value.toList() : QVariantList{QVariant()};
    const bool allStrings = std::all_of(items.cbegin(), items.cend(),
                                        [](const QVariant &item) { return item.userType() == QMetaType::QString; });
    return allStrings ? QVariant(value.toStringList()) : value;
}

QByteArray serialized(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Equal values are the same, and so are those that serialize to the same bytes, as a NaN
// does with itself.
bool same(const QVariant &left, const QVariant &right)
{
    const QVariant a = normalized(left);
    const QVariant b = normalized(right);
    return a == b || serialized(a) == serialized(b);
}

QString shown(const QVariant &value)
{
    return QString::fromLatin1(serialized(value).toHex());
}

FuzzEnvironment *environment = nullptr;
QWidget *window = nullptr;

// One input: the pane on the store, its saves followed entry by entry.
class StoreRun
{
public:
    explicit StoreRun(const QByteArray &contents);
    ~StoreRun();
    StoreRun(const StoreRun &) = delete;
    StoreRun &operator=(const StoreRun &) = delete;

    void run();

private:
    void selectPhone(const QString &phone, const QString &previous);
    void checkButtons();
    void checkFile(const FileEntries &before);
    [[noreturn]] void fail(const QString &what) const;

    const QByteArray contents;
    QString storeFile;
    QString step;
    QObject *object = nullptr;
    PaneInterfaces pane;
    PaneModel model;
};

StoreRun::StoreRun(const QByteArray &contents)
    : contents(contents)
{
}

StoreRun::~StoreRun()
{
    if (object)
        environment->plugin().deleteObject();
    environment->finishInput();
}

void StoreRun::run()
{
    storeFile = environment->freshStore();
    QFile file(storeFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        fail(QStringLiteral("cannot write the store"));
    file.close();
    const FileEntries before = readFile(*environment, storeFile);

    // What the pane can read of its group, and the phones the input names in it.
    QMap<QString, QVariant> stored;
    const QString prefix = pluginGroup + QLatin1Char('/');
    QStringList inputPhones;
    for (auto entry = before.values.cbegin(); entry != before.values.cend(); ++entry) {
        if (!entry.key().startsWith(prefix))
            continue;
        const QString key = entry.key().mid(prefix.size());
        stored.insert(key, entry.value());
        const int slash = int(key.lastIndexOf(QLatin1Char('/')));
        const QString phone = slash > 0 ? key.left(slash) : QString();
        if (!phone.isEmpty() && !inputPhones.contains(phone) && inputPhones.size() < mostInputPhones)
            inputPhones.append(phone);
    }
    model.loadStore(stored);

    step = QStringLiteral("bring the pane up");
    object = environment->plugin().object();
    pane = environment->plugin().interfaces();
    if (!pane.isComplete())
        fail(QStringLiteral("the plug-in object lacks an interface"));
    model.createObject();
    pane.initialization->initialize(0, 0, 0);
    model.initialize();
    static_cast<QBoxLayout *>(window->layout())->insertWidget(0, pane.initialization->getPluginWidget());
    for (const QUuid &id : views()) {
        const bool locked = id == views().first();
        pane.viewNavigation->addView(id, labelOf(id), QString(), QIcon(), locked, {});
        model.addView(id, labelOf(id), locked);
    }
    // The frame shows in the window with the queued call that Qt makes for a new child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    checkButtons();

    QString previous;
    for (const QString &phone : inputPhones + phones()) {
        selectPhone(phone, previous);
        previous = phone;
    }

    step = QStringLiteral("uninitialize, with \"%1\" current").arg(previous);
    pane.initialization->uninitialize();
    model.uninitialize();
    environment->plugin().deleteObject();
    object = nullptr;
    checkFile(before);
}

void StoreRun::selectPhone(const QString &phone, const QString &previous)
{
    step = QStringLiteral("select \"%1\" after \"%2\"").arg(phone, previous);
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phone), Q_ARG(QString, previous),
                              Q_ARG(qint32, 0));
    model.phoneSelected(phone, previous);
    checkButtons();
}

// What a restore gave the buttons shows before Qt lays them out again: the first primary-count
// buttons it placed in full mode, the others minimized. Then Qt lays the rows out, every button
// in full mode.
void StoreRun::checkButtons()
{
    QList<PaneProbe::Button> expected = shownButtons(model);
    std::sort(expected.begin(), expected.end());
    const PaneProbe probe(pane.initialization->getPluginWidget());
    if (probe.shownAsSet() != expected)
        fail(QStringLiteral("the buttons are %1, expected %2 (primary count %3)")
                 .arg(PaneProbe::describe(probe.shownAsSet()), PaneProbe::describe(expected))
                 .arg(model.primaryCount()));
    if (pane.viewNavigation->getViewOrder() != model.viewOrder())
        fail(QStringLiteral("getViewOrder is %1, expected %2")
                 .arg(namesOf(pane.viewNavigation->getViewOrder()), namesOf(model.viewOrder())));

    model.layoutPass();
    // Only the layout's events: the store's own would write the file every time, and the
    // window's would paint it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QString mismatch;
    if (!probe.rowsAre(shownButtons(model), rowHeight, &mismatch))
        fail(QStringLiteral("the rows are not the model's: ") + mismatch);
}

// The plug-in's group holds what the model says, value by value; a key that the input spelled
// so that it could not be read may be there too, as Qt spells it when it writes the file.
void StoreRun::checkFile(const FileEntries &before)
{
    step = QStringLiteral("read the file back");
    const FileEntries after = readFile(*environment, storeFile);
    const QString prefix = pluginGroup + QLatin1Char('/');
    const QMap<QString, QVariant> &expected = model.store();
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QString key = prefix + entry.key();
        if (!after.values.contains(key))
            fail(QStringLiteral("%1 is missing").arg(key));
        const QVariant value = after.values.value(key);
        const bool written = entry.value().userType() == QMetaType::Int
                                 ? value.toString() == entry.value().toString()
                                 : entry.value().userType() == QMetaType::QStringList
                                       && value.toStringList() == entry.value().toStringList();
        if (!written && !same(value, entry.value()))
            fail(QStringLiteral("%1 holds %2, expected %3").arg(key, shown(value), shown(entry.value())));
    }
    for (auto entry = before.values.cbegin(); entry != before.values.cend(); ++entry) {
        if (entry.key().startsWith(prefix))
            continue;
        if (!after.values.contains(entry.key()))
            fail(QStringLiteral("%1 is gone").arg(entry.key()));
        const QVariant value = after.values.value(entry.key());
        if (!same(value, entry.value()))
            fail(QStringLiteral("%1 holds %2, was %3").arg(entry.key(), shown(value), shown(entry.value())));
    }
    const QStringList afterKeys = after.values.keys() + after.unreadable.values();
    for (const QString &key : afterKeys) {
        const bool pluginKey = key.startsWith(prefix) && expected.contains(key.mid(prefix.size()));
        if (!pluginKey && !before.contains(key))
            fail(QStringLiteral("%1 was added").arg(key));
    }
}

void StoreRun::fail(const QString &what) const
{
    FuzzEnvironment::fail(QStringLiteral("The pane failed on this store at \"%1\": %2").arg(step, what));
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    environment = new FuzzEnvironment((*argv)[0], "offscreen", FuzzEnvironment::TracesOff);
    window = new QWidget;
    auto *columns = new QHBoxLayout(window);
    columns->addStretch(1);
    window->resize(400, 500);
    window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StoreRun run(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    run.run();
    return 0;
}
