// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The context menu of a view button, opened by a right-click, the Menu key or Shift+F10, and
// chosen from by the keyboard as a user does: each move it offers is the move that Alt+Up or
// Alt+Down makes, or those repeated until the row stops, and nothing else.
#include <QContextMenuEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigator.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "MenuChoice.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "TraceCapture.h"
#include "ViewColumn.h"

namespace {
const QStringList menuTexts = {QStringLiteral("Move Up"), QStringLiteral("Move Down"), QStringLiteral("Move to Top"),
                               QStringLiteral("Move to Bottom")};

enum Opener { MenuKey, ShiftF10, RightClick };

// A host window that holds the loaded pane with the views A to D, and counts the right-clicks
// that reach it.
class HostWindow : public QWidget
{
public:
    HostWindow(const QStringList &locked = {}, bool orderingAllowed = true)
    {
        navigator.initialize(0, 0, 0);
        pane = navigator.getPluginWidget();
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 40, 0);
        column->addWidget(pane);
        setGeometry(40, 40, 200, 400);
        for (const QString &label : rows("A B C D"))
            navigator.addView(viewId(label), label, QString(), QIcon(), locked.contains(label), {});
        navigator.allowUserOrdering(orderingAllowed);
    }
    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;
    ~HostWindow() override { navigator.uninitialize(); }

    bool showActive()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        const FrameRows shown(frame());
        return QTest::qWaitFor([&] { return shown.center(QStringLiteral("A")).y() < shown.center(QStringLiteral("D")).y(); });
    }

    // Found without the plug-in's calls, which trace.
    CNavigatorFrame *frame() { return pane->findChild<CNavigatorFrame *>(); }
    FrameRows frameRows() { return FrameRows(frame()); }
    CContentBtn *button(const QString &label) { return frameRows().button(label); }
    // The window's focus widget, which has the application's focus while the window is active.
    QString focused() const
    {
        auto *button = qobject_cast<CContentBtn *>(focusWidget());
        return button ? button->labelText() : QString();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(windowHandle(), key, modifiers);
    }

    // Right-clicks at a point of the window.
    void rightClick(const QPoint &position) { QTest::mouseClick(windowHandle(), Qt::RightButton, Qt::NoModifier, position); }
    QPoint centerOf(const QString &label) { return button(label)->mapTo(this, button(label)->rect().center()); }

    // Opens the menu of the row, the focused one for the keys; null when no menu opened.
    QMenu *openMenu(Opener opener, const QString &label)
    {
        switch (opener) {
        case MenuKey:
            press(Qt::Key_Menu);
            break;
        case ShiftF10:
            press(Qt::Key_F10, Qt::ShiftModifier);
            break;
        case RightClick:
            rightClick(centerOf(label));
            break;
        }
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            return nullptr;
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    CNavigator navigator;
    QWidget *pane = nullptr;
    int hostContextMenus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        ++hostContextMenus;
        event->accept();
    }
};

// What the host heard and the trace said while work ran, and the pane's order afterwards.
struct Outcome
{
    QList<QList<QUuid>> reported;
    QStringList traces;
    QStringList order;
    QString focused;
    int chosen = 0;
};

template<typename Work>
Outcome outcomeOf(HostWindow &window, Work work)
{
    QSignalSpy reported(&window.navigator, &CNavigator::viewOrderChanged);
    QSignalSpy chosen(&window.navigator, &CNavigator::viewSelected);
    TraceCapture traces;
    work();
    Outcome outcome;
    for (const QList<QVariant> &arguments : std::as_const(reported))
        outcome.reported.append(arguments.at(0).value<QList<QUuid>>());
    outcome.traces = traces.lines();
    outcome.order = window.frameRows().order();
    outcome.focused = window.focused();
    outcome.chosen = int(chosen.count());
    return outcome;
}
}

class tst_RowMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void menuMovesAsAltArrowsDo_data();
    void menuMovesAsAltArrowsDo();
    void menuBelongsToItsRow_data();
    void menuBelongsToItsRow();
    void escapeChangesNothing_data();
    void escapeChangesNothing();
    void hostKeepsItsRightClickOutsideTheButtons();
    void hostMayTakeThePaneDownAtAnyRow();

private:
    SettingsSandbox settings;
};

void tst_RowMenu::initTestCase()
{
    qRegisterMetaType<QList<QUuid>>();
    QVERIFY(settings.isValid());
    QApplication::setStyle(new TestStyle);
}

