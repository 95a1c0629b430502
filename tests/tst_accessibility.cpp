// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The pane as assistive technology reads it through Qt's accessibility interfaces: the button
// area a tab list, its buttons tabs in the order shown, their names, descriptions, states and
// actions, and the events that tell a screen reader what changed.
#include <QAccessible>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>
#include <QtTest>

#include "AccessibilityEvents.h"
#include "CContentBtn.h"
#include "CNavigator.h"
#include "CNavigatorHost.h"
#include "CNavigatorFrame.h"
#include "IdTexts.h"
#include "MenuChoice.h"
#include "RealInput.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TraceCapture.h"
#include "ViewColumn.h"

namespace {
// The pane starts on the first phone. The second is used only by the phone-switch row of
// tabsComeInTheOrderShown, which saves a view order under it before the pane is built.
const QString firstPhone = QStringLiteral("IMEI-1");
const QString secondPhone = QStringLiteral("IMEI-2");

// The pane as a host builds it, with views A to D, in a window of its own.
class Pane
{
public:
    // The window is laid out but stays hidden until show(), so a test can prepare the pane first,
    // or read its interfaces without showing it at all.
    Pane()
        : navigator(new CNavigator)
        , window(new QWidget)
    {
        navigator->initialize(0, 0, 0);
        auto *column = new QVBoxLayout(window);
        column->setContentsMargins(0, 0, 0, 0);
        // The layout makes the plugin widget a child of the window, which matters for the order of
        // deletion in the destructor.
        column->addWidget(navigator->getPluginWidget());
        for (const QString &label : rows("A B C D"))
            navigator->addView(viewId(label), label, label + QStringLiteral(" tip"), QIcon(), false, {});
        navigator->onPhoneSelected(firstPhone, QString(), 0);
        window->setGeometry(40, 40, 160, 240);
    }
    Pane(const Pane &) = delete;
    Pane &operator=(const Pane &) = delete;
    ~Pane()
    {
        // The window goes last: as parent of the plugin widget, it would otherwise delete that
        // widget while the navigator still exists.
        navigator->uninitialize();
        delete navigator;
        delete window;
    }

    // Returns false if the window does not become active in time. Tests that send keys or read the
    // focused state need an active window, so they wrap this in QVERIFY.
    bool show()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    CNavigatorFrame *frame() const { return navigator->getPluginWidget()->findChild<CNavigatorFrame *>(); }
    CContentBtn *button(const QString &label) const { return FrameRows(frame()).button(label); }
    // QAccessible caches its interfaces and owns them: callers delete nothing, and two lookups can
    // be compared by pointer.
    QAccessibleInterface *tabList() const { return QAccessible::queryAccessibleInterface(frame()); }
    QAccessibleInterface *tab(const QString &label) const { return QAccessible::queryAccessibleInterface(button(label)); }

    // The names of the tab list's children, in the order it gives them.
    QStringList tabNames() const
    {
        // Asks the accessibility interface alone, not the widgets' positions, so that a test can
        // hold this order against the one on screen.
        QStringList names;
        QAccessibleInterface *list = tabList();
        for (int i = 0; i < list->childCount(); ++i)
            names.append(list->child(i)->text(QAccessible::Name));
        return names;
    }

    CNavigator *const navigator;
    QWidget *const window;
};
}

// Each test builds a Pane of its own. Qt Test calls init() and cleanup() around every data row,
// not just every function, so no row sees the settings or the recorded events of the one before.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonAreaIsATabListOfTabs();
    void tabIsNamedAndDescribedByItsView_data();
    void tabIsNamedAndDescribedByItsView();
    void badgeJoinsTheDescription_data();
    void badgeJoinsTheDescription();
    void tabStatesFollowTheHostsSelectionAndTheFocus();
    void pressChoosesTheViewAsAClickDoes();
    void noActionChecksATabWithoutTheHost_data();
    void noActionChecksATabWithoutTheHost();
    void tabsComeInTheOrderShown_data();
    void tabsComeInTheOrderShown();
    void selectionIsAnnounced_data();
    void selectionIsAnnounced();
    void viewWithoutAButtonLeavesNoTabChecked_data();
    void viewWithoutAButtonLeavesNoTabChecked();
    void tabListIsNamedAsTheHostNamedThePane_data();
    void tabListIsNamedAsTheHostNamedThePane();
    void keyboardMoveIsHeardOnTheMovedTab_data();
    void keyboardMoveIsHeardOnTheMovedTab();
    void menuMoveIsHeardAsTheKeysAre_data();
    void menuMoveIsHeardAsTheKeysAre();
    void tabIntoThePaneIsHeardOnTheTab_data();
    void tabIntoThePaneIsHeardOnTheTab();

