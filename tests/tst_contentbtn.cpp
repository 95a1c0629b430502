// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The view button: its view data, its two display modes, its click and how it paints.
#include <QMovie>
#include <QPushButton>
#include <QtTest>

#include "CContentBtn.h"
#include "NavigationPaneStyle.h"
#include "TestStyle.h"
#include "TraceCapture.h"

namespace {
// Not null on purpose: a new button starts with a null view id, so only an id that was really
// stored or emitted can compare equal to this one.
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
// The expected trace lines in clickEmitsViewChosen spell this text out, so a change here has to be
// made there too.
const QString label = QStringLiteral("Calls");

// A button wired the way the navigator host wires it.
void connectLikeTheHost(CContentBtn *button)
{
    // To be called once per button. A second connection would run onClicked twice per click, and
    // the tests that count viewChosen would see doubled numbers.
    QObject::connect(button, &QAbstractButton::clicked, button, &CContentBtn::onClicked);
}
}

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// a table, and its partner then runs once per row, reading the row with QFETCH and comparing
// against it with QTEST. Column names are matched as strings at run time, so a renamed column has
// to be renamed in both slots.
class tst_ContentBtn : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test before each test function and again before each data row, so no row sees
    // the draw counts or the button style left by the row before.
    void init();

    void newButtonIsMinimizedWithoutApplyingIt();
    void setMode_data();
    void setMode();
    void storingTextsChangesNothingShown();
    void storedTextsFallBackToTheWidget_data();
    void storedTextsFallBackToTheWidget();
    void carriesViewDataWithoutOwningIt();
    void dragLockIsShownToTheStyle();
    void dropHandlerIsStoredNotOwned();
    void clickEmitsViewChosen_data();
    void clickEmitsViewChosen();
    void clickingTheCheckedButtonKeepsItChecked();
    void buttonDoesNotConnectItsOwnClick();
    void setSelectedChecksExclusively();
    void setSelectedFalseUnchecksTheCheckedButton();
    void paintsThroughTheHintedStyle_data();
    void paintsThroughTheHintedStyle();
    void paintHandsTheButtonStateToTheStyle();
    void looksLikeAPushButtonWithoutTheHint_data();
    void looksLikeAPushButtonWithoutTheHint();
    void dragPixmap_data();
    void dragPixmap();
    void dragPixmapOfARowKeepsTheWholeLabel_data();
    void dragPixmapOfARowKeepsTheWholeLabel();

private:
    // Not owned here: QApplication::setStyle takes the style over and deletes it when the next
    // init() installs another. The pointer is therefore good only until the current test or row
    // ends.
    TestStyle *appStyle = nullptr;
};

void tst_ContentBtn::init()
{
    // A fresh application style for every test, so that draw counts start at 0.
    appStyle = new TestStyle;
    QApplication::setStyle(appStyle);
}

// The constructor only records mode 1. The visible effects of minimizing, an emptied text and the
// label as tool tip, appear once setMode(1) is called, as the "minimize" row of setMode_data
// shows.
void tst_ContentBtn::newButtonIsMinimizedWithoutApplyingIt()
{
    CContentBtn button;
    button.setText(label);

    QCOMPARE(button.mode(), 1);
    QCOMPARE(button.text(), label);
    QCOMPARE(button.toolTip(), QString());
    // No label was stored, so this value comes from the widget's own text.
    QCOMPARE(button.labelText(), label);
    QVERIFY(button.isCheckable());
    QVERIFY(button.autoExclusive());
    QVERIFY(!button.isChecked());
    QCOMPARE(button.iconSize(), QSize(16, 16));
    QVERIFY(!button.parent());
    QVERIFY(!button.isDragLocked());
    QVERIFY(!button.isSelected());
    QVERIFY(button.viewId().isNull());
    QVERIFY(button.animatedIcons().isEmpty());
    QVERIFY(!button.dropHandler());
}

