// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The navigator host: views as buttons, their display order, the primary count and the
// settings saved per phone.
#include <QMovie>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "FindButton.h"
#include "IdTexts.h"
#include "TestStyle.h"
#include "TraceCapture.h"

namespace {
// Fixed ids keep orders and the saved text form comparable as literals. The second hex digit
// repeats the label that labelOf gives the view.
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));
const QUuid viewC(QStringLiteral("{0c000000-0000-4000-8000-00000000000c}"));
// No test adds a view with this id, which makes it the probe for every "no such view" path.
const QUuid unknownView(QStringLiteral("{0f000000-0000-4000-8000-00000000000f}"));
// The settings group handed to the save and restore calls. The phone's own group opens below it,
// so a full key reads group/phone/viewOrder.
const QString group = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}");
// What each further view adds to the host's height. Tests add multiples of it to a measured
// height, so margins never enter the sum.
const int rowHeight = 22;

// The text addViews puts on a button. An id other than the three above falls back to its own text,
// so a mix-up shows in a failed comparison.
QString labelOf(const QUuid &id)
{
    if (id == viewA)
        return QStringLiteral("A");
    if (id == viewB)
        return QStringLiteral("B");
    if (id == viewC)
        return QStringLiteral("C");
    return id.toString();
}
}

// QtTest runs init and cleanup around every test function and every data row, so each row starts
// with a new host that has a frame and no views, and with empty settings. A slot ending in _data
// fills the table that the slot of the same name fetches from. Nothing carries over between tests
// but the application style and the temporary folder.
class tst_NavigatorHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // views
    void addViewCountsAndStacksTopToBottom();
    void addViewSetsUpTheButton();
    void viewsAddedAndRemovedWhileShown();
    void removeViewDeletesTheFirstMatchOnly();
    void updateViewChangesToolTipNotText();
    void dropHandlerRegistration();
    void buttonAcceptsDropsWhileAnythingTakesThem_data();
    void buttonAcceptsDropsWhileAnythingTakesThem();
    void buttonsSelectedChecksOneButton();
    void clickLeavesAsViewChosen();
    void duplicateIdsActOnTheFirstButton();
    void destroyFrameReportsTheCountFirst();
    void registryForgetsButtonsDeletedWithTheFrame();
    void withoutAFrame();
    void resizeGivesTheFrameTheContentsRectangle();
    void sizeHintFollowsTheRows();

    // order
    void changeButtonsOrder_data();
    void changeButtonsOrder();
    void primaryCountDecidesTheModes_data();
    void primaryCountDecidesTheModes();
    void layoutPassReturnsButtonsToFullMode();
    void orderIsReportedOnEveryCall();
    void userOrderingFlag();

    // settings
    void saveWritesCountAndOrderOfThePhone();
    void restoreReadsCountAndOrder_data();
    void restoreReadsCountAndOrder();
    void phoneSwitchesKeepEachPhonesOrder();
    void phoneIdsAndGroups_data();
    void phoneIdsAndGroups();

private:
    QList<QUuid> shownOrder() const;
    CContentBtn *button(const QUuid &id) const;
    void addViews(const QList<QUuid> &ids);
    void storeForPhone(const QString &phone, const QVariant &count, const QVariant &order);
    int reportedPrimaryCount();

    // A QPointer, because a test may hand the host to a parent that deletes it first. The pointer
    // is then null and the delete in cleanup does nothing.
    QPointer<CNavigatorHost> host;
    // Lives as long as the test object and is removed with it. All tests use the same ini file
    // inside, one after the other.
    QTemporaryDir settingsFolder;
    QSettings *settings = nullptr;
};

void tst_NavigatorHost::initTestCase()
{
    // The application takes ownership of the style. Setting it before the first host exists means
    // that no button is measured under another style.
    QApplication::setStyle(new TestStyle);
    QVERIFY(settingsFolder.isValid());
}

void tst_NavigatorHost::init()
{
    host = new CNavigatorHost(nullptr);
    // A new host is given its frame explicitly. Without one, added buttons are registered but
    // never placed, which is the case withoutAFrame tests.
    host->createFrame();
    settings = new QSettings(settingsFolder.filePath(QStringLiteral("host.ini")), QSettings::IniFormat);
    // The file outlives the QSettings object, so keys written by the test before must go.
    settings->clear();
}

void tst_NavigatorHost::cleanup()
{
    delete host;
    delete settings;
}

// The order comes from the buttons placed in the frame, from top to bottom. A button registered
// without a frame is missing from it.
QList<QUuid> tst_NavigatorHost::shownOrder() const
{
    return host->getViewOrder();
}

// Tests use the result at once without a null check, so ask for the id of a view that has been
// added and not removed.
CContentBtn *tst_NavigatorHost::button(const QUuid &id) const
{
    return findButton<CContentBtn>(host, &CContentBtn::viewId, id);
}

