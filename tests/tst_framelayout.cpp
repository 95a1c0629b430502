// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The button area's layout: its item list, the rows it stacks upward from the bottom margin,
// the style roles and display modes it gives the placed widgets, and the sizes it reports.
#include <QtTest>
#include <memory>

#include "CContentBtn.h"
#include "CFrameLayout.h"
#include "NavigationPaneStyle.h"
#include "TestStyle.h"

using namespace NavigationPaneStyle;

namespace {

// A layout set up as the navigator frame sets up its own.
CFrameLayout *frameLayoutOn(QWidget *parent)
{
    // The margin of 0 given here is replaced by the next call. With 10 left, right and bottom and
    // 0 on top, a rectangle of 140 by 200 leaves rows 120 wide, and the last one ends at y = 190.
    // Most expected numbers below follow from this.
    auto *layout = new CFrameLayout(parent, 0, -1);
    layout->setContentsMargins(10, 0, 10, 10);
    return layout;
}

CContentBtn *newButton(const QString &label)
{
    // The button has no parent yet and so no owner; it gets one when a layout with a parent widget
    // takes it in, or when the test calls setParent().
    auto *button = new CContentBtn;
    button->setText(label);
    return button;
}

QString roleOf(const QWidget *widget)
{
    // A property that was not set gives an invalid QVariant, which turns into an empty string. An
    // empty result thus means that no pass has written a role to this widget.
    return widget->property(styleRoleProperty).toString();
}

// Counts its own destruction, to tell whether the layout deleted it.
class TrackedItem : public QWidgetItem
{
public:
    TrackedItem(QWidget *widget, bool *deleted)
        : QWidgetItem(widget), deleted(deleted)
    {
    }
    ~TrackedItem() override { *deleted = true; }

private:
    // Points at a variable of the test, which the destructor writes to. That variable must outlive
    // the item, and so also the layout that owns the item.
    bool *deleted;
};
}

// Each test builds its own layout on a parent widget on the stack and mostly calls setGeometry()
// itself, so a layout pass runs at a known moment and without a window. That works because Qt does
// not count a child of a parent not yet shown as hidden, unless hide() was called on it. Indexes
// count from the bottom row, which is 0, while buttons(), viewOrder() and the lists in the test
// data run from the top. The style is the one thing the tests share.
class tst_FrameLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void constructorAppliesMarginAndSpacing();
    void rowHeightIsReadOnceFromTheApplicationStyle_data();
    void rowHeightIsReadOnceFromTheApplicationStyle();
    void emptyLayoutStoresTheRectangleOnly();
    void rowsAreAsHighAsTheirWidgetsMayBe();
    void buttonsFillTheirRows_data();
    void buttonsFillTheirRows();
    void rowsStackUpwardFromTheBottomMargin_data();
    void rowsStackUpwardFromTheBottomMargin();
    void buttonKeepsItsMaximumWidthInAWideRow();
    void hiddenItemsKeepTheirPlaceButTakeNoRow();
    void passOverTheSameRectangleFollowsEveryChange_data();
    void passOverTheSameRectangleFollowsEveryChange();
    void styleRolesNamePositionsOfShownItems_data();
    void styleRolesNamePositionsOfShownItems();
    void styleRolesAreRewrittenOnEveryPass();
    void passReturnsShownButtonsToFullMode();
    void sizes_data();
    void sizes();
    void fullModeButtonLimitsTheMaximumWidth();
    void addButtonWidgetStacksInAddingOrder();
    void addButtonWidgetAppliesTheMode_data();
    void addButtonWidgetAppliesTheMode();
    void addButtonWidgetTwiceChangesNothing();
    void addButtonWidgetIgnoresNull();
    void addButtonWidgetDoesNotShowTheWidget();
    void addItemMinimizesAViewButton();
    void outOfRangeIndexesGiveNull_data();
    void outOfRangeIndexesGiveNull();
    void takeAtHandsTheItemOver();
    void removeButtonWidgetKeepsTheWidget();
    void removeButtonWidgetIgnoresStrangers();
    void deletedWidgetLeavesTheLayout();
    void replaceItemPutsTheNewItemInPlace();
    void replaceItemRefusesItemsItCannotUse_data();
    void replaceItemRefusesItemsItCannotUse();
    void moveItem_data();
    void moveItem();
    void buttonsFilters_data();
    void buttonsFilters();
    void buttonCount_data();
    void buttonCount();
    void viewOrderFollowsEveryChangeOfTheRows_data();
    void viewOrderFollowsEveryChangeOfTheRows();
    void destructorDeletesItemsButNotWidgets();

private:
    // The application owns the style after setStyle() and deletes it when another is set. Since
    // init() writes through this pointer before each test, a test that installs its own style must
    // leave a live one here.
    TestStyle *appStyle = nullptr;
};

void tst_FrameLayout::initTestCase()
{
    // One style object serves the whole run; only its row height changes between tests, apart from
    // the test that installs styles of its own.
    appStyle = new TestStyle;
    QApplication::setStyle(appStyle);
}

void tst_FrameLayout::init()
{
    // Runs before each test function and each of its data rows. Tests leave other heights behind,
    // 99 for example, and a layout reads the height while it is built, so the reset has to come
    // before any layout exists.
    appStyle->setRowHeight(22);
}

void tst_FrameLayout::constructorAppliesMarginAndSpacing()
{
    QWidget parent;
    // Margin and spacing are different numbers, so that a mix-up of the two arguments would show.
    // The single margin is expected on all four sides.
    auto *layout = new CFrameLayout(&parent, 7, 3);

    QCOMPARE(parent.layout(), layout);
    QCOMPARE(layout->contentsMargins(), QMargins(7, 7, 7, 7));
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->count(), 0);
}

void tst_FrameLayout::rowHeightIsReadOnceFromTheApplicationStyle_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("rowHeight");

    QTest::newRow("22") << 22 << 22;
    QTest::newRow("30") << 30 << 30;
    // A style without the metric answers 0; rows then get the default height.
    QTest::newRow("0 gives the default") << 0 << 22;
    // A height below zero would stack the rows downward past the margin; it is answered with the
    // default of 22, as 0 is.
    QTest::newRow("negative gives the default") << -4 << 22;
}

