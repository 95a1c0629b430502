// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The stand-in host as a person uses it: the pane in its window, a click switching the view,
// the phone selector keeping each phone's order, the keyboard and accessibility, the log, the
// quit shortcut, the marks of the sidebar.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <csignal>

#include "CDropHandler.h"
#include "CHostStyle.h"
#include "CHostWindow.h"
#include "FindButton.h"
#include "HostScreenshot.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "NavigationPaneStyle.h"
#include "NavigationPaneVersion.h"
#include "SettingsSandbox.h"
#include "SidebarPalette.h"

namespace {
// The settings group the plug-in keeps its state in.
const QString pluginGroup = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}/");

// Pixels in rect that are drawn in the text colour, give or take.
int textPixels(const QImage &image, const QRect &rect, const QColor &text)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - text.red()) + qAbs(pixel.green() - text.green()) + qAbs(pixel.blue() - text.blue()) < 60)
                ++count;
        }
    }
    return count;
}

int focusRingPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == SidebarPalette::focusRing ? 1 : 0;
    }
    return count;
}

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &color) {
        auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A colour drawn over another, by its alpha.
QColor over(const QColor &top, const QColor &bottom)
{
    const double alpha = top.alphaF();
    return QColor::fromRgbF(top.redF() * alpha + bottom.redF() * (1 - alpha),
                            top.greenF() * alpha + bottom.greenF() * (1 - alpha),
                            top.blueF() * alpha + bottom.blueF() * (1 - alpha));
}

// The mean column of the pixels that differ between two pictures of one size; -1 for none.
int meanChangedColumn(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                sum += x;
                ++count;
            }
        }
    }
    return count ? int(sum / count) : -1;
}

enum class Closing { CloseButton, QuitShortcut };
}
Q_DECLARE_METATYPE(Closing)

class tst_HostWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void paneStandsInTheLeftColumn();
    void screenshotShowsOneLabelledRowPerView();
    void styleSheetOptionThemesThePane();
    void viewAddedWhileShownGetsARow();
    void hostedControlComesWithItsView();
    void clickSwitchesTheViewAndChecksTheButton();
    void eachPhoneKeepsItsOrder_data();
    void eachPhoneKeepsItsOrder();
    void optionsLastAcrossRuns();
    void viewsMenuRemovesAndAddsViews();
    void keyboardAloneChoosesAndReordersTheViews();
    void regionsHaveAccessibleNames();
    void tabChainFollowsTheScreen_data();
    void tabChainFollowsTheScreen();
    void everyTabStopShowsItsFocus_data();
    void everyTabStopShowsItsFocus();
    void logShowsLinesInTheOrderTheyHappened();
    void closingTakesThePaneDown_data();
    void closingTakesThePaneDown();
    void filterPlaceholderIsReadableOnThePane();
    void dragLockedRowCarriesALock();
    void dropTargetRowIsOutlined();
    void messagesCountsUnreadUntilOpened();
    void photosSaysNewUntilOpened_data();
    void photosSaysNewUntilOpened();
    void messagesIconStandsOutOfTheSelectedRow();
    void controlsAreNamedForAssistiveTechnology();
    void windowFitsItsScreen();
    void terminationSignalsCloseTheWindow_data();
    void terminationSignalsCloseTheWindow();
    void sidebarStatesStandApart_data();
    void sidebarStatesStandApart();
    void rowsMirrorRightToLeft_data();
    void rowsMirrorRightToLeft();
    void sampleStyleSheetMeetsItsTargets_data();
    void sampleStyleSheetMeetsItsTargets();
    void missingPluginIsReported();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    QPushButton *button(const QString &label) const;
    QList<QRect> rowsInWindow() const;
    void showWindow();
    QString organizationFile() const;
    // Shows the window active, with the view of this sample index chosen, and the focus on
    // the first widget of its tab chain, the phone selector.
    bool showActiveOnView(int view);

    SettingsSandbox sandbox;
    CHostWindow *window = nullptr;
};

void tst_HostWindow::initTestCase()
{
    QApplication::setStyle(new CHostStyle);
    QVERIFY(sandbox.isValid());
}

void tst_HostWindow::cleanup()
{
    delete window;
    window = nullptr;
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The host keeps its options and the pane its order across runs, and each test is a first.
    QSettings().clear();
    QFile::remove(organizationFile());
}

void tst_HostWindow::showWindow()
{
    window = new CHostWindow(LoadedPlugin::moduleFile());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

QPushButton *tst_HostWindow::button(const QString &label) const
{
    return buttonLabelled(window->paneWidget(), label);
}

void tst_HostWindow::paneStandsInTheLeftColumn()
{
    showWindow();
    QVERIFY(window->isPaneLoaded());
    QWidget *pane = window->paneWidget();
    QVERIFY(pane);
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->window(), static_cast<QWidget *>(window));
    QVERIFY(pane->mapTo(window, QPoint()).x() < window->findChild<QStackedWidget *>()->mapTo(window, QPoint()).x());

    const QList<QPushButton *> buttons = pane->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), CHostWindow::sampleViews().size());
    for (QPushButton *shown : buttons) {
        QVERIFY(shown->isVisible());
        QVERIFY(shown->height() > 0);
    }
    QCOMPARE(window->currentView(), CHostWindow::sampleViews().first().id);
    QVERIFY(button(CHostWindow::sampleViews().first().label)->isChecked());
}