// Mode 1 empties the text and moves the label to the tool tip. Mode 0 shows the label, clears the
// tool tip and caps the width at 1000. Other numbers are recorded as the mode but leave text, tool
// tip and width cap as the previous mode set them.
void tst_ContentBtn::setMode_data()
{
    QTest::addColumn<QString>("storedLabel");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("mode");

    const QString none;
    const QString stored = QStringLiteral("Messages");
    // Qt's default maximum width, so this value means that no mode has set a cap.
    const int unlimited = QWIDGETSIZE_MAX;
    QTest::newRow("minimize") << none << QList<int>{1} << none << label << label << unlimited << 1;
    QTest::newRow("minimize-twice") << none << QList<int>{1, 1} << none << label << label << unlimited << 1;
    // The label has to survive being minimized even though none was stored: after mode 1 the text
    // is empty and the tool tip is "Calls", and after mode 0 the text is "Calls" again and the
    // tool tip is empty.
    QTest::newRow("minimize-then-full") << none << QList<int>{1, 0} << label << none << label << 1000 << 0;
    QTest::newRow("full") << none << QList<int>{0} << label << none << label << 1000 << 0;
    QTest::newRow("full-shows-stored-label") << stored << QList<int>{0} << stored << none << stored << 1000 << 0;
    QTest::newRow("minimize-tips-stored-label") << stored << QList<int>{1} << none << stored << stored << unlimited << 1;
    QTest::newRow("other-2") << none << QList<int>{2} << label << none << label << unlimited << 2;
    // Mode 2 inherits the minimized look, with an empty text and the label as tool tip, and only
    // the number reported by mode() changes.
    QTest::newRow("minimize-then-other-2") << none << QList<int>{1, 2} << none << label << label << unlimited << 2;
    // Negative numbers are recorded as well, and the cap of 1000 set by mode 0 stays in force.
    QTest::newRow("full-then-other-minus-1") << none << QList<int>{0, -1} << label << none << label << 1000 << -1;
}

void tst_ContentBtn::setMode()
{
    QFETCH(QString, storedLabel);
    QFETCH(QList<int>, modes);

    CContentBtn button;
    button.setText(label);
    // Has to come before the modes are applied: storing a label does not refresh what is shown, so
    // a later call would leave the old text in place.
    button.setLabelText(storedLabel);
    // Every mode, known or not, makes the button checkable and auto-exclusive again.
    button.setCheckable(false);
    button.setAutoExclusive(false);
    for (int mode : modes)
        button.setMode(mode);

    QTEST(button.text(), "text");
    QTEST(button.toolTip(), "toolTip");
    QTEST(button.labelText(), "labelText");
    QTEST(button.maximumWidth(), "maximumWidth");
    QTEST(button.mode(), "mode");
    QVERIFY(button.isCheckable());
    QVERIFY(button.autoExclusive());
    // Catches a mode change that leaves updates switched off, after which the button would no
    // longer repaint.
    QVERIFY(button.updatesEnabled());
}

// The setters only store. What the user sees changes at the next setMode(), so a caller that
// renames a view has to apply the mode again.
void tst_ContentBtn::storingTextsChangesNothingShown()
{
    CContentBtn button;
    button.setText(label);
    button.setMode(0);

    button.setLabelText(QStringLiteral("Messages"));
    button.setToolTipText(QStringLiteral("All calls"));

    QCOMPARE(button.text(), label);
    QCOMPARE(button.toolTip(), QString());
    QCOMPARE(button.labelText(), QStringLiteral("Messages"));
    QCOMPARE(button.toolTipText(), QStringLiteral("All calls"));

    // Minimizing takes the tool tip from the stored label, "Messages", and not from the stored
    // tool tip "All calls".
    button.setMode(1);
    // The stored tool-tip text takes part in neither mode.
    QCOMPARE(button.toolTip(), QStringLiteral("Messages"));
}

