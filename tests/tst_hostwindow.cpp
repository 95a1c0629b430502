// The stand-in host as a person uses it: the pane in its window, a click switching the view,
// the phone selector keeping each phone's order, the keyboard and accessibility, the log, the
// quit shortcut, the marks of the sidebar.
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "CHostStyle.h"
#include "CHostWindow.h"
#include "FindButton.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "NavigationPaneStyle.h"
#include "SettingsSandbox.h"
#include "SidebarPalette.h"

namespace {
// Pixels in rect that are drawn in one of the sidebar's text colours, give or take.
int textPixels(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() > 190 && pixel.saturation() < 40)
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
    void viewAddedWhileShownGetsARow();
    void hostedControlComesWithItsView();
    void clickSwitchesTheViewAndChecksTheButton();
    void eachPhoneKeepsItsOrder();
    void keyboardAloneChoosesAndReordersTheViews();
    void regionsHaveAccessibleNames();
    void logShowsLinesInTheOrderTheyHappened();
    void closingTakesThePaneDown_data();
    void closingTakesThePaneDown();
    void filterPlaceholderIsReadableOnThePane();
    void dragLockedRowCarriesALock();
    void dropTargetRowIsOutlined();
    void messagesCountsUnreadUntilOpened();
    void missingPluginIsReported();

private:
    QPushButton *button(const QString &label) const;
    QList<QRect> rowsInWindow() const;
    void showWindow();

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
    const QString picture = folder.filePath(QStringLiteral("host.png"));
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(NAVPANE_HOST_EXECUTABLE),
               {QStringLiteral("--settings-dir"), folder.path(), QStringLiteral("--screenshot"), picture});
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitCode(), 0);

    const QImage image(picture);
    QCOMPARE(image.size(), windowSize);
    for (const QRect &row : rows) {
        // The label stands right of the icon; an empty row has no light pixels there.
        const QRect label = row.adjusted(row.height(), 4, -4, -4);
        QVERIFY2(textPixels(image, label) > 20, qPrintable(QStringLiteral("no label in row at y=%1").arg(row.top())));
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

void tst_HostWindow::eachPhoneKeepsItsOrder()
{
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
    showWindow();
    navigation = qobject_cast<IViewNavigationSetup *>(window->plugin());
    QCOMPARE(navigation->getViewOrder(), firstPhoneOrder);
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
    const QString group = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}/");
    QCOMPARE(QSettings().value(group + QStringLiteral("viewsInPrimaryNavigator")).toInt(),
             CHostWindow::sampleViews().size());
    QVERIFY(QSettings().contains(group + CHostWindow::samplePhones().first() + QStringLiteral("/viewOrder")));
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
// marked row in the accent colour.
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
                outline += marked.pixelColor(x, y) == SidebarPalette::accent && marked.pixel(x, y) != unmarked.pixel(x, y);
        }
        QVERIFY2(outline > row->width(), qPrintable(view.label));
    }
}

// Messages shows how many messages came since the user last opened it; Photos nothing yet.
void tst_HostWindow::messagesCountsUnreadUntilOpened()
{
    showWindow();
    const CHostWindow::SampleView messages = CHostWindow::sampleViews().first();
    const CHostWindow::SampleView contacts = CHostWindow::sampleViews().at(1);
    QCOMPARE(messages.id, CHostWindow::messagesView());
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("3"));
    QCOMPARE(button(messages.label)->property(NavigationPaneStyle::badgeProperty), QVariant(QStringLiteral("3")));
    QCOMPARE(window->badgeOf(CHostWindow::dropView()), QString());

    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("4"));
    QTest::mouseClick(button(contacts.label), Qt::LeftButton);
    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("5"));
    QTest::mouseClick(button(messages.label), Qt::LeftButton);
    QCOMPARE(window->currentView(), messages.id);
    QCOMPARE(window->badgeOf(messages.id), QString());
    QVERIFY(!button(messages.label)->property(NavigationPaneStyle::badgeProperty).isValid());
    window->receiveMessage();
    QCOMPARE(window->badgeOf(messages.id), QStringLiteral("1"));
}

void tst_HostWindow::missingPluginIsReported()
{
    window = new CHostWindow(QDir::temp().filePath(QStringLiteral("no-such-plugin.so")));
    QVERIFY(!window->isPaneLoaded());
    QCOMPARE(window->paneWidget(), static_cast<QWidget *>(nullptr));
    window->close();
}

QTEST_MAIN(tst_HostWindow)
#include "tst_hostwindow.moc"
