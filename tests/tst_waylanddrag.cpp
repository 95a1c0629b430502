// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Reorder drags in the stand-in host's window as a Wayland client of weston, with a real
// mouse given through XTest on the X server that weston runs in: the placeholder follows the
// pointer, on screen too, the drop reorders, a drop outside the pane puts the row back.
// Wayland lets no client hold or move the pointer, so the cursor fence reports failure and
// leaves the pointer alone. Run by tests/support/with-xvfb.sh and with-weston.sh, which start
// both servers.
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "CHostStyle.h"
#include "CHostWindow.h"
#include "FindButton.h"
#include "LoadedPlugin.h"
#include "RealInput.h"
#include "SettingsSandbox.h"
#include "SidebarPalette.h"
#include "TraceCapture.h"
#include "XServerInput.h"

namespace {
const char placeholderRow[] = "placeholder";
const int farAway = 1000;

int pixelsOfColour(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue()) <= 6)
                ++count;
        }
    }
    return count;
}

// Where the pointer was last seen in a window, in the window's coordinates.
class PointerWatch : public QObject
{
public:
    QPoint position() const { return last; }
    bool hasSeenPointer() const { return seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            last = static_cast<QSinglePointEvent *>(event)->position().toPoint();
            seen = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint last;
    bool seen = false;
};
}

class tst_WaylandDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropReordersWhereThePlaceholderFollowed();
    void dropOutsideThePaneRestoresTheOrder();

private:
    // The rows the pane shows, top first: the buttons' labels, placeholderRow for the
    // placeholder.
    QStringList rowsTopFirst() const;
    QPushButton *row(const QString &label) const;
    // The navigator frame: the parent of the rows.
    QWidget *frame() const;
    // The placeholder while it is shown; null otherwise.
    QWidget *placeholder() const;
    // Whether weston shows the placeholder's fill where the pane has the placeholder, and
    // nowhere else in the frame. The drag image covers part of it.
    bool placeholderOnScreen();
    // The centre of a row on the X server that weston runs in.
    QPoint onXServer(const QString &label) const;
    // Puts the pointer on the row, presses and moves until the drag runs.
    void startDrag(RealInput &input, const QString &label);
    // Checks that the pointer stands where XTest put it, and moves with relative motion
    // beyond the pane: nothing holds or warps it.
    void checkPointerIsFree();
    // The picture weston shows; null when weston-screenshooter fails.
    QImage screenshot();

    SettingsSandbox sandbox;
    XServerInput *x = nullptr;
    CHostWindow *window = nullptr;
    // From the X server's coordinates to the window's.
    QPoint windowOrigin;
    QStringList pointerFailures;
};

void tst_WaylandDrag::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QSKIP("No Wayland compositor could be reached: run the test through with-xvfb.sh and with-weston.sh "
              "(Debian: xvfb, weston, qt6-wayland)");
    static XServerInput input;
    if (!input.hasXTest())
        QSKIP("The X server that weston runs in has no XTest extension");
    x = &input;
    QVERIFY(sandbox.isValid());
    QApplication::setStyle(new CHostStyle);
    QApplication::setStartDragDistance(4);
}

void tst_WaylandDrag::init()
{
    pointerFailures.clear();
    window = new CHostWindow(LoadedPlugin::moduleFile());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isPaneLoaded());

    // A Wayland client does not know where its window is: the pointer tells.
    PointerWatch watch;
    window->windowHandle()->installEventFilter(&watch);
    const QPoint probe(300, 200);
    x->moveTo(probe);
    QTRY_VERIFY(watch.hasSeenPointer());
    windowOrigin = probe - watch.position();
    window->windowHandle()->removeEventFilter(&watch);
}

void tst_WaylandDrag::cleanup()
{
    delete window;
    window = nullptr;
    // Every test starts from the sample order.
    QFile::remove(sandbox.fileName());
}

QStringList tst_WaylandDrag::rowsTopFirst() const
{
    QList<QWidget *> rows = frame()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QWidget *child) { return !child->isVisible(); }),
               rows.end());
    std::sort(rows.begin(), rows.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList labels;
    for (const QWidget *shown : rows) {
        const auto *button = qobject_cast<const QPushButton *>(shown);
        labels << (button ? button->text() : QString::fromLatin1(placeholderRow));
    }
    return labels;
}

QWidget *tst_WaylandDrag::frame() const
{
    return row(QStringLiteral("Phone"))->parentWidget();
}

// The buttons and the placeholder are the frame's only children.
QWidget *tst_WaylandDrag::placeholder() const
{
    const QList<QWidget *> children = frame()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isVisible() && !qobject_cast<QPushButton *>(child))
            return child;
    }
    return nullptr;
}

// weston's window stands at the X server's origin, so its pictures and XTest share
// coordinates.
bool tst_WaylandDrag::placeholderOnScreen()
{
    const QWidget *shown = placeholder();
    if (!shown)
        return false;
    const QColor fill = frame()->grab().toImage().pixelColor(shown->geometry().center());
    const QImage picture = screenshot();
    const QRect where(windowOrigin + shown->mapTo(window, QPoint()), shown->size());
    const QRect pane(windowOrigin + frame()->mapTo(window, QPoint()), frame()->size());
    const int inside = pixelsOfColour(picture, where, fill);
    return inside > 50 && pixelsOfColour(picture, pane, fill) == inside;
}

