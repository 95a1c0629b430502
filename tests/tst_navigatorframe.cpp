// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The navigator frame: how it is built and themed, and the button operations it offers the
// navigator host.
#include <QMouseEvent>
#include <QtTest>

#include "CContentBtn.h"
#include "CFrameLayout.h"
#include "CNavigatorFrame.h"
#include "NavigationPaneStyle.h"
#include "TestStyle.h"
#include "TraceCapture.h"

using namespace NavigationPaneStyle;

namespace {

// The button has no parent yet. Adding it to a frame makes it the frame's child, which then
// deletes it; until then it is the caller's.
CContentBtn *newButton(const QString &label)
{
    auto *button = new CContentBtn;
    button->setText(label);
    return button;
}

CFrameLayout *frameLayoutOf(const CNavigatorFrame &frame)
{
    // Gives null if the frame has no layout or one of another type, so a test can check both with
    // one QVERIFY.
    return dynamic_cast<CFrameLayout *>(frame.layout());
}

// The frame's only direct QFrame child is its placeholder.
QFrame *placeholderOf(const CNavigatorFrame &frame)
{
    return frame.findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

// Records the mouse moves that reach it.
class MoveRecorder : public QWidget
{
public:
    // Positions in the recorder's own coordinates, not in those of the child the move was sent to.
    QList<QPoint> moves;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        moves.append(event->pos());
        // Accepting ends the event's way up the parents here.
        event->accept();
    }
};
}

class tst_NavigatorFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void constructionThemesTheFrame();
    void constructionPreparesAHiddenPlaceholder();
    void newFrameHasNoButtons();
    void addButtonListsButtonsTopFirst();
    void addButtonTwiceChangesNothing();
    void removeButtonTakesOnlyItsButton();
    void removingAShownButtonClosesItsRow();
    void buttonsListsHiddenButtonsButNotThePlaceholder();
    void shownFrameStacksButtonsFromTheBottom();
    void buttonAddedToAShownFrameStaysHidden();
    void withoutLayoutOperationsDoNothing();
    void mouseMovesReachTheParent();
    void destructorTracesAndTakesItsChildren();
};

void tst_NavigatorFrame::initTestCase()
{
    // Set before the first frame is built, since the widgets take their measures from the
    // application's style. QApplication takes ownership of the style object.
    QApplication::setStyle(new TestStyle);
}

void tst_NavigatorFrame::constructionThemesTheFrame()
{
    // Declared before the frame, so the frame is destroyed first. The other way round, the host
    // would try to delete a child that lives on the stack.
    QWidget host;
    CNavigatorFrame frame(&host);

    QCOMPARE(frame.parentWidget(), &host);
    // frameStyle() combines shape and shadow, so equality with the bare shape also means that no
    // shadow is set.
    QCOMPARE(frame.frameStyle(), int(QFrame::StyledPanel));
    QCOMPARE(frame.property(styleRoleProperty), QVariant(QString(frameHostRole)));
    // The frame itself keeps no margins; the space at the sides and the bottom comes from the
    // layout, checked below.
    QCOMPARE(frame.contentsMargins(), QMargins());
    QVERIFY(frame.acceptDrops());
    CFrameLayout *layout = frameLayoutOf(frame);
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 0, 10, 10));
}

void tst_NavigatorFrame::constructionPreparesAHiddenPlaceholder()
{
    CNavigatorFrame frame(nullptr);
    QFrame *placeholder = placeholderOf(frame);

    QVERIFY(placeholder);
    QVERIFY(placeholder->isHidden());
    QCOMPARE(placeholder->frameStyle(), int(QFrame::StyledPanel));
    QCOMPARE(placeholder->property(styleRoleProperty), QVariant(QString(placeholderRole)));
    QVERIFY(!placeholder->acceptDrops());
    // The placeholder is a child of the frame but not an item of its layout, so it takes up no row
    // until a drag puts it there.
    QCOMPARE(frameLayoutOf(frame)->indexOf(placeholder), -1);
    QCOMPARE(frameLayoutOf(frame)->count(), 0);
}

void tst_NavigatorFrame::newFrameHasNoButtons()
{
    CNavigatorFrame frame(nullptr);

    QCOMPARE(frame.buttonCount(0), 0);
    QVERIFY(frame.buttons().isEmpty());
    // With no buttons, the height is just the layout's margins: 0 at the top and 10 at the bottom.
    QCOMPARE(frame.sizeHint(), QSize(140, 10));
}

