// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The container of hosted controls: control ids, the current control, removal.
#include <QLayout>
#include <QPointer>
#include <QtTest>

#include "CSubNavContainer.h"

namespace {
const QUuid viewA(QStringLiteral("{0a000000-0000-4000-8000-00000000000a}"));
const QUuid viewB(QStringLiteral("{0b000000-0000-4000-8000-00000000000b}"));
}

class tst_SubNavContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlIdsCountUpAndAreNeverReused();
    void nullControlIsRefused();
    void controlIsHiddenUntilItsViewIsSelected();
    void showControlMakesItCurrentEvenWhenHidden();
    void secondControlForAViewReplacesTheFirst();
    void removingTheCurrentControlTakesItOutOfTheLayout();
    void removingAControlThatIsNotCurrent();
    void unknownIdsFindNoControl_data();
    void unknownIdsFindNoControl();
    void controlAddedBeforeTheWidgetIsOnlyRecorded();
    void controlDeletedByItsOwnerIsForgotten();
    void destroyWidgetDeletesTheControlsInIt();

private:
    CSubNavContainer *container = nullptr;
    QWidget *widget = nullptr;
};

void tst_SubNavContainer::init()
{
    // A new container for each test, so the ids handed out start again at 1.
    container = new CSubNavContainer;
    widget = container->createWidget();
    QVERIFY(widget);
    QVERIFY(widget->layout());
    QVERIFY(!widget->parent());
    // A child counts as visible only while its ancestors are shown, so the isVisible checks in the
    // tests need this widget shown.
    widget->show();
}

void tst_SubNavContainer::cleanup()
{
    // The test of destroyWidget has already called it, so a second call has to do no harm.
    container->destroyWidget();
    delete container;
}

void tst_SubNavContainer::controlIdsCountUpAndAreNeverReused()
{
    QCOMPARE(container->addControl(new QWidget, viewA), 1);
    QCOMPARE(container->addControl(new QWidget, viewB), 2);
    QVERIFY(container->removeControl(1));
    // Control 1 is gone by now, yet the next one gets 3 and not the freed 1.
    QCOMPARE(container->addControl(new QWidget, viewA), 3);
}

void tst_SubNavContainer::nullControlIsRefused()
{
    QCOMPARE(container->addControl(nullptr, viewA), 0);
    // The refused call returned 0 and used up no id, so the first real control still gets 1, and
    // it alone is in the layout.
    QCOMPARE(container->addControl(new QWidget, viewA), 1);
    QCOMPARE(widget->layout()->count(), 1);
}

void tst_SubNavContainer::controlIsHiddenUntilItsViewIsSelected()
{
    auto *controlA = new QWidget;
    auto *controlB = new QWidget;
    const int idA = container->addControl(controlA, viewA);
    const int idB = container->addControl(controlB, viewB);
    QCOMPARE(controlA->parentWidget(), widget);
    QVERIFY(controlA->isHidden());
    QVERIFY(!container->controlVisible(idA));

    container->showViewControl(viewA);
    QVERIFY(controlA->isVisible());
    QVERIFY(container->controlVisible(idA));

    container->showViewControl(viewB);
    QVERIFY(controlA->isHidden());
    QVERIFY(controlB->isVisible());
    QVERIFY(!container->controlVisible(idA));
    QVERIFY(container->controlVisible(idB));

    // A view without a control hides the one shown and shows nothing.
    container->showViewControl(QUuid::createUuid());
    QVERIFY(controlB->isHidden());
    QVERIFY(!container->controlVisible(idB));
}

void tst_SubNavContainer::showControlMakesItCurrentEvenWhenHidden()
{
    auto *controlA = new QWidget;
    auto *controlB = new QWidget;
    const int idA = container->addControl(controlA, viewA);
    const int idB = container->addControl(controlB, viewB);

    container->showControl(idA, true);
    QVERIFY(controlA->isVisible());

    // B becomes the current control although it stays hidden: A is hidden for it, and
    // controlVisible answers for the current control, not for what is on screen.
    container->showControl(idB, false);
    QVERIFY(controlA->isHidden());
    QVERIFY(controlB->isHidden());
    QVERIFY(container->controlVisible(idB));
    QVERIFY(!container->controlVisible(idA));
}

void tst_SubNavContainer::secondControlForAViewReplacesTheFirst()
{
    auto *first = new QWidget;
    auto *second = new QWidget;
    const int firstId = container->addControl(first, viewA);
    const int secondId = container->addControl(second, viewA);

    container->showViewControl(viewA);
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());
    // Both ids lead to the view, and the view to its latest control.
    QVERIFY(container->controlVisible(firstId));
    QVERIFY(container->controlVisible(secondId));

    // Removal by id acts on the view's control, so the first id returns second and leaves nothing
    // for the second id to find. The replaced control was not taken out of the layout: it is still
    // there at index 0, hidden.
    QCOMPARE(container->removeControl(firstId), second);
    QVERIFY(!container->controlVisible(secondId));
    QCOMPARE(container->removeControl(secondId), static_cast<QWidget *>(nullptr));
    QCOMPARE(widget->layout()->indexOf(first), 0);
    QVERIFY(first->isHidden());
}