QList<QRect> tst_HostWindow::rowsInWindow() const
{
    QList<QRect> rows;
    const QList<QPushButton *> buttons = window->paneWidget()->findChildren<QPushButton *>();
    for (QPushButton *shown : buttons)
        rows << QRect(shown->mapTo(window, QPoint()), shown->size());
    std::sort(rows.begin(), rows.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    return rows;
}

// The demo's own picture of itself, taken by the host executable, shows every sample view as
// one row of the host style's height in the pane, with its label painted.
void tst_HostWindow::screenshotShowsOneLabelledRowPerView()
{
    showWindow();
    const QList<QRect> rows = rowsInWindow();
    const QRect pane(window->paneWidget()->mapTo(window, QPoint()), window->paneWidget()->size());
    QCOMPARE(rows.size(), CHostWindow::sampleViews().size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).height(), int(CHostStyle::rowHeight));
        QVERIFY(pane.contains(rows.at(i)));
        if (i > 0)
            QCOMPARE(rows.at(i).top(), rows.at(i - 1).bottom() + 1);
    }
    const QSize windowSize = window->size();
    delete window;
    window = nullptr;

    QTemporaryDir folder;
    const QImage image = hostScreenshot(folder);
    QCOMPARE(image.size(), windowSize);
    for (const QRect &row : rows) {
        // The label stands right of the icon, dark on the selected first row, light on others;
        // an empty row has no pixels of the text colour there.
        const QRect label = row.adjusted(row.height(), 4, -4, -4);
        const QColor text = row == rows.first() ? SidebarPalette::selectedText : SidebarPalette::text;
        QVERIFY2(textPixels(image, label, text) > 20, qPrintable(QStringLiteral("no label in row at y=%1").arg(row.top())));
    }
    // The checked row, the first view, carries the accent bar at its left edge.
    QCOMPARE(image.pixelColor(rows.first().left() + 1, rows.first().center().y()), SidebarPalette::accent);
    QVERIFY(image.pixelColor(rows.last().left() + 1, rows.last().center().y()) != SidebarPalette::accent);
    // The first view, Messages, counts its unread messages at the end of its row, in the host
    // style's accent.
    int badgePixels = 0;
    const QRect messages = rows.first();
    for (int x = messages.center().x(); x <= messages.right(); ++x) {
        for (int y = messages.top(); y <= messages.bottom(); ++y)
            badgePixels += image.pixelColor(x, y) == SidebarPalette::accent ? 1 : 0;
    }
    QVERIFY2(badgePixels > 20, qPrintable(QString::number(badgePixels)));
}