void tst_FrameLayout::rowHeightIsReadOnceFromTheApplicationStyle()
{
    QFETCH(int, metric);
    QFETCH(int, rowHeight);
    appStyle->setRowHeight(metric);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    // Changed after the layout was built and before it places anything, so 99 must have no effect.
    // Were the style asked again during the pass, the bottom row would start at 190 - 99 = 91.
    appStyle->setRowHeight(99);
    auto *top = new QWidget;
    auto *bottom = new QWidget;
    layout->addButtonWidget(top, 0);
    layout->addButtonWidget(bottom, 0);

    layout->setGeometry(QRect(0, 0, 140, 200));

    // With a metric of 30 the bottom row starts at 160 and the top one at 130, and the size hint
    // is 2 * 30 + 10 = 70 high. The 10 is the bottom margin; the top margin is 0.
    QCOMPARE(bottom->geometry(), QRect(10, 190 - rowHeight, 120, rowHeight));
    QCOMPARE(top->geometry(), QRect(10, 190 - 2 * rowHeight, 120, rowHeight));
    QCOMPARE(layout->sizeHint().height(), 2 * rowHeight + 10);
}

// A widget that may not be as low as the style's rows, as a style sheet's min-height makes a
// button, raises every row to its height, so that no two rows overlap; hidden, it does not.
void tst_FrameLayout::rowsAreAsHighAsTheirWidgetsMayBe()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    auto *top = new QWidget;
    auto *tall = new QWidget;
    auto *bottom = new QWidget;
    // Higher than the style's 22, and set on the middle widget alone, so that the rows above and
    // below show whether the height spreads to all of them.
    tall->setMinimumHeight(26);
    for (QWidget *widget : {top, tall, bottom})
        layout->addButtonWidget(widget, 0);

    layout->setGeometry(QRect(0, 0, 140, 200));
    // Counted upward from 190: 190 - 26 = 164, then 138, then 112. With rows of mixed height, the
    // top one would start at 190 - 22 - 26 - 22 = 120.
    QCOMPARE(bottom->geometry(), QRect(10, 164, 120, 26));
    QCOMPARE(tall->geometry(), QRect(10, 138, 120, 26));
    QCOMPARE(top->geometry(), QRect(10, 112, 120, 26));
    QCOMPARE(layout->sizeHint().height(), 3 * 26 + 10);
    QCOMPARE(layout->minimumSize().height(), 3 * 26 + 10);

    // The raised height must not stick: with the tall widget hidden, the other two go back to rows
    // of 22, at 190 - 22 = 168 and 146.
    tall->hide();
    layout->setGeometry(QRect(0, 0, 140, 200));
    QCOMPARE(bottom->geometry(), QRect(10, 168, 120, 22));
    QCOMPARE(top->geometry(), QRect(10, 146, 120, 22));
    QCOMPARE(layout->sizeHint().height(), 2 * 22 + 10);
}

void tst_FrameLayout::buttonsFillTheirRows_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<bool>("sizesPushButtons");

    // Each height runs with both styles, which makes six data rows.
    for (const int metric : {16, 30, 41}) {
        QTest::addRow("%d, push button sized by the style", metric) << metric << true;
        QTest::addRow("%d, push button of the base style's size", metric) << metric << false;
    }
}

// A view button is as high as the row that the metric gives, lower or higher than a push
// button's size hint, whether or not the style also answers that size with the row's height.
void tst_FrameLayout::buttonsFillTheirRows()
{
    QFETCH(int, metric);
    QFETCH(bool, sizesPushButtons);

    // Answers a push button's size with the row's height, as the demo host's style does.
    class RowSizingStyle : public TestStyle
    {
    public:
        QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                               const QWidget *widget) const override
        {
            QSize size = TestStyle::sizeFromContents(type, option, contentsSize, widget);
            // Only the height of push buttons is replaced. Their width and the sizes of other
            // contents stay those of the base class, so both styles differ in this one point.
            if (type == CT_PushButton)
                size.setHeight(pixelMetric(rowHeightMetric));
            return size;
        }
    };
    TestStyle *style = sizesPushButtons ? new RowSizingStyle : new TestStyle;
    // Must come before the layout is built, since the layout takes the row height over then and
    // does not ask again.
    style->setRowHeight(metric);
    QApplication::setStyle(style);
    // Setting a style deletes the one before, so appStyle must point at a live style again
    // however this test ends.
    const auto restoreAppStyle = qScopeGuard([this] {
        // This guard is declared before the parent widget and therefore runs after the parent and
        // its buttons are destroyed, so they do not outlive the style they were made with. The new
        // style's row height is set by the next init().
        appStyle = new TestStyle;
        QApplication::setStyle(appStyle);
    });
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *top = newButton(QStringLiteral("Messages"));
    CContentBtn *bottom = newButton(QStringLiteral("Contacts"));
    top->setIcon(QIcon(QPixmap(16, 16)));
    layout->addButtonWidget(top, CContentBtn::FullMode);
    layout->addButtonWidget(bottom, CContentBtn::FullMode);
    // Checks the setup itself: the size hint has to equal the metric for the style that sizes
    // buttons, and has to differ from it for the other. If both gave the same height, the second
    // case would not show that the row decides and not the hint.
    QCOMPARE(top->sizeHint().height() == metric, sizesPushButtons);

    layout->setGeometry(QRect(0, 0, 140, 200));

    // For 41 the rows start at 190 - 41 = 149 and 190 - 82 = 108; for 16 at 174 and 158.
    QCOMPARE(bottom->geometry(), QRect(10, 190 - metric, 120, metric));
    QCOMPARE(top->geometry(), QRect(10, 190 - 2 * metric, 120, metric));
}

void tst_FrameLayout::emptyLayoutStoresTheRectangleOnly()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);

    // The rectangle starts away from the origin, so that an offset lost on the way would show.
    layout->setGeometry(QRect(5, 5, 150, 60));

    QCOMPARE(layout->geometry(), QRect(5, 5, 150, 60));
    // The margins taken off: x is 5 + 10, y is 5 + 0, the width 150 - 20 and the height 60 - 10.
    QCOMPARE(layout->contentsRect(), QRect(15, 5, 130, 50));
    // Without items the least row width of 120 still counts, plus 20 for the sides, and the height
    // is the bottom margin alone. The sizes do not depend on the rectangle set before.
    QCOMPARE(layout->sizeHint(), QSize(140, 10));
    QCOMPARE(layout->minimumSize(), QSize(140, 10));
    QCOMPARE(layout->maximumSize(), QSize(140, 10));
}

