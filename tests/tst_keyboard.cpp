// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The pane from the keyboard, through key events on its window: Home and End beside the arrow
// keys, Alt with an arrow moving the focused button as a drag to the neighbouring row would,
// and the focus where it was once a reorder drag is over.
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QtTest>

#include "CContentBtn.h"
#include "CNavigator.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "RealInput.h"
#include "TestStyle.h"
#include "ViewColumn.h"

namespace {
const QString phone = QStringLiteral("IMEI-1");
const QString group = QStringLiteral("pane");

// A column with a field below the pane: the widget Qt passes the focus to when the pane's
// focused button hides.
class ColumnWithField : public ViewColumn
{
public:
    explicit ColumnWithField(const QStringList &locked = {})
        : field(new QLineEdit(window()))
    {
        for (const QString &label : locked)
            button(label)->setDragLocked(true);
        field->move(0, host()->height());
        window()->resize(host()->width(), host()->height() + field->height());
    }

    bool showActive()
    {
        if (!show())
            return false;
        window()->activateWindow();
        return QTest::qWaitForWindowActive(window());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window()->windowHandle(), key, modifiers);
    }

    // The window's focus widget, which has the application's focus while the window is active.
    QString focused() const
    {
        QWidget *widget = window()->focusWidget();
        auto *button = qobject_cast<CContentBtn *>(widget);
        return button ? button->labelText() : widget == field ? QStringLiteral("field") : QString();
    }

    // What the host would keep for the phone: the count and the order, as saved.
    QVariantList saved(const QString &file) const
    {
        QSettings settings(file, QSettings::IniFormat);
        host()->saveSettingsForPhone(phone, &settings, group);
        settings.beginGroup(group);
        settings.beginGroup(phone);
        return {settings.value(QStringLiteral("viewsInPrimaryNavigator")), settings.value(QStringLiteral("viewOrder"))};
    }

    QLineEdit *const field;
};

// A window as a host builds one, its widgets in a column in Tab order, named: "before" and
// "after" fields by default; "button", a push button that takes the focus from Tab alone, as
// Qt's buttons do where the platform's Tab reaches only text fields; "spin", a spin box, whose
// field is its focus proxy. The views come once the window is shown, so that their buttons join
// its Tab chain last.
class WindowWithPane
{
public:
    explicit WindowWithPane(const QStringList &column = rows("before pane after"))
    {
        navigator.initialize(0, 0, 0);
        auto *layout = new QVBoxLayout(&window);
        for (const QString &name : column) {
            QWidget *widget = nullptr;
            if (name == QLatin1String("pane")) {
                widget = navigator.getPluginWidget();
            } else if (name == QLatin1String("button")) {
                widget = new QPushButton(name, &window);
                widget->setFocusPolicy(Qt::TabFocus);
            } else if (name == QLatin1String("spin")) {
                widget = new QSpinBox(&window);
            } else {
                widget = new QLineEdit(&window);
            }
            layout->addWidget(widget);
            widgets.insert(name, widget);
        }
        window.setGeometry(40, 40, 200, 400);
    }
    WindowWithPane(const WindowWithPane &) = delete;
    WindowWithPane &operator=(const WindowWithPane &) = delete;
    ~WindowWithPane() { navigator.uninitialize(); }