// Adds the views one below the other in the order given, without drag lock or icons. Each addition
// emits viewOrderChanged, so a spy that should count only later signals has to be created after
// this call.
void tst_NavigatorHost::addViews(const QList<QUuid> &ids)
{
    for (const QUuid &id : ids)
        host->addView(id, labelOf(id), labelOf(id) + QStringLiteral(" tip"), QIcon(), false, {});
}

// Writes below whatever group is open in settings and leaves that group open again. That lets
// restoreReadsCountAndOrder store its values beneath outer/inner.
void tst_NavigatorHost::storeForPhone(const QString &phone, const QVariant &count, const QVariant &order)
{
    settings->beginGroup(group);
    settings->beginGroup(phone);
    // An invalid QVariant means that the key stays absent. That differs from a stored empty list,
    // which is a valid QVariant and is written.
    if (count.isValid())
        settings->setValue(QStringLiteral("viewsInPrimaryNavigator"), count);
    if (order.isValid())
        settings->setValue(QStringLiteral("viewOrder"), order);
    settings->endGroup();
    settings->endGroup();
}

// The primary count is what destroyFrame hands to the store.
int tst_NavigatorHost::reportedPrimaryCount()
{
    // This deletes all buttons along with the frame, so a test calls it last, once it has finished
    // with the order and the modes. The new frame starts without them.
    QSignalSpy spy(host, &CNavigatorHost::saveSettings);
    host->destroyFrame();
    host->createFrame();
    // No test expects -1, so a missing or doubled signal fails the caller's comparison.
    return spy.count() == 1 ? spy.at(0).at(0).toInt() : -1;
}

void tst_NavigatorHost::addViewCountsAndStacksTopToBottom()
{
    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);
    QCOMPARE(host->addView(viewA, "A", QString(), QIcon(), false, {}), 1);
    QCOMPARE(host->addView(viewB, "B", QString(), QIcon(), false, {}), 2);
    QCOMPARE(host->addView(viewC, "C", QString(), QIcon(), false, {}), 3);

    // One signal for each addition, carrying the whole order so far and not just the new id.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).value<QList<QUuid>>(), (QList<QUuid>{viewA}));
    QCOMPARE(spy.at(1).at(0).value<QList<QUuid>>(), (QList<QUuid>{viewA, viewB}));
    QCOMPARE(spy.at(2).at(0).value<QList<QUuid>>(), (QList<QUuid>{viewA, viewB, viewC}));

    // Rows get their final geometry only in a layout pass, which showing the host brings about.
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QVERIFY(button(viewA)->geometry().bottom() < button(viewB)->geometry().top());
    QVERIFY(button(viewB)->geometry().bottom() < button(viewC)->geometry().top());

    // Removing a view emits nothing: the spy stays at the three signals from the additions.
    QVERIFY(host->removeView(viewB));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(shownOrder(), (QList<QUuid>{viewA, viewC}));
    // The returned number counts additions and does not drop on removal. Two views are left here,
    // yet adding B again answers 4.
    QCOMPARE(host->addView(viewB, "B", QString(), QIcon(), false, {}), 4);
}

void tst_NavigatorHost::addViewSetsUpTheButton()
{
    // Only the pointer is compared, so the movie needs no file.
    QMovie movie;
    const QMap<qint32, QMovie *> icons{{3, &movie}};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    host->addView(viewA, QStringLiteral("Messages"), QStringLiteral("Read your messages"), QIcon(pixmap), true, icons);

    CContentBtn *added = button(viewA);
    QVERIFY(added);
    QCOMPARE(added->parentWidget(), static_cast<QWidget *>(host->findChild<CNavigatorFrame *>()));
    QCOMPARE(added->text(), QStringLiteral("Messages"));
    // Adding a view leaves Qt's own toolTip empty and puts the tip into toolTipText. Only
    // updateView fills toolTip, and it does so with the label.
    QCOMPARE(added->toolTip(), QString());
    QCOMPARE(added->toolTipText(), QStringLiteral("Read your messages"));
    QCOMPARE(added->labelText(), QStringLiteral("Messages"));
    QVERIFY(added->isDragLocked());
    QCOMPARE(added->animatedIcons(), icons);
    // Nothing takes a drag from outside yet.
    QVERIFY(!added->acceptDrops());
    QCOMPARE(added->iconSize(), QSize(16, 16));
    QVERIFY(!added->icon().isNull());
    // Mode 0 is the one a layout pass returns buttons to; changeButtonsOrder gives mode 1 to those
    // beyond the primary count.
    QCOMPARE(added->mode(), 0);
    QVERIFY(!added->isChecked());
}