void tst_FrameLayout::rowsStackUpwardFromTheBottomMargin_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QRect>>("rows");

    // Rows top first; the rectangle's bottom edge less the bottom margin is the last row's.
    QTest::newRow("one-row") << QRect(0, 0, 140, 100) << QList<QRect>{QRect(10, 68, 120, 22)};
    // The bottom row starts at 100 - 10 - 22 = 68, and each row above it starts 22 higher: 46,
    // then 24.
    QTest::newRow("three-rows") << QRect(0, 0, 140, 100)
                                << QList<QRect>{QRect(10, 24, 120, 22), QRect(10, 46, 120, 22),
                                                QRect(10, 68, 120, 22)};
    // The rectangle ends at 7 + 80 = 87. Less the margin of 10 and a row of 22, the last row
    // starts at 55 and the one above at 33; the width is 150 - 20 = 130.
    QTest::newRow("offset-rectangle") << QRect(5, 7, 150, 80)
                                      << QList<QRect>{QRect(15, 33, 130, 22), QRect(15, 55, 130, 22)};
    // Kept below the parent's top edge, above which Qt's widget items shrink what they place.
    QTest::newRow("more-rows-than-fit") << QRect(0, 50, 140, 40)
                                        << QList<QRect>{QRect(10, 14, 120, 22), QRect(10, 36, 120, 22),
                                                        QRect(10, 58, 120, 22)};
}

void tst_FrameLayout::rowsStackUpwardFromTheBottomMargin()
{
    QFETCH(QRect, rect);
    QFETCH(QList<QRect>, rows);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    QList<QWidget *> widgets;
    for (int i = 0; i < rows.size(); ++i) {
        widgets.append(new QWidget);
        // The first widget added ends up in the top row, so widget i belongs to expected rectangle
        // i.
        layout->addButtonWidget(widgets.last(), 0);
    }

    layout->setGeometry(rect);

    // In the case with too many rows, the last one starts at 90 - 10 - 22 = 58 and the others at
    // 36 and 14, above the rectangle's top edge of 50. Rows are neither squeezed nor dropped to
    // fit.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(widgets.at(i)->geometry(), rows.at(i));
    QCOMPARE(layout->geometry(), rect);
}

void tst_FrameLayout::buttonKeepsItsMaximumWidthInAWideRow()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *button = newButton(QStringLiteral("A"));
    auto *plain = new QWidget;
    layout->addButtonWidget(button, 0);
    layout->addButtonWidget(plain, 0);

    layout->setGeometry(QRect(0, 0, 1200, 100));

    QCOMPARE(plain->geometry(), QRect(10, 68, 1180, 22));
    // The row is 1200 - 20 = 1180 wide, which the plain widget fills, while the button stops at
    // its own maximum of 1000. Where the button stands within its row is left open; it only has to
    // lie inside it.
    QCOMPARE(button->width(), 1000);
    QVERIFY(QRect(10, 46, 1180, 22).contains(button->geometry()));
}

void tst_FrameLayout::hiddenItemsKeepTheirPlaceButTakeNoRow()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    auto *top = new QWidget;
    CContentBtn *hidden = newButton(QStringLiteral("Hidden"));
    auto *bottom = new QWidget;
    layout->addButtonWidget(top, 0);
    // Added in mode 1 so that the check below can tell whether the pass touched a hidden button:
    // it would have set the mode to 0.
    layout->addButtonWidget(hidden, 1);
    layout->addButtonWidget(bottom, 0);
    hidden->hide();

    layout->setGeometry(QRect(0, 0, 140, 100));

    QCOMPARE(bottom->geometry(), QRect(10, 68, 120, 22));
    // Directly above the bottom row, at 68 - 22 = 46. Had the hidden item kept a row, this would
    // be 24.
    QCOMPARE(top->geometry(), QRect(10, 46, 120, 22));
    QCOMPARE(layout->count(), 3);
    // The hidden item stays in the list at its index, so it comes back to the same place when it
    // is shown again.
    QCOMPARE(layout->itemAt(1)->widget(), hidden);
    QCOMPARE(hidden->mode(), 1);
    QCOMPARE(layout->sizeHint().height(), 2 * 22 + 10);
}

// A pass over the rectangle of the last one places the rows again whenever they changed since:
// shown, hidden, moved, taken out, or given other margins.
void tst_FrameLayout::passOverTheSameRectangleFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    // The geometries of A, B and C, top row first; a null one for a widget without a shown row.
    QTest::addColumn<QList<QRect>>("geometries");

    // Takes the top edges of A, B and C; -1 stands for a widget without a row and gives a null
    // rectangle, which the test skips.
    const auto rows = [](int a, int b, int c) {
        QList<QRect> geometries;
        for (const int top : {a, b, c})
            geometries.append(top == -1 ? QRect() : QRect(10, top, 120, 22));
        return geometries;
    };
    QTest::newRow("nothing") << "nothing" << rows(24, 46, 68);
    QTest::newRow("middle-hidden") << "hide-B" << rows(46, -1, 68);
    QTest::newRow("hidden-shown-again") << "show-B" << rows(24, 46, 68);
    // A goes to the bottom at 68, and B and C each move up one row, to 24 and 46.
    QTest::newRow("top-to-bottom") << "move-A-to-bottom" << rows(68, 24, 46);
    QTest::newRow("middle-taken-out") << "remove-B" << rows(46, -1, 68);
    // With a bottom margin of 20 instead of 10, the last row starts at 100 - 20 - 22 = 58.
    QTest::newRow("bottom-margin-grown") << "margins" << rows(14, 36, 58);
    // A shown widget that changes its size constraints changes the rows it was placed in.
    QTest::newRow("middle-needs-more-height")
        << "B-minimum-height-30" << QList<QRect>{{10, 0, 120, 30}, {10, 30, 120, 30}, {10, 60, 120, 30}};
    // The row keeps its full width and the narrow widget stands at its left end. A widget too low
    // for its row is instead centred from top to bottom: in the next case (22 - 12) / 2 = 5 puts
    // it at 46 + 5 = 51.
    QTest::newRow("middle-narrower") << "B-maximum-width-60"
                                     << QList<QRect>{{10, 24, 120, 22}, {10, 46, 60, 22}, {10, 68, 120, 22}};
    QTest::newRow("middle-lower") << "B-maximum-height-12"
                                  << QList<QRect>{{10, 24, 120, 22}, {10, 51, 120, 12}, {10, 68, 120, 22}};
}