    bool show(const QStringList &labels = rows("A B C D"))
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        for (const QString &label : labels)
            navigator.addView(viewId(label), label, QString(), QIcon(), false, {});
        // The rows are laid out once the posted layout request has come.
        const FrameRows shown(frame());
        return labels.size() < 2 || QTest::qWaitFor([&] {
            return shown.center(labels.first()).y() < shown.center(labels.last()).y();
        });
    }

    CNavigatorFrame *frame() { return navigator.getPluginWidget()->findChild<CNavigatorFrame *>(); }

    // A button's label, the name of the widget that has the focus or holds it, "pane" for the
    // button area itself, or empty.
    QString focused()
    {
        QWidget *widget = QApplication::focusWidget();
        if (auto *button = qobject_cast<CContentBtn *>(widget))
            return button->labelText();
        if (widget && widget == frame())
            return QStringLiteral("pane");
        for (auto named = widgets.cbegin(); named != widgets.cend(); ++named) {
            if (widget && (named.value() == widget || named.value()->isAncestorOf(widget)))
                return named.key();
        }
        return QString();
    }

    void focus(const QString &where)
    {
        if (QWidget *widget = widgets.value(where))
            widget->setFocus(Qt::OtherFocusReason);
        else
            FrameRows(frame()).button(where)->setFocus(Qt::OtherFocusReason);
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(window.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    QWidget window;
    CNavigator navigator;
    QMap<QString, QWidget *> widgets;
};

// The controls that the platform's Tab reaches, this one for as long as it exists.
class TabFocusBehavior
{
public:
    explicit TabFocusBehavior(Qt::TabFocusBehavior behaviour)
        : platform(QGuiApplication::styleHints()->tabFocusBehavior())
    {
        QGuiApplication::styleHints()->setTabFocusBehavior(behaviour);
    }
    TabFocusBehavior(const TabFocusBehavior &) = delete;
    TabFocusBehavior &operator=(const TabFocusBehavior &) = delete;
    ~TabFocusBehavior() { QGuiApplication::styleHints()->setTabFocusBehavior(platform); }

private:
    const Qt::TabFocusBehavior platform;
};

// A reorder drag of the button with label dragged that ends over the row that target shows.
void drag(ColumnWithField &column, const QString &dragged, const QString &target, bool drop = true)
{
    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(dragged);
    const QPoint end = column.rows().center(target);
    RealInput input;
    input.press(frame, start).move(frame, start + QPoint(0, QApplication::startDragDistance())).move(frame, end);
    if (!drop)
        input.key(frame, Qt::Key_Escape);
    input.release(frame, end);
    input.start();
    QTRY_VERIFY(input.isFinished());
}
}

class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void endKeysMoveTheFocusAsTheArrowsDo_data();
    void endKeysMoveTheFocusAsTheArrowsDo();
    void altArrowMovesTheButtonAsADragToTheNeighbouringRow_data();
    void altArrowMovesTheButtonAsADragToTheNeighbouringRow();
    void altArrowIsRefused_data();
    void altArrowIsRefused();
    void focusIsBackAfterTheDrag_data();
    void focusIsBackAfterTheDrag();
    void buttonAreaIsOneTabStop_data();
    void buttonAreaIsOneTabStop();
    void tabPassesAPaneWithoutViews_data();
    void tabPassesAPaneWithoutViews();
    void mouseLeavesTheFocusWhereItIs_data();
    void mouseLeavesTheFocusWhereItIs();
    void tabGoesAlongQtsChain_data();
    void tabGoesAlongQtsChain();
    void firstFocusRunsForward_data();
    void firstFocusRunsForward();
    void focusStaysInThePaneWhenItsViewGoes_data();
    void focusStaysInThePaneWhenItsViewGoes();
    void focusStaysWhenTheHostRemovesTheViewChosen_data();
    void focusStaysWhenTheHostRemovesTheViewChosen();

private:
    QTemporaryDir settingsFolder;
};

void tst_Keyboard::initTestCase()
{
    qRegisterMetaType<QList<QUuid>>();
    QApplication::setStyle(new TestStyle);
    QApplication::setStartDragDistance(4);
    QVERIFY(settingsFolder.isValid());
}

void tst_Keyboard::endKeysMoveTheFocusAsTheArrowsDo_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("fromSelected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("chosen");

    const QStringList none;
    QTest::newRow("down-by-one") << rows("A B C D") << "B" << false << int(Qt::Key_Down) << "C" << none;
    QTest::newRow("up-by-one") << rows("A B C D") << "B" << false << int(Qt::Key_Up) << "A" << none;
    QTest::newRow("home-to-the-top") << rows("A B C D") << "C" << false << int(Qt::Key_Home) << "A" << none;
    QTest::newRow("end-to-the-bottom") << rows("A B C D") << "B" << false << int(Qt::Key_End) << "D" << none;
    QTest::newRow("home-at-the-top-stays") << rows("A B C D") << "A" << false << int(Qt::Key_Home) << "A" << none;
    QTest::newRow("end-at-the-bottom-stays") << rows("A B C D") << "D" << false << int(Qt::Key_End) << "D" << none;
    // The rows as shown, not as made.
    QTest::newRow("home-after-a-reorder") << rows("D C B A") << "B" << false << int(Qt::Key_Home) << "D" << none;
    QTest::newRow("end-after-a-reorder") << rows("D C B A") << "C" << false << int(Qt::Key_End) << "A" << none;
    // From the selected button the view follows the focus, with the arrows as with Home and End.
    QTest::newRow("down-from-the-selected") << rows("A B C D") << "B" << true << int(Qt::Key_Down) << "C" << rows("C");
    QTest::newRow("home-from-the-selected") << rows("A B C D") << "C" << true << int(Qt::Key_Home) << "A" << rows("A");
    QTest::newRow("end-from-the-selected") << rows("A B C D") << "B" << true << int(Qt::Key_End) << "D" << rows("D");
}