// Each getter prefers its stored text and otherwise reads the live widget, so its answer can
// change with the mode when nothing is stored.
void tst_ContentBtn::storedTextsFallBackToTheWidget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("storedLabel");
    QTest::addColumn<QString>("storedToolTip");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("toolTipText");

    const QString none;
    const QString tip = QStringLiteral("Tip");
    const QString stored = QStringLiteral("Stored");
    QTest::newRow("nothing-anywhere") << none << none << none << none << false << none << none;
    QTest::newRow("widget-texts") << label << tip << none << none << false << label << tip;
    QTest::newRow("stored-texts-win") << label << tip << stored << stored << false << stored << stored;
    // Minimizing moves "Calls" from the text to the tool tip. With nothing stored, toolTipText()
    // then reads the label from the widget's tool tip, while labelText() must still find it
    // although the text is empty.
    QTest::newRow("minimized-tool-tip-is-label") << label << none << none << none << true << label << label;
}

void tst_ContentBtn::storedTextsFallBackToTheWidget()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, storedLabel);
    QFETCH(QString, storedToolTip);
    QFETCH(bool, minimize);

    CContentBtn button;
    button.setText(text);
    button.setToolTip(toolTip);
    button.setLabelText(storedLabel);
    button.setToolTipText(storedToolTip);
    // Applied last, because minimizing works on the texts set above.
    if (minimize)
        button.setMode(1);

    QTEST(button.labelText(), "labelText");
    QTEST(button.toolTipText(), "toolTipText");
}

void tst_ContentBtn::carriesViewDataWithoutOwningIt()
{
    // A QPointer turns null when its object is deleted, so it can tell after the button's deletion
    // whether the movie went with it. The test deletes the movie itself at the end.
    QPointer<QMovie> movie = new QMovie;
    QMap<qint32, QMovie *> icons;
    icons.insert(3, movie);

    auto *button = new CContentBtn;
    button->setViewId(viewA);
    button->setDragLocked(true);
    button->setAnimatedIcons(icons);
    QCOMPARE(button->viewId(), viewA);
    QVERIFY(button->isDragLocked());
    QCOMPARE(button->animatedIcons(), icons);

    delete button;
    QVERIFY(movie);
    delete movie;
}

// A host style marks drag-locked rows by the property; the other buttons carry none.
void tst_ContentBtn::dragLockIsShownToTheStyle()
{
    CContentBtn button;
    QVERIFY(!button.property(NavigationPaneStyle::dragLockedProperty).isValid());
    button.setDragLocked(true);
    QCOMPARE(button.property(NavigationPaneStyle::dragLockedProperty), QVariant(true));
    button.setDragLocked(false);
    // Unlocking has to remove the property, not set it to false: a stored false would still be a
    // valid QVariant and would keep the name among the dynamic properties.
    QVERIFY(!button.property(NavigationPaneStyle::dragLockedProperty).isValid());
    QVERIFY(!button.dynamicPropertyNames().contains(NavigationPaneStyle::dragLockedProperty));
}

// Setting a handler replaces the earlier one without a removal first, and both calls report
// success with true. The handlers on the stack would be deleted twice if the button owned them.
void tst_ContentBtn::dropHandlerIsStoredNotOwned()
{
    QObject first;
    QObject second;
    auto *button = new CContentBtn;

    QVERIFY(button->setDropHandler(&first));
    QCOMPARE(button->dropHandler(), &first);
    QVERIFY(button->setDropHandler(&second));
    QCOMPARE(button->dropHandler(), &second);
    QVERIFY(button->removeDropHandler());
    QVERIFY(!button->dropHandler());

    // A handler deleted while registered is not left behind as a dangling pointer.
    auto *doomed = new QObject;
    button->setDropHandler(doomed);
    delete doomed;
    QVERIFY(!button->dropHandler());

    // Watches the handler through the button's deletion while it is still registered, the one
    // moment at which an owning button would delete it.
    QPointer<QObject> kept = &first;
    button->setDropHandler(&first);
    delete button;
    QVERIFY(kept);
}

void tst_ContentBtn::clickEmitsViewChosen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QUuid>("viewId");

    QTest::newRow("full") << 0 << viewA;
    QTest::newRow("minimized") << 1 << viewA;
    // A button without a view id still emits, passing the null id on, so receivers have to expect
    // one.
    QTest::newRow("no-view-id") << 0 << QUuid();
}