void tst_FrameLayout::passOverTheSameRectangleFollowsEveryChange()
{
    QFETCH(QString, change);
    QFETCH(QList<QRect>, geometries);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    QList<QWidget *> widgets;
    for (int i = 0; i < 3; ++i) {
        // The parent owns the widgets from the start, so B is still deleted with it in the case
        // that takes B out of the layout.
        widgets.append(new QWidget(&parent));
        layout->addButtonWidget(widgets.last(), 0);
    }
    QWidget *b = widgets.at(1);
    // Hidden before the first pass, so that this pass places two rows only and showing B later
    // really adds one.
    if (change == QLatin1String("show-B"))
        b->hide();
    const QRect rect(0, 0, 140, 100);
    layout->setGeometry(rect);

    if (change == QLatin1String("hide-B"))
        b->hide();
    else if (change == QLatin1String("show-B"))
        b->show();
    else if (change == QLatin1String("move-A-to-bottom"))
        layout->moveItem(layout->itemAt(0), layout->itemAt(2));
    else if (change == QLatin1String("remove-B"))
        layout->removeButtonWidget(b);
    else if (change == QLatin1String("margins"))
        layout->setContentsMargins(10, 0, 10, 20);
    else if (change == QLatin1String("B-minimum-height-30"))
        b->setMinimumHeight(30);
    else if (change == QLatin1String("B-maximum-width-60"))
        b->setMaximumWidth(60);
    else if (change == QLatin1String("B-maximum-height-12"))
        b->setMaximumHeight(12);
    // The rectangle has not changed, so a layout that compared rectangles alone would skip this
    // pass and leave the rows as the first one placed them.
    layout->setGeometry(rect);

    for (int i = 0; i < widgets.size(); ++i) {
        // A widget without a row is not placed, and its geometry is whatever it had before, so
        // there is nothing to compare.
        if (!geometries.at(i).isNull())
            QCOMPARE(widgets.at(i)->geometry(), geometries.at(i));
    }
}

void tst_FrameLayout::styleRolesNamePositionsOfShownItems_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("roles");

    // Kinds and roles top first; a hidden item keeps whatever role it had (here none).
    const QString button = QStringLiteral("button");
    const QString hidden = QStringLiteral("hidden");
    const QString frame = QStringLiteral("frame");
    QTest::newRow("single-button") << QStringList{button} << QStringList{buttonRoleSingle};
    QTest::newRow("two-buttons") << QStringList{button, button}
                                 << QStringList{buttonRoleFirst, buttonRoleLast};
    QTest::newRow("three-buttons") << QStringList{button, button, button}
                                   << QStringList{buttonRoleFirst, buttonRoleMiddle, buttonRoleLast};
    QTest::newRow("four-buttons") << QStringList{button, button, button, button}
                                  << QStringList{buttonRoleFirst, buttonRoleMiddle,
                                                 buttonRoleMiddle, buttonRoleLast};
    // Positions count shown items only: the button below the hidden one is last in a group of two.
    // The hidden one does not become a middle.
    QTest::newRow("hidden-between") << QStringList{button, hidden, button}
                                    << QStringList{buttonRoleFirst, QString(), buttonRoleLast};
    QTest::newRow("hidden-beside-single") << QStringList{hidden, button}
                                          << QStringList{QString(), buttonRoleSingle};
    // A widget that is not a view button takes the placeholder variant of the role, yet it counts
    // as a row, so its neighbours are first and last and not two single buttons.
    QTest::newRow("placeholder-between") << QStringList{button, frame, button}
                                         << QStringList{buttonRoleFirst, placeholderRoleMiddle,
                                                        buttonRoleLast};
    QTest::newRow("placeholder-alone") << QStringList{frame} << QStringList{placeholderRoleSingle};
}

void tst_FrameLayout::styleRolesNamePositionsOfShownItems()
{
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, roles);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    QList<QWidget *> widgets;
    for (const QString &kind : kinds) {
        // The cast gives both branches a common type; the compiler finds none for a QFrame pointer
        // and a CContentBtn pointer by itself.
        QWidget *widget = kind == QLatin1String("frame") ? static_cast<QWidget *>(new QFrame)
                                                         : newButton(kind);
        layout->addButtonWidget(widget, 0);
        if (kind == QLatin1String("hidden"))
            widget->hide();
        widgets.append(widget);
    }

    layout->setGeometry(QRect(0, 0, 140, 200));

    for (int i = 0; i < widgets.size(); ++i) {
        QCOMPARE(roleOf(widgets.at(i)), roles.at(i));
        // The comparison above goes through toString(), which would hide a role stored under
        // another type. This one checks that the property really holds a QString. A hidden widget
        // has no property to check.
        if (!roles.at(i).isEmpty())
            QCOMPARE(widgets.at(i)->property(styleRoleProperty).userType(), int(QMetaType::QString));
    }
}

void tst_FrameLayout::styleRolesAreRewrittenOnEveryPass()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    for (CContentBtn *button : {a, b, c})
        layout->addButtonWidget(button, 0);
    layout->setGeometry(QRect(0, 0, 140, 200));
    // Changed behind the layout's back. The rows and the rectangle stay as they were, so the next
    // pass has no geometry to change, but it must still write the roles.
    a->setProperty(styleRoleProperty, QStringLiteral("stale"));
    c->setProperty(styleRoleProperty, QStringLiteral("stale"));

    layout->setGeometry(QRect(0, 0, 140, 200));
    QCOMPARE(roleOf(a), QString(buttonRoleFirst));
    QCOMPARE(roleOf(c), QString(buttonRoleLast));

    // A to the bottom row: B, C, A from the top.
    layout->moveItem(layout->itemAt(0), layout->itemAt(2));
    // The first argument of moveItem() is the place and the second the item that moves: index 0 is
    // the bottom row, index 2 the top row with A. The roles follow the new order with this pass,
    // not with the move.
    layout->setGeometry(QRect(0, 0, 140, 200));
    QCOMPARE(roleOf(b), QString(buttonRoleFirst));
    QCOMPARE(roleOf(c), QString(buttonRoleMiddle));
    QCOMPARE(roleOf(a), QString(buttonRoleLast));
}