private:
    // Shared by all rows, which is why init() clears the settings. menuMoveIsHeardAsTheKeysAre
    // also deletes the files under its path halfway through.
    SettingsSandbox sandbox;
    // Owned here, and set only between init() and cleanup().
    AccessibilityEvents *events = nullptr;
};

void tst_Accessibility::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so a type it is to record has to be
    // registered before the spy is made.
    qRegisterMetaType<QList<QUuid>>();
    // The application takes ownership of the style.
    QApplication::setStyle(new TestStyle);
    // The drag in tabsComeInTheOrderShown first moves by exactly 4 pixels, which is enough to
    // start a drag at this distance.
    QApplication::setStartDragDistance(4);
    // When initTestCase fails, Qt Test runs none of the test functions, so none of them works
    // without the sandbox.
    QVERIFY(sandbox.isValid());
}

void tst_Accessibility::init()
{
    // A view order saved by an earlier row would otherwise be there for the next pane to restore,
    // and the tests count on starting from A B C D.
    QSettings().clear();
    events = new AccessibilityEvents;
}

void tst_Accessibility::cleanup()
{
    // Qt Test calls cleanup() after a failed row too, so the recorder is freed however the test
    // ended.
    delete events;
    events = nullptr;
}

void tst_Accessibility::buttonAreaIsATabListOfTabs()
{
    // The pane is not shown here: the roles, the children and their order have to be right on a
    // hidden window as well.
    Pane pane;
    QAccessibleInterface *list = pane.tabList();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), 4);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *tab = list->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->parent(), list);
        // Index to child and child back to index must agree, since assistive technology walks the
        // tree both ways.
        QCOMPARE(list->indexOfChild(tab), i);
    }
    // With four tabs the valid indexes are 0 to 3. One past the end and one before the start must
    // both give null.
    QVERIFY(!list->child(4));
    QVERIFY(!list->child(-1));
    QCOMPARE(pane.tabNames(), rows("A B C D"));
}

void tst_Accessibility::tabIsNamedAndDescribedByItsView_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("full") << false << false << "B" << "B tip";
    // A minimized button shows no text.
    QTest::newRow("minimized") << true << false << "B" << "B tip";
    // After the update the view's new label and tool tip must be read, whichever mode the button
    // is in.
    QTest::newRow("updated-full") << false << true << "Inbox" << "New mail";
    QTest::newRow("updated-minimized") << true << true << "Inbox" << "New mail";
}

void tst_Accessibility::tabIsNamedAndDescribedByItsView()
{
    QFETCH(bool, minimized);
    QFETCH(bool, updated);

    Pane pane;
    CContentBtn *button = pane.button(QStringLiteral("B"));
    // The update comes before the change of mode, so in the updated-minimized row the new label
    // reaches the tab although the button ends up showing no text.
    if (updated)
        pane.navigator->onViewIconUpdated(viewId(QStringLiteral("B")), QStringLiteral("Inbox"),
                                          QStringLiteral("New mail"), QIcon(), {});
    if (minimized) {
        button->setMode(CContentBtn::MinimizedMode);
        // Makes sure that the button's text is really gone, so that the name checked below cannot
        // have come from it.
        QCOMPARE(button->text(), QString());
    }

    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(button);
    QTEST(tab->text(QAccessible::Name), "name");
    QTEST(tab->text(QAccessible::Description), "description");
}