// Views come and go while the pane is shown: each change shows at once, and the host's
// height follows its rows in the layout it stands in.
void tst_NavigatorHost::viewsAddedAndRemovedWhileShown()
{
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    layout->addStretch(1);
    // The column now owns the host and deletes it at the end of this function, before cleanup
    // runs.
    host->setParent(&column);
    // The fixed vertical policy holds the host at its size hint, while the stretch above takes the
    // spare height. Otherwise the host's height would not tell how many rows it has.
    host->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(host);
    addViews({viewA});
    column.resize(200, 400);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // Includes the margins, so later heights are written as this value plus whole rows: two more
    // views make oneRow + 44.
    const int oneRow = host->height();

    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);
    addViews({viewB, viewC});
    QVERIFY(button(viewB)->isVisible());
    QVERIFY(button(viewC)->isVisible());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<QList<QUuid>>(), (QList<QUuid>{viewA, viewB, viewC}));
    // The layout reacts through posted events, so the height is polled for and not compared at
    // once.
    QTRY_COMPARE(host->height(), oneRow + 2 * rowHeight);
    // QRect::bottom() is top + height - 1, hence the + 1 for a row that follows without a gap.
    QTRY_COMPARE(button(viewC)->geometry().top(), button(viewB)->geometry().bottom() + 1);

    // The rows above a removed one close up, and the host shrinks.
    QVERIFY(host->removeView(viewB));
    QTRY_COMPARE(host->height(), oneRow + rowHeight);
    QTRY_COMPARE(button(viewC)->geometry().top(), button(viewA)->geometry().bottom() + 1);

    // Reordering leaves visibility alone: a button hidden by someone else stays hidden.
    button(viewA)->hide();
    host->changeButtonsOrder({viewC, viewA});
    QVERIFY(button(viewA)->isHidden());
    QVERIFY(button(viewC)->isVisible());
}

void tst_NavigatorHost::removeViewDeletesTheFirstMatchOnly()
{
    addViews({viewA, viewB, viewC});
    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);

    QVERIFY(!host->removeView(unknownView));
    QCOMPARE(shownOrder(), (QList<QUuid>{viewA, viewB, viewC}));

    QPointer<CContentBtn> removed = button(viewB);
    QVERIFY(host->removeView(viewB));
    // The button is deleted within the call, not later from the event loop, so the guarded pointer
    // is null already.
    QVERIFY(!removed);
    QCOMPARE(shownOrder(), (QList<QUuid>{viewA, viewC}));
    QVERIFY(!host->removeView(viewB));
    QCOMPARE(spy.count(), 0);
    // Three additions raised the primary count to 3, and the removal did not lower it, though two
    // views remain.
    QCOMPARE(reportedPrimaryCount(), 3);
}

void tst_NavigatorHost::updateViewChangesToolTipNotText()
{
    addViews({viewA});
    CContentBtn *updated = button(viewA);
    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);
    QMovie movie;

    host->updateView(viewA, QStringLiteral("Inbox"), QStringLiteral("New tip"), QIcon(), {{1, &movie}});
    // The button's text stays as addView set it. The new label shows up in toolTip and labelText
    // instead.
    QCOMPARE(updated->text(), QStringLiteral("A"));
    QCOMPARE(updated->toolTip(), QStringLiteral("Inbox"));
    QCOMPARE(updated->toolTipText(), QStringLiteral("New tip"));
    QCOMPARE(updated->labelText(), QStringLiteral("Inbox"));
    QCOMPARE(updated->animatedIcons().value(1), &movie);
    QCOMPARE(spy.count(), 0);

    // An id that no button carries is ignored, and the existing button keeps its values.
    host->updateView(unknownView, QStringLiteral("X"), QStringLiteral("Y"), QIcon(), {});
    QCOMPARE(updated->toolTip(), QStringLiteral("Inbox"));
}

void tst_NavigatorHost::dropHandlerRegistration()
{
    addViews({viewA});
    QObject first;
    QObject second;

    QVERIFY(!host->registerDragDropHandler(&first, unknownView));
    QVERIFY(!host->unregisterDragDropHandler(unknownView));
    // True although no handler was registered: the answer tells whether the view was found, not
    // whether there was a handler to remove.
    QVERIFY(host->unregisterDragDropHandler(viewA));
    QCOMPARE(button(viewA)->dropHandler(), static_cast<QObject *>(nullptr));

    QVERIFY(host->registerDragDropHandler(&first, viewA));
    QCOMPARE(button(viewA)->dropHandler(), &first);
    // A second registration replaces the first without an unregister in between.
    QVERIFY(host->registerDragDropHandler(&second, viewA));
    QCOMPARE(button(viewA)->dropHandler(), &second);
    QVERIFY(host->unregisterDragDropHandler(viewA));
    QCOMPARE(button(viewA)->dropHandler(), static_cast<QObject *>(nullptr));
}