void tst_FrameLayout::passReturnsShownButtonsToFullMode()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *shown = newButton(QStringLiteral("Shown"));
    CContentBtn *hidden = newButton(QStringLiteral("Hidden"));
    // Mode 1 empties the button's text and shows the label as a tool tip instead. Both buttons
    // start this way, so the pass has something to undo on the shown one and something to leave
    // alone on the hidden one.
    layout->addButtonWidget(shown, 1);
    layout->addButtonWidget(hidden, 1);
    hidden->hide();
    QCOMPARE(shown->mode(), 1);
    QCOMPARE(shown->text(), QString());

    layout->setGeometry(QRect(0, 0, 140, 100));

    // Being placed in a row is what brings a button back to mode 0; the test does not call
    // setMode() itself. The label comes back as text and the tool tip goes.
    QCOMPARE(shown->mode(), 0);
    QCOMPARE(shown->text(), QStringLiteral("Shown"));
    QCOMPARE(shown->toolTip(), QString());
    QCOMPARE(hidden->mode(), 1);
    QCOMPARE(hidden->text(), QString());
    QCOMPARE(hidden->toolTip(), QStringLiteral("Hidden"));
}

void tst_FrameLayout::sizes_data()
{
    QTest::addColumn<QList<int>>("minimumWidths");
    QTest::addColumn<QList<int>>("maximumWidths");
    QTest::addColumn<bool>("withHiddenWideItem");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QSize>("sizeHint");
    QTest::addColumn<QSize>("maximumSize");

    // One entry per shown widget; the width is at least 120 plus the side margins of 10.
    QTest::newRow("empty") << QList<int>() << QList<int>() << false
                           << QSize(140, 10) << QSize(140, 10) << QSize(140, 10);
    // The widget's maximum of 100 is below the least row width of 120, so the maximum is 140 as
    // well and does not fall below the minimum. The height is one row of 22 plus the margin of 10.
    QTest::newRow("one-narrow-row") << QList<int>{0} << QList<int>{100} << false
                                    << QSize(140, 32) << QSize(140, 32) << QSize(140, 32);
    QTest::newRow("three-rows") << QList<int>{0, 0, 0} << QList<int>{300, 300, 300} << false
                                << QSize(140, 76) << QSize(140, 76) << QSize(320, 76);
    // Minimum and maximum are looked for separately: the largest minimum of 200 gives 220, the
    // largest maximum of 1000 gives 1020, though they come from different widgets. The maximum of
    // 250 does not limit the others.
    QTest::newRow("widest-item-wins") << QList<int>{130, 200, 0} << QList<int>{400, 250, 1000} << false
                                      << QSize(220, 76) << QSize(220, 76) << QSize(1020, 76);
    // The hidden widget asks for 500 to 600. If it counted, the minimum width would be 520 and the
    // height 54.
    QTest::newRow("hidden-item-ignored") << QList<int>{0} << QList<int>{300} << true
                                         << QSize(140, 32) << QSize(140, 32) << QSize(320, 32);
}

void tst_FrameLayout::sizes()
{
    QFETCH(QList<int>, minimumWidths);
    QFETCH(QList<int>, maximumWidths);
    QFETCH(bool, withHiddenWideItem);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    for (int i = 0; i < minimumWidths.size(); ++i) {
        auto *widget = new QWidget;
        widget->setMinimumWidth(minimumWidths.at(i));
        widget->setMaximumWidth(maximumWidths.at(i));
        layout->addButtonWidget(widget, 0);
    }
    if (withHiddenWideItem) {
        auto *widget = new QWidget;
        widget->setMinimumWidth(500);
        widget->setMaximumWidth(600);
        layout->addButtonWidget(widget, 0);
        // Hidden after it was added, so the layout still holds its item and has to pass over it
        // when it adds up the sizes.
        widget->hide();
    }

    // QTEST compares with the data column of the given name, so the three expected sizes need no
    // QFETCH.
    QTEST(layout->minimumSize(), "minimumSize");
    QTEST(layout->sizeHint(), "sizeHint");
    QTEST(layout->maximumSize(), "maximumSize");
}

void tst_FrameLayout::fullModeButtonLimitsTheMaximumWidth()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    layout->addButtonWidget(newButton(QStringLiteral("A")), 0);
    layout->addButtonWidget(newButton(QStringLiteral("B")), 0);

    // A full button may be at most 1000 wide, which gives 1020 with the side margins; two rows of
    // 22 and the bottom margin make 54.
    QCOMPARE(layout->maximumSize(), QSize(1020, 54));
    QCOMPARE(layout->minimumSize().height(), 54);
    QCOMPARE(layout->sizeHint().height(), 54);
}

void tst_FrameLayout::addButtonWidgetStacksInAddingOrder()
{
    QWidget parent;
    QWidget elsewhere;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    // One button comes from another parent and two have none. All three must end up as children of
    // the layout's widget.
    a->setParent(&elsewhere);

    for (CContentBtn *button : {a, b, c})
        layout->addButtonWidget(button, 0);

    QCOMPARE(layout->count(), 3);
    // Each widget added goes to index 0, the bottom row, and pushes the earlier ones up by one
    // index. The first one added is therefore at the highest index and comes first in buttons(),
    // which lists from the top.
    QCOMPARE(layout->itemAt(0)->widget(), c);
    QCOMPARE(layout->itemAt(2)->widget(), a);
    QCOMPARE(layout->buttons(CFrameLayout::AllButtons), (QList<CContentBtn *>{a, b, c}));
    for (CContentBtn *button : {a, b, c})
        QCOMPARE(button->parentWidget(), &parent);
}

void tst_FrameLayout::addButtonWidgetAppliesTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("full") << 0 << QStringLiteral("A") << QString();
    QTest::newRow("minimized") << 1 << QString() << QStringLiteral("A");
}

void tst_FrameLayout::addButtonWidgetAppliesTheMode()
{
    QFETCH(int, mode);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *button = newButton(QStringLiteral("A"));

    layout->addButtonWidget(button, mode);

    QCOMPARE(button->mode(), mode);
    QTEST(button->text(), "text");
    QTEST(button->toolTip(), "toolTip");
}

void tst_FrameLayout::addButtonWidgetTwiceChangesNothing()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    layout->addButtonWidget(a, 0);
    layout->addButtonWidget(b, 0);

    // The mode differs from the first call, so this shows that a widget already in the layout
    // keeps its mode as well as its place.
    layout->addButtonWidget(a, 1);

    QCOMPARE(layout->count(), 2);
    // Index 1 of two is the top row, where A was; taken out and added again, it would be at 0.
    QCOMPARE(layout->indexOf(a), 1);
    QCOMPARE(a->mode(), 0);
    QCOMPARE(a->text(), QStringLiteral("A"));
}