void tst_Accessibility::badgeJoinsTheDescription_data()
{
    QTest::addColumn<QString>("toolTip");
    // Given one after the other.
    QTest::addColumn<QStringList>("badges");
    QTest::addColumn<QString>("description");
    // The number of DescriptionChanged events expected. Only a badge that differs from the one
    // before counts: "3" then "4" gives 2, "3" then "3" gives 1, and clearing where there was no
    // badge gives 0.
    QTest::addColumn<int>("changes");

    const QString tip = QStringLiteral("E tip");
    QTest::newRow("a count") << tip << QStringList{"3"} << "E tip, 3" << 1;
    QTest::newRow("a count that changes") << tip << QStringList{"3", "4"} << "E tip, 4" << 2;
    QTest::newRow("the same count again") << tip << QStringList{"3", "3"} << "E tip, 3" << 1;
    QTest::newRow("a count cleared") << tip << QStringList{"3", ""} << "E tip" << 2;
    QTest::newRow("cleared without one") << tip << QStringList{""} << "E tip" << 0;
    // Without a tool tip the badge is the whole description, with no comma before it.
    QTest::newRow("no tool tip") << QString() << QStringList{"new"} << "new" << 1;
}

// The tab keeps its view's label for a name; its description ends in the badge, and every change
// of the badge is an event for the screen reader to read the description again.
void tst_Accessibility::badgeJoinsTheDescription()
{
    QFETCH(QString, toolTip);
    QFETCH(QStringList, badges);
    QFETCH(int, changes);

    Pane pane;
    const QUuid e = viewId(QStringLiteral("E"));
    pane.navigator->addView(e, QStringLiteral("E"), toolTip, QIcon(), false, {});
    CContentBtn *button = pane.button(QStringLiteral("E"));
    // Adding the view may raise events of its own; only those of the badge are to be counted.
    events->clear();
    // The call must succeed even where it changes nothing, as in the rows that repeat a badge or
    // clear one that was not set.
    for (const QString &badge : std::as_const(badges))
        QVERIFY(pane.navigator->setViewBadge(e, badge));

    QAccessibleInterface *tab = pane.tab(QStringLiteral("E"));
    QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("E"));
    QTEST(tab->text(QAccessible::Description), "description");
    const QList<AccessibilityEvents::Event> changed = events->ofType(QAccessible::DescriptionChanged);
    QCOMPARE(changed.size(), changes);
    for (const AccessibilityEvents::Event &event : changed) {
        QCOMPARE(event.object.data(), button);
        // A child of -1 means that the event is about the object itself, not about one of its
        // children.
        QCOMPARE(event.child, -1);
    }
}

void tst_Accessibility::tabStatesFollowTheHostsSelectionAndTheFocus()
{
    Pane pane;
    QVERIFY(pane.show());
    pane.navigator->onViewSelected(viewId(QStringLiteral("B")), QStringList(), 0);
    // Selection and focus are put on different tabs, B and C, so that a state taken from the wrong
    // one of the two shows.
    pane.button(QStringLiteral("C"))->setFocus(Qt::TabFocusReason);

    const QAccessible::State selected = pane.tab(QStringLiteral("B"))->state();
    QVERIFY(selected.selected);
    QVERIFY(selected.checked);
    QVERIFY(selected.selectable);
    QVERIFY(selected.checkable);
    QVERIFY(selected.focusable);
    QVERIFY(!selected.focused);

    const QAccessible::State focused = pane.tab(QStringLiteral("C"))->state();
    QVERIFY(!focused.selected);
    QVERIFY(!focused.checked);
    QVERIFY(focused.focusable);
    QVERIFY(focused.focused);
}