// A style sheet given to the host themes the pane's rows by their roles from the first picture
// on: here the bottom row alone, in a colour of its own.
void tst_HostWindow::styleSheetOptionThemesThePane()
{
    QTemporaryDir folder;
    QFile sheet(folder.filePath(QStringLiteral("pane.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QPushButton[com_varda_qstyleRole=\"mainWindow.navigation.button.last\"]"
                " { background: #00ff00; border: none; }");
    sheet.close();

    const QImage image = hostScreenshot(folder, {QStringLiteral("--stylesheet"), sheet.fileName()});
    QVERIFY(!image.isNull());
    int themed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            themed += image.pixelColor(x, y) == QColor(0x00, 0xff, 0x00) ? 1 : 0;
    }
    // Most of one row of about 130 by 22 pixels, and no more than one.
    QVERIFY2(themed > 1000 && themed < 130 * 30, qPrintable(QString::number(themed)));
}

void tst_HostWindow::viewAddedWhileShownGetsARow()
{
    showWindow();
    const QUuid notes = QUuid::createUuid();
    window->interfaces().viewNavigation->addView(notes, QStringLiteral("Notes"), QString(), QIcon(), false, {});
    QPushButton *added = button(QStringLiteral("Notes"));
    QVERIFY(added);
    QVERIFY(added->isVisible());
    QTRY_COMPARE(rowsInWindow().size(), CHostWindow::sampleViews().size() + 1);
    QTRY_COMPARE(rowsInWindow().last(), QRect(added->mapTo(window, QPoint()), added->size()));
    QCOMPARE(added->height(), int(CHostStyle::rowHeight));
}

void tst_HostWindow::hostedControlComesWithItsView()
{
    showWindow();
    QLineEdit *filter = window->hostedFilter();
    QVERIFY(filter);
    QVERIFY(filter->isHidden());
    QCOMPARE(filter->window(), static_cast<QWidget *>(window));

    const CHostWindow::SampleView contacts = CHostWindow::sampleViews().at(1);
    QCOMPARE(contacts.id, CHostWindow::filteredView());
    QTest::mouseClick(button(contacts.label), Qt::LeftButton);
    QVERIFY(filter->isVisible());
    QVERIFY(filter->mapTo(window, QPoint()).y() < rowsInWindow().first().top());

    // The control works for its view while the pane hosts it.
    QTest::keyClicks(filter, QStringLiteral("ada"));
    const QListWidget *list = window->findChild<QStackedWidget *>()->currentWidget()->findChild<QListWidget *>();
    int shown = 0;
    for (int row = 0; row < list->count(); ++row)
        shown += list->item(row)->isHidden() ? 0 : 1;
    QCOMPARE(shown, 1);

    QTest::mouseClick(button(CHostWindow::sampleViews().first().label), Qt::LeftButton);
    QVERIFY(filter->isHidden());
}

void tst_HostWindow::clickSwitchesTheViewAndChecksTheButton()
{
    showWindow();
    const CHostWindow::SampleView contacts = CHostWindow::sampleViews().at(1);
    QTest::mouseClick(button(contacts.label), Qt::LeftButton);
    QCOMPARE(window->currentView(), contacts.id);
    QVERIFY(button(contacts.label)->isChecked());
    QVERIFY(!button(CHostWindow::sampleViews().first().label)->isChecked());
}

// The organization's settings file beside the settings folder, which Qt reads as a fallback.
QString tst_HostWindow::organizationFile() const
{
    return QDir(sandbox.path()).filePath(QCoreApplication::organizationName() + QStringLiteral(".conf"));
}

void tst_HostWindow::eachPhoneKeepsItsOrder_data()
{
    QTest::addColumn<QByteArray>("fallback");

    QTest::newRow("settings file alone") << QByteArray();
    QTest::newRow("fallback file beside the settings folder") << QByteArrayLiteral("[General]\nshared=1\n");
}

void tst_HostWindow::eachPhoneKeepsItsOrder()
{
    QFETCH(QByteArray, fallback);
    if (!fallback.isEmpty()) {
        QFile organization(organizationFile());
        QVERIFY(organization.open(QIODevice::WriteOnly));
        QCOMPARE(organization.write(fallback), qint64(fallback.size()));
    }
    showWindow();
    const QList<CHostWindow::SampleView> views = CHostWindow::sampleViews();
    auto *navigation = qobject_cast<IViewNavigationSetup *>(window->plugin());
    QVERIFY(navigation);
    auto *phones = window->findChild<QComboBox *>();

    // Phone 1 gets the first view moved to the bottom; phone 2 keeps the registration order.
    navigation->reOrderViews({views.first().id});
    const QList<QUuid> firstPhoneOrder = navigation->getViewOrder();
    QCOMPARE(firstPhoneOrder.last(), views.first().id);
    phones->setCurrentIndex(1);
    QCOMPARE(navigation->getViewOrder(), firstPhoneOrder);
    navigation->reOrderViews({views.at(1).id, views.at(0).id});
    const QList<QUuid> secondPhoneOrder = navigation->getViewOrder();

    phones->setCurrentIndex(0);
    QCOMPARE(navigation->getViewOrder(), firstPhoneOrder);
    phones->setCurrentIndex(1);
    QCOMPARE(navigation->getViewOrder(), secondPhoneOrder);

    // And across runs: the order is in the settings file once the host has shut down.
    delete window;
    window = nullptr;
    QFile file(sandbox.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.contains(CHostWindow::samplePhones().first().toUtf8()));
    QVERIFY(written.contains(views.first().id.toString().toUtf8()));
    // The host starts with the phone chosen last.
    showWindow();
    navigation = qobject_cast<IViewNavigationSetup *>(window->plugin());
    phones = window->findChild<QComboBox *>();
    QCOMPARE(phones->currentIndex(), 1);
    QCOMPARE(navigation->getViewOrder(), secondPhoneOrder);
    phones->setCurrentIndex(0);
    QCOMPARE(navigation->getViewOrder(), firstPhoneOrder);
}

// The ordering switch and the phone last chosen are as the user left them in the run before.
void tst_HostWindow::optionsLastAcrossRuns()
{
    showWindow();
    auto *ordering = window->findChild<QCheckBox *>();
    QVERIFY(ordering->isChecked());
    ordering->setChecked(false);
    window->findChild<QComboBox *>()->setCurrentIndex(1);
    delete window;
    window = nullptr;

    showWindow();
    QVERIFY(!window->findChild<QCheckBox *>()->isChecked());
    QCOMPARE(window->findChild<QComboBox *>()->currentText(), CHostWindow::samplePhones().at(1));
    // The pane was told as well: Alt with an arrow moves no row.
    const QList<QUuid> order = window->interfaces().viewNavigation->getViewOrder();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    button(CHostWindow::sampleViews().first().label)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(window->interfaces().viewNavigation->getViewOrder(), order);
}

// The Views menu lists the optional views, checked while the pane shows them: unchecking one
// takes its row away, checking one gives it a row again, or for the first time.
void tst_HostWindow::viewsMenuRemovesAndAddsViews()
{
    showWindow();
    QMenu *menu = nullptr;
    for (QAction *action : window->menuBar()->actions()) {
        if (action->menu() && action->text().remove(QLatin1Char('&')) == QStringLiteral("Views"))
            menu = action->menu();
    }
    QVERIFY(menu);
    QList<CHostWindow::SampleView> optional;
    for (const CHostWindow::SampleView &view : CHostWindow::sampleViews() + CHostWindow::extraViews()) {
        if (view.optional)
            optional.append(view);
    }
    QStringList listed;
    for (QAction *action : menu->actions())
        listed.append(action->text());
    QStringList expected;
    for (const CHostWindow::SampleView &view : std::as_const(optional))
        expected.append(view.label);
    QCOMPARE(listed, expected);

    const auto actionFor = [menu](const QString &label) {
        for (QAction *action : menu->actions()) {
            if (action->text() == label)
                return action;
        }
        return static_cast<QAction *>(nullptr);
    };
    const auto order = [this] { return window->interfaces().viewNavigation->getViewOrder(); };
    for (const CHostWindow::SampleView &view : std::as_const(optional)) {
        const bool shown = order().contains(view.id);
        QCOMPARE(actionFor(view.label)->isChecked(), shown);
        actionFor(view.label)->trigger();
        QCOMPARE(order().contains(view.id), !shown);
        QCOMPARE(button(view.label) != nullptr, !shown);
        actionFor(view.label)->trigger();
        QCOMPARE(order().contains(view.id), shown);
    }
    // All of them at once: one row each.
    for (const CHostWindow::SampleView &view : std::as_const(optional)) {
        if (!actionFor(view.label)->isChecked())
            actionFor(view.label)->trigger();
    }
    QCOMPARE(order().size(), CHostWindow::sampleViews().size() + CHostWindow::extraViews().size());
}

// Tab brings the focus to the selected view's button, and takes it on out of the pane; the
// arrows, Home and End choose views row by row, and Alt with an arrow reorders them.
void tst_HostWindow::keyboardAloneChoosesAndReordersTheViews()
{
    QSettings().clear();
    showWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QList<CHostWindow::SampleView> views = CHostWindow::sampleViews();
    QWidget *pane = window->paneWidget();
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    };
    const auto focusedLabel = [] {
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        return focused ? focused->text() : QString();
    };

    QWidget *start = window->findChild<QComboBox *>();
    start->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int tabs = 0; tabs < 50; ++tabs) {
        press(Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        if (pane->isAncestorOf(QApplication::focusWidget()))
            reached.append(focusedLabel());
    }
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(reached, QStringList(views.first().label));

    while (!pane->isAncestorOf(QApplication::focusWidget()))
        press(Qt::Key_Tab);
    for (int row = 1; row < views.size(); ++row) {
        press(Qt::Key_Down);
        QCOMPARE(focusedLabel(), views.at(row).label);
        QCOMPARE(window->currentView(), views.at(row).id);
    }
    press(Qt::Key_Home);
    QCOMPARE(window->currentView(), views.first().id);
    press(Qt::Key_End);
    QCOMPARE(window->currentView(), views.last().id);
    QVERIFY(views.last().dragLocked);
    const QList<QUuid> registered = window->interfaces().viewNavigation->getViewOrder();
    press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(window->interfaces().viewNavigation->getViewOrder(), registered);

    press(Qt::Key_Home);
    const QPlainTextEdit *log = window->findChild<QPlainTextEdit *>();
    const int logged = log->toPlainText().size();
    press(Qt::Key_Down, Qt::AltModifier);
    QList<QUuid> moved = registered;
    moved.move(0, 1);
    QCOMPARE(window->interfaces().viewNavigation->getViewOrder(), moved);
    QCOMPARE(focusedLabel(), views.first().label);
    QCOMPARE(window->currentView(), views.first().id);
    const auto loggedSince = [&] {
        return log->toPlainText().mid(logged).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    QTRY_VERIFY(loggedSince().contains(QStringLiteral("viewOrderChanged(%1, %2, %3, %4, %5)")
                                           .arg(views.at(1).label, views.at(0).label, views.at(2).label,
                                                views.at(3).label, views.at(4).label)));
    QVERIFY(!loggedSince().join(QLatin1Char('\n')).contains(QStringLiteral("viewSelected(")));

    // The host style rings the focused row, and no other.
    QVERIFY(focusRingPixels(button(views.first().label)->grab().toImage()) > 2 * CHostStyle::rowHeight);
    QCOMPARE(focusRingPixels(button(views.at(1).label)->grab().toImage()), 0);
}

void tst_HostWindow::regionsHaveAccessibleNames()
{
    showWindow();
    const QList<QWidget *> regions{window->paneWidget()->parentWidget(), window->findChild<QStackedWidget *>(),
                                   window->findChild<QPlainTextEdit *>()};
    QStringList names;
    for (QWidget *region : regions)
        names.append(QAccessible::queryAccessibleInterface(region)->text(QAccessible::Name));
    QCOMPARE(names, (QStringList{QStringLiteral("Navigation"), QStringLiteral("Current view"), QStringLiteral("Log")}));
}

// A click's trace lines come before the host's signal lines that they caused.
bool tst_HostWindow::showActiveOnView(int view)
{
    window = new CHostWindow(LoadedPlugin::moduleFile());
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    button(CHostWindow::sampleViews().at(view).label)->click();
    // As the Tab key that would have brought the focus there: the window shows the focus.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->findChild<QComboBox *>()->setFocus(Qt::TabFocusReason);
    return true;
}

void tst_HostWindow::tabChainFollowsTheScreen_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("chain");

    const QStringList toolbar{QStringLiteral("Phone:"), QStringLiteral("Let me reorder the views"),
                              QStringLiteral("Reset order")};
    const QList<CHostWindow::SampleView> views = CHostWindow::sampleViews();
    // The pane's rows are one stop, which the pane keeps; a view's control follows them.
    const QString rows = QStringLiteral("rows");
    QTest::newRow("messages") << 0 << toolbar + QStringList{rows, QStringLiteral("Log")};
    QTest::newRow("contacts-with-its-filter")
        << 1 << toolbar + QStringList{rows, QStringLiteral("Filter contacts"), QStringLiteral("Contact list"),
                                      QStringLiteral("Log")};
    QTest::newRow("photos") << 3 << toolbar + QStringList{rows, QStringLiteral("Dropped items"), QStringLiteral("Log")};
}