void tst_FrameLayout::addButtonWidgetIgnoresNull()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);

    layout->addButtonWidget(nullptr, 0);

    QCOMPARE(layout->count(), 0);
}

void tst_FrameLayout::addButtonWidgetDoesNotShowTheWidget()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    parent.resize(154, 100);
    // The parent has to be on screen before the button is added: Qt hides a widget that gets a
    // visible parent, whereas in the other tests a parent not yet shown leaves its children
    // unhidden.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    CContentBtn *late = newButton(QStringLiteral("Late"));

    layout->addButtonWidget(late, 0);
    layout->activate();

    // A new child of a shown widget stays hidden until someone shows it.
    QCOMPARE(late->parentWidget(), &parent);
    QVERIFY(late->isHidden());
    QCOMPARE(layout->count(), 1);
    // Only the bottom margin of 10 is left. The button has an item in the layout but no row, and
    // the pass run by activate() gave it no role.
    QCOMPARE(layout->sizeHint().height(), 10);
    QVERIFY(roleOf(late).isEmpty());
}

void tst_FrameLayout::addItemMinimizesAViewButton()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *first = newButton(QStringLiteral("First"));
    CContentBtn *added = newButton(QStringLiteral("Added"));
    added->setParent(&parent);
    // Starts in full mode, so that the mode 1 found after addItem() must come from that call.
    added->setMode(0);
    layout->addButtonWidget(first, 0);

    // The item belongs to the layout from here on. Unlike addButtonWidget(), this call has no mode
    // argument, and the button is minimized until a pass places it.
    layout->addItem(new QWidgetItem(added));

    QCOMPARE(layout->indexOf(added), 0);
    QCOMPARE(added->mode(), 1);
    QCOMPARE(added->text(), QString());
    layout->setGeometry(QRect(0, 0, 140, 100));
    QCOMPARE(added->mode(), 0);
    QCOMPARE(added->text(), QStringLiteral("Added"));
}

void tst_FrameLayout::outOfRangeIndexesGiveNull_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("negative") << -1;
    // Three items have the indexes 0 to 2, so 3 is the first one past the end.
    QTest::newRow("count") << 3;
    QTest::newRow("beyond-count") << 4;
}

void tst_FrameLayout::outOfRangeIndexesGiveNull()
{
    QFETCH(int, index);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    for (int i = 0; i < 3; ++i)
        layout->addButtonWidget(new QWidget, 0);

    // Qt's own code walks a layout by raising the index until itemAt() gives null, so anything
    // else past the end would break that walk.
    QVERIFY(!layout->itemAt(index));
    QVERIFY(!layout->takeAt(index));
    QCOMPARE(layout->count(), 3);
}

void tst_FrameLayout::takeAtHandsTheItemOver()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    auto *top = new QWidget;
    auto *middle = new QWidget;
    auto *bottom = new QWidget;
    for (QWidget *widget : {top, middle, bottom})
        layout->addButtonWidget(widget, 0);
    layout->setGeometry(QRect(0, 0, 140, 100));
    const QRect middleRow = middle->geometry();

    // A taken item belongs to the caller, so the scoped pointer deletes it at the end of the test.
    // The widget is not part of that and stays with its parent.
    QScopedPointer<QLayoutItem> taken(layout->takeAt(1));

    QVERIFY(taken);
    QCOMPARE(taken->widget(), middle);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->indexOf(middle), -1);
    // Taking out the item changes nothing on the widget: it keeps its parent, stays unhidden and
    // still covers its old row. A caller who wants it gone has to hide or move it.
    QCOMPARE(middle->parentWidget(), &parent);
    QVERIFY(!middle->isHidden());
    QCOMPARE(middle->geometry(), middleRow);
}

void tst_FrameLayout::removeButtonWidgetKeepsTheWidget()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    for (CContentBtn *button : {a, b, c})
        layout->addButtonWidget(button, 0);

    layout->removeButtonWidget(b);

    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->indexOf(b), -1);
    QCOMPARE(layout->buttons(CFrameLayout::AllButtons), (QList<CContentBtn *>{a, c}));
    // The button stays an unhidden child of the same parent. That parent still deletes it, and the
    // caller decides whether to hide it or to place it elsewhere.
    QCOMPARE(b->parentWidget(), &parent);
    QVERIFY(!b->isHidden());
}

void tst_FrameLayout::removeButtonWidgetIgnoresStrangers()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *member = newButton(QStringLiteral("A"));
    layout->addButtonWidget(member, 0);
    CContentBtn stranger;

    // Neither call may disturb the one item in the layout, and a widget that was not in it must
    // not be taken in either.
    layout->removeButtonWidget(&stranger);
    layout->removeButtonWidget(nullptr);

    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->indexOf(&stranger), -1);
    QCOMPARE(layout->indexOf(member), 0);
}

void tst_FrameLayout::deletedWidgetLeavesTheLayout()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    layout->addButtonWidget(a, 0);
    layout->addButtonWidget(b, 0);

    // Qt tells the parent's layout that a child is gone, and the layout then takes out and deletes
    // the matching item. Otherwise it would keep an item with a dangling widget pointer.
    delete a;

    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->buttons(CFrameLayout::AllButtons), QList<CContentBtn *>{b});
}

void tst_FrameLayout::replaceItemPutsTheNewItemInPlace()
{
    QWidget parent;
    QWidget elsewhere;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    for (CContentBtn *button : {a, b, c})
        layout->addButtonWidget(button, 0);
    CContentBtn *replacement = newButton(QStringLiteral("D"));
    // The replacement starts out the opposite of what is expected in three respects: it has
    // another parent, it is minimized and it is hidden. Each check after the call therefore proves
    // a change.
    replacement->setParent(&elsewhere);
    replacement->setMode(1);
    replacement->hide();
    QLayoutItem *oldItem = layout->itemAt(1);
    auto *newItem = new QWidgetItem(replacement);

    layout->replaceItem(oldItem, newItem);

    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(1), newItem);
    QCOMPARE(replacement->parentWidget(), &parent);
    QVERIFY(!replacement->isHidden());
    QCOMPARE(replacement->mode(), 0);
    QCOMPARE(replacement->text(), QStringLiteral("D"));
    // The replaced button is hidden, because it no longer has a row but remains a child of the
    // same widget and would otherwise stay in view over the new one.
    QVERIFY(b->isHidden());
    QCOMPARE(b->parentWidget(), &parent);
    QCOMPARE(layout->buttons(CFrameLayout::AllButtons), (QList<CContentBtn *>{a, replacement, c}));
    // The old item is the caller's now.
    QCOMPARE(oldItem->widget(), b);
    delete oldItem;
}