// A button accepts drops while a drop handler is registered for it or drags from outside choose
// views, whichever came first and whether it came before the button or after.
void tst_NavigatorHost::buttonAcceptsDropsWhileAnythingTakesThem_data()
{
    // Each row is a script for view A's button. changeOnDragBefore is the pane-wide setting before
    // any view exists, and accepting holds the expected acceptDrops() after each step, so it must
    // be as long as steps.
    QTest::addColumn<bool>("changeOnDragBefore");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("accepting");

    QTest::newRow("handler-then-none") << false << QStringList{"register", "unregister"} << QList<bool>{true, false};
    QTest::newRow("change-on-drag-later") << false << QStringList{"drag-on", "drag-off"} << QList<bool>{true, false};
    QTest::newRow("change-on-drag-before") << true << QStringList{"drag-off"} << QList<bool>{false};
    // The handler comes and goes while the setting is on, so the button accepts through the first
    // three steps. Only drag-off, with neither left, ends it.
    QTest::newRow("both-then-one-left") << false << QStringList{"register", "drag-on", "unregister", "drag-off"}
                                        << QList<bool>{true, true, true, false};
    QTest::newRow("handler-outlives-change-on-drag") << true << QStringList{"register", "drag-off", "unregister"}
                                                     << QList<bool>{true, true, false};
}

void tst_NavigatorHost::buttonAcceptsDropsWhileAnythingTakesThem()
{
    QFETCH(bool, changeOnDragBefore);
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, accepting);

    // Set before the views are added, so that the first comparison shows a new button taking over
    // the setting already in force.
    host->setChangeCurrentOnDrag(changeOnDragBefore);
    addViews({viewA, viewB});
    QCOMPARE(button(viewA)->acceptDrops(), changeOnDragBefore);
    QObject handler;
    // The other view's button follows the pane-wide setting only.
    bool otherAccepts = changeOnDragBefore;
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        if (step == QLatin1String("register")) {
            QVERIFY(host->registerDragDropHandler(&handler, viewA));
        } else if (step == QLatin1String("unregister")) {
            QVERIFY(host->unregisterDragDropHandler(viewA));
        } else {
            // Every step other than the two handler steps lands here, and only "drag-on" switches
            // the setting on. A misspelt step would therefore act as "drag-off".
            otherAccepts = step == QLatin1String("drag-on");
            host->setChangeCurrentOnDrag(otherAccepts);
        }
        QCOMPARE(button(viewA)->acceptDrops(), accepting.at(i));
        QCOMPARE(button(viewB)->acceptDrops(), otherAccepts);
    }
}

void tst_NavigatorHost::buttonsSelectedChecksOneButton()
{
    addViews({viewA, viewB, viewC});
    host->onButtonsSelected(viewA);
    host->onButtonsSelected(viewC);
    QVERIFY(!button(viewA)->isChecked());
    QVERIFY(!button(viewA)->isSelected());
    QVERIFY(button(viewC)->isChecked());
    QVERIFY(button(viewC)->isSelected());
    QVERIFY(!button(viewB)->isChecked());

    // Selecting an id that no button carries still clears the earlier selection; C does not stay
    // selected.
    host->onButtonsSelected(unknownView);
    QVERIFY(!button(viewC)->isSelected());
}

void tst_NavigatorHost::clickLeavesAsViewChosen()
{
    addViews({viewA, viewB});
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QSignalSpy spy(host, &CNavigatorHost::viewChosen);
    TraceCapture traces;

    QTest::mouseClick(button(viewB), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QUuid>(), viewB);
    QVERIFY(traces.lines().contains(QStringLiteral("CContentBtn::onClicked B")));
    // The test never calls onButtonsSelected, so the click is enough to leave the button checked.
    QVERIFY(button(viewB)->isChecked());
}

void tst_NavigatorHost::duplicateIdsActOnTheFirstButton()
{
    host->addView(viewA, QStringLiteral("first"), QString(), QIcon(), false, {});
    host->addView(viewA, QStringLiteral("second"), QString(), QIcon(), false, {});
    QCOMPARE(shownOrder(), (QList<QUuid>{viewA, viewA}));

    // A lookup by id cannot tell the two buttons apart, so both are taken from the frame, which
    // lists them from top to bottom.
    CNavigatorFrame *frame = host->findChild<CNavigatorFrame *>();
    const QList<CContentBtn *> buttons = frame->buttons();
    QCOMPARE(buttons.size(), 2);
    CContentBtn *first = buttons.at(0);
    CContentBtn *second = buttons.at(1);
    QCOMPARE(first->text(), QStringLiteral("first"));

    QObject handler;
    QVERIFY(host->registerDragDropHandler(&handler, viewA));
    QCOMPARE(first->dropHandler(), &handler);
    QCOMPARE(second->dropHandler(), static_cast<QObject *>(nullptr));

    host->updateView(viewA, QStringLiteral("renamed"), QString(), QIcon(), {});
    QCOMPARE(first->toolTip(), QStringLiteral("renamed"));
    QCOMPARE(second->toolTip(), QString());

    // Selection goes by id over all buttons, so both are marked. Registering a handler, updating
    // and removing stop at the first match.
    host->onButtonsSelected(viewA);
    QVERIFY(first->isSelected());
    QVERIFY(second->isSelected());

    QPointer<CContentBtn> watchedFirst = first;
    QVERIFY(host->removeView(viewA));
    QVERIFY(!watchedFirst);
    QCOMPARE(frame->buttons(), QList<CContentBtn *>{second});
}