// Tab goes through the window as it reads: the toolbar, the pane, the view's own widgets, the
// log, and back to the start.
void tst_HostWindow::tabChainFollowsTheScreen()
{
    QFETCH(int, view);
    QFETCH(QStringList, chain);

    QVERIFY(showActiveOnView(view));
    QWidget *pane = window->paneWidget();
    const auto nameOf = [pane](QWidget *widget) {
        if (!widget)
            return QString();
        if (qobject_cast<QPushButton *>(widget) && pane->isAncestorOf(widget))
            return QStringLiteral("rows");
        const QString name = widget->accessibleName();
        if (!name.isEmpty())
            return name;
        const auto labels = QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.first().first->text(QAccessible::Name);
        if (auto *field = qobject_cast<QLineEdit *>(widget))
            return field->placeholderText();
        auto *button = qobject_cast<QAbstractButton *>(widget);
        return button ? button->text() : QString::fromLatin1(widget->metaObject()->className());
    };

    QStringList reached{nameOf(QApplication::focusWidget())};
    for (int tabs = 0; tabs < 20; ++tabs) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        if (nameOf(QApplication::focusWidget()) == reached.first())
            break;
        reached.append(nameOf(QApplication::focusWidget()));
    }
    QVERIFY2(reached == chain, qPrintable(reached.join(QStringLiteral(", "))));
}

void tst_HostWindow::everyTabStopShowsItsFocus_data()
{
    QTest::addColumn<int>("view");

    QTest::newRow("messages") << 0;
    QTest::newRow("contacts") << 1;
    QTest::newRow("photos") << 3;
}

// Each widget that Tab reaches looks otherwise once Tab has taken the focus on.
void tst_HostWindow::everyTabStopShowsItsFocus()
{
    QFETCH(int, view);
    QVERIFY(showActiveOnView(view));
    QWidget *start = QApplication::focusWidget();
    for (int tabs = 0; tabs < 20; ++tabs) {
        QWidget *stop = QApplication::focusWidget();
        const QImage focused = stop->grab().toImage();
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QVERIFY2(stop->grab().toImage() != focused, stop->metaObject()->className());
        if (QApplication::focusWidget() == start)
            break;
    }
    QCOMPARE(QApplication::focusWidget(), start);
}

