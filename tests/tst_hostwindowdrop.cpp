// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The stand-in host's drop handler as the user reaches it: an object dragged out of another
// window, through Qt's own drag loop, onto the Photos button of the pane or onto the list of
// the Photos page; a drag that rests on the Photos button opens the page, the button lights
// while it would take the drop, and what it drops there is seen at once. A program of its
// own, since the drag loop needs the minimal platform and the rest of the host window's tests
// the offscreen one.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "CHostStyle.h"
#include "CHostWindow.h"
#include "DragSource.h"
#include "FindButton.h"
#include "LoadedPlugin.h"
#include "NavigationPaneStyle.h"
#include "RealInput.h"
#include "SettingsSandbox.h"

class tst_HostWindowDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dropHandlerTakesFilesAndText_data();
    void dropHandlerTakesFilesAndText();
    void restingDragOpensPhotos_data();
    void restingDragOpensPhotos();

private:
    SettingsSandbox sandbox;
};

void tst_HostWindowDrop::initTestCase()
{
    QApplication::setStyle(new CHostStyle);
    QVERIFY(sandbox.isValid());
}

void tst_HostWindowDrop::dropHandlerTakesFilesAndText_data()
{
    QTest::addColumn<bool>("onList");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("received");

    for (const bool onList : {false, true}) {
        const QByteArray target = onList ? "list" : "button";
        QTest::newRow("file-on-" + target) << onList << QStringLiteral("text/uri-list")
                                           << QByteArray("file:///tmp/holiday.jpg\r\n")
                                           << QStringList(QStringLiteral("/tmp/holiday.jpg"));
        QTest::newRow("text-on-" + target) << onList << QStringLiteral("text/plain") << QByteArray("a note")
                                           << QStringList(QStringLiteral("a note"));
        QTest::newRow("other-data-on-" + target) << onList << QStringLiteral("application/x-contact")
                                                 << QByteArray("x") << QStringList();
    }
}

// The pane asks the handler about the drag entering the Photos button and then about the drop,
// and so does the Photos page's list; offered a copy or a move, the handler copies what it
// takes.
void tst_HostWindowDrop::dropHandlerTakesFilesAndText()
{
    QFETCH(bool, onList);
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, received);

    CHostWindow window(LoadedPlugin::moduleFile());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.dropHandler());
    QPushButton *photos = nullptr;
    const QList<CHostWindow::SampleView> views = CHostWindow::sampleViews();
    for (const CHostWindow::SampleView &view : views) {
        if (view.id == CHostWindow::dropView())
            photos = buttonLabelled(window.paneWidget(), view.label);
    }
    QVERIFY(photos);
    photos->click();
    QWidget *target = onList ? static_cast<QWidget *>(window.droppedItems()) : photos;
    QTRY_VERIFY(target->isVisible());

    // Beside the host's window, as another application's.
    DragSource source(format, payload, Qt::CopyAction | Qt::MoveAction);
    source.setGeometry(window.frameGeometry().right() + 20, window.y(), 120, 40);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));

    const QPoint onTarget = target->rect().center();
    Qt::DropAction overTarget = Qt::IgnoreAction;
    RealInput input;
    input.press(&source, QPoint(20, 10))
        .move(&source, QPoint(20, 20))
        .move(target, onTarget)
        .move(target, onTarget + QPoint(1, 0))
        .then([&] { overTarget = source.currentAction(); })
        .release(target, onTarget + QPoint(1, 0));
    input.start();
    QTRY_VERIFY(input.isFinished());

    const Qt::DropAction taken = received.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction;
    QCOMPARE(source.drags(), 1);
    QCOMPARE(overTarget, taken);
    QCOMPARE(source.result(), taken);
    QStringList shown;
    for (int row = 0; row < window.droppedItems()->count(); ++row)
        shown << window.droppedItems()->item(row)->text();
    QCOMPARE(shown, received);
}

void tst_HostWindowDrop::restingDragOpensPhotos_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("taken");

    QTest::newRow("file") << QStringLiteral("text/uri-list") << QByteArray("file:///tmp/holiday.jpg\r\n") << true;
    QTest::newRow("other data") << QStringLiteral("application/x-contact") << QByteArray("x") << false;
}

// The host turns on views that open under a resting drag: whatever the drag carries, Photos'
// page opens while it rests on the button, which lights only for what the handler takes.
void tst_HostWindowDrop::restingDragOpensPhotos()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    QFETCH(bool, taken);

    CHostWindow window(LoadedPlugin::moduleFile());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *photos = nullptr;
    for (const CHostWindow::SampleView &view : CHostWindow::sampleViews()) {
        if (view.id == CHostWindow::dropView())
            photos = buttonLabelled(window.paneWidget(), view.label);
    }
    QVERIFY(photos);
    QVERIFY(window.currentView() != CHostWindow::dropView());
    DragSource source(format, payload, Qt::CopyAction);
    source.setGeometry(window.frameGeometry().right() + 20, window.y(), 120, 40);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));

    const QPoint onPhotos = photos->rect().center();
    QVariant lit;
    RealInput input;
    input.press(&source, QPoint(20, 10))
        .move(&source, QPoint(20, 20))
        .move(photos, onPhotos)
        .then([&] { lit = photos->property(NavigationPaneStyle::dropTargetProperty); })
        .when(QStringLiteral("Photos' page"), [&] { return window.currentView() == CHostWindow::dropView(); })
        .release(photos, onPhotos);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QCOMPARE(input.failure(), QString());
    QCOMPARE(lit, taken ? QVariant(true) : QVariant());
    QCOMPARE(source.result(), taken ? Qt::CopyAction : Qt::IgnoreAction);
    // Dropped on the open page, nothing is new.
    QCOMPARE(window.badgeOf(CHostWindow::dropView()), QString());
    QCOMPARE(window.droppedItems()->count(), taken ? 1 : 0);
    QVERIFY(!photos->property(NavigationPaneStyle::dropTargetProperty).isValid());
}

QTEST_MAIN(tst_HostWindowDrop)
#include "tst_hostwindowdrop.moc"