QPushButton *tst_WaylandDrag::row(const QString &label) const
{
    return buttonLabelled(window->paneWidget(), label);
}

QPoint tst_WaylandDrag::onXServer(const QString &label) const
{
    const QWidget *button = row(label);
    return windowOrigin + button->mapTo(window, button->rect().center());
}

void tst_WaylandDrag::startDrag(RealInput &input, const QString &label)
{
    QPushButton *button = row(label);
    const QPoint start = onXServer(label);
    input.then([=] { x->moveTo(start); })
        .when(QStringLiteral("the pointer over the row"), [=] { return button->underMouse(); },
              [=] { x->pressButton(); })
        .when(QStringLiteral("the row pressed"), [=] { return button->isDown(); },
              [=] { x->moveTo(start + QPoint(0, 5)); })
        .when(QStringLiteral("the drag running"), [this] { return rowsTopFirst().contains(QLatin1String(placeholderRow)); });
    input.setGiveUp([this] {
        x->clickEscape();
        x->releaseButton();
    });
}

void tst_WaylandDrag::checkPointerIsFree()
{
    const QPoint before = x->pointer();
    x->moveBy(farAway / 10, farAway / 20);
    const QPoint after = x->pointer();
    if (after != before + QPoint(farAway / 10, farAway / 20))
        pointerFailures << QStringLiteral("a move from %1, %2 ended at %3, %4")
                               .arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y());
    x->moveBy(-farAway / 10, -farAway / 20);
}

QImage tst_WaylandDrag::screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return QImage();
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return pictures.isEmpty() ? QImage() : QImage(folder.filePath(pictures.first()));
}

void tst_WaylandDrag::dropReordersWhereThePlaceholderFollowed()
{
    QSignalSpy reported(window->plugin(), SIGNAL(viewOrderChanged(QList<QUuid>)));
    const QStringList before = rowsTopFirst();
    QCOMPARE(before, QStringList({"Messages", "Contacts", "Calendar", "Photos", "Phone"}));
    TraceCapture traces;

    RealInput input;
    startDrag(input, QStringLiteral("Contacts"));
    input.then([&] { x->moveTo(onXServer(QStringLiteral("Calendar"))); })
        .when(QStringLiteral("the placeholder in Calendar's row"),
              [&] { return rowsTopFirst() == QStringList({"Messages", "Calendar", placeholderRow, "Photos", "Phone"}); },
              [&] {
                  checkPointerIsFree();
                  x->moveTo(onXServer(QStringLiteral("Photos")));
              })
        .when(QStringLiteral("the placeholder in Photos' row"),
              [&] { return rowsTopFirst() == QStringList({"Messages", "Calendar", "Photos", placeholderRow, "Phone"}); },
              [&] {
                  checkPointerIsFree();
              })
        .when(QStringLiteral("weston showing the placeholder in Photos' row"), [&] { return placeholderOnScreen(); },
              [&] { x->releaseButton(); });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));

    QTRY_COMPARE(reported.count(), 1);
    QTRY_COMPARE(rowsTopFirst(), QStringList({"Messages", "Calendar", "Photos", "Contacts", "Phone"}));
    QVERIFY2(pointerFailures.isEmpty(), qPrintable(pointerFailures.join(QLatin1String("; "))));
    QVERIFY(traces.lines().contains(QStringLiteral("CNavigatorFrame::startDrag")));
    QVERIFY(!traces.lines().contains(QStringLiteral("Cursor is now constrained")));
    QVERIFY(!traces.lines().contains(QStringLiteral("Cursor is no more constrained")));
}

// weston keeps the keyboard to itself while a drag runs, so Escape never reaches the pane
// there: a drop where nothing takes it is what ends a drag without a reorder.
void tst_WaylandDrag::dropOutsideThePaneRestoresTheOrder()
{
    const QStringList before = rowsTopFirst();
    const QWidget *views = window->findChild<QStackedWidget *>();
    const QPoint overTheViews = windowOrigin + views->mapTo(window, views->rect().center());
    TraceCapture traces;

    RealInput input;
    startDrag(input, QStringLiteral("Messages"));
    input.then([&] { x->moveTo(onXServer(QStringLiteral("Calendar"))); })
        .when(QStringLiteral("the placeholder in Calendar's row"),
              [&] { return rowsTopFirst().indexOf(QLatin1String(placeholderRow)) == 2; },
              [&] { x->moveTo(overTheViews); })
        .then([&] {
            checkPointerIsFree();
            x->releaseButton();
        });
    input.start();
    QTRY_VERIFY(input.isFinished());
    QVERIFY2(input.failure().isEmpty(), qPrintable(QStringLiteral("waited in vain for ") + input.failure()));

    QCOMPARE(rowsTopFirst(), before);
    QVERIFY2(pointerFailures.isEmpty(), qPrintable(pointerFailures.join(QLatin1String("; "))));
    QVERIFY(traces.lines().contains(QStringLiteral("Draggin aborted!")));
    QVERIFY(!traces.lines().contains(QStringLiteral("Cursor is now constrained")));
}

QTEST_MAIN(tst_WaylandDrag)
#include "tst_waylanddrag.moc"