void tst_HostWindow::logShowsLinesInTheOrderTheyHappened()
{
    showWindow();
    const QPlainTextEdit *log = window->findChild<QPlainTextEdit *>();
    QVERIFY(log);
    const QString contacts = CHostWindow::sampleViews().at(1).label;
    QTest::mouseClick(button(contacts), Qt::LeftButton);

    const QStringList expected = {
        QStringLiteral("trace: CContentBtn::onClicked ") + contacts,
        QStringLiteral("trace: CNavigator::onViewChosen()"),
        QStringLiteral("viewSelected(%1)").arg(contacts),
        QStringLiteral("trace: CNavigator::onViewSelected()"),
        QStringLiteral("buttonsSelected(%1)").arg(contacts),
    };
    QTRY_VERIFY(log->toPlainText().endsWith(expected.last()));
    const QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(lines.size() - expected.size()), expected);
}

void tst_HostWindow::closingTakesThePaneDown_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("close") << Closing::CloseButton;
    QTest::newRow("quit shortcut") << Closing::QuitShortcut;
}

// Ctrl+Q closes the window the way its close button does.
void tst_HostWindow::closingTakesThePaneDown()
{
    QFETCH(Closing, closing);
    showWindow();
    QPointer<QObject> plugin = window->plugin();
    QPointer<QWidget> pane = window->paneWidget();
    if (closing == Closing::CloseButton) {
        window->close();
    } else {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    }
    QVERIFY(window->isHidden());
    QVERIFY(!plugin);
    QVERIFY(!pane);
    QVERIFY(!window->isPaneLoaded());
    QCOMPARE(QSettings().value(pluginGroup + QStringLiteral("viewsInPrimaryNavigator")).toInt(),
             CHostWindow::sampleViews().size());
    QVERIFY(QSettings().contains(pluginGroup + CHostWindow::samplePhones().first() + QStringLiteral("/viewOrder")));
}

// The filter that the host places in the pane shows its placeholder as readable text on the
// dark sidebar: a contrast of 4.5 to 1 at least.
void tst_HostWindow::filterPlaceholderIsReadableOnThePane()
{
    showWindow();
    const QPalette palette = window->hostedFilter()->palette();
    const QColor background = palette.color(QPalette::Base);
    const double ratio = contrast(over(palette.color(QPalette::PlaceholderText), background), background);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
}

// The pane marks the drag-locked row for the style, and the host style draws a lock at the
// right end of a marked row: the pixels that the mark changes, whatever the font.
void tst_HostWindow::dragLockedRowCarriesALock()
{
    showWindow();
    for (const CHostWindow::SampleView &view : CHostWindow::sampleViews()) {
        QPushButton *row = button(view.label);
        QCOMPARE(row->property(NavigationPaneStyle::dragLockedProperty).toBool(), view.dragLocked);

        row->setProperty(NavigationPaneStyle::dragLockedProperty, true);
        const QImage marked = row->grab().toImage();
        row->setProperty(NavigationPaneStyle::dragLockedProperty, QVariant());
        const QImage unmarked = row->grab().toImage();
        row->setProperty(NavigationPaneStyle::dragLockedProperty, view.dragLocked ? QVariant(true) : QVariant());

        const QRect end(row->width() - row->height(), 0, row->height(), row->height());
        int lockPixels = 0;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = end.left(); x < marked.width(); ++x)
                lockPixels += marked.pixel(x, y) != unmarked.pixel(x, y) ? 1 : 0;
        }
        QVERIFY2(lockPixels > 10, qPrintable(view.label));
    }
}

// The pane marks the row that a drag from outside would drop on, and the host style outlines a
// marked row.
void tst_HostWindow::dropTargetRowIsOutlined()
{
    showWindow();
    for (const CHostWindow::SampleView &view : CHostWindow::sampleViews()) {
        QPushButton *row = button(view.label);
        QVERIFY(!row->property(NavigationPaneStyle::dropTargetProperty).isValid());
        const QImage unmarked = row->grab().toImage();
        row->setProperty(NavigationPaneStyle::dropTargetProperty, true);
        const QImage marked = row->grab().toImage();
        row->setProperty(NavigationPaneStyle::dropTargetProperty, QVariant());

        int outline = 0;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x)
                outline += marked.pixelColor(x, y) == SidebarPalette::dropTargetOutline
                           && marked.pixel(x, y) != unmarked.pixel(x, y);
        }
        QVERIFY2(outline > row->width(), qPrintable(view.label));
    }
}

// Messages shows how many messages came while it was not open: the phone's report as the host
// connects, and one more for each message that comes while another view is open.
void tst_HostWindow::messagesCountsUnreadUntilOpened()
{
    showWindow();
    const CHostWindow::SampleView messages = CHostWindow::sampleViews().first();
    const CHostWindow::SampleView contacts = CHostWindow::sampleViews().at(1);
    QCOMPARE(messages.id, CHostWindow::messagesView());
    QCOMPARE(window->currentView(), messages.id);
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("3"));
    QCOMPARE(button(messages.label)->property(NavigationPaneStyle::badgeProperty), QVariant(QStringLiteral("3")));
    QCOMPARE(window->badgeOf(CHostWindow::dropView()), QString());

    // Read as it comes, on the open page.
    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("3"));
    QTest::mouseClick(button(contacts.label), Qt::LeftButton);
    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("4"));
    QTest::mouseClick(button(messages.label), Qt::LeftButton);
    QCOMPARE(window->currentView(), messages.id);
    QCOMPARE(window->badgeOf(messages.id), QString());
    QVERIFY(!button(messages.label)->property(NavigationPaneStyle::badgeProperty).isValid());
    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QString());
    QTest::mouseClick(button(contacts.label), Qt::LeftButton);
    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("1"));
}

void tst_HostWindow::photosSaysNewUntilOpened_data()
{
    QTest::addColumn<int>("openView");
    QTest::addColumn<QString>("badge");

    QTest::newRow("dropped-while-messages-is-open") << 0 << QStringLiteral("new");
    QTest::newRow("dropped-on-the-open-photos-page") << 3 << QString();
}