void tst_NavigatorFrame::addButtonListsButtonsTopFirst()
{
    CNavigatorFrame frame(nullptr);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));

    frame.addButton(a, 0);
    frame.addButton(b, 1);
    frame.addButton(c, 0);

    QCOMPARE(frame.buttons(), (QList<CContentBtn *>{a, b, c}));
    // B was added with mode 1 and keeps it, as the check of b->mode() shows, yet all three are
    // counted under 0 and none under 1.
    QCOMPARE(frame.buttonCount(0), 3);
    QCOMPARE(frame.buttonCount(1), 0);
    QCOMPARE(b->mode(), 1);
    for (CContentBtn *button : {a, b, c})
        QCOMPARE(button->parentWidget(), &frame);
    // Three rows of 22 and the bottom margin of 10 make 76.
    QCOMPARE(frame.sizeHint().height(), 3 * 22 + 10);
}

void tst_NavigatorFrame::addButtonTwiceChangesNothing()
{
    CNavigatorFrame frame(nullptr);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    frame.addButton(a, 0);
    frame.addButton(b, 0);

    // The second call passes another mode to show that it is ignored as a whole: A neither moves
    // behind B nor takes mode 1.
    frame.addButton(a, 1);

    QCOMPARE(frame.buttons(), (QList<CContentBtn *>{a, b}));
    QCOMPARE(frame.buttonCount(0), 2);
    QCOMPARE(a->mode(), 0);
}

void tst_NavigatorFrame::removeButtonTakesOnlyItsButton()
{
    CNavigatorFrame frame(nullptr);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    for (CContentBtn *button : {a, b, c})
        frame.addButton(button, 0);
    CContentBtn stranger;

    // Removing a button that was never added must leave the list as it is.
    frame.removeButton(&stranger);
    QCOMPARE(frame.buttons(), (QList<CContentBtn *>{a, b, c}));

    frame.removeButton(b);
    QCOMPARE(frame.buttons(), (QList<CContentBtn *>{a, c}));
    QCOMPARE(frame.buttonCount(0), 2);
    // Still the frame's child: the caller decides what becomes of it.
    QCOMPARE(b->parentWidget(), &frame);
}