void tst_NavigatorHost::destroyFrameReportsTheCountFirst()
{
    addViews({viewA, viewB});
    // -1 would show that the slot never ran. The connection is direct, so the slot counts the
    // buttons at the moment of the signal: 2 proves that the count is reported before the frame
    // deletes them.
    int buttonsWhenReported = -1;
    connect(host, &CNavigatorHost::saveSettings, this, [&] {
        buttonsWhenReported = host->findChildren<CContentBtn *>().size();
    });
    QSignalSpy spy(host, &CNavigatorHost::saveSettings);
    TraceCapture traces;

    host->destroyFrame();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(buttonsWhenReported, 2);
    QVERIFY(host->findChildren<CContentBtn *>().isEmpty());
    QVERIFY(!host->findChild<CNavigatorFrame *>());
    // Comparing the whole list also proves that destroying the frame traces nothing else.
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigatorFrame::~CNavigatorFrame()")));
}

// Every operation that walks the registry must find it empty once the frame has gone.
void tst_NavigatorHost::registryForgetsButtonsDeletedWithTheFrame()
{
    addViews({viewA, viewB});
    host->destroyFrame();

    QObject handler;
    QVERIFY(!host->registerDragDropHandler(&handler, viewA));
    QVERIFY(!host->unregisterDragDropHandler(viewA));
    // The next three calls return nothing to check. What counts is that they run through without
    // touching a deleted button.
    host->updateView(viewA, QStringLiteral("gone"), QString(), QIcon(), {});
    host->onButtonsSelected(viewA);
    host->changeButtonsOrder({viewB, viewA});
    QVERIFY(host->getViewOrder().isEmpty());
    QVERIFY(!host->removeView(viewA));
}

void tst_NavigatorHost::withoutAFrame()
{
    host->destroyFrame();
    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);

    // The view is counted and the signal goes out as usual, but with an empty order, since the
    // order is read from a frame that is not there.
    QCOMPARE(host->addView(viewA, QStringLiteral("A"), QString(), QIcon(), false, {}), 1);
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).value<QList<QUuid>>().isEmpty());
    QVERIFY(host->findChildren<CContentBtn *>().isEmpty());

    // The button is registered, though never placed, and goes with the host.
    QObject handler;
    QVERIFY(host->registerDragDropHandler(&handler, viewA));
    // Removal needs the frame and answers false here, although the handler registration just found
    // the same button.
    QVERIFY(!host->removeView(viewA));
    QCOMPARE(host->sizeHint().height(), host->contentsMargins().top() + host->contentsMargins().bottom());

    TraceCapture traces;
    host->changeButtonsOrder({viewA});
    // Without a frame the call leaves its trace line and does no more.
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigatorHost::changeButtonsOrder")));

    // Shown, the host gets its resize event, with no frame to give the rectangle to.
    host->resize(100, 50);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QCOMPARE(host->size(), QSize(100, 50));
    QVERIFY(!host->findChild<CNavigatorFrame *>());
    QVERIFY(host->findChildren<CContentBtn *>().isEmpty());
    QCOMPARE(host->sizeHint(), QSize(100, host->contentsMargins().top() + host->contentsMargins().bottom()));
}

void tst_NavigatorHost::resizeGivesTheFrameTheContentsRectangle()
{
    host->setContentsMargins(1, 1, 1, 1);
    // Qt holds back the resize event of a hidden widget until it is shown, so the frame gets its
    // rectangle only after show(). With margins of 1 on each side, 150 x 80 leaves 148 x 78 at (1,
    // 1).
    host->resize(150, 80);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QCOMPARE(host->findChild<CNavigatorFrame *>()->geometry(), QRect(1, 1, 148, 78));
}

void tst_NavigatorHost::sizeHintFollowsTheRows()
{
    host->setContentsMargins(1, 2, 1, 3);
    // The hint takes its width from the host's current width and its height from the rows, so the
    // height of 10 set here plays no part.
    host->resize(150, 10);
    const int empty = host->sizeHint().height();
    QCOMPARE(host->sizeHint().width(), 150);
    addViews({viewA, viewB});
    QCOMPARE(host->sizeHint().height(), empty + 2 * rowHeight);
    // The 5 is the top margin of 2 plus the bottom margin of 3.
    QCOMPARE(host->sizeHint().height(), host->findChild<CNavigatorFrame *>()->sizeHint().height() + 5);
}