// What the drop handler took is new on Photos until Photos is opened; dropped on the open page,
// it is seen at once.
void tst_HostWindow::photosSaysNewUntilOpened()
{
    QFETCH(int, openView);
    QFETCH(QString, badge);

    showWindow();
    const CHostWindow::SampleView photos = CHostWindow::sampleViews().at(3);
    QCOMPARE(photos.id, CHostWindow::dropView());
    QTest::mouseClick(button(CHostWindow::sampleViews().at(openView).label), Qt::LeftButton);
    emit window->dropHandler()->dropped({QStringLiteral("/tmp/holiday.jpg")});
    QCOMPARE(window->droppedItems()->count(), 1);
    QCOMPARE(window->badgeOf(photos.id), badge);
    QTest::mouseClick(button(photos.label), Qt::LeftButton);
    QCOMPARE(window->badgeOf(photos.id), QString());
}

// The icon of the first view, open from the start, keeps a part that stands 3:1 from the
// selected row's fill, as a graphical object needs (WCAG 2.1, 1.4.11).
void tst_HostWindow::messagesIconStandsOutOfTheSelectedRow()
{
    showWindow();
    QPushButton *messages = button(CHostWindow::sampleViews().first().label);
    QVERIFY(messages->isChecked());
    const QImage row = messages->grab().toImage();
    const QColor fill = row.pixelColor(row.width() - 4, row.height() / 2);
    // The icon stands at the leading end, clear of the accent bar.
    const QRect icon(8, (row.height() - 16) / 2, 16, 16);
    int standingOut = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x)
            standingOut += contrast(row.pixelColor(x, y), fill) >= 3.0 ? 1 : 0;
    }
    // At least its outline: a 16-pixel square has 60 pixels round its edge.
    QVERIFY2(standingOut >= 40, qPrintable(QString::number(standingOut)));
}

// The phone selector is labelled by the "Phone:" before it, whose text assistive technology
// reads as its name beside the phone chosen; the filter field has a name of its own.
void tst_HostWindow::controlsAreNamedForAssistiveTechnology()
{
    showWindow();
    auto *phones = window->findChild<QComboBox *>();
    QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(phones);
    QVERIFY(selector);
    QStringList labels;
    const auto relations = selector->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels.append(relation.first->text(QAccessible::Name));
    QCOMPARE(labels, QStringList(QStringLiteral("Phone:")));

    QAccessibleInterface *filter = QAccessible::queryAccessibleInterface(window->hostedFilter());
    QVERIFY(filter);
    QCOMPARE(filter->text(QAccessible::Name), QStringLiteral("Filter contacts"));
}

// Opened as the demo opens it, the window lies on its screen with every row of the pane and
// every control of the toolbar in view; its test run on a 1280 by 800 screen scaled by 2, too.
void tst_HostWindow::windowFitsItsScreen()
{
    showWindow();
    const QRect screen = window->screen()->availableGeometry();
    const QString sizes = QStringLiteral("window %1x%2 at %3,%4, minimum %5x%6, screen %7x%8")
                              .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())
                              .arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                              .arg(window->minimumSizeHint().width()).arg(window->minimumSizeHint().height())
                              .arg(screen.width()).arg(screen.height());
    QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(sizes));
    QList<QWidget *> shown;
    for (QPushButton *row : window->paneWidget()->findChildren<QPushButton *>())
        shown.append(row);
    shown << window->findChild<QComboBox *>() << window->findChild<QCheckBox *>();
    for (QPushButton *control : window->findChildren<QPushButton *>()) {
        if (!window->paneWidget()->isAncestorOf(control))
            shown.append(control);
    }
    QCOMPARE(shown.size(), CHostWindow::sampleViews().size() + 3);
    for (QWidget *widget : std::as_const(shown)) {
        const QRect inWindow(widget->mapTo(window, QPoint()), widget->size());
        QVERIFY2(widget->isVisible() && window->rect().contains(inWindow)
                     && widget->visibleRegion().boundingRect() == widget->rect(),
                 qPrintable(widget->metaObject()->className() + QStringLiteral(" at %1,%2 %3x%4, ")
                                .arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())
                            + sizes));
    }
}

void tst_HostWindow::terminationSignalsCloseTheWindow_data()
{
    QTest::addColumn<int>("signalNumber");

    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// Asked to end by a signal, the demo closes its window as the user does: the pane takes its
// leave, the order it shows is saved, and the demo exits normally.
void tst_HostWindow::terminationSignalsCloseTheWindow()
{
    QFETCH(int, signalNumber);

    QTemporaryDir folder;
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(NAVPANE_HOST_EXECUTABLE), {QStringLiteral("--settings-dir"), folder.path()});
    QVERIFY(host.waitForStarted());
    QByteArray output;
    // The first view opened is the last step of loading the pane.
    while (!output.contains("CNavigator::onViewSelected()") && host.waitForReadyRead(30000))
        output += host.readAll();
    QVERIFY2(output.contains("CNavigator::onViewSelected()"), output.constData());
    QCOMPARE(::kill(pid_t(host.processId()), signalNumber), 0);
    QVERIFY(host.waitForFinished(30000));
    output += host.readAll();

    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(output.contains("CNavigator::uninitialize()"), output.right(2000).constData());
    const QSettings saved(folder.filePath(QStringLiteral("Varda/NavigationPaneHost.conf")), QSettings::IniFormat);
    QCOMPARE(saved.value(pluginGroup + CHostWindow::samplePhones().first() + QStringLiteral("/viewOrder")).toStringList().size(),
             CHostWindow::sampleViews().size());
}