void tst_NavigatorFrame::removingAShownButtonClosesItsRow()
{
    QWidget host;
    host.resize(154, 200);
    auto *frame = new CNavigatorFrame(&host);
    frame->setGeometry(0, 0, 154, 200);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    for (CContentBtn *button : {a, b, c})
        frame->addButton(button, 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The layout runs when events are handled, so the test waits until B sits one row of 22 pixels
    // above C.
    QTRY_COMPARE(b->geometry().top(), c->geometry().top() - 22);
    // No pending layout request of the set-up may do the work of the removal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Rows are stacked from the bottom, so once B is gone C stays put and A comes down by 22 into
    // exactly this rectangle.
    const QRect middleRow = b->geometry();

    // As the navigator host removes a view: out of the frame, then deleted.
    frame->removeButton(b);
    delete b;

    // The new layout pass arrives as a posted event, hence the wait instead of a plain comparison.
    QTRY_COMPARE(a->geometry(), middleRow);
}

void tst_NavigatorFrame::buttonsListsHiddenButtonsButNotThePlaceholder()
{
    CNavigatorFrame frame(nullptr);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    for (CContentBtn *button : {a, b, c})
        frame.addButton(button, 0);
    // A hidden button without a placeholder is the simpler case; the drag case follows with B.
    a->hide();
    CFrameLayout *layout = frameLayoutOf(frame);
    QFrame *placeholder = placeholderOf(frame);

    // B hidden in its row and the placeholder beside it, as during a reorder drag.
    b->hide();
    // A QWidgetItem does not own its widget. The layout owns the item once it is added, and the
    // placeholder itself remains the frame's child.
    auto *placeholderItem = new QWidgetItem(placeholder);
    layout->addItem(placeholderItem);
    QCOMPARE(frame.buttons(), (QList<CContentBtn *>{a, b, c}));
    QCOMPARE(frame.buttonCount(0), 3);

    // takeAt() hands the item back to the caller, who must delete it. Only the item goes; the
    // placeholder lives on.
    delete layout->takeAt(layout->indexOf(placeholder));
    QCOMPARE(frame.buttons(), (QList<CContentBtn *>{a, b, c}));
    QCOMPARE(frame.buttonCount(0), 3);
}

void tst_NavigatorFrame::shownFrameStacksButtonsFromTheBottom()
{
    QWidget host;
    host.resize(154, 200);
    auto *frame = new CNavigatorFrame(&host);
    // A bottom margin of 10 in a height of 200 leaves 190, so the rows start at 168, 146 and 124.
    // The width of 154 less 10 on either side is 134.
    frame->setGeometry(0, 0, 154, 200);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    frame->addButton(a, 0);
    frame->addButton(b, 1);
    frame->addButton(c, 1);

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // B and C were added with mode 1, and laying out the shown frame, which has room for them as
    // full rows, sets them to 0.
    QTRY_COMPARE(b->mode(), 0);
    QCOMPARE(c->mode(), 0);
    QCOMPARE(a->property(styleRoleProperty).toString(), QString(buttonRoleFirst));
    QCOMPARE(b->property(styleRoleProperty).toString(), QString(buttonRoleMiddle));
    QCOMPARE(c->property(styleRoleProperty).toString(), QString(buttonRoleLast));
    // The rows above the bottom margin of 10, 22 pixels each, between the side margins.
    QVERIFY(QRect(10, 168, 134, 22).contains(c->geometry()));
    QVERIFY(QRect(10, 146, 134, 22).contains(b->geometry()));
    QVERIFY(QRect(10, 124, 134, 22).contains(a->geometry()));
    QCOMPARE(c->width(), 134);
}

void tst_NavigatorFrame::buttonAddedToAShownFrameStaysHidden()
{
    QWidget host;
    host.resize(154, 200);
    auto *frame = new CNavigatorFrame(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    CContentBtn *late = newButton(QStringLiteral("Late"));

    // Qt does not show a child that is added to a visible parent; somebody has to call show() on
    // it.
    frame->addButton(late, 0);

    QVERIFY(late->isHidden());
    QCOMPARE(frame->buttons(), QList<CContentBtn *>{late});
    QCOMPARE(frame->buttonCount(0), 1);
    // The button is listed and counted, but while hidden it adds no 22 pixels, which leaves the
    // bottom margin of 10.
    QCOMPARE(frame->sizeHint().height(), 10);
}

void tst_NavigatorFrame::withoutLayoutOperationsDoNothing()
{
    CNavigatorFrame frame(nullptr);
    CContentBtn *member = newButton(QStringLiteral("A"));
    frame.addButton(member, 0);
    // Deleting a layout detaches it, and layout() is null from then on. The button stays a child
    // of the frame and is deleted with it.
    delete frame.layout();
    CContentBtn outsider;

    frame.addButton(&outsider, 0);
    frame.removeButton(member);

    // Without a layout, addButton() must not take the button over either, so the outsider still
    // has no parent and remains the test's own.
    QVERIFY(!outsider.parent());
    QCOMPARE(frame.buttonCount(0), 0);
    QVERIFY(frame.buttons().isEmpty());
}

void tst_NavigatorFrame::mouseMovesReachTheParent()
{
    MoveRecorder host;
    auto *frame = new CNavigatorFrame(&host);
    frame->setGeometry(5, 7, 100, 50);
    // No button caused the move, but the left one is held. Widgets without mouse tracking receive
    // moves only while a button is down.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), QPointF(frame->mapToGlobal(QPoint(3, 4))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);

    QApplication::sendEvent(frame, &move);

    // The frame lies at (5, 7), so its point (3, 4) is (8, 11) in the parent. A frame that
    // accepted the move without passing it on would leave this list empty.
    QCOMPARE(host.moves, QList<QPoint>{QPoint(8, 11)});
}

void tst_NavigatorFrame::destructorTracesAndTakesItsChildren()
{
    auto *frame = new CNavigatorFrame(nullptr);
    QPointer<CContentBtn> button = newButton(QStringLiteral("A"));
    frame->addButton(button, 0);
    QPointer<QFrame> placeholder = placeholderOf(*frame);
    // Created after the set-up, so it records only what the deletion traces.
    TraceCapture traces;

    delete frame;

    QCOMPARE(traces.lines(), QStringList(QStringLiteral("CNavigatorFrame::~CNavigatorFrame()")));
    // Both QPointers have turned null, so the added button and the placeholder were deleted along
    // with the frame.
    QVERIFY(!button);
    QVERIFY(!placeholder);
}

QTEST_MAIN(tst_NavigatorFrame)
#include "tst_navigatorframe.moc"