void tst_ContentBtn::clickEmitsViewChosen()
{
    QFETCH(int, mode);
    QFETCH(QUuid, viewId);

    QWidget window;
    auto *button = new CContentBtn;
    button->setParent(&window);
    button->setText(label);
    button->setViewId(viewId);
    button->setMode(mode);
    // A fixed area to hit: mouseClick without a position aims at the widget's centre.
    button->setGeometry(0, 0, 100, 30);
    connectLikeTheHost(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy chosen(button, &CContentBtn::viewChosen);
    // Created after the window is shown, so that only traces caused by the click are collected.
    TraceCapture traces;
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QUuid>(), viewId);
    // The press is traced before the click, which follows on release. Both lines carry the label
    // in the minimized row too, where the button's text is empty.
    QCOMPARE(traces.lines(), (QStringList{QStringLiteral("CContentBtn::mousePressEvent Calls"),
                                          QStringLiteral("CContentBtn::onClicked Calls")}));
    QVERIFY(button->isChecked());
}

void tst_ContentBtn::clickingTheCheckedButtonKeepsItChecked()
{
    QWidget window;
    // A lone auto-exclusive button forms no group and would uncheck.
    auto *other = new CContentBtn;
    other->setParent(&window);
    other->setGeometry(0, 40, 100, 30);
    auto *button = new CContentBtn;
    button->setParent(&window);
    button->setViewId(viewA);
    button->setGeometry(0, 0, 100, 30);
    connectLikeTheHost(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy chosen(button, &CContentBtn::viewChosen);

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(button->isChecked());
    // Clicking the view that is already chosen is reported again; the button does not filter
    // repeats.
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1).at(0).value<QUuid>(), viewA);
}

// click() toggles the check mark without a mouse event, so no press is traced. Without the host's
// connection onClicked does not run either, and viewChosen stays silent.
void tst_ContentBtn::buttonDoesNotConnectItsOwnClick()
{
    CContentBtn button;
    QSignalSpy chosen(&button, &CContentBtn::viewChosen);
    TraceCapture traces;

    button.click();

    QVERIFY(button.isChecked());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(traces.lines().isEmpty());
}

// setSelected(true) sets the button's own flag and checks it. Qt then unchecks the sibling, but
// knows nothing of the flag, so isSelected() and isChecked() can disagree on the button that lost
// the check.
void tst_ContentBtn::setSelectedChecksExclusively()
{
    QWidget parent;
    auto *first = new CContentBtn;
    auto *second = new CContentBtn;
    first->setParent(&parent);
    second->setParent(&parent);

    first->setSelected(true);
    QVERIFY(first->isChecked());
    second->setSelected(true);

    QVERIFY(second->isChecked());
    QVERIFY(second->isSelected());
    QVERIFY(!first->isChecked());
    // Only the checked state belongs to the group; the flag is the caller's to clear.
    QVERIFY(first->isSelected());
}

// Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so
// setSelected(false) has to do more than pass the value on. The closing checks make sure that
// exclusivity is still in force afterwards, with no button left checked in between.
void tst_ContentBtn::setSelectedFalseUnchecksTheCheckedButton()
{
    QWidget parent;
    auto *first = new CContentBtn;
    auto *second = new CContentBtn;
    first->setParent(&parent);
    second->setParent(&parent);
    second->setSelected(true);

    second->setSelected(false);

    QVERIFY(!second->isSelected());
    QVERIFY(!second->isChecked());
    QVERIFY(!first->isChecked());
    // Still one group: checking one button unchecks the other.
    QVERIFY(second->autoExclusive());
    first->setSelected(true);
    second->setSelected(true);
    QVERIFY(!first->isChecked());
}