void tst_Accessibility::pressChoosesTheViewAsAClickDoes()
{
    Pane pane;
    QVERIFY(pane.show());
    CContentBtn *button = pane.button(QStringLiteral("C"));
    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
    QVERIFY(actions);
    // The list is exact: a toggle action, which a checkable button would offer by default, must
    // not be among them.
    QCOMPARE(actions->actionNames(),
             (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()}));

    QList<QVariant> clickedSelected;
    QStringList clickLines;
    {
        // The spy and the trace capture of the click end with this block, so that the press below
        // is recorded by its own. What is to be compared is copied out first.
        QSignalSpy selected(pane.navigator, &CNavigator::viewSelected);
        TraceCapture traces;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        clickedSelected = selected.first();
        clickLines = traces.take();
    }
    // Moves the selection to A, so that the press finds C unselected, as the click did.
    pane.button(QStringLiteral("A"))->setSelected(true);

    QSignalSpy pressedSelected(pane.navigator, &CNavigator::viewSelected);
    TraceCapture pressTraces;
    actions->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(pressedSelected.count(), 1);
    // The press must send the host the same arguments as the click, and the next check pins the
    // first of them to C's id.
    QCOMPARE(pressedSelected.first(), clickedSelected);
    QCOMPARE(pressedSelected.at(0).at(0).toUuid(), viewId(QStringLiteral("C")));
    // The click's trace less the mouse's own lines.
    const QStringList pressLines = pressTraces.take();
    QStringList clickWithoutMouse;
    for (const QString &line : clickLines) {
        if (!line.startsWith(QStringLiteral("CContentBtn::mouse")))
            clickWithoutMouse.append(line);
    }
    QCOMPARE(pressLines, clickWithoutMouse);
    // Comparing with the click alone would also pass if both traces were empty, so the two lines
    // expected are spelled out.
    QCOMPARE(pressLines, (QStringList{QStringLiteral("CContentBtn::onClicked C"), QStringLiteral("CNavigator::onViewChosen()")}));
    QVERIFY(button->isChecked());
}

void tst_Accessibility::noActionChecksATabWithoutTheHost_data()
{
    QTest::addColumn<QString>("action");
    // Whether the action asks the host for the view. Only press does; the others must leave the
    // selection as it was.
    QTest::addColumn<bool>("chooses");

    QTest::newRow("press") << QAccessibleActionInterface::pressAction() << true;
    QTest::newRow("set-focus") << QAccessibleActionInterface::setFocusAction() << false;
    // Qt's own interface of a checkable button offers it, and checks the button unseen.
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction() << false;
    QTest::newRow("show-menu") << QAccessibleActionInterface::showMenuAction() << false;
}

void tst_Accessibility::noActionChecksATabWithoutTheHost()
{
    QFETCH(QString, action);
    QFETCH(bool, chooses);

    Pane pane;
    QVERIFY(pane.show());
    pane.navigator->onViewSelected(viewId(QStringLiteral("A")), QStringList(), 0);
    // Made after A is selected, so that it counts only what the action causes.
    QSignalSpy selected(pane.navigator, &CNavigator::viewSelected);

    // The action is sent by name even if the tab does not list it: toggle and show-menu must be
    // ignored, not just left out of actionNames().
    pane.tab(QStringLiteral("C"))->actionInterface()->doAction(action);

    QCOMPARE(selected.count(), chooses ? 1 : 0);
    // A and C must swap together: after press C is checked and A is not, and after the other
    // actions it is still A.
    QCOMPARE(pane.button(QStringLiteral("C"))->isChecked(), chooses);
    QCOMPARE(pane.button(QStringLiteral("A"))->isChecked(), !chooses);
}

// The ways in which the order of the tabs can change. The metatype declaration lets the enum be a
// test data column.
enum class Reorder { Drag, Keyboard, ReOrderViews, PhoneSwitch };
Q_DECLARE_METATYPE(Reorder)

void tst_Accessibility::tabsComeInTheOrderShown_data()
{
    QTest::addColumn<Reorder>("reorder");
    QTest::addColumn<QStringList>("order");

    // Dropped on D while moving down, B lands after it: A B C D becomes A C D B.
    QTest::newRow("drag-B-onto-D") << Reorder::Drag << rows("A C D B");
    QTest::newRow("alt-down-on-B") << Reorder::Keyboard << rows("A C B D");
    QTest::newRow("reOrderViews") << Reorder::ReOrderViews << rows("D C B A");
    QTest::newRow("phone-switch") << Reorder::PhoneSwitch << rows("C D A B");
}

