// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The badge of a view button as the user sees it: the button grabbed with and without its badge
// in each display mode and direction, on a style that knows nothing of badges, on one that says
// it paints them itself but paints none, and on the host's style, which paints its own; and
// again after whatever may happen to the button in the pane, drags through Qt's own drag loop
// included.
#include <QAccessible>
#include <QDrag>
#include <QSettings>
#include <QtTest>

#include "CContentBtn.h"
#include "CHostStyle.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "NavigationPaneStyle.h"
#include "RealInput.h"
#include "SidebarPalette.h"
#include "SettingsSandbox.h"
#include "TestStyle.h"
#include "ViewColumn.h"

namespace {
const int buttonWidth = 150;
// Wider than "999+" in any font.
const QString longText = QStringLiteral("12345678");
const QString widestText = QStringLiteral("999+");
// The button modes and layout directions a badge is drawn in, each with its name in row tags.
const QList<QPair<const char *, int>> modes{{"full", CContentBtn::FullMode}, {"minimized", CContentBtn::MinimizedMode}};
const QList<QPair<const char *, int>> directions{{"left to right", Qt::LeftToRight}, {"right to left", Qt::RightToLeft}};

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixels within area of colour or of one that differs by at most tolerance in each channel.
int pixelsOf(const QImage &image, const QColor &colour, const QRect &area, int tolerance = 0)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance
                && qAbs(pixel.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

QIcon squareIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(52, 168, 83));
    return QIcon(pixmap);
}