// Exactly one of three styles draws each button. A style named by the button's effective style
// comes first; if none is named, the application style draws, even when the button has a style of
// its own.
void tst_ContentBtn::paintsThroughTheHintedStyle_data()
{
    QTest::addColumn<bool>("ownStyle");
    QTest::addColumn<bool>("ownStyleNamesDrawer");
    QTest::addColumn<bool>("appStyleNamesDrawer");
    QTest::addColumn<int>("appDraws");
    QTest::addColumn<int>("ownDraws");
    QTest::addColumn<int>("drawerDraws");

    QTest::newRow("own-style-names-drawer") << true << true << false << 0 << 0 << 1;
    // The application style is asked for nothing here, and yet it draws.
    QTest::newRow("own-style-silent") << true << false << true << 1 << 0 << 0;
    // Without a style of its own the button uses the application style, so the drawer named there
    // is found.
    QTest::newRow("application-style-names-drawer") << false << false << true << 0 << 0 << 1;
    QTest::newRow("no-style-names-drawer") << false << false << false << 1 << 0 << 0;
}

void tst_ContentBtn::paintsThroughTheHintedStyle()
{
    QFETCH(bool, ownStyle);
    QFETCH(bool, ownStyleNamesDrawer);
    QFETCH(bool, appStyleNamesDrawer);

    // Declared before the button so that they outlive it: QWidget::setStyle does not take
    // ownership.
    TestStyle drawer;
    TestStyle own;
    if (ownStyleNamesDrawer)
        own.setButtonStyle(&drawer);
    if (appStyleNamesDrawer)
        appStyle->setButtonStyle(&drawer);

    CContentBtn button;
    button.setText(label);
    button.resize(100, 24);
    if (ownStyle)
        button.setStyle(&own);
    // Renders the button at once and without showing it. That is one paint, so each draw count is
    // 0 or 1.
    button.grab();

    QTEST(appStyle->pushButtonDraws(), "appDraws");
    QTEST(own.pushButtonDraws(), "ownDraws");
    QTEST(drawer.pushButtonDraws(), "drawerDraws");
}

// Checks that the style option is filled from the button, and that its rectangle covers the whole
// widget with no margin taken off.
void tst_ContentBtn::paintHandsTheButtonStateToTheStyle()
{
    TestStyle drawer;
    appStyle->setButtonStyle(&drawer);
    CContentBtn button;
    button.setText(label);
    button.setChecked(true);
    button.resize(100, 24);

    button.grab();

    QCOMPARE(drawer.pushButtonDraws(), 1);
    const QStyleOptionButton option = drawer.lastPushButton();
    QCOMPARE(option.text, label);
    QVERIFY(option.state & QStyle::State_On);
    QCOMPARE(option.iconSize, QSize(16, 16));
    QCOMPARE(option.rect, QRect(0, 0, 100, 24));
}

void tst_ContentBtn::looksLikeAPushButtonWithoutTheHint_data()
{
    QTest::addColumn<bool>("keyboardFocus");

    QTest::newRow("without-focus") << false;
    // Qt's own focus frame, as the style draws it once the focus came by keyboard.
    QTest::newRow("keyboard-focus") << true;
}

void tst_ContentBtn::looksLikeAPushButtonWithoutTheHint()
{
    QFETCH(bool, keyboardFocus);

    QWidget window;
    auto *button = new CContentBtn;
    button->setParent(&window);
    auto *plain = new QPushButton(&window);
    // Brings the plain button to the defaults that a new CContentBtn has. It is not
    // auto-exclusive, so it stays outside the other's group and both can be checked at once.
    plain->setCheckable(true);
    plain->setIconSize(QSize(16, 16));
    QList<QImage> unfocused;
    // The cast gives the braced list one element type. The order matters for the comparisons
    // below: index 0 is the CContentBtn, index 1 the plain button.
    for (QPushButton *each : {static_cast<QPushButton *>(button), plain}) {
        each->setText(label);
        each->setChecked(true);
        each->resize(100, 24);
        unfocused.append(each->grab().toImage());
    }
    QCOMPARE(unfocused.at(0), unfocused.at(1));
    if (!keyboardFocus)
        return;

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Style options report keyboard focus from this window attribute, and styles commonly leave
    // the focus frame out without it.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    QList<QImage> focused;
    for (QPushButton *each : {static_cast<QPushButton *>(button), plain}) {
        each->setFocus(Qt::TabFocusReason);
        QVERIFY(each->hasFocus());
        focused.append(each->grab().toImage());
    }
    QCOMPARE(focused.at(0), focused.at(1));
    // Shows that focus really changed the picture; otherwise the equality above would say nothing
    // about the focus frame.
    QVERIFY(focused.at(0) != unfocused.at(0));
}