void tst_SubNavContainer::removingTheCurrentControlTakesItOutOfTheLayout()
{
    auto *control = new QWidget;
    const int id = container->addControl(control, viewA);
    container->showViewControl(viewA);

    // Removal takes the control out of the layout but neither hides it nor changes its parent;
    // both are left to the caller.
    QCOMPARE(container->removeControl(id), control);
    QCOMPARE(widget->layout()->indexOf(control), -1);
    QCOMPARE(control->parentWidget(), widget);
    QVERIFY(control->isVisible());
    QVERIFY(!container->controlVisible(id));

    // No current control is left to hide.
    container->showViewControl(viewA);
    QVERIFY(control->isVisible());
}

void tst_SubNavContainer::removingAControlThatIsNotCurrent()
{
    auto *control = new QWidget;
    const int id = container->addControl(control, viewA);

    QCOMPARE(container->removeControl(id), control);
    // Unlike a current control, this one keeps its place in the layout until the caller gives it
    // another parent.
    QCOMPARE(widget->layout()->indexOf(control), 0);
    QCOMPARE(container->removeControl(id), static_cast<QWidget *>(nullptr));
    container->showViewControl(viewA);
    QVERIFY(control->isHidden());

    // The caller takes it; the layout lets go of a widget that leaves its parent.
    control->setParent(nullptr);
    QCOMPARE(widget->layout()->indexOf(control), -1);
    // Without a parent the control is no longer deleted with the widget, so the test has to do it.
    delete control;
}

void tst_SubNavContainer::unknownIdsFindNoControl_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("zero") << 0;
    // The test adds one control, which gets id 1, so 7 is still to come; 0 is what a refused
    // control gets.
    QTest::newRow("not handed out yet") << 7;
    QTest::newRow("negative") << -1;
}

void tst_SubNavContainer::unknownIdsFindNoControl()
{
    QFETCH(int, id);
    auto *control = new QWidget;
    const int known = container->addControl(control, viewA);
    container->showViewControl(viewA);

    QVERIFY(!container->controlVisible(id));
    QCOMPARE(container->removeControl(id), static_cast<QWidget *>(nullptr));
    QVERIFY(container->controlVisible(known));

    // Looking up or removing by an unknown id leaves the current control alone, but showing one
    // hides it and leaves none current.
    container->showControl(id, true);
    QVERIFY(control->isHidden());
    QVERIFY(!container->controlVisible(known));
}

void tst_SubNavContainer::controlAddedBeforeTheWidgetIsOnlyRecorded()
{
    CSubNavContainer early;
    QWidget control;
    control.show();
    // With no widget made there is nothing to lay the control out in: it gets an id but no parent,
    // and stays shown.
    QCOMPARE(early.addControl(&control, viewA), 1);
    QVERIFY(control.isVisible());
    QVERIFY(!control.parent());

    early.showViewControl(viewB);
    QVERIFY(control.isVisible());
    early.showViewControl(viewA);
    QVERIFY(early.controlVisible(1));
}

void tst_SubNavContainer::controlDeletedByItsOwnerIsForgotten()
{
    auto *deleted = new QWidget;
    auto *other = new QWidget;
    const int deletedId = container->addControl(deleted, viewA);
    container->addControl(other, viewB);
    container->showViewControl(viewA);

    delete deleted;
    // The container has to notice the deletion by itself: the id then finds nothing, and switching
    // views must not touch the dead widget.
    QVERIFY(!container->controlVisible(deletedId));
    container->showViewControl(viewB);
    QVERIFY(other->isVisible());
    container->showViewControl(viewA);
    QVERIFY(other->isHidden());
    QCOMPARE(container->removeControl(deletedId), static_cast<QWidget *>(nullptr));
}

void tst_SubNavContainer::destroyWidgetDeletesTheControlsInIt()
{
    // QPointer turns null when its object is deleted, which is how the checks see that the widget
    // took its child control with it.
    QPointer<QWidget> control = new QWidget;
    container->addControl(control, viewA);
    QPointer<QWidget> watchedWidget = widget;

    container->destroyWidget();
    QVERIFY(!watchedWidget);
    QVERIFY(!control);
    // Nothing is laid out any more; the control is only recorded.
    QWidget later;
    // The count of ids goes on after the widget is gone, so this one is 2. The control lives on
    // the stack and must not get a parent that would delete it.
    QCOMPARE(container->addControl(&later, viewB), 2);
    QVERIFY(!later.parent());
}

QTEST_MAIN(tst_SubNavContainer)
#include "tst_subnavcontainer.moc"
