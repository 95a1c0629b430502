// The stand-in host as a person uses it: the pane in its window, a click switching the view,
// the phone selector keeping each phone's order.
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include "CHostStyle.h"
#include "CHostWindow.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "SettingsSandbox.h"

class tst_HostWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void paneStandsInTheLeftColumn();
    void clickSwitchesTheViewAndChecksTheButton();
    void eachPhoneKeepsItsOrder();
    void closingTakesThePaneDown();
    void missingPluginIsReported();

private:
    QPushButton *button(const QString &label) const;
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
    const QList<QPushButton *> buttons = window->paneWidget()->findChildren<QPushButton *>();
    for (QPushButton *candidate : buttons) {
        if (candidate->text() == label)
            return candidate;
    }
    return nullptr;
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

    // And across runs.
    delete window;
    showWindow();
    navigation = qobject_cast<IViewNavigationSetup *>(window->plugin());
    QCOMPARE(navigation->getViewOrder(), firstPhoneOrder);
}

void tst_HostWindow::closingTakesThePaneDown()
{
    showWindow();
    QPointer<QObject> plugin = window->plugin();
    QPointer<QWidget> pane = window->paneWidget();
    window->close();
    QVERIFY(!plugin);
    QVERIFY(!pane);
    QVERIFY(!window->isPaneLoaded());
    const QString group = QStringLiteral("{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}/");
    QCOMPARE(QSettings().value(group + QStringLiteral("viewsInPrimaryNavigator")).toInt(),
             CHostWindow::sampleViews().size());
    QVERIFY(QSettings().contains(group + CHostWindow::samplePhones().first() + QStringLiteral("/viewOrder")));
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