// Worked for 120x22 in full mode: less 4 on each side it is 112x14, the height becomes 14 * 9 / 10
// = 12, and the width follows as 112 * 12 / 14 = 96. The hot spot is a quarter of the width and
// half the height, (24, 6); right to left it is 96 - 24 = 72 across. A row of 120x7 loses no
// border: 7 * 9 / 10 = 6, and 120 * 6 / 7 rounds to 103.
void tst_ContentBtn::dragPixmap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("pixmapSize");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // Full mode: less a four-pixel border, then scaled to 0.9 of its height, truncated.
    QTest::newRow("full-120x22") << 0 << QSize(120, 22) << QSize(96, 12) << QPoint(24, 6) << Qt::LeftToRight;
    QTest::newRow("full-200x24") << 0 << QSize(200, 24) << QSize(168, 14) << QPoint(42, 7) << Qt::LeftToRight;
    QTest::newRow("other-mode-2-120x22") << 2 << QSize(120, 22) << QSize(96, 12) << QPoint(24, 6) << Qt::LeftToRight;
    // Minimized: less the outermost one-pixel border, centred under the cursor.
    QTest::newRow("minimized-40x22") << 1 << QSize(40, 22) << QSize(38, 20) << QPoint(19, 10) << Qt::LeftToRight;
    // Minimized pixmaps are not scaled. The halves of 39 and 21 are truncated, which gives (19,
    // 10).
    QTest::newRow("minimized-41x23") << 1 << QSize(41, 23) << QSize(39, 21) << QPoint(19, 10) << Qt::LeftToRight;
    QTest::newRow("minimized-3x3") << 1 << QSize(3, 3) << QSize(1, 1) << QPoint(0, 0) << Qt::LeftToRight;
    // Too small for its border: nothing to grab, and no other part of the button instead.
    QTest::newRow("full-6x22") << 0 << QSize(6, 22) << QSize(0, 0) << QPoint(0, 0) << Qt::LeftToRight;
    // Lower than the label's line: nothing left out, the whole button scaled.
    QTest::newRow("full-120x7") << 0 << QSize(120, 7) << QSize(103, 6) << QPoint(25, 3) << Qt::LeftToRight;
    // Taking one pixel off each side leaves a width of -1 here and 0 in the next row; both must
    // give an empty pixmap.
    QTest::newRow("minimized-1x22") << 1 << QSize(1, 22) << QSize(0, 0) << QPoint(0, 0) << Qt::LeftToRight;
    QTest::newRow("minimized-2x2") << 1 << QSize(2, 2) << QSize(0, 0) << QPoint(0, 0) << Qt::LeftToRight;
    // Right to left the pixmap shows the button mirrored, and the cursor holds it at the
    // mirrored place.
    QTest::newRow("full-120x22-right-to-left") << 0 << QSize(120, 22) << QSize(96, 12) << QPoint(72, 6)
                                               << Qt::RightToLeft;
    // Mirroring changes nothing here: the centre of a width of 38 is 19 from either side.
    QTest::newRow("minimized-40x22-right-to-left") << 1 << QSize(40, 22) << QSize(38, 20) << QPoint(19, 10)
                                                   << Qt::RightToLeft;
}