void tst_Keyboard::endKeysMoveTheFocusAsTheArrowsDo()
{
    QFETCH(QStringList, order);
    QFETCH(QString, from);
    QFETCH(bool, fromSelected);
    QFETCH(int, key);
    QFETCH(QStringList, chosen);

    ColumnWithField column;
    column.host()->changeButtonsOrder(viewIds(order));
    if (fromSelected)
        column.host()->onButtonsSelected(viewId(from));
    QVERIFY(column.showActive());
    column.button(from)->setFocus(Qt::OtherFocusReason);
    QSignalSpy chosenViews(column.host(), &CNavigatorHost::viewChosen);
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);

    column.press(Qt::Key(key));

    QTEST(column.focused(), "to");
    QList<QUuid> chosenIds;
    for (const QList<QVariant> &arguments : std::as_const(chosenViews))
        chosenIds.append(arguments.at(0).toUuid());
    QCOMPARE(chosenIds, viewIds(chosen));
    QCOMPARE(reported.count(), 0);
    QCOMPARE(column.rows().order(), order);
    QVERIFY(column.window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void tst_Keyboard::altArrowMovesTheButtonAsADragToTheNeighbouringRow_data()
{
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("B-down") << QStringList() << "B" << false << "C" << rows("A C B D");
    QTest::newRow("B-up") << QStringList() << "B" << true << "A" << rows("B A C D");
    QTest::newRow("A-down-from-the-top") << QStringList() << "A" << false << "B" << rows("B A C D");
    QTest::newRow("D-up-from-the-bottom") << QStringList() << "D" << true << "C" << rows("A B D C");
    // A locked button never moves itself, but shifts when another passes it.
    QTest::newRow("B-down-past-locked-C") << rows("C") << "B" << false << "C" << rows("A C B D");
    QTest::newRow("B-up-past-locked-A") << rows("A") << "B" << true << "A" << rows("B A C D");
    QTest::newRow("D-up-past-locked-C") << rows("C") << "D" << true << "C" << rows("A B D C");
}

void tst_Keyboard::altArrowMovesTheButtonAsADragToTheNeighbouringRow()
{
    QFETCH(QStringList, locked);
    QFETCH(QString, moved);
    QFETCH(bool, up);
    QFETCH(QString, neighbour);
    QFETCH(QStringList, order);

    ColumnWithField dragged(locked);
    QVERIFY(dragged.showActive());
    QSignalSpy dragReported(dragged.host(), &CNavigatorHost::viewOrderChanged);
    drag(dragged, moved, neighbour);
    QCOMPARE(dragged.rows().order(), order);

    ColumnWithField keyed(locked);
    keyed.host()->onButtonsSelected(viewId(QStringLiteral("A")));
    QVERIFY(keyed.showActive());
    keyed.button(moved)->setFocus(Qt::OtherFocusReason);
    QSignalSpy keyReported(keyed.host(), &CNavigatorHost::viewOrderChanged);
    QSignalSpy chosen(keyed.host(), &CNavigatorHost::viewChosen);

    keyed.press(up ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);

    QCOMPARE(keyed.rows().order(), order);
    QTRY_COMPARE(keyed.rows().topFirst(), order);
    QCOMPARE(keyReported.count(), 1);
    QCOMPARE(dragReported.count(), 1);
    QCOMPARE(keyReported.at(0).at(0).value<QList<QUuid>>(), viewIds(order));
    QCOMPARE(dragReported.at(0).at(0).value<QList<QUuid>>(), viewIds(order));
    QCOMPARE(keyed.saved(settingsFolder.filePath(QStringLiteral("keyed.ini"))),
             dragged.saved(settingsFolder.filePath(QStringLiteral("dragged.ini"))));
    QCOMPARE(keyed.focused(), moved);
    QCOMPARE(chosen.count(), 0);
    QVERIFY(keyed.button(QStringLiteral("A"))->isChecked());
}

void tst_Keyboard::altArrowIsRefused_data()
{
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<bool>("orderingAllowed");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const int alt = int(Qt::AltModifier);
    const QStringList none;
    QTest::newRow("up-from-the-top-row") << none << true << "A" << int(Qt::Key_Up) << alt;
    QTest::newRow("down-from-the-bottom-row") << none << true << "D" << int(Qt::Key_Down) << alt;
    QTest::newRow("drag-locked") << rows("B") << true << "B" << int(Qt::Key_Down) << alt;
    QTest::newRow("ordering-not-allowed") << none << false << "B" << int(Qt::Key_Down) << alt;
    // Alt with the other arrows, or with more modifiers, acts neither as a move nor as the arrow.
    QTest::newRow("alt-left") << none << true << "B" << int(Qt::Key_Left) << alt;
    QTest::newRow("alt-right") << none << true << "B" << int(Qt::Key_Right) << alt;
    QTest::newRow("alt-shift-down") << none << true << "B" << int(Qt::Key_Down) << (alt | int(Qt::ShiftModifier));
}

void tst_Keyboard::altArrowIsRefused()
{
    QFETCH(QStringList, locked);
    QFETCH(bool, orderingAllowed);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ColumnWithField column(locked);
    column.host()->allowUserOrdering(orderingAllowed);
    column.host()->onButtonsSelected(viewId(focused));
    QVERIFY(column.showActive());
    column.button(focused)->setFocus(Qt::OtherFocusReason);
    QSignalSpy reported(column.host(), &CNavigatorHost::viewOrderChanged);
    QSignalSpy chosen(column.host(), &CNavigatorHost::viewChosen);

    column.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(column.rows().order(), rows("A B C D"));
    QCOMPARE(reported.count(), 0);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(column.focused(), focused);
    QVERIFY(column.button(focused)->isChecked());
}

void tst_Keyboard::focusIsBackAfterTheDrag_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("buttonTakesFocus");
    QTest::addColumn<QString>("focused");

    QTest::newRow("dropped-focus-on-the-dragged") << true << true << "B";
    QTest::newRow("aborted-focus-on-the-dragged") << false << true << "B";
    QTest::newRow("dropped-focus-in-the-field") << true << false << "field";
    QTest::newRow("aborted-focus-in-the-field") << false << false << "field";
}

