// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaneProbe.h"

#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <tuple>
#include <utility>

#include "NavigationPaneStyle.h"

using namespace NavigationPaneStyle;

namespace {
// The style role of row i of count, counted from the bottom.
QString buttonRoleOf(int i, int count)
{
    // A lone row is both the top and the bottom one, so this case has to come first: with count 1,
    // i = 0 also equals count - 1 and would get the first role.
    if (count == 1)
        return QString::fromLatin1(buttonRoleSingle);
    if (i == count - 1)
        return QString::fromLatin1(buttonRoleFirst);
    if (i == 0)
        return QString::fromLatin1(buttonRoleLast);
    // Since i counts from the bottom, three rows give i = 2 the first role, 1 the middle and 0 the
    // last.
    return QString::fromLatin1(buttonRoleMiddle);
}
}

bool PaneProbe::Button::operator==(const Button &other) const
{
    return text == other.text && toolTip == other.toolTip && checked == other.checked;
}

bool PaneProbe::Button::operator<(const Button &other) const
{
    // Orders by the same fields that operator== compares, so sorted lists with equal contents
    // match element by element, duplicates included.
    return std::tie(text, toolTip, checked) < std::tie(other.text, other.toolTip, other.checked);
}

PaneProbe::PaneProbe(QWidget *paneFrame)
    : frame(paneFrame)
{
}

QWidget *PaneProbe::navigatorHost() const
{
    // The QPointer turns null when the frame is destroyed, so a probe that outlives its pane
    // answers null here and an empty list from buttons().
    if (!frame)
        return nullptr;
    const QList<QFrame *> frames = frame->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QFrame *candidate : frames) {
        // Matches by class name through the meta-object, which needs no header of that class and
        // also accepts classes derived from it.
        if (candidate->inherits("CNavigatorHost"))
            return candidate;
    }
    return nullptr;
}

QWidget *PaneProbe::controlContainer() const
{
    QLayout *column = frame ? frame->layout() : nullptr;
    if (!column || column->count() == 0)
        return nullptr;
    // Null when the first item of the column is a spacer or a nested layout instead of a widget.
    return column->itemAt(0)->widget();
}

QList<QPushButton *> PaneProbe::buttons() const
{
    QWidget *host = navigatorHost();
    return host ? host->findChildren<QPushButton *>() : QList<QPushButton *>();
}

QList<PaneProbe::Button> PaneProbe::shownAsSet() const
{
    QList<Button> result;
    const QList<QPushButton *> all = buttons();
    for (const QPushButton *button : all)
        result.append(read(button));
    std::sort(result.begin(), result.end());
    return result;
}

bool PaneProbe::rowsAre(const QList<Button> &expected, int rowHeight, QString *mismatch) const
{
    QList<QPushButton *> rows = buttons();
    // findChildren() promises no order by position. The y values are relative to each button's
    // parent, so they rank rows only among buttons with the same parent.
    std::sort(rows.begin(), rows.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    QList<Button> shown;
    for (const QPushButton *button : std::as_const(rows))
        shown.append(read(button));
    // Also settles the number of rows. mismatch is written without a null check and stays
    // untouched on success; two empty lists skip the loop below and pass.
    if (shown != expected) {
        *mismatch = QStringLiteral("rows top first %1, expected %2").arg(describe(shown), describe(expected));
        return false;
    }
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        const QPushButton *button = rows.at(i);
        const QString where = QStringLiteral("row %1 of %2 (%3)").arg(i + 1).arg(count).arg(button->text());
        // isVisible() is also false while an ancestor is hidden, so the pane itself must be shown
        // for the rows to pass.
        if (!button->isVisible()) {
            *mismatch = where + QStringLiteral(" is not visible");
            return false;
        }
        if (button->height() != rowHeight) {
            *mismatch = where + QStringLiteral(" is %1 high").arg(button->height());
            return false;
        }
        // Every height up to here equals rowHeight, so this finds gaps and overlaps alike: with
        // rows of 30 and the top one at y = 0, the second must be at 30; 32 and 28 both fail.
        if (i > 0 && button->y() != rows.at(i - 1)->y() + rowHeight) {
            *mismatch = where + QStringLiteral(" does not touch the row above it");
            return false;
        }
        if (button->x() != rows.first()->x() || button->width() != rows.first()->width()) {
            *mismatch = where + QStringLiteral(" is not as wide as the top row");
            return false;
        }
        // Turns the index from the top into one from the bottom: of three rows, i = 0 becomes 2,
        // the first role, and i = 2 becomes 0, the last.
        const QString role = buttonRoleOf(count - 1 - i, count);
        if (button->property(styleRoleProperty).toString() != role) {
            *mismatch = where + QStringLiteral(" has the style role ") + button->property(styleRoleProperty).toString();
            return false;
        }
    }
    return true;
}

PaneProbe::Button PaneProbe::read(const QPushButton *button)
{
    Button shown;
    shown.text = button->text();
    shown.toolTip = button->toolTip();
    shown.checked = button->isChecked();
    return shown;
}

QString PaneProbe::describe(const QList<Button> &buttons)
{
    QStringList parts;
    for (const Button &button : buttons) {
        QString part = QLatin1Char('"') + button.text + QLatin1Char('"');
        if (!button.toolTip.isEmpty())
            part += QStringLiteral(" tip \"") + button.toolTip + QLatin1Char('"');
        if (button.checked)
            part += QStringLiteral(" checked");
        parts.append(part);
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