void tst_Accessibility::tabsComeInTheOrderShown()
{
    QFETCH(Reorder, reorder);
    QFETCH(QStringList, order);

    // The order has to be stored before the pane exists. The pane still opens as A B C D, being on
    // the first phone, and takes C D A B only when the second is selected.
    if (reorder == Reorder::PhoneSwitch) {
        QSettings settings;
        settings.setValue(QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}/%1/viewOrder").arg(secondPhone),
                          texts(viewIds(rows("C D A B"))));
    }
    Pane pane;
    QVERIFY(pane.show());
    QCOMPARE(pane.tabNames(), rows("A B C D"));
    // Leaves out the events of building and showing the pane, since exactly one reorder is
    // expected below.
    events->clear();

    switch (reorder) {
    case Reorder::Drag: {
        CNavigatorFrame *frame = pane.frame();
        const QPoint start = FrameRows(frame).center(QStringLiteral("B"));
        const QPoint end = FrameRows(frame).center(QStringLiteral("D"));
        RealInput input;
        // The move by 4 pixels starts the drag, the next one carries it over D, and the release
        // drops it there. The steps are only queued here; they run after start(), while
        // QTRY_VERIFY turns the event loop.
        input.press(frame, start).move(frame, start + QPoint(0, 4)).move(frame, end).release(frame, end);
        input.start();
        QTRY_VERIFY(input.isFinished());
        break;
    }
    case Reorder::Keyboard:
        pane.button(QStringLiteral("B"))->setFocus(Qt::TabFocusReason);
        // The key goes to the window, not to the button, so it reaches B only through the focus
        // set above, as a key from a keyboard would.
        QTest::keyClick(pane.window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        break;
    case Reorder::ReOrderViews:
        pane.navigator->reOrderViews(viewIds(order));
        break;
    case Reorder::PhoneSwitch:
        pane.navigator->onPhoneSelected(secondPhone, firstPhone, 0);
        break;
    }

    // Waits until the rows stand in the new order on screen, then holds the tab list against the
    // same order.
    QTRY_COMPARE(FrameRows(pane.frame()).topFirst(), order);
    QCOMPARE(pane.tabNames(), order);
    const QList<AccessibilityEvents::Event> reorders = events->ofType(QAccessible::ObjectReorder);
    // One event for the whole change, however many tabs moved: reOrderViews turns the entire list
    // round and still counts as one.
    QCOMPARE(reorders.count(), 1);
    QCOMPARE(reorders.first().object, pane.frame());
}

void tst_Accessibility::selectionIsAnnounced_data()
{
    QTest::addColumn<bool>("focused");

    QTest::newRow("selected-tab-focused") << true;
    QTest::newRow("selected-tab-not-focused") << false;
}

// A screen reader hears the state of both tabs, and no focus: an arrow key brings the focus to
// a tab before its view is chosen, and a screen reader that heard of the focus twice would skip
// the first and read the tab left behind, as its checked state goes.
void tst_Accessibility::selectionIsAnnounced()
{
    QFETCH(bool, focused);

    Pane pane;
    QVERIFY(pane.show());
    pane.navigator->onViewSelected(viewId(QStringLiteral("A")), QStringList(), 0);
    // The focus is placed before the selection changes, either on the tab about to be selected or
    // on D, which the change does not touch.
    pane.button(focused ? QStringLiteral("C") : QStringLiteral("D"))->setFocus(Qt::TabFocusReason);
    events->clear();

    pane.navigator->onViewSelected(viewId(QStringLiteral("C")), QStringList(), 0);

    QList<QObject *> stateChanged;
    for (const AccessibilityEvents::Event &event : events->ofType(QAccessible::StateChanged)) {
        // State events about other things, such as the focus, are left out; just the changes of
        // the selected state count.
        if (event.changed.selected)
            stateChanged.append(event.object);
    }
    // Exactly two: A, which loses the selection, and C, which gains it.
    QCOMPARE(stateChanged.count(), 2);
    QVERIFY(stateChanged.contains(pane.button(QStringLiteral("A"))));
    QVERIFY(stateChanged.contains(pane.button(QStringLiteral("C"))));

    QList<int> selectionChildren;
    for (const AccessibilityEvents::Event &event : events->ofType(QAccessible::Selection)) {
        QCOMPARE(event.object, pane.frame());
        selectionChildren.append(event.child);
    }
    // The order of the two events does not matter to the test, so the indexes are sorted: A is
    // child 0 and C is child 2.
    std::sort(selectionChildren.begin(), selectionChildren.end());
    QCOMPARE(selectionChildren, (QList<int>{0, 2}));

    QCOMPARE(events->ofType(QAccessible::Focus).count(), 0);
    // Selecting a view from the host must not move the keyboard focus either.
    QCOMPARE(pane.button(QStringLiteral("C"))->hasFocus(), focused);
}