void tst_RowMenu::menuMovesAsAltArrowsDo_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<bool>("orderingAllowed");
    QTest::addColumn<QStringList>("order");

    const QStringList none;
    const QStringList made = rows("A B C D");
    const struct
    {
        const char *row;
        const char *movedUp;
        const char *movedDown;
        const char *movedToTop;
        const char *movedToBottom;
    } moves[] = {
        {"A", "A B C D", "B A C D", "A B C D", "B C D A"},
        {"B", "B A C D", "A C B D", "B A C D", "A C D B"},
        {"C", "A C B D", "A B D C", "C A B D", "A B D C"},
        {"D", "A B D C", "A B C D", "D A B C", "A B C D"},
    };
    for (const auto &move : moves) {
        const QString row = QLatin1String(move.row);
        const char *moved[] = {move.movedUp, move.movedDown, move.movedToTop, move.movedToBottom};
        for (int i = 0; i < menuTexts.size(); ++i) {
            const QString name = row + QLatin1Char('-') + menuTexts.at(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
            QTest::newRow(qPrintable(name)) << row << menuTexts.at(i) << none << true << rows(moved[i]);
            // The row itself locked, or no ordering by the user: every move is refused.
            QTest::newRow(qPrintable(name + QStringLiteral("-locked"))) << row << menuTexts.at(i) << QStringList(row) << true << made;
            QTest::newRow(qPrintable(name + QStringLiteral("-ordering-off"))) << row << menuTexts.at(i) << none << false << made;
        }
    }
    // A locked row never moves itself, but shifts when another passes it.
    QTest::newRow("B-move-to-bottom-past-locked-C") << "B" << "Move to Bottom" << rows("C") << true << rows("A C D B");
    QTest::newRow("D-move-to-top-past-locked-A-and-B") << "D" << "Move to Top" << rows("A B") << true << rows("D A B C");
}

// Each move runs twice, in windows alike: chosen from the menu of the focused row, and made by
// Alt+Up or Alt+Down, pressed until the row stops for the top and the bottom.
void tst_RowMenu::menuMovesAsAltArrowsDo()
{
    QFETCH(QString, row);
    QFETCH(QString, action);
    QFETCH(QStringList, locked);
    QFETCH(bool, orderingAllowed);
    QFETCH(QStringList, order);

    const bool enabled = order != rows("A B C D");
    const bool up = action == QLatin1String("Move Up") || action == QLatin1String("Move to Top");
    const bool toEnd = action.startsWith(QLatin1String("Move to"));

    HostWindow keyed(locked, orderingAllowed);
    keyed.navigator.onViewSelected(viewId(QStringLiteral("A")), {}, 0);
    QVERIFY(keyed.showActive());
    keyed.button(row)->setFocus(Qt::TabFocusReason);
    const Outcome byKeys = outcomeOf(keyed, [&] {
        for (int press = 0; press < (toEnd ? 4 : 1); ++press)
            keyed.press(up ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    });

    HostWindow chosen(locked, orderingAllowed);
    chosen.navigator.onViewSelected(viewId(QStringLiteral("A")), {}, 0);
    QVERIFY(chosen.showActive());
    chosen.button(row)->setFocus(Qt::TabFocusReason);
    QMenu *menu = chosen.openMenu(MenuKey, row);
    QVERIFY(menu);
    QCOMPARE(menu->metaObject(), &QMenu::staticMetaObject);
    QCOMPARE(textsOf(menu), menuTexts);
    QAction *offered = menu->actions().at(int(menuTexts.indexOf(action)));
    QCOMPARE(offered->isEnabled(), enabled);
    const Outcome byMenu = outcomeOf(chosen, [&] {
        if (enabled)
            choose(menu, action);
        else
            QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The move comes once the menu has returned.
        QTRY_COMPARE(chosen.frameRows().order(), order);
    });

    QCOMPARE(byMenu.order, order);
    QCOMPARE(byKeys.order, order);
    QCOMPARE(byMenu.reported, byKeys.reported);
    QCOMPARE(byMenu.reported.isEmpty(), !enabled);
    if (enabled)
        QCOMPARE(byMenu.reported.last(), viewIds(order));
    QCOMPARE(byMenu.traces, byKeys.traces);
    QCOMPARE(byMenu.focused, row);
    QCOMPARE(byKeys.focused, row);
    QCOMPARE(byMenu.chosen, 0);
    QTRY_COMPARE(chosen.frameRows().topFirst(), order);
    QVERIFY(chosen.button(QStringLiteral("A"))->isChecked());
}

void tst_RowMenu::menuBelongsToItsRow_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("menu-key-on-the-focused-row") << int(MenuKey) << "B" << "" << rows("A C B D");
    QTest::newRow("shift-f10-on-the-focused-row") << int(ShiftF10) << "C" << "" << rows("A B D C");
    QTest::newRow("right-click-on-the-focused-row") << int(RightClick) << "B" << "B" << rows("A C B D");
    // A click moves no focus: the clicked row moves, the focus stays where it was.
    QTest::newRow("right-click-on-another-row") << int(RightClick) << "B" << "C" << rows("A B D C");
}