void tst_NavigatorHost::changeButtonsOrder_data()
{
    QTest::addColumn<QList<QUuid>>("order");
    QTest::addColumn<QList<QUuid>>("shown");

    // The ids in the order go to the bottom one after the other, and views not listed keep their
    // places above. From A B C, moving C gives A B C, then moving A gives B C A.
    QTest::newRow("two of three go to the bottom") << QList<QUuid>{viewC, viewA} << QList<QUuid>{viewB, viewC, viewA};
    QTest::newRow("all reversed") << QList<QUuid>{viewC, viewB, viewA} << QList<QUuid>{viewC, viewB, viewA};
    QTest::newRow("empty order") << QList<QUuid>{} << QList<QUuid>{viewA, viewB, viewC};
    QTest::newRow("unknown ids only") << QList<QUuid>{unknownView, QUuid()} << QList<QUuid>{viewA, viewB, viewC};
    QTest::newRow("unknown ids skipped") << QList<QUuid>{unknownView, viewA} << QList<QUuid>{viewB, viewC, viewA};
    // Moving B twice ends where moving it once does: A C B.
    QTest::newRow("repeated id") << QList<QUuid>{viewB, viewB} << QList<QUuid>{viewA, viewC, viewB};
}

void tst_NavigatorHost::changeButtonsOrder()
{
    QFETCH(QList<QUuid>, order);
    QFETCH(QList<QUuid>, shown);
    addViews({viewA, viewB, viewC});
    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;

    host->changeButtonsOrder(order);
    QCOMPARE(shownOrder(), shown);
    // Reordering from code emits nothing; addView and a direct call of onViewOrderChanged do.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigatorHost::changeButtonsOrder")));
    QCOMPARE(reportedPrimaryCount(), 3);
}

void tst_NavigatorHost::primaryCountDecidesTheModes_data()
{
    // Walking the order, each entry that finds a button uses up one of the primary count and gets
    // mode 0; once the count is spent, further ones get mode 1. A view the order leaves out keeps
    // the mode it had, which is 0 here.
    QTest::addColumn<int>("primaryCount");
    QTest::addColumn<QList<QUuid>>("order");
    QTest::addColumn<QList<int>>("modes");  // of A, B and C, before the next layout pass

    QTest::newRow("count 1") << 1 << QList<QUuid>{viewA, viewB, viewC} << QList<int>{0, 1, 1};
    QTest::newRow("count 0") << 0 << QList<QUuid>{viewA, viewB, viewC} << QList<int>{1, 1, 1};
    // The unknown id is passed over without using the count, so C and B take the two places and A
    // gets mode 1.
    QTest::newRow("count 2, unknown id uses nothing") << 2 << QList<QUuid>{unknownView, viewC, viewB, viewA} << QList<int>{1, 0, 0};
    // A uses both places, one for each mention, which leaves mode 1 for B. C is not listed and
    // stays at 0.
    QTest::newRow("count 2, repeated id uses it up") << 2 << QList<QUuid>{viewA, viewA, viewB} << QList<int>{0, 1, 0};
    QTest::newRow("count larger than the order") << 5 << QList<QUuid>{viewB} << QList<int>{0, 0, 0};
}

void tst_NavigatorHost::primaryCountDecidesTheModes()
{
    QFETCH(int, primaryCount);
    QFETCH(QList<QUuid>, order);
    QFETCH(QList<int>, modes);
    addViews({viewA, viewB, viewC});
    // Stores the count alone, so the restore replaces the 3 that the additions made and leaves the
    // order as it is.
    storeForPhone(QStringLiteral("P"), primaryCount, QVariant());
    host->restoreSettingsForPhone(QStringLiteral("P"), settings, group);

    host->changeButtonsOrder(order);
    // Compared before the event loop runs again, because the next layout pass would set the modes
    // back to 0.
    QCOMPARE((QList<int>{button(viewA)->mode(), button(viewB)->mode(), button(viewC)->mode()}), modes);
    // The count is kept as stored, even where it exceeds the number of views, as in the row with
    // 5.
    QCOMPARE(reportedPrimaryCount(), primaryCount);
}

void tst_NavigatorHost::layoutPassReturnsButtonsToFullMode()
{
    addViews({viewA, viewB, viewC});
    storeForPhone(QStringLiteral("P"), 1, QVariant());
    host->restoreSettingsForPhone(QStringLiteral("P"), settings, group);
    host->changeButtonsOrder({viewA, viewB, viewC});
    QCOMPARE(button(viewC)->mode(), 1);

    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    // Before the layout pass B and C had mode 1, because the count of 1 was spent on A. The pass
    // runs from the event loop, hence the polling.
    QTRY_COMPARE(button(viewB)->mode(), 0);
    QCOMPARE(button(viewC)->mode(), 0);
    QCOMPARE(button(viewC)->text(), QStringLiteral("C"));
}