void tst_Accessibility::viewWithoutAButtonLeavesNoTabChecked_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QUuid>("chosen");

    const QUuid withoutButton(QStringLiteral("{0e000000-0000-4000-8000-00000000000e}"));
    QTest::newRow("top-row-then-a-view-without-button") << "A" << withoutButton;
    QTest::newRow("bottom-row-then-a-view-without-button") << "D" << withoutButton;
    QTest::newRow("a-row-then-the-null-view") << "C" << QUuid();
}

// Qt keeps the checked button of an auto-exclusive group: the host's choice must undo it.
void tst_Accessibility::viewWithoutAButtonLeavesNoTabChecked()
{
    QFETCH(QString, before);
    QFETCH(QUuid, chosen);

    Pane pane;
    QVERIFY(pane.show());
    pane.navigator->onViewSelected(viewId(before), QStringList(), 0);
    // Without a checked tab to start from, the checks below would prove nothing.
    QVERIFY(pane.button(before)->isChecked());

    pane.navigator->onViewSelected(chosen, QStringList(), 0);

    for (const QString &label : rows("A B C D")) {
        QVERIFY2(!pane.button(label)->isChecked(), qPrintable(label));
        const QAccessible::State state = pane.tab(label)->state();
        QVERIFY2(!state.checked && !state.selected, qPrintable(label));
    }
    // The group still works for the next view.
    pane.navigator->onViewSelected(viewId(QStringLiteral("B")), QStringList(), 0);
    QVERIFY(pane.button(QStringLiteral("B"))->isChecked());
    QVERIFY(pane.tab(QStringLiteral("B"))->state().selected);
}

void tst_Accessibility::tabListIsNamedAsTheHostNamedThePane_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("name");

    // When the host gives no name, the tab list falls back to the pane's own.
    QTest::newRow("named-by-the-pane") << QString() << "Views";
    QTest::newRow("named-by-the-host") << "Phone views" << "Phone views";
}

void tst_Accessibility::tabListIsNamedAsTheHostNamedThePane()
{
    QFETCH(QString, hostName);

    Pane pane;
    // The host names the plugin widget, while the tab list is the frame inside it, so the name has
    // to be passed inward.
    pane.navigator->getPluginWidget()->setAccessibleName(hostName);
    QVERIFY(pane.show());

    QTEST(pane.tabList()->text(QAccessible::Name), "name");
}

void tst_Accessibility::keyboardMoveIsHeardOnTheMovedTab_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("down") << "B" << false << rows("A C B D");
    QTest::newRow("up") << "C" << true << rows("A C B D");
    // A is already at the top: nothing moves, so nothing may be told.
    QTest::newRow("up-from-the-top-row") << "A" << true << rows("A B C D");
}