void tst_FrameLayout::replaceItemRefusesItemsItCannotUse_data()
{
    QTest::addColumn<QString>("oldItem");
    QTest::addColumn<QString>("newItem");

    QTest::newRow("old-not-in-layout") << QStringLiteral("stranger") << QStringLiteral("fresh");
    QTest::newRow("new-null") << QStringLiteral("member") << QStringLiteral("null");
    // Putting one item in two places would make the layout delete it twice, so an item that is
    // already in the list is refused.
    QTest::newRow("new-already-in-layout") << QStringLiteral("member") << QStringLiteral("member2");
    QTest::newRow("item-with-itself") << QStringLiteral("member") << QStringLiteral("member");
}

void tst_FrameLayout::replaceItemRefusesItemsItCannotUse()
{
    QFETCH(QString, oldItem);
    QFETCH(QString, newItem);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    layout->addButtonWidget(a, 0);
    layout->addButtonWidget(b, 0);
    CContentBtn stranger;
    CContentBtn freshButton;
    // Hidden beforehand, so that the checks at the end can tell a refusal made before any change
    // from one made after the button was shown or given a parent.
    freshButton.hide();
    QWidgetItem strangerItem(&stranger);
    // A refused item remains the caller's, so it is freed here.
    QScopedPointer<QWidgetItem> freshItem(new QWidgetItem(&freshButton));
    const QHash<QString, QLayoutItem *> itemsByName{
        {QStringLiteral("stranger"), &strangerItem},
        {QStringLiteral("fresh"), freshItem.data()},
        {QStringLiteral("null"), nullptr},
        {QStringLiteral("member"), layout->itemAt(0)},
        {QStringLiteral("member2"), layout->itemAt(1)},
    };

    layout->replaceItem(itemsByName.value(oldItem), itemsByName.value(newItem));

    QCOMPARE(layout->count(), 2);
    // The last button added is at index 0, so the order is still B, A from the bottom up. "member"
    // therefore stands for B and "member2" for A.
    QCOMPARE(layout->itemAt(0)->widget(), b);
    QCOMPARE(layout->itemAt(1)->widget(), a);
    QVERIFY(!a->isHidden());
    QVERIFY(!b->isHidden());
    QVERIFY(freshButton.isHidden());
    QVERIFY(!freshButton.parent());
}

void tst_FrameLayout::moveItem_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("order");

    // Indexes into five items; -1 stands for an item that is not in the layout. The order
    // lists, by index, which of the original items stands there afterwards.
    QTest::newRow("moved-1-target-3") << 1 << 3 << QList<int>{0, 2, 3, 1, 4};
    // The moved item ends up at the index the target had. Taking 3 out of 0 1 2 3 4 and inserting
    // it at index 1 gives 0 3 1 2 4; the row above does the same the other way, with 1 taken out
    // and inserted at index 3.
    QTest::newRow("moved-3-target-1") << 3 << 1 << QList<int>{0, 3, 1, 2, 4};
    QTest::newRow("moved-0-target-4") << 0 << 4 << QList<int>{1, 2, 3, 4, 0};
    QTest::newRow("moved-4-target-0") << 4 << 0 << QList<int>{4, 0, 1, 2, 3};
    QTest::newRow("moved-onto-itself") << 2 << 2 << QList<int>{0, 1, 2, 3, 4};
    // An item from outside is neither moved nor inserted, and in the next case one cannot serve as
    // the place to move to.
    QTest::newRow("moved-not-in-layout") << -1 << 2 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("target-not-in-layout") << 2 << -1 << QList<int>{0, 1, 2, 3, 4};
}

void tst_FrameLayout::moveItem()
{
    QFETCH(int, moved);
    QFETCH(int, target);
    QFETCH(QList<int>, order);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    // widgets.at(i) stands at index i.
    QList<QWidget *> widgets;
    for (int i = 0; i < 5; ++i)
        widgets.append(new QWidget);
    // Each call puts its widget at index 0, so the widgets are added from the last to the first to
    // make list position and layout index agree.
    for (int i = 4; i >= 0; --i)
        layout->addButtonWidget(widgets.at(i), 0);
    QWidget stranger;
    QWidgetItem strangerItem(&stranger);
    auto itemOf = [&](int index) { return index < 0 ? &strangerItem : layout->itemAt(index); };

    // The target comes first, the moved item second, the reverse of the data columns.
    layout->moveItem(itemOf(target), itemOf(moved));

    QCOMPARE(layout->count(), 5);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(layout->itemAt(i)->widget(), widgets.at(order.at(i)));
}

void tst_FrameLayout::buttonsFilters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("labels");

    // Top first: A shown, B hidden, C shown and drag-locked, a plain frame, D hidden and locked.
    QTest::newRow("visible") << 1 << QStringList{"A", "C"};
    // Filter 2 looks at the lock alone, so the hidden B is in; filter 1 looks at visibility alone,
    // so the locked C is in.
    QTest::newRow("not-drag-locked") << 2 << QStringList{"A", "B"};
    // Not the sum of the two filters above: D is hidden and locked, matches neither, and is listed
    // here. The plain frame is no view button and is left out of every list.
    QTest::newRow("all-buttons") << 3 << QStringList{"A", "B", "C", "D"};
    QTest::newRow("zero-matches-nothing") << 0 << QStringList();
    QTest::newRow("four-matches-nothing") << 4 << QStringList();
    QTest::newRow("negative-matches-nothing") << -1 << QStringList();
}

void tst_FrameLayout::buttonsFilters()
{
    QFETCH(int, filter);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *a = newButton(QStringLiteral("A"));
    CContentBtn *b = newButton(QStringLiteral("B"));
    CContentBtn *c = newButton(QStringLiteral("C"));
    auto *frame = new QFrame;
    CContentBtn *d = newButton(QStringLiteral("D"));
    c->setDragLocked(true);
    d->setDragLocked(true);
    // The list type is spelled out because the compiler cannot deduce one from button and frame
    // pointers mixed.
    for (QWidget *widget : std::initializer_list<QWidget *>{a, b, c, frame, d})
        layout->addButtonWidget(widget, 0);
    // Hidden explicitly, so these two stay hidden when the parent is shown and shows its other
    // children.
    b->hide();
    d->hide();
    parent.resize(154, 200);
    // A child is not visible in Qt's sense until its window is, so the window must be up before
    // the buttons are asked for by visibility.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QStringList labels;
    const QList<CContentBtn *> buttons = layout->buttons(filter);
    for (const CContentBtn *button : buttons)
        labels.append(button->labelText());
    QTEST(labels, "labels");
}