void tst_Keyboard::focusIsBackAfterTheDrag()
{
    QFETCH(bool, drop);
    QFETCH(bool, buttonTakesFocus);

    ColumnWithField column;
    QVERIFY(column.showActive());
    // A press moves no focus: the button has it from the keyboard, or the field keeps it.
    if (buttonTakesFocus)
        column.button(QStringLiteral("B"))->setFocus(Qt::TabFocusReason);
    else
        column.field->setFocus(Qt::OtherFocusReason);
    QSignalSpy focusChanges(qApp, &QApplication::focusChanged);

    drag(column, QStringLiteral("B"), QStringLiteral("D"), drop);

    QTEST(column.focused(), "focused");
    QCOMPARE(column.rows().order(), drop ? rows("A C D B") : rows("A B C D"));
    // Qt hands the focus of a hidden widget to the next one, here the field; the frame keeps it
    // instead, and the arrow keys go on in the pane.
    if (buttonTakesFocus) {
        for (const QList<QVariant> &change : std::as_const(focusChanges))
            QVERIFY(qvariant_cast<QWidget *>(change.at(1)) != column.field);
        // The minimal platform activates the window of the drag's pixmap, and leaves it so.
        QVERIFY(column.showActive());
        column.press(Qt::Key_Up);
        QCOMPARE(column.focused(), drop ? QStringLiteral("D") : QStringLiteral("A"));
    }
}