void tst_RowMenu::menuBelongsToItsRow()
{
    QFETCH(int, opener);
    QFETCH(QString, focused);
    QFETCH(QString, clicked);
    QFETCH(QStringList, order);

    HostWindow window;
    QVERIFY(window.showActive());
    window.button(focused)->setFocus(Qt::TabFocusReason);
    QMenu *menu = window.openMenu(Opener(opener), clicked);
    QVERIFY(menu);
    QCOMPARE(textsOf(menu), menuTexts);

    choose(menu, QStringLiteral("Move Down"));

    QTRY_COMPARE(window.frameRows().order(), order);
    QCOMPARE(window.focused(), focused);
    QCOMPARE(window.hostContextMenus, 0);
}

void tst_RowMenu::escapeChangesNothing_data()
{
    QTest::addColumn<int>("opener");

    QTest::newRow("menu-key") << int(MenuKey);
    QTest::newRow("shift-f10") << int(ShiftF10);
    QTest::newRow("right-click") << int(RightClick);
}

void tst_RowMenu::escapeChangesNothing()
{
    QFETCH(int, opener);

    HostWindow window;
    QVERIFY(window.showActive());
    window.button(QStringLiteral("B"))->setFocus(Qt::TabFocusReason);
    QMenu *menu = window.openMenu(Opener(opener), QStringLiteral("B"));
    QVERIFY(menu);
    const QPointer<QMenu> closed(menu);
    const Outcome outcome = outcomeOf(window, [&] {
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!closed);
        // Whatever the menu would have done has had its chance.
        QTest::qWait(50);
    });

    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(outcome.order, rows("A B C D"));
    QVERIFY(outcome.reported.isEmpty());
    QCOMPARE(outcome.traces, QStringList());
    QCOMPARE(outcome.focused, QStringLiteral("B"));
    QCOMPARE(outcome.chosen, 0);
}

// Right-clicks on the buttons open their menus; everywhere else in the window they are the
// host's, the pane's own area around the buttons included.
void tst_RowMenu::hostKeepsItsRightClickOutsideTheButtons()
{
    HostWindow window;
    QVERIFY(window.showActive());
    QWidget *pane = window.pane;

    window.rightClick(QPoint(window.width() - 10, 10));
    QCOMPARE(window.hostContextMenus, 1);
    window.rightClick(pane->mapTo(&window, QPoint(pane->width() / 2, 5)));
    QCOMPARE(window.hostContextMenus, 2);
    CNavigatorFrame *frame = window.frame();
    window.rightClick(frame->mapTo(&window, QPoint(2, frame->height() - 2)));
    QCOMPARE(window.hostContextMenus, 3);
    QVERIFY(!QApplication::activePopupWidget());

    QVERIFY(window.openMenu(RightClick, QStringLiteral("C")));
    QCOMPARE(window.hostContextMenus, 3);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The host hears of the first row passed and takes the pane down then: the move goes no further.
void tst_RowMenu::hostMayTakeThePaneDownAtAnyRow()
{
    auto *window = new HostWindow;
    QVERIFY(window->showActive());
    int heard = 0;
    connect(&window->navigator, &CNavigator::viewOrderChanged, window, [&heard, window] {
        ++heard;
        window->deleteLater();
        window->navigator.uninitialize();
    });
    const QPointer<HostWindow> gone(window);
    window->button(QStringLiteral("D"))->setFocus(Qt::TabFocusReason);
    QMenu *menu = window->openMenu(MenuKey, QStringLiteral("D"));
    QVERIFY(menu);

    choose(menu, QStringLiteral("Move to Top"));

    QTRY_VERIFY(!gone);
    QCOMPARE(heard, 1);
}

QTEST_MAIN(tst_RowMenu)
#include "tst_rowmenu.moc"