void tst_FrameLayout::buttonCount_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");

    // One shown button, one hidden button and one frame make 3: neither visibility nor the kind of
    // widget matters here. The other groups tested are empty.
    QTest::newRow("group-0-counts-every-item") << 0 << 3;
    QTest::newRow("group-1") << 1 << 0;
    QTest::newRow("group-negative") << -1 << 0;
}

void tst_FrameLayout::buttonCount()
{
    QFETCH(int, group);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    CContentBtn *hidden = newButton(QStringLiteral("Hidden"));
    layout->addButtonWidget(newButton(QStringLiteral("A")), 0);
    layout->addButtonWidget(hidden, 0);
    layout->addButtonWidget(new QFrame, 0);
    hidden->hide();

    QTEST(layout->buttonCount(group), "count");
}

void tst_FrameLayout::viewOrderFollowsEveryChangeOfTheRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("order");

    // From A B C, top first; D is a view button, F a frame.
    QTest::newRow("add-at-bottom") << "add D" << "A B C D";
    // An index equal to the count of three puts the item above the top row.
    QTest::newRow("insert-at-top") << "insert D 3" << "D A B C";
    // From the bottom, C is 0, B is 1 and A is 2. D takes index 1 and pushes B and A up, which
    // reads A B D C from the top.
    QTest::newRow("insert-in-between") << "insert D 1" << "A B D C";
    // The frame takes a row but has no view id, so it leaves no gap or null id in the order.
    QTest::newRow("insert-frame") << "insert F 1" << "A B C";
    // The first number is the item that moves, the second its new index: C leaves the bottom row,
    // 0, for the top row, 2.
    QTest::newRow("move") << "move 0 2" << "C A B";
    QTest::newRow("take") << "take 1" << "A C";
    // C, A and D go to the bottom in the order listed, and B, which is not listed, is left on top.
    // C and A are moved, while D is new to the layout.
    QTest::newRow("place-at-bottom") << "place" << "B C A D";
    QTest::newRow("replace") << "replace 1 D" << "A D C";
}

// The order is asked for before each change as well, so that a stale cached order would show.
void tst_FrameLayout::viewOrderFollowsEveryChangeOfTheRows()
{
    QFETCH(QString, change);
    QFETCH(QString, order);
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    QMap<QString, QUuid> ids;
    QMap<QString, CContentBtn *> buttons;
    for (const QString &label : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
        buttons.insert(label, newButton(label));
        // Given a parent at once, so that D is deleted with it even in the cases that do not put
        // it into the layout.
        buttons.value(label)->setParent(&parent);
        ids.insert(label, QUuid::createUuid());
        // Set before the button goes into the layout, because the order is read right after each
        // one is added.
        buttons.value(label)->setViewId(ids.value(label));
    }
    for (const QString &label : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        layout->addButtonWidget(buttons.value(label), 0);
        // The newest button is in the bottom row and so last. Asking after each step also has the
        // order worked out for the rows as they stand before the change.
        QCOMPARE(layout->viewOrder().last(), ids.value(label));
    }
    auto *frame = new QFrame(&parent);
    // Holds an item that the layout gives back, from takeAt() or replaceItem(), as the layout no
    // longer deletes it.
    std::unique_ptr<QLayoutItem> taken;

    const QStringList words = change.split(QLatin1Char(' '));
    const QString &what = words.first();
    if (what == QLatin1String("add")) {
        layout->addButtonWidget(buttons.value(words.at(1)), 0);
    } else if (what == QLatin1String("insert")) {
        QWidget *widget = words.at(1) == QLatin1String("F") ? static_cast<QWidget *>(frame) : buttons.value(words.at(1));
        layout->insertItem(words.at(2).toInt(), new QWidgetItem(widget));
    } else if (what == QLatin1String("move")) {
        // The words give the moved index first, but moveItem() takes the target first, so they are
        // read in reverse.
        layout->moveItem(layout->itemAt(words.at(2).toInt()), layout->itemAt(words.at(1).toInt()));
    } else if (what == QLatin1String("take")) {
        taken.reset(layout->takeAt(words.at(1).toInt()));
    } else if (what == QLatin1String("place")) {
        layout->placeAtBottom({buttons.value(QStringLiteral("C")), buttons.value(QStringLiteral("A")),
                               buttons.value(QStringLiteral("D"))});
    } else if (what == QLatin1String("replace")) {
        // Fetched before the call, since afterwards index 1 gives the new item and the old one
        // could no longer be reached through the layout.
        QLayoutItem *old = layout->itemAt(words.at(1).toInt());
        layout->replaceItem(old, new QWidgetItem(buttons.value(words.at(2))));
        taken.reset(old);
    }

    QList<QUuid> expected;
    for (const QString &label : order.split(QLatin1Char(' ')))
        expected.append(ids.value(label));
    QCOMPARE(layout->viewOrder(), expected);
}

void tst_FrameLayout::destructorDeletesItemsButNotWidgets()
{
    QWidget parent;
    CFrameLayout *layout = frameLayoutOn(&parent);
    bool itemDeleted = false;
    auto *tracked = new QWidget(&parent);
    layout->addItem(new TrackedItem(tracked, &itemDeleted));
    // Turns null if the button is deleted, so the check below can tell without touching freed
    // memory.
    QPointer<CContentBtn> button = newButton(QStringLiteral("A"));
    layout->addButtonWidget(button, 0);

    // Deleted here and not left to the parent, which is destroyed after itemDeleted has gone out
    // of scope; the item would then write to a variable that no longer exists.
    delete layout;

    QVERIFY(itemDeleted);
    QVERIFY(!parent.layout());
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(tracked->parentWidget(), &parent);
}

// Makes a main() with an application object and runs the private slots. The include after it
// brings in the meta-object code, which is needed there because the Q_OBJECT class is declared in
// a source file and not in a header.
QTEST_MAIN(tst_FrameLayout)
#include "tst_framelayout.moc"