void tst_HostWindow::sidebarStatesStandApart_data()
{
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("minimum");

    // Marks of a control's state: 3:1 (WCAG 2.1, 1.4.11); text: 4.5:1 (1.4.3).
    QTest::newRow("selected-row-on-row") << "selected" << "row" << 3.0;
    QTest::newRow("accent-bar-on-selected-row") << "bar" << "selected" << 3.0;
    QTest::newRow("focus-ring-on-row") << "focusRing" << "row" << 3.0;
    QTest::newRow("focus-ring-on-hovered-row") << "focusRing" << "hovered" << 3.0;
    QTest::newRow("focus-ring-on-selected-row") << "focusRing" << "selected" << 3.0;
    QTest::newRow("text-on-row") << "text" << "row" << 4.5;
    QTest::newRow("text-on-hovered-row") << "text" << "hovered" << 4.5;
    QTest::newRow("text-on-selected-row") << "selectedText" << "selected" << 4.5;
    // Hovering a row must not look like selecting it.
    QTest::newRow("hovered-row-apart-from-selected") << "hovered" << "selected" << 2.0;
}

// The fills and the accent bar as the host style paints them, the rest from its palette.
void tst_HostWindow::sidebarStatesStandApart()
{
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(double, minimum);

    showWindow();
    const QList<CHostWindow::SampleView> views = CHostWindow::sampleViews();
    QPushButton *selected = button(views.at(0).label);
    QPushButton *other = button(views.at(1).label);
    QVERIFY(selected->isChecked() && !other->isChecked());
    // Mid-height at the trailing end, clear of the icon, the label and the bar.
    const auto fillOf = [](QWidget *row) {
        return row->grab().toImage().pixelColor(row->width() - 4, row->height() / 2);
    };
    QHash<QString, QColor> colors;
    colors.insert(QStringLiteral("row"), fillOf(other));
    colors.insert(QStringLiteral("selected"), fillOf(selected));
    colors.insert(QStringLiteral("bar"), selected->grab().toImage().pixelColor(1, selected->height() / 2));
    other->setAttribute(Qt::WA_UnderMouse, true);
    colors.insert(QStringLiteral("hovered"), fillOf(other));
    other->setAttribute(Qt::WA_UnderMouse, false);
    colors.insert(QStringLiteral("text"), SidebarPalette::text);
    colors.insert(QStringLiteral("selectedText"), SidebarPalette::selectedText);
    colors.insert(QStringLiteral("focusRing"), SidebarPalette::focusRing);

    const double ratio = contrast(colors.value(foreground), colors.value(background));
    QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(colors.value(foreground).name(),
                                                                              colors.value(background).name())
                                              .arg(ratio, 0, 'f', 2)));
}

void tst_HostWindow::rowsMirrorRightToLeft_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("left-to-right") << Qt::LeftToRight;
    QTest::newRow("right-to-left") << Qt::RightToLeft;
}

// The icon and the accent bar of a row stand at its leading end, the lock of a drag-locked row
// at its trailing end: left to right, the left and the right; right to left, mirrored. Up and
// Down mean the same either way.
void tst_HostWindow::rowsMirrorRightToLeft()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    showWindow();
    const bool mirrored = direction == Qt::RightToLeft;
    // Where a column of a row stands: 0 at the leading end, 1 at the trailing end.
    auto along = [mirrored](int x, int width) {
        const double at = double(x) / (width - 1);
        return mirrored ? 1 - at : at;
    };

    const CHostWindow::SampleView first = CHostWindow::sampleViews().first();
    QPushButton *selected = button(first.label);
    QVERIFY(selected->isChecked());
    const QImage row = selected->grab().toImage();
    const int width = row.width();
    const int leadingEdge = mirrored ? width - 2 : 1;
    const int trailingEdge = mirrored ? 1 : width - 2;
    QCOMPARE(row.pixelColor(leadingEdge, row.height() / 2), SidebarPalette::accent);
    QVERIFY(row.pixelColor(trailingEdge, row.height() / 2) != SidebarPalette::accent);
    const int icon = meanColumnOf(row, first.color);
    QVERIFY(icon != -1);
    QVERIFY2(along(icon, width) < 0.25, qPrintable(QString::number(icon)));

    for (const CHostWindow::SampleView &view : CHostWindow::sampleViews()) {
        if (!view.dragLocked)
            continue;
        QPushButton *locked = button(view.label);
        const QImage marked = locked->grab().toImage();
        locked->setProperty(NavigationPaneStyle::dragLockedProperty, QVariant());
        const QImage unmarked = locked->grab().toImage();
        locked->setProperty(NavigationPaneStyle::dragLockedProperty, true);
        const int lock = meanChangedColumn(marked, unmarked);
        QVERIFY(lock != -1);
        QVERIFY2(along(lock, locked->width()) > 0.85, qPrintable(QString::number(lock)));
    }

    // Up and Down do not mirror: Down goes to the row below, Alt+Down moves the row down.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    selected->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    QCOMPARE(window->currentView(), CHostWindow::sampleViews().at(1).id);
    QList<QUuid> order = window->interfaces().viewNavigation->getViewOrder();
    QTest::keyClick(window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    order.move(1, 2);
    QCOMPARE(window->interfaces().viewNavigation->getViewOrder(), order);
}

void tst_HostWindow::sampleStyleSheetMeetsItsTargets_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("left-to-right") << Qt::LeftToRight;
    QTest::newRow("right-to-left") << Qt::RightToLeft;
}