void tst_NavigatorHost::orderIsReportedOnEveryCall()
{
    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);
    host->onViewOrderChanged();
    addViews({viewA, viewB});
    host->onViewOrderChanged();
    host->onViewOrderChanged();
    // One call before any view exists, two additions and two calls with the same order make five:
    // an unchanged order is reported again.
    QCOMPARE(spy.count(), 5);
    QVERIFY(spy.at(0).at(0).value<QList<QUuid>>().isEmpty());
    QCOMPARE(spy.at(4).at(0).value<QList<QUuid>>(), (QList<QUuid>{viewA, viewB}));
}

void tst_NavigatorHost::userOrderingFlag()
{
    QVERIFY(host->isUserOrderingAllowed());
    // The answer is the new value, not the former one: ordering was allowed until this call, which
    // returns false.
    QCOMPARE(host->allowUserOrdering(false), false);
    QVERIFY(!host->isUserOrderingAllowed());
    addViews({viewA, viewB});
    // The flag does not bind this call. Order set from code still applies while the user's
    // reordering is forbidden.
    host->changeButtonsOrder({viewA});
    QCOMPARE(shownOrder(), (QList<QUuid>{viewB, viewA}));
    QCOMPARE(host->allowUserOrdering(true), true);
    QVERIFY(host->isUserOrderingAllowed());
}

void tst_NavigatorHost::saveWritesCountAndOrderOfThePhone()
{
    addViews({viewA, viewB, viewC});
    // A group left open by the caller shows that saving works relative to it and closes exactly
    // the groups it opened.
    settings->beginGroup(QStringLiteral("outer"));
    TraceCapture traces;

    host->saveSettingsForPhone(QStringLiteral("P1"), settings, group);
    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigatorHost::saveSettingsForPhone")));
    QCOMPARE(settings->group(), QStringLiteral("outer"));
    settings->endGroup();

    const QString phoneGroup = QStringLiteral("outer/") + group + QStringLiteral("/P1/");
    QCOMPARE(settings->value(phoneGroup + "viewsInPrimaryNavigator").toInt(), 3);
    QCOMPARE(settings->value(phoneGroup + "viewOrder").toStringList(), texts({viewA, viewB, viewC}));
    // Pins the stored text form: braces, hyphens and lowercase hex digits.
    QCOMPARE(settings->value(phoneGroup + "viewOrder").toStringList().first(),
             QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));

    // sync() writes pending changes to the ini file, and a second QSettings object on that file
    // must then give the same order and count.
    settings->sync();
    QSettings reread(settings->fileName(), QSettings::IniFormat);
    QCOMPARE(reread.value(phoneGroup + "viewOrder").toStringList(), texts({viewA, viewB, viewC}));
    QCOMPARE(reread.value(phoneGroup + "viewsInPrimaryNavigator").toInt(), 3);
}

void tst_NavigatorHost::restoreReadsCountAndOrder_data()
{
    // An invalid QVariant leaves the key out. Since three views have been added, a primary count
    // other than 3 shows that the restore replaced it.
    QTest::addColumn<QVariant>("storedCount");
    QTest::addColumn<QVariant>("storedOrder");
    QTest::addColumn<int>("primaryCount");
    QTest::addColumn<QList<QUuid>>("shown");

    // Without a stored count the primary count becomes 1, not the 3 from the additions, while the
    // order on screen stays.
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 1 << QList<QUuid>{viewA, viewB, viewC};
    QTest::newRow("count and order") << QVariant(2) << QVariant(texts({viewC, viewA, viewB}))
                                     << 2 << QList<QUuid>{viewC, viewA, viewB};
    // Text that is no number reads as 0, which differs from the 1 used when the key is absent.
    QTest::newRow("count not a number") << QVariant(QStringLiteral("many")) << QVariant() << 0
                                        << QList<QUuid>{viewA, viewB, viewC};
    QTest::newRow("empty order") << QVariant(3) << QVariant(QStringList()) << 3 << QList<QUuid>{viewA, viewB, viewC};
    // The bad entry has no effect and does not stop those after it: C and then A go to the bottom,
    // which gives B C A.
    QTest::newRow("malformed entry skipped")
        << QVariant(3) << QVariant(QStringList{viewC.toString(), QStringLiteral("not-an-id"), viewA.toString()})
        << 3 << QList<QUuid>{viewB, viewC, viewA};
    QTest::newRow("ids no view carries") << QVariant(3) << QVariant(texts({unknownView, viewB}))
                                         << 3 << QList<QUuid>{viewA, viewC, viewB};
}

