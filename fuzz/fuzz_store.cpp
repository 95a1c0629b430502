// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Fuzz target: the bytes of the settings file that the pane starts on.
//
// For every input the loaded pane is brought up on a store that holds exactly these bytes,
// with six views registered, in a shown window. The host then selects the phones of
// tests/support/ModelVocabulary one after the other (ids with slashes, the empty id, ids that
// the store's key rules change), each switch saving the phone left and restoring the next, and
// takes the pane down, which saves the last one. Besides the sanitizers' own checks, every input is
// checked for this:
// - after every restore, the rows top first are a permutation of the registered views, and
//   getViewOrder lists the views of the rows in that order;
// - what the pane wrote reads back from the file as what it showed: each saved phone's
//   order and count, and the plug-in group's count;
// - every other entry of the input reads back from the file with the value it had.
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
#include "IdTexts.h"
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

QList<QUuid> sorted(QList<QUuid> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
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

QString listed(const QVariant &value)
{
    return value.toStringList().join(QLatin1Char(' '));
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
    void save(const QString &phone);
    void checkRows();
    void checkFile(const FileEntries &before);
    [[noreturn]] void fail(const QString &what) const;

    const QByteArray contents;
    QString storeFile;
    QString step;
    QObject *object = nullptr;
    PaneInterfaces pane;
    // What the pane must have written, by key below the plug-in group.
    QVariantMap written;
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

    step = QStringLiteral("bring the pane up");
    object = environment->plugin().object();
    pane = environment->plugin().interfaces();
    if (!pane.isComplete())
        fail(QStringLiteral("the plug-in object lacks an interface"));
    pane.initialization->initialize(0, 0, 0);
    static_cast<QBoxLayout *>(window->layout())->insertWidget(0, pane.initialization->getPluginWidget());
    for (const QUuid &id : addableViews())
        pane.viewNavigation->addView(id, nameOf(id), QString(), QIcon(), id == addableViews().first(), {});
    // The frame shows in the window with the queued call that Qt makes for a new child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

    QString previous;
    for (const QString &phone : phones()) {
        selectPhone(phone, previous);
        previous = phone;
    }

    step = QStringLiteral("uninitialize, with \"%1\" current").arg(previous);
    save(previous);
    written.insert(countKey, int(addableViews().size()));
    pane.initialization->uninitialize();
    environment->plugin().deleteObject();
    object = nullptr;
    checkFile(before);
}

void StoreRun::selectPhone(const QString &phone, const QString &previous)
{
    step = QStringLiteral("select \"%1\" after \"%2\"").arg(phone, previous);
    if (!previous.isEmpty())
        save(previous);
    QMetaObject::invokeMethod(object, "onPhoneSelected", Q_ARG(QString, phone), Q_ARG(QString, previous),
                              Q_ARG(qint32, 0));
    checkRows();
}

// Saving writes the phone's order as shown and its count, which is every button's.
void StoreRun::save(const QString &phone)
{
    if (phone.isEmpty())
        return;
    written.insert(PaneModel::phoneKey(phone, orderKey), texts(pane.viewNavigation->getViewOrder()));
    written.insert(PaneModel::phoneKey(phone, countKey), int(addableViews().size()));
}

// Qt lays the rows out in the events that follow a change; every button is in full mode then.
void StoreRun::checkRows()
{
    const QList<QUuid> order = pane.viewNavigation->getViewOrder();
    if (sorted(order) != sorted(addableViews()))
        fail(QStringLiteral("getViewOrder %1 is no permutation of the views").arg(texts(order).join(QLatin1Char(' '))));

    QList<PaneProbe::Button> rows;
    for (const QUuid &id : order) {
        PaneProbe::Button row;
        row.text = nameOf(id);
        rows.append(row);
    }
    // Only the layout's events: the store's own would write the file every time, and the
    // window's would paint it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QString mismatch;
    if (!PaneProbe(pane.initialization->getPluginWidget()).rowsAre(rows, rowHeight, &mismatch))
        fail(QStringLiteral("the rows are not getViewOrder's: ") + mismatch);
}

void StoreRun::checkFile(const FileEntries &before)
{
    step = QStringLiteral("read the file back");
    const FileEntries after = readFile(*environment, storeFile);
    QSet<QString> writtenKeys;
    for (auto entry = written.cbegin(); entry != written.cend(); ++entry) {
        const QString key = pluginGroup + QLatin1Char('/') + entry.key();
        writtenKeys.insert(key);
        const QVariant value = after.values.value(key);
        if (entry.value().userType() == QMetaType::Int && value.toString() != entry.value().toString())
            fail(QStringLiteral("%1 holds %2, expected %3").arg(key, value.toString(), entry.value().toString()));
        if (entry.value().userType() != QMetaType::Int && value.toStringList() != entry.value().toStringList())
            fail(QStringLiteral("%1 holds %2, expected %3").arg(key, listed(value), listed(entry.value())));
    }
    for (auto entry = before.values.cbegin(); entry != before.values.cend(); ++entry) {
        if (writtenKeys.contains(entry.key()))
            continue;
        if (!after.values.contains(entry.key()))
            fail(QStringLiteral("%1 is gone").arg(entry.key()));
        const QVariant value = after.values.value(entry.key());
        if (!same(value, entry.value()))
            fail(QStringLiteral("%1 holds %2, was %3").arg(entry.key(), shown(value), shown(entry.value())));
    }
    const QStringList afterKeys = after.values.keys() + after.unreadable.values();
    for (const QString &key : afterKeys) {
        if (!writtenKeys.contains(key) && !before.contains(key))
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
    environment = new FuzzEnvironment((*argv)[0]);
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