void tst_Keyboard::buttonAreaIsOneTabStop_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("to");

    const QStringList made = rows("A B C D");
    const QString none;
    QTest::newRow("tab-into-the-selected") << "C" << made << "before" << false << "C";
    QTest::newRow("backtab-into-the-selected") << "C" << made << "after" << true << "C";
    QTest::newRow("tab-into-the-top-row-when-none-is-selected") << none << made << "before" << false << "A";
    QTest::newRow("backtab-into-the-top-row-when-none-is-selected") << none << made << "after" << true << "A";
    QTest::newRow("tab-into-the-top-row-as-shown") << none << rows("D C B A") << "before" << false << "D";
    // The host chose a view that has no button.
    QTest::newRow("tab-into-the-top-row-for-a-view-without-button") << "X" << made << "before" << false << "A";
    QTest::newRow("tab-out-of-the-selected") << "C" << made << "C" << false << "after";
    QTest::newRow("backtab-out-of-the-selected") << "C" << made << "C" << true << "before";
    // The arrows move the focus without choosing from a row that is not selected.
    QTest::newRow("tab-out-of-another-row") << "C" << made << "A" << false << "after";
    QTest::newRow("backtab-out-of-another-row") << "C" << made << "D" << true << "before";
    QTest::newRow("tab-out-of-the-bottom-row") << none << made << "D" << false << "after";
    QTest::newRow("backtab-out-of-the-top-row") << none << made << "A" << true << "before";
}

void tst_Keyboard::buttonAreaIsOneTabStop()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, order);
    QFETCH(QString, from);
    QFETCH(bool, backward);

    WindowWithPane pane;
    QVERIFY(pane.show());
    pane.navigator.reOrderViews(viewIds(order));
    if (!selected.isEmpty())
        pane.navigator.onViewSelected(viewId(selected), QStringList(), 0);
    pane.focus(from);
    QCOMPARE(pane.focused(), from);

    pane.press(backward ? Qt::Key_Backtab : Qt::Key_Tab);

    QTEST(pane.focused(), "to");
}

void tst_Keyboard::tabPassesAPaneWithoutViews_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("to");

    QTest::newRow("tab") << "before" << false << "after";
    QTest::newRow("backtab") << "after" << true << "before";
}

void tst_Keyboard::tabPassesAPaneWithoutViews()
{
    QFETCH(QString, from);
    QFETCH(bool, backward);

    WindowWithPane pane;
    QVERIFY(pane.show({}));
    pane.focus(from);

    pane.press(backward ? Qt::Key_Backtab : Qt::Key_Tab);

    QTEST(pane.focused(), "to");
}

void tst_Keyboard::mouseLeavesTheFocusWhereItIs_data()
{
    QTest::addColumn<bool>("drag");

    QTest::newRow("click") << false;
    QTest::newRow("drag") << true;
}

// Neither a click nor a drag of a row that is not selected takes the focus into the pane, nor
// makes that row the one Tab comes to.
void tst_Keyboard::mouseLeavesTheFocusWhereItIs()
{
    QFETCH(bool, drag);

    WindowWithPane pane;
    QVERIFY(pane.show());
    pane.navigator.onViewSelected(viewId(QStringLiteral("A")), QStringList(), 0);
    pane.focus(QStringLiteral("before"));
    CNavigatorFrame *frame = pane.frame();
    const QPoint start = FrameRows(frame).center(QStringLiteral("C"));
    const QPoint end = drag ? FrameRows(frame).center(QStringLiteral("D")) : start;
    RealInput input;
    input.press(frame, start);
    if (drag)
        input.move(frame, start + QPoint(0, QApplication::startDragDistance())).move(frame, end);
    input.release(frame, end);
    input.start();
    QTRY_VERIFY(input.isFinished());
    QCOMPARE(FrameRows(frame).order(), drag ? rows("A B D C") : rows("A B C D"));

    // The minimal platform activates the window of the drag's pixmap, and leaves it so.
    pane.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane.window));
    QCOMPARE(pane.focused(), QStringLiteral("before"));
    QTest::keyClick(pane.window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(pane.focused(), QStringLiteral("A"));
}