// Where a badge stands on the button shown in both pictures: around the pixels that it turned
// to its colour; an empty rectangle when there are none.
QRect badgeArea(const QImage &without, const QImage &with, const QColor &colour)
{
    QRect area;
    for (int y = 0; y < qMin(without.height(), with.height()); ++y) {
        for (int x = 0; x < qMin(without.width(), with.width()); ++x) {
            if (without.pixel(x, y) != with.pixel(x, y) && with.pixelColor(x, y) == colour)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

CContentBtn *buttonOf(const ViewColumn &column, const QUuid &id)
{
    const QList<CContentBtn *> buttons = column.frame()->buttons();
    for (CContentBtn *button : buttons) {
        if (button->viewId() == id)
            return button;
    }
    return nullptr;
}
}

enum class Painter { PlainStyle, StylePaintsBadges, HostStyle };
Q_DECLARE_METATYPE(Painter)

namespace {
// The pane paints a badge in the palette's highlight colour; the host style, which paints its
// own, in its accent.
QColor badgeColour(Painter painter, const QWidget *button)
{
    return painter == Painter::HostStyle ? SidebarPalette::accent : button->palette().color(QPalette::Highlight);
}
}

// What happens to the button between the badge's coming and the look at it.
enum class Event { Nothing, ReorderDrag, CancelledDrag, KeyboardMove, PhoneSwitch, ViewUpdated, ViewRemoved };
Q_DECLARE_METATYPE(Event)

class tst_Badge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void badgeStandsAtTheTrailingEnd_data();
    void badgeStandsAtTheTrailingEnd();
    void badgeStaysWithItsButton_data();
    void badgeStaysWithItsButton();
    void dragImageShowsTheBadge_data();
    void dragImageShowsTheBadge();
    void labelEndsBeforeThePanesBadge_data();
    void labelEndsBeforeThePanesBadge();
    void countAbove999ShowsAsTheWidestText_data();
    void countAbove999ShowsAsTheWidestText();

private:
    static void useStyle(Painter painter);

    SettingsSandbox sandbox;
};

void tst_Badge::initTestCase()
{
    QVERIFY(sandbox.isValid());
    QApplication::setStartDragDistance(4);
}

void tst_Badge::cleanup()
{
    qApp->setStyleSheet(QString());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_Badge::useStyle(Painter painter)
{
    if (painter == Painter::HostStyle) {
        QApplication::setStyle(new CHostStyle);
        return;
    }
    auto *style = new TestStyle;
    style->setPaintsBadges(painter == Painter::StylePaintsBadges);
    QApplication::setStyle(style);
}

void tst_Badge::badgeStandsAtTheTrailingEnd_data()
{
    QTest::addColumn<Painter>("painter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("direction");

    const QList<QPair<const char *, Painter>> painters{{"plain style", Painter::PlainStyle},
                                                       {"style paints badges", Painter::StylePaintsBadges},
                                                       {"host style", Painter::HostStyle}};
    const QStringList texts{QStringLiteral("3"), QStringLiteral("new"), widestText, longText};
    for (const auto &painter : painters) {
        for (const auto &mode : modes) {
            for (const auto &direction : directions) {
                for (const QString &text : texts) {
                    QTest::addRow("%s, %s, %s, \"%s\"", painter.first, mode.first, direction.first, qPrintable(text))
                        << painter.second << text << mode.second << direction.second;
                }
            }
        }
    }
}

// A full row shows the badge at its trailing end, a minimized button on the trailing top corner
// of its icon; a text wider than "999+" is elided to no more than its width.
void tst_Badge::badgeStandsAtTheTrailingEnd()
{
    QFETCH(Painter, painter);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(int, direction);

    useStyle(painter);
    CContentBtn button;
    button.setIcon(squareIcon());
    button.setText(QStringLiteral("Messages"));
    button.setMode(mode);
    button.setLayoutDirection(Qt::LayoutDirection(direction));
    button.resize(buttonWidth, painter == Painter::HostStyle ? CHostStyle::rowHeight : 22);
    const QColor highlight = badgeColour(painter, &button);

    const QImage without = grabbed(&button);
    button.setBadge(text);
    QCOMPARE(button.property(NavigationPaneStyle::badgeProperty), QVariant(text));
    const QImage with = grabbed(&button);
    if (painter == Painter::StylePaintsBadges) {
        QVERIFY2(with == without, "the pane painted over a style that paints badges");
        return;
    }
    const QRect badge = badgeArea(without, with, highlight);
    QVERIFY2(!badge.isEmpty(), "no badge painted");

    const QPoint center = button.rect().center();
    const bool leftToRight = direction == Qt::LeftToRight;
    if (mode == CContentBtn::FullMode) {
        // Near the trailing edge, but clear of the border that the drag image leaves out.
        const int fromEnd = leftToRight ? button.width() - 1 - badge.right() : badge.left();
        QVERIFY2(fromEnd >= 4 && fromEnd <= 16, qPrintable(QString::number(fromEnd)));
        QVERIFY(leftToRight ? badge.center().x() > center.x() : badge.center().x() < center.x());
        QVERIFY(badge.top() < center.y() && badge.bottom() > center.y());
    } else {
        const QRect icon(center - QPoint(7, 7), QSize(16, 16));
        QVERIFY(leftToRight ? badge.left() > icon.center().x() && badge.left() < icon.right() + 4
                            : badge.right() < icon.center().x() && badge.right() > icon.left() - 4);
        QVERIFY(badge.top() <= icon.top() && badge.bottom() < center.y() + 4);
    }

    if (text != longText)
        return;
    button.setBadge(QString());
    QVERIFY(!button.property(NavigationPaneStyle::badgeProperty).isValid());
    QCOMPARE(grabbed(&button), without);
    button.setBadge(widestText);
    const QRect widest = badgeArea(without, grabbed(&button), highlight);
    QVERIFY(!widest.isEmpty());
    QVERIFY2(badge.width() <= widest.width(), "a long text overran the width of \"999+\"");
}

void tst_Badge::badgeStaysWithItsButton_data()
{
    QTest::addColumn<Painter>("painter");
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("text");

    const QList<QPair<const char *, Painter>> painters{{"plain style", Painter::PlainStyle},
                                                       {"host style", Painter::HostStyle}};
    const QList<QPair<const char *, Event>> events{
        {"nothing", Event::Nothing},         {"reorder drag", Event::ReorderDrag},
        {"cancelled drag", Event::CancelledDrag}, {"keyboard move", Event::KeyboardMove},
        {"phone switch", Event::PhoneSwitch}, {"view updated", Event::ViewUpdated},
        {"view removed and added again", Event::ViewRemoved}};
    for (const auto &painter : painters) {
        for (const auto &event : events) {
            for (const QString &text : {QStringLiteral("3"), QStringLiteral("new")})
                QTest::addRow("%s, %s, \"%s\"", painter.first, event.first, qPrintable(text))
                    << painter.second << event.second << text;
        }
    }
}

// The badge is the button's: it moves with it and survives everything but the view's removal.
void tst_Badge::badgeStaysWithItsButton()
{
    QFETCH(Painter, painter);
    QFETCH(Event, event);
    QFETCH(QString, text);

    useStyle(painter);
    ViewColumn column;
    QVERIFY(column.show());
    CNavigatorHost *host = column.host();
    const QUuid b = viewId(QStringLiteral("B"));
    QVERIFY(host->setViewBadge(b, text));

    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(QStringLiteral("B"));
    const QPoint over = column.rows().center(QStringLiteral("D"));
    QStringList order{"A", "B", "C", "D"};
    RealInput input;
    QSettings settings;
    switch (event) {
    case Event::Nothing:
        break;
    case Event::ReorderDrag:
    case Event::CancelledDrag:
        input.press(frame, start).move(frame, start + QPoint(0, 4)).move(frame, over);
        if (event == Event::ReorderDrag) {
            input.release(frame, over);
            order = QStringList{"A", "C", "D", "B"};
        } else {
            input.key(frame, Qt::Key_Escape).release(frame, over);
        }
        input.start();
        QTRY_VERIFY(input.isFinished());
        break;
    case Event::KeyboardMove:
        QVERIFY(column.button(QStringLiteral("B"))->isEnabled());
        column.button(QStringLiteral("B"))->setFocus();
        QTest::keyClick(column.button(QStringLiteral("B")), Qt::Key_Down, Qt::AltModifier);
        order = QStringList{"A", "C", "B", "D"};
        break;
    case Event::PhoneSwitch:
        host->saveSettingsForPhone(QStringLiteral("P1"), &settings, QStringLiteral("pane"));
        host->changeButtonsOrder(viewIds({"D", "C", "B", "A"}));
        host->saveSettingsForPhone(QStringLiteral("P2"), &settings, QStringLiteral("pane"));
        host->restoreSettingsForPhone(QStringLiteral("P1"), &settings, QStringLiteral("pane"));
        QVERIFY(!settings.allKeys().join(QLatin1Char(' ')).contains(QLatin1String("adge")));
        break;
    case Event::ViewUpdated:
        host->updateView(b, QStringLiteral("B"), QStringLiteral("tip"), squareIcon(), {});
        break;
    case Event::ViewRemoved:
        QVERIFY(host->removeView(b));
        QCOMPARE(host->viewBadge(b), QString());
        QVERIFY(!host->setViewBadge(b, text));
        host->addView(b, QStringLiteral("B"), QString(), QIcon(), false, {});
        host->changeButtonsOrder(viewIds(order));
        break;
    }
    QCOMPARE(column.rows().order(), order);

    CContentBtn *button = buttonOf(column, b);
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    const QString kept = event == Event::ViewRemoved ? QString() : text;
    QCOMPARE(host->viewBadge(b), kept);
    QCOMPARE(button->property(NavigationPaneStyle::badgeProperty), kept.isEmpty() ? QVariant() : QVariant(kept));
    const QColor highlight = badgeColour(painter, button);
    const QImage now = grabbed(button);
    button->setBadge(kept.isEmpty() ? text : QString());
    const QImage other = grabbed(button);
    const QRect badge = kept.isEmpty() ? badgeArea(now, other, highlight) : badgeArea(other, now, highlight);
    QVERIFY2(!badge.isEmpty(), "the badge is not where it belongs");
    QVERIFY(badge.center().x() > button->width() / 2);
    QVERIFY(badge.right() >= button->width() - 1 - 16);
}

void tst_Badge::dragImageShowsTheBadge_data()
{
    QTest::addColumn<Painter>("painter");
    QTest::newRow("plain style") << Painter::PlainStyle;
    QTest::newRow("host style") << Painter::HostStyle;
}

// The image that follows the pointer during a reorder drag is the button as it was, badge and
// all.
void tst_Badge::dragImageShowsTheBadge()
{
    QFETCH(Painter, painter);

    useStyle(painter);
    ViewColumn column;
    QVERIFY(column.show());
    CContentBtn *button = column.button(QStringLiteral("B"));
    const QColor highlight = badgeColour(painter, button);
    QVERIFY(column.host()->setViewBadge(viewId(QStringLiteral("B")), QStringLiteral("3")));

    CNavigatorFrame *frame = column.frame();
    const QPoint start = column.rows().center(QStringLiteral("B"));
    QImage image;
    RealInput input;
    input.press(frame, start)
        .move(frame, start + QPoint(0, 4))
        .then([&] {
            const QDrag *drag = frame->findChild<QDrag *>();
            if (drag)
                image = drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        })
        .key(frame, Qt::Key_Escape)
        .release(frame, start);
    input.start();
    QTRY_VERIFY(input.isFinished());

    QVERIFY(!image.isNull());
    // The image is scaled down smoothly: the badge's inside keeps its colour, near enough.
    const QRect trailingHalf(image.width() / 2, 0, image.width() - image.width() / 2, image.height());
    const QRect leadingHalf(0, 0, image.width() / 2, image.height());
    QVERIFY(pixelsOf(image, highlight, trailingHalf, 6) > 10);
    QCOMPARE(pixelsOf(image, highlight, leadingHalf, 6), 0);
}

void tst_Badge::labelEndsBeforeThePanesBadge_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");

    // Qt's styles centre the label; a style sheet may put it at the leading end.
    const QList<QPair<const char *, QString>> sheets{
        {"centred", QString()},
        {"at the leading end", QStringLiteral("QPushButton { text-align: left; padding: 0 8px; }")}};
    for (const auto &sheet : sheets) {
        for (const auto &direction : directions) {
            for (const QString &text : {QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("1002"),
                                        QStringLiteral("100000"), longText})
                QTest::addRow("%s, %s, \"%s\"", sheet.first, direction.first, qPrintable(text))
                    << sheet.second << direction.second << text;
        }
    }
}

// Under a badge that the pane paints, the label is elided to the room that the badge leaves it:
// painted in full where it ends well before the badge, shortened where it would reach it.
void tst_Badge::labelEndsBeforeThePanesBadge()
{
    QFETCH(QString, styleSheet);
    QFETCH(int, direction);
    QFETCH(QString, text);

    useStyle(Painter::PlainStyle);
    qApp->setStyleSheet(styleSheet);
    // As an application shown right to left: a style sheet aligns by the application's direction.
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    CContentBtn button;
    button.setIcon(squareIcon());
    button.setText(QStringLiteral("Messages"));
    button.setMode(CContentBtn::FullMode);
    button.resize(buttonWidth, 30);
    const QImage unbadged = grabbed(&button);
    button.setBadge(text);
    const QImage badged = grabbed(&button);
    button.setText(QString());
    const QImage badgeAlone = grabbed(&button);
    button.setBadge(QString());
    const QImage blank = grabbed(&button);

    const bool leftToRight = direction == Qt::LeftToRight;
    // Columns counted from the leading edge.
    const auto along = [&](int x) { return leftToRight ? x : buttonWidth - 1 - x; };
    int badgeStart = buttonWidth;
    int labelEnd = -1;
    int unbadgedLabelEnd = -1;
    bool asWithoutBadge = true;
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            if (badgeAlone.pixel(x, y) != blank.pixel(x, y))
                badgeStart = qMin(badgeStart, along(x));
            if (badged.pixel(x, y) != badgeAlone.pixel(x, y))
                labelEnd = qMax(labelEnd, along(x));
            if (unbadged.pixel(x, y) != blank.pixel(x, y))
                unbadgedLabelEnd = qMax(unbadgedLabelEnd, along(x));
        }
    }
    QVERIFY(badgeStart < buttonWidth);
    QVERIFY2(labelEnd < badgeStart - 1, qPrintable(QStringLiteral("label to %1, badge from %2").arg(labelEnd).arg(badgeStart)));
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            if (along(x) < badgeStart && badged.pixel(x, y) != unbadged.pixel(x, y))
                asWithoutBadge = false;
        }
    }
    // Well before the badge, the label stays whole; reaching it, it is shortened.
    if (unbadgedLabelEnd < badgeStart - 8)
        QVERIFY2(asWithoutBadge, "a label that fits beside the badge was shortened");
    if (unbadgedLabelEnd >= badgeStart - 1)
        QVERIFY2(!asWithoutBadge, "a label that reaches the badge was painted in full");
}