// The demo under docs/navigationpane.qss, as its --stylesheet option shows it, in a picture of
// the window: rows of 24 pixels at least (WCAG 2.2, 2.5.8), the focus border on the selected
// row and the lock mark on its row, plain or selected, 3:1 from the fill (1.4.11), the lock at
// the trailing end, and the rows as far from the box round them on every side.
void tst_HostWindow::sampleStyleSheetMeetsItsTargets()
{
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(QStringLiteral("file:///" NAVPANE_SAMPLE_STYLE_SHEET));
    QGuiApplication::setLayoutDirection(direction);
    const auto restoreHostStyle = qScopeGuard([] {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(new CHostStyle);
    });
    window = new CHostWindow(LoadedPlugin::moduleFile());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const bool mirrored = direction == Qt::RightToLeft;

    // The rows reach the sheet's height once the pane has taken in the buttons' polish.
    const auto stacked = [this] {
        const QList<QRect> shown = rowsInWindow();
        for (int i = 1; i < shown.size(); ++i) {
            if (shown.at(i).top() != shown.at(i - 1).bottom() + 1)
                return false;
        }
        return true;
    };
    QTRY_VERIFY(stacked());
    const QList<QRect> rows = rowsInWindow();
    QCOMPARE(rows.size(), CHostWindow::sampleViews().size());
    const auto rowAt = [&](int index) { return button(CHostWindow::sampleViews().at(index).label); };
    QPushButton *selected = rowAt(0);
    QVERIFY(selected->isChecked());
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    selected->setFocus(Qt::TabFocusReason);
    const QImage picture = window->grab().toImage();
    // A pixel of a picture of the window in row coordinates, x counted from the row's leading edge.
    const auto at = [&](const QImage &image, const QRect &row, int x, int y) {
        return image.pixelColor(mirrored ? row.right() - x : row.left() + x, row.top() + y);
    };
    const auto ratio = [](const QColor &a, const QColor &b) {
        return QStringLiteral("%1 on %2: %3:1").arg(a.name(), b.name()).arg(contrast(a, b), 0, 'f', 2);
    };

    // Each row is painted over its whole height: a middle row's bottom line, its separator, comes
    // once a row height.
    for (const QRect &row : rows)
        QVERIFY2(row.height() >= 24, qPrintable(QString::number(row.height())));
    const QColor separator = at(picture, rows.at(1), rows.at(1).width() / 2, rows.at(1).height() - 1);
    QVERIFY(separator != at(picture, rows.at(1), rows.at(1).width() / 2, rows.at(1).height() - 2));
    for (int i = 1; i < rows.size() - 1; ++i)
        QCOMPARE(at(picture, rows.at(i), rows.at(i).width() / 2, rows.at(i).height() - 1), separator);

    // The focus border, at the leading edge of the selected row, and the fill inside it.
    const QRect first = rows.first();
    const QColor focusBorder = at(picture, first, 0, first.height() / 2);
    const QColor selectedFill = at(picture, first, first.width() / 2, 3);
    QVERIFY2(contrast(focusBorder, selectedFill) >= 3.0, qPrintable(ratio(focusBorder, selectedFill)));

    // The lock mark of the drag-locked row, the bottom one, at its trailing edge alone.
    QVERIFY(CHostWindow::sampleViews().last().dragLocked);
    const QRect locked = rows.last();
    const QColor lockMark = at(picture, locked, locked.width() - 2, locked.height() / 2);
    const QColor rowFill = at(picture, locked, locked.width() - 10, 3);
    QVERIFY2(contrast(lockMark, rowFill) >= 3.0, qPrintable(ratio(lockMark, rowFill)));
    QCOMPARE(at(picture, locked, 1, locked.height() / 2), rowFill);
    rowAt(rows.size() - 1)->click();
    const QImage lockedSelected = window->grab().toImage();
    const QColor selectedMark = at(lockedSelected, locked, locked.width() - 2, locked.height() / 2);
    const QColor lockedSelectedFill = at(lockedSelected, locked, locked.width() - 10, 3);
    QVERIFY2(contrast(selectedMark, lockedSelectedFill) >= 3.0, qPrintable(ratio(selectedMark, lockedSelectedFill)));

    // The box round the rows: as much of its inside above, below and beside the rows.
    QWidget *box = nullptr;
    for (QWidget *widget : window->paneWidget()->findChildren<QWidget *>()) {
        if (widget->property(NavigationPaneStyle::themeRoleProperty).toString()
            == QLatin1String(NavigationPaneStyle::paneThemeRole))
            box = widget;
    }
    QVERIFY(box);
    const QRect boxRect(box->mapTo(window, QPoint()), box->size());
    const QRect allRows = rows.first().united(rows.last());
    const QList<int> gaps{allRows.top() - boxRect.top(), boxRect.bottom() - allRows.bottom(),
                          allRows.left() - boxRect.left(), boxRect.right() - allRows.right()};
    QVERIFY2(gaps.count(gaps.first()) == gaps.size() && gaps.first() > 2,
             qPrintable(QStringLiteral("above %1, below %2, left %3, right %4")
                            .arg(gaps.at(0)).arg(gaps.at(1)).arg(gaps.at(2)).arg(gaps.at(3))));
    const QColor inside = picture.pixelColor(allRows.center().x(), allRows.top() - 2);
    for (int y = boxRect.top() + 1; y < allRows.top(); ++y)
        QCOMPARE(picture.pixelColor(allRows.center().x(), y), inside);
    for (int y = allRows.bottom() + 1; y < boxRect.bottom(); ++y)
        QCOMPARE(picture.pixelColor(allRows.center().x(), y), inside);
}

void tst_HostWindow::missingPluginIsReported()
{
    window = new CHostWindow(QDir::temp().filePath(QStringLiteral("no-such-plugin.so")));
    QVERIFY(!window->isPaneLoaded());
    QCOMPARE(window->paneWidget(), static_cast<QWidget *>(nullptr));
    window->close();
}

void tst_HostWindow::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");

    const QString usage = QStringLiteral("--plugin-dir <folder>");
    const QString version = QStringLiteral("NavigationPaneHost " NAVPANE_VERSION_STR);
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << usage;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    // An option of the window system is no error while no window system is reached.
    QTest::newRow("-platform xcb --help") << QStringList{"-platform", "xcb", "--help"} << usage;
    QTest::newRow("--version -style fusion") << QStringList{"--version", "-style", "fusion"} << version;
}

// Asked for on the X11 platform with no display to reach: the answer comes, and the host
// exits as a command-line program does.
void tst_HostWindow::helpAndVersionNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(NAVPANE_HOST_EXECUTABLE), arguments);
    QVERIFY(host.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(host.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QVERIFY2(host.exitCode() == 0, qPrintable(errors));
    QVERIFY2(output.contains(answer), qPrintable(output));
}

QTEST_MAIN(tst_HostWindow)
#include "tst_hostwindow.moc"