// Qt's AT-SPI bridge passes no reorder event on, and a screen reader presents the object in
// focus once however often its focus is told: the moved tab is told as the other of its two
// objects, each move the other, and with its state, on which a screen reader that takes the two
// for one reads it anew, with its position. Both stay whole objects of the tab list.
void tst_Accessibility::keyboardMoveIsHeardOnTheMovedTab()
{
    QFETCH(QString, moved);
    QFETCH(bool, up);
    QFETCH(QStringList, order);

    Pane pane;
    QVERIFY(pane.show());
    CContentBtn *button = pane.button(moved);
    button->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *const tab = pane.tab(moved);
    // The objects told of so far, oldest first, beginning with the tab's own interface. After both
    // passes it holds that one, the other one, and the first again.
    QList<QAccessibleInterface *> told{tab};
    // The first pass makes the row's move and the second takes it back, so that both objects get
    // their turn.
    for (const bool back : {false, true}) {
        events->clear();
        // Turns the direction round on the way back: for the "down" row, false != false gives Down
        // first, then false != true gives Up.
        const bool upNow = up != back;
        QTest::keyClick(pane.window->windowHandle(), upNow ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);

        const QStringList now = back ? rows("A B C D") : order;
        QCOMPARE(pane.tabNames(), now);
        QList<QAccessible::Event> types;
        QList<QAccessible::Id> named;
        for (const AccessibilityEvents::Event &event : events->all()) {
            if (event.type == QAccessible::Focus || event.type == QAccessible::StateChanged) {
                types.append(event.type);
                named.append(event.id);
                // The state event has to name the checked state as the one that changed.
                if (event.type == QAccessible::StateChanged)
                    QVERIFY(event.changed.checked);
            }
        }
        // The row that moves nothing ends here in its first pass: no focus or state event, and the
        // tab list still gives the same object.
        if (order == rows("A B C D")) {
            QVERIFY(types.isEmpty());
            QCOMPARE(pane.tabList()->child(0), tab);
            return;
        }
        // The focus first, then the state, both on the same object, and nothing more of either
        // kind.
        QCOMPARE(types, (QList<QAccessible::Event>{QAccessible::Focus, QAccessible::StateChanged}));
        QCOMPARE(named.at(0), named.at(1));
        // Looked up by the id in the event, as both objects stand for one button and the button
        // would not tell which was meant.
        QAccessibleInterface *heard = QAccessible::accessibleInterface(named.at(0));
        QVERIFY(heard);
        // Must differ from the object told last; the same one again would go unread.
        QVERIFY(heard != told.last());
        told.append(heard);
        const int row = int(now.indexOf(moved));
        // The tab list must now hold the object just told in the moved tab's row, and find it
        // there again by index.
        QCOMPARE(pane.tabList()->child(row), heard);
        QCOMPARE(pane.tabList()->indexOfChild(heard), row);
        QCOMPARE(heard->parent(), pane.tabList());
        QCOMPARE(heard->role(), QAccessible::PageTab);
        QCOMPARE(heard->text(QAccessible::Name), moved);
        QCOMPARE(heard->text(QAccessible::Description), tab->text(QAccessible::Description));
        QVERIFY(heard->state().focused);
        QCOMPARE(heard->rect(), tab->rect());
        QCOMPARE(heard->actionInterface()->actionNames(), tab->actionInterface()->actionNames());
    }
    // The first object is told again after the second: both stay valid.
    QCOMPARE(told.at(2), tab);
    QVERIFY(told.at(1)->isValid());
}

void tst_Accessibility::tabIntoThePaneIsHeardOnTheTab_data()
{
    QTest::addColumn<QString>("selected");
    // A Qt::Key, or 0 when no key is pressed and the focus comes from showing the window.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("heard");

    const int tab = Qt::Key_Tab;
    const int backtab = Qt::Key_Backtab;
    // The window's first focus: the pane is first in its Tab chain.
    const int firstFocus = 0;
    const QString none;
    QTest::newRow("tab-to-the-selected") << "C" << tab << "C";
    QTest::newRow("backtab-to-the-selected") << "C" << backtab << "C";
    QTest::newRow("first-focus-on-the-selected") << "C" << firstFocus << "C";
    QTest::newRow("tab-to-the-top-row") << none << tab << "A";
    QTest::newRow("backtab-to-the-top-row") << none << backtab << "A";
    QTest::newRow("first-focus-on-the-top-row") << none << firstFocus << "A";
}