void tst_Keyboard::tabGoesAlongQtsChain_data()
{
    QTest::addColumn<bool>("allControls");
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("to");

    const QList<int> tab{Qt::Key_Tab};
    const QList<int> backtab{Qt::Key_Backtab};
    // Where Tab reaches only text fields, Qt passes controls that take the focus from Tab alone,
    // as the rows and a tab bar do.
    QTest::newRow("text-fields-only-tab-passes-the-pane")
        << false << rows("before pane button after") << "before" << tab << "after";
    QTest::newRow("text-fields-only-tab-out-of-a-row")
        << false << rows("before pane button after") << "C" << tab << "after";
    QTest::newRow("text-fields-only-backtab-out-of-a-row")
        << false << rows("before button pane after") << "C" << backtab << "before";
    QTest::newRow("all-controls-tab-out-to-a-button") << true << rows("before pane button after") << "C" << tab << "button";
    QTest::newRow("all-controls-backtab-out-to-a-button")
        << true << rows("before button pane after") << "C" << backtab << "button";
    // A spin box hands its focus to its field, its focus proxy.
    QTest::newRow("tab-out-to-a-spin-box") << true << rows("before pane spin") << "C" << tab << "spin";
    QTest::newRow("backtab-from-a-spin-box") << true << rows("before pane spin") << "spin" << backtab << "C";
    QTest::newRow("tab-from-a-spin-box") << true << rows("spin pane after") << "spin" << tab << "C";
    // The arrows took the focus to a row that is not selected: Tab comes back to the selected.
    QTest::newRow("back-to-the-selected-after-the-arrows")
        << true << rows("before pane after") << "A" << QList<int>{Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab} << "C";
    QTest::newRow("out-of-the-row-the-arrows-came-to")
        << true << rows("before pane after") << "A" << QList<int>{Qt::Key_Down, Qt::Key_Backtab} << "before";
}

// The rows take part in the window's Tab chain as one of Qt's own controls in the pane's place
// would: the platform's choice of the controls Tab reaches and focus proxies included.
void tst_Keyboard::tabGoesAlongQtsChain()
{
    QFETCH(bool, allControls);
    QFETCH(QStringList, column);
    QFETCH(QString, from);
    QFETCH(QList<int>, keys);

    const TabFocusBehavior behaviour(allControls ? Qt::TabFocusAllControls : Qt::TabFocusTextControls);
    WindowWithPane pane(column);
    QVERIFY(pane.show());
    pane.navigator.onViewSelected(viewId(QStringLiteral("C")), QStringList(), 0);
    pane.focus(from);
    QCOMPARE(pane.focused(), from);

    for (int key : std::as_const(keys))
        pane.press(Qt::Key(key));

    QTEST(pane.focused(), "to");
}

void tst_Keyboard::firstFocusRunsForward_data()
{
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("to");

    QTest::newRow("pane-without-views") << QStringList() << QString() << "before";
    QTest::newRow("pane-with-the-selected-view") << rows("A B C D") << "C" << "C";
    QTest::newRow("pane-without-a-selected-view") << rows("A B C D") << QString() << "A";
}

// A window's first focus goes forward along its Tab chain, here from a pane at its start.
void tst_Keyboard::firstFocusRunsForward()
{
    QFETCH(QStringList, views);
    QFETCH(QString, selected);

    WindowWithPane pane(rows("pane before after"));
    for (const QString &label : std::as_const(views))
        pane.navigator.addView(viewId(label), label, QString(), QIcon(), false, {});
    if (!selected.isEmpty())
        pane.navigator.onViewSelected(viewId(selected), QStringList(), 0);
    QVERIFY(pane.show({}));

    QTEST(pane.focused(), "to");
}