void tst_ContentBtn::dragPixmap()
{
    QFETCH(int, mode);
    QFETCH(QSize, buttonSize);
    QFETCH(Qt::LayoutDirection, direction);

    CContentBtn button;
    button.setLayoutDirection(direction);
    // A label's line of 14 pixels at most, the usual one, which leaves a 22-pixel row room for
    // the whole border.
    QFont font = button.font();
    // Set in pixels, so that the line height does not follow the screen's resolution.
    font.setPixelSize(11);
    button.setFont(font);
    // The expected sizes hold only under this condition. A 22-pixel row less 4 above and 4 below
    // leaves 14, and a taller line would not fit into that.
    QVERIFY(button.fontMetrics().height() <= 14);
    button.setText(label);
    button.setMode(mode);
    button.resize(buttonSize);

    QTEST(button.dragPixmap().size(), "pixmapSize");
    // An empty result has to be a null pixmap, so callers can test for it with isNull().
    QCOMPARE(button.dragPixmap().isNull(), button.dragPixmap().size().isEmpty());
    QTEST(button.dragHotSpot(), "hotSpot");
}

void tst_ContentBtn::dragPixmapOfARowKeepsTheWholeLabel_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // The heights lie on both sides of 22, where the full border starts to fit round a 14-pixel
    // line. Below that, a smaller border has to be chosen.
    for (const int height : {14, 16, 17, 20, 22, 24, 30, 41}) {
        QTest::addRow("%d, left to right", height) << height << Qt::LeftToRight;
        QTest::addRow("%d, right to left", height) << height << Qt::RightToLeft;
    }
}

// The image of a row leaves out no line that the label is painted on; from a row with room
// for a four-pixel border round the label's line on, 22 pixels for the usual 14-pixel line,
// it is the row less that border, scaled to 0.9 of its height.
void tst_ContentBtn::dragPixmapOfARowKeepsTheWholeLabel()
{
    QFETCH(int, height);
    QFETCH(Qt::LayoutDirection, direction);

    CContentBtn button;
    button.setLayoutDirection(direction);
    button.setText(label);
    button.setMode(CContentBtn::FullMode);
    button.resize(150, height);
    const QImage image = button.dragPixmap().toImage();
    QVERIFY(!image.isNull());

    // The border left out, found from the image's height.
    int border = -1;
    // At most one candidate can match, because two pixels less always lower the scaled height by
    // at least one. For a height of 22 the candidates 0 to 4 give 19, 18, 16, 14 and 12, so an
    // image 12 pixels high means a border of 4.
    for (int candidate = 0; candidate <= 4; ++candidate) {
        if ((height - 2 * candidate) * 9 / 10 == image.height())
            border = candidate;
    }
    QVERIFY2(border != -1, qPrintable(QString::number(image.height())));
    // The lines that the label is painted on: those that differ from the unlabelled button.
    const QImage labelled = button.grab().toImage();
    // Only the painted text may differ between the two pictures, so mode, size and direction stay
    // untouched.
    button.setText(QString());
    const QImage unlabelled = button.grab().toImage();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < labelled.width(); ++x) {
            // One differing pixel is enough for a line to count. The first such line fixes top,
            // and each later one moves bottom down.
            if (labelled.pixel(x, y) != unlabelled.pixel(x, y)) {
                top = top == -1 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    // Equal pictures would mean that no label was painted, and there would be nothing to check the
    // border against.
    QVERIFY(top != -1);
    QVERIFY2(border <= top && bottom < height - border,
             qPrintable(QStringLiteral("border %1, label on lines %2 to %3").arg(border).arg(top).arg(bottom)));

    // Only rows with 4 pixels to spare both above and below the line get the exact comparison.
    // With a 14-pixel line a height of 22 goes on and 20 stops here.
    if (height - button.fontMetrics().height() < 8)
        return;
    // The text was emptied for the comparison above and has to be back before the button is
    // grabbed again.
    button.setText(label);
    const QPixmap rowLessBorder = button.grab(button.rect().adjusted(4, 4, -4, -4));
    // Compared pixel by pixel, so dragPixmap() has to give the same result as this smooth scaling.
    // A 150x22 row gives 142x14 here and an image 12 pixels high.
    QCOMPARE(image, rowLessBorder.scaledToHeight(rowLessBorder.height() * 9 / 10, Qt::SmoothTransformation).toImage());
}

// Supplies main() with the QApplication that init() needs. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ContentBtn)
#include "tst_contentbtn.moc"