// A screen reader takes the last focus it hears of for the one the user is at: the tab's, not
// the list's, however the focus comes into the pane.
void tst_Accessibility::tabIntoThePaneIsHeardOnTheTab()
{
    QFETCH(QString, selected);
    QFETCH(int, entry);
    QFETCH(QString, heard);

    Pane pane;
    auto *field = new QLineEdit(pane.window);
    // The field is the only other stop beside the pane, so both Tab and Backtab lead from it into
    // the pane.
    pane.window->layout()->addWidget(field);
    if (!selected.isEmpty())
        pane.navigator->onViewSelected(viewId(selected), QStringList(), 0);
    // Here showing the window brings the focus, so the events are cleared before it. In the key
    // rows they are cleared only once the field has the focus, which keeps the field's own event
    // out.
    if (entry == 0)
        events->clear();
    QVERIFY(pane.show());
    if (entry != 0) {
        field->setFocus(Qt::OtherFocusReason);
        events->clear();
        QTest::keyClick(pane.window->windowHandle(), Qt::Key(entry),
                        entry == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    QCOMPARE(QApplication::focusWidget(), pane.button(heard));
    QList<QObject *> focused;
    for (const AccessibilityEvents::Event &event : events->ofType(QAccessible::Focus))
        focused.append(event.object);
    // Exactly one focus event: one for the tab list on the way to the tab would make the list
    // longer and fail.
    QCOMPARE(focused, QList<QObject *>{pane.button(heard)});
}

void tst_Accessibility::menuMoveIsHeardAsTheKeysAre_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("order");
    // How many rows the menu passes in one step, and so how many key presses match it: C from row
    // 2 to the top passes 2, A from row 0 to the bottom passes 3.
    QTest::addColumn<int>("rowsPassed");

    QTest::newRow("move-down") << "B" << "Move Down" << rows("A C B D") << 1;
    QTest::newRow("move-up") << "C" << "Move Up" << rows("A C B D") << 1;
    QTest::newRow("move-to-top") << "C" << "Move to Top" << rows("C A B D") << 2;
    QTest::newRow("move-to-bottom") << "A" << "Move to Bottom" << rows("B C D A") << 3;
}

// What a screen reader is told of the tabs, in order: each focus and state event on a tab, with
// the tab's name.
static QStringList toldOfTabs(const QList<AccessibilityEvents::Event> &events)
{
    QStringList told;
    for (const AccessibilityEvents::Event &event : events) {
        if (event.type != QAccessible::Focus && event.type != QAccessible::StateChanged)
            continue;
        // The interface is looked up by the event's id when this runs, so it must be called while
        // the pane still exists. Events of objects that are gone or are no tabs, such as the
        // menu's, are dropped.
        QAccessibleInterface *tab = QAccessible::accessibleInterface(event.id);
        if (tab && tab->role() == QAccessible::PageTab)
            told.append(QString::number(event.type) + QLatin1Char(' ') + tab->text(QAccessible::Name));
    }
    return told;
}

// Every row passed is heard as Alt+Up or Alt+Down is: the reorder, then the focus on the moved
// tab, which the menu gave back as it closed.
void tst_Accessibility::menuMoveIsHeardAsTheKeysAre()
{
    QFETCH(QString, moved);
    QFETCH(QString, action);
    QFETCH(QStringList, order);
    QFETCH(int, rowsPassed);

    QStringList byMenu;
    {
        // This pane must be gone before the saved files are deleted and the second pane is built.
        Pane pane;
        QVERIFY(pane.show());
        pane.button(moved)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pane.window->windowHandle(), Qt::Key_Menu);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        choose(menu, action);
        // The minimal platform leaves the closed menu's window active, which desktop platforms
        // do not do to a popup: the pane's window takes its focus back here, before the move.
        QApplication::setActiveWindow(pane.window);
        // Only what is told from the move onward is compared; the events of opening and closing
        // the menu have no match among the keys.
        events->clear();
        QTRY_COMPARE(pane.tabNames(), order);
        byMenu = toldOfTabs(events->all());
    }

    // The same rows passed with Alt and the arrow keys, on a pane as it was: without the order
    // the first one saved.
    QDirIterator saved(sandbox.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // init() does not run between the two halves of a test, so the saved order is removed here by
    // hand.
    while (saved.hasNext())
        QVERIFY(QFile::remove(saved.next()));
    Pane pane;
    QVERIFY(pane.show());
    pane.button(moved)->setFocus(Qt::TabFocusReason);
    events->clear();
    // "Move Up" and "Move to Top" go up, the other two down. For "Move to Top" on C, two presses
    // of Alt+Up lead from A B C D over A C B D to C A B D.
    const bool up = action.contains(QLatin1String("Up")) || action.contains(QLatin1String("Top"));
    for (int row = 0; row < rowsPassed; ++row)
        QTest::keyClick(pane.window->windowHandle(), up ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(pane.tabNames(), order);
    const QStringList byKeys = toldOfTabs(events->all());

    // Two empty lists would be equal as well, so the keys must have been heard at all.
    QVERIFY(!byKeys.isEmpty());
    QCOMPARE(byMenu, byKeys);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