void tst_Keyboard::focusStaysInThePaneWhenItsViewGoes_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("otherStops");
    QTest::addColumn<QString>("to");

    const QStringList made = rows("A B C D");
    const QString none;
    QTest::newRow("focused-top-row") << made << none << "A" << "A" << true << "B";
    QTest::newRow("focused-middle-row") << made << none << "B" << "B" << true << "C";
    QTest::newRow("focused-bottom-row") << made << none << "D" << "D" << true << "C";
    // The host decides what is selected: the row that takes the place is not chosen.
    QTest::newRow("focused-selected-middle-row") << made << "B" << "B" << "B" << true << "C";
    QTest::newRow("focused-selected-bottom-row") << made << "D" << "D" << "D" << true << "C";
    QTest::newRow("focused-row-as-shown") << rows("D C B A") << none << "C" << "C" << true << "B";
    QTest::newRow("focused-bottom-row-as-shown") << rows("D C B A") << "A" << "A" << "A" << true << "B";
    QTest::newRow("row-above-the-focused") << made << none << "C" << "A" << true << "C";
    QTest::newRow("row-below-the-focused") << made << none << "B" << "D" << true << "B";
    QTest::newRow("selected-row-above-the-focused") << made << "B" << "C" << "B" << true << "C";
    QTest::newRow("focus-outside-the-pane") << made << "B" << "before" << "B" << true << "before";
    // With no row left the focus goes on along the Tab chain, or stays in the pane.
    QTest::newRow("focused-only-row") << rows("A") << "A" << "A" << "A" << true << "after";
    QTest::newRow("focused-only-row-and-no-other-stop") << rows("A") << "A" << "A" << "A" << false << "pane";
}

// As a tab bar keeps the focus on a tab when its current tab goes, the pane keeps it on a row:
// the arrows and Tab go on from there.
void tst_Keyboard::focusStaysInThePaneWhenItsViewGoes()
{
    QFETCH(QStringList, order);
    QFETCH(QString, selected);
    QFETCH(QString, focused);
    QFETCH(QString, removed);
    QFETCH(bool, otherStops);
    QFETCH(QString, to);

    WindowWithPane pane;
    if (!otherStops) {
        pane.widgets.value(QStringLiteral("before"))->setFocusPolicy(Qt::NoFocus);
        pane.widgets.value(QStringLiteral("after"))->setFocusPolicy(Qt::NoFocus);
    }
    QVERIFY(pane.show(order));
    if (!selected.isEmpty())
        pane.navigator.onViewSelected(viewId(selected), QStringList(), 0);
    pane.focus(focused);
    QCOMPARE(pane.focused(), focused);
    QSignalSpy chosen(&pane.navigator, &CNavigator::viewSelected);

    QVERIFY(pane.navigator.removeView(viewId(removed)));

    QTEST(pane.focused(), "to");
    QCOMPARE(chosen.count(), 0);
    const QStringList left = FrameRows(pane.frame()).order();
    for (const QString &label : left) {
        QCOMPARE(FrameRows(pane.frame()).button(label)->isChecked(), label == selected);
        QCOMPARE(FrameRows(pane.frame()).button(label)->isSelected(), label == selected);
    }
    if (!left.contains(to))
        return;
    // The row that took the place is the pane's one stop: Tab leaves the pane from it.
    const int row = int(left.indexOf(to));
    const QString below = row + 1 < left.size() ? left.at(row + 1) : to;
    pane.press(Qt::Key_Down);
    QCOMPARE(pane.focused(), below);
    pane.press(Qt::Key_Tab);
    QCOMPARE(pane.focused(), QStringLiteral("after"));
}

void tst_Keyboard::focusStaysWhenTheHostRemovesTheViewChosen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("to");

    QTest::newRow("down") << int(Qt::Key_Down) << "C" << "D";
    QTest::newRow("up") << int(Qt::Key_Up) << "A" << "B";
    QTest::newRow("end") << int(Qt::Key_End) << "D" << "C";
}

// The host may remove a view from its slot for the view chosen, here the one an arrow key from
// the selected row came to.
void tst_Keyboard::focusStaysWhenTheHostRemovesTheViewChosen()
{
    QFETCH(int, key);
    QFETCH(QString, chosen);

    WindowWithPane pane;
    QVERIFY(pane.show());
    pane.navigator.onViewSelected(viewId(QStringLiteral("B")), QStringList(), 0);
    pane.focus(QStringLiteral("B"));
    int removals = 0;
    connect(&pane.navigator, &CNavigator::viewSelected, &pane.navigator, [&](const QUuid &id) {
        removals += pane.navigator.removeView(id) ? 1 : 0;
    });

    pane.press(Qt::Key(key));

    QCOMPARE(removals, 1);
    QVERIFY(!FrameRows(pane.frame()).order().contains(chosen));
    QTEST(pane.focused(), "to");
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