void tst_Badge::countAbove999ShowsAsTheWidestText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shownAsWidest");

    for (const auto &mode : modes) {
        for (const auto &direction : directions) {
            const auto row = [&](const QString &text, bool shownAsWidest) {
                QTest::addRow("%s, %s, \"%s\"", mode.first, direction.first, qPrintable(text))
                    << mode.second << direction.second << text << shownAsWidest;
            };
            row(QStringLiteral("999"), false);
            row(QStringLiteral("1000"), true);
            row(QStringLiteral("100000"), true);
            row(QStringLiteral("123456789012345678901234567890"), true);
            row(QStringLiteral("0999"), false);
            row(QStringLiteral("12a45"), false);
        }
    }
}

// A count above 999 that the pane paints shows as "999+", in either direction, and is heard in
// full in the view's description.
void tst_Badge::countAbove999ShowsAsTheWidestText()
{
    QFETCH(int, mode);
    QFETCH(int, direction);
    QFETCH(QString, text);
    QFETCH(bool, shownAsWidest);

    useStyle(Painter::PlainStyle);
    CContentBtn button;
    button.setIcon(squareIcon());
    button.setToolTipText(QStringLiteral("Read and write text messages"));
    button.setMode(mode);
    button.setLayoutDirection(Qt::LayoutDirection(direction));
    button.resize(buttonWidth, 30);
    button.setBadge(widestText);
    const QImage widest = grabbed(&button);
    button.setBadge(text);
    QCOMPARE(grabbed(&button) == widest, shownAsWidest);

    QCOMPARE(button.property(NavigationPaneStyle::badgeProperty), QVariant(text));
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(tab);
    QVERIFY2(tab->text(QAccessible::Description).endsWith(QStringLiteral(", ") + text),
             qPrintable(tab->text(QAccessible::Description)));
}

QTEST_MAIN(tst_Badge)
#include "tst_badge.moc"