void tst_NavigatorHost::restoreReadsCountAndOrder()
{
    QFETCH(QVariant, storedCount);
    QFETCH(QVariant, storedOrder);
    QFETCH(int, primaryCount);
    QFETCH(QList<QUuid>, shown);
    addViews({viewA, viewB, viewC});
    // The host's own groups stay open around the call, which reads below them.
    settings->beginGroup(QStringLiteral("outer"));
    settings->beginGroup(QStringLiteral("inner"));
    storeForPhone(QStringLiteral("P1"), storedCount, storedOrder);

    QSignalSpy spy(host, &CNavigatorHost::viewOrderChanged);
    TraceCapture traces;
    host->restoreSettingsForPhone(QStringLiteral("P1"), settings, group);
    // Only the first line is compared, where the save test compares the whole list.
    QCOMPARE(traces.lines().first(), QStringLiteral("CNavigatorHost::restoreSettingsForPhone"));
    QCOMPARE(settings->group(), QStringLiteral("outer/inner"));
    settings->endGroup();
    settings->endGroup();
    QCOMPARE(shownOrder(), shown);
    QCOMPARE(spy.count(), 0);
    // Comes last because it destroys the frame, and with it the order compared above.
    QCOMPARE(reportedPrimaryCount(), primaryCount);
}

void tst_NavigatorHost::phoneSwitchesKeepEachPhonesOrder()
{
    addViews({viewA, viewB, viewC});
    // P1 selected with A, B, C; then P2, on which the user moves C to the top.
    host->saveSettingsForPhone(QStringLiteral("P1"), settings, group);
    // Nothing is stored for P2 yet, so it starts with the order P1 had on screen.
    host->restoreSettingsForPhone(QStringLiteral("P2"), settings, group);
    QCOMPARE(shownOrder(), (QList<QUuid>{viewA, viewB, viewC}));
    // C gets to the top by sending the other two to the bottom.
    host->changeButtonsOrder({viewA, viewB});
    QCOMPARE(shownOrder(), (QList<QUuid>{viewC, viewA, viewB}));

    // P2 has to be saved before P1 is restored, since the restore overwrites the order on screen,
    // the only place that holds P2's change.
    host->saveSettingsForPhone(QStringLiteral("P2"), settings, group);
    host->restoreSettingsForPhone(QStringLiteral("P1"), settings, group);
    QCOMPARE(shownOrder(), (QList<QUuid>{viewA, viewB, viewC}));
    QCOMPARE(settings->value(group + QStringLiteral("/P2/viewOrder")).toStringList(), texts({viewC, viewA, viewB}));

    host->restoreSettingsForPhone(QStringLiteral("P2"), settings, group);
    QCOMPARE(shownOrder(), (QList<QUuid>{viewC, viewA, viewB}));
}

void tst_NavigatorHost::phoneIdsAndGroups_data()
{
    // keyPrefix is where the phone's keys must end up, written as a path from the root of the
    // settings.
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("keyPrefix");

    QTest::newRow("plain id") << QStringLiteral("IMEI-1") << group + QStringLiteral("/IMEI-1/");
    QTest::newRow("empty id adds no level") << QString() << group + QStringLiteral("/");
    // QSettings takes the slash as its level separator, so this id spans two levels, though one
    // endGroup still closes the beginGroup that opened them.
    QTest::newRow("slash opens a level") << QStringLiteral("nokia/n95") << group + QStringLiteral("/nokia/n95/");
}

void tst_NavigatorHost::phoneIdsAndGroups()
{
    QFETCH(QString, phone);
    QFETCH(QString, keyPrefix);
    addViews({viewA, viewB});

    host->saveSettingsForPhone(phone, settings, group);
    // An empty group here means that the save closed all it opened, for each form of id.
    QCOMPARE(settings->group(), QString());
    QCOMPARE(settings->value(keyPrefix + QStringLiteral("viewOrder")).toStringList(), texts({viewA, viewB}));

    // Overwrites what was just saved with another order and count. The restore can give B, A and 5
    // only by reading these same keys.
    settings->setValue(keyPrefix + QStringLiteral("viewOrder"), texts({viewB, viewA}));
    settings->setValue(keyPrefix + QStringLiteral("viewsInPrimaryNavigator"), 5);
    host->restoreSettingsForPhone(phone, settings, group);
    QCOMPARE(settings->group(), QString());
    QCOMPARE(shownOrder(), (QList<QUuid>{viewB, viewA}));
    QCOMPARE(reportedPrimaryCount(), 5);
}

// The test class is declared in this source file, so the generated meta-object code has to be
// included here, below the declaration it refers to.
QTEST_MAIN(tst_NavigatorHost)
#include "tst_navigatorhost.moc"
