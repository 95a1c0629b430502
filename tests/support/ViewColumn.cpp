// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ViewColumn.h"

#include <QFrame>
#include <QIcon>
#include <QTest>
#include <algorithm>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "CNavigatorHost.h"
#include "FindButton.h"

namespace {
// A fixed namespace makes the version 5 ids repeatable: the same label gives the same id in every
// run, and tests can name a view by its label alone.
const QUuid viewNamespace(QStringLiteral("{6d1f6b8a-3c53-4a4e-9a1e-5f7a0c2d9b10}"));
const int columnWidth = 150;
}

QUuid viewId(const QString &label)
{
    return QUuid::createUuidV5(viewNamespace, label);
}

QList<QUuid> viewIds(const QStringList &labels)
{
    QList<QUuid> ids;
    for (const QString &label : labels)
        ids.append(viewId(label));
    return ids;
}

QStringList rows(const char *text)
{
    // Runs of spaces count as one separator and an empty text gives an empty list, so a label
    // cannot contain a space.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

FrameRows::FrameRows(CNavigatorFrame *frame)
    : frame(frame)
{
}

CContentBtn *FrameRows::button(const QString &label) const
{
    return findButton<CContentBtn>(frame, &CContentBtn::labelText, label);
}

QFrame *FrameRows::placeholder() const
{
    return frame->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

QPoint FrameRows::center(const QString &label) const
{
    // The label must belong to a button of the frame, since the result of the lookup is used
    // directly.
    return button(label)->geometry().center();
}

QStringList FrameRows::topFirst() const
{
    QList<QWidget *> shown;
    const QList<QWidget *> children = frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // isVisible() also needs every ancestor shown, so the list stays empty until the window is
        // shown.
        if (child->isVisible())
            shown.append(child);
    }
    // Children come in the order the parent holds them, not by position, so the rows are sorted by
    // their top edge.
    std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    QStringList labels;
    for (QWidget *widget : std::as_const(shown)) {
        auto *button = qobject_cast<CContentBtn *>(widget);
        labels.append(button ? button->labelText() : QStringLiteral("placeholder"));
    }
    return labels;
}

QStringList FrameRows::order() const
{
    QStringList labels;
    const QList<CContentBtn *> buttons = frame->buttons();
    for (CContentBtn *button : buttons)
        labels.append(button->labelText());
    return labels;
}

ViewColumn::ViewColumn(const QStringList &labels)
    : top(new QWidget)
{
    navigatorHost = new CNavigatorHost(top);
    navigatorHost->createFrame();
    for (const QString &label : labels)
        navigatorHost->addView(viewId(label), label, QString(), QIcon(), false, {});
    // No layout sizes the host here, so its height is taken from the size hint once the views are
    // in.
    navigatorHost->setGeometry(0, 0, columnWidth, navigatorHost->sizeHint().height());
    top->resize(navigatorHost->size());
}

ViewColumn::~ViewColumn()
{
    // The host is a child of the window and goes with it; if the window is already gone, the
    // QPointer is null and the delete does nothing.
    delete top;
}

bool ViewColumn::show(QPoint pos)
{
    top->move(pos);
    top->show();
    return QTest::qWaitForWindowExposed(top);
}

CNavigatorFrame *ViewColumn::frame() const
{
    return navigatorHost ? navigatorHost->findChild<CNavigatorFrame *>() : nullptr;
}

QRect ViewColumn::fence() const
{
    // A null rectangle united with another gives the other, so the first button sets the area.
    QRect area;
    const QList<CContentBtn *> buttons = frame()->buttons();
    for (const CContentBtn *button : buttons)
        area |= button->geometry();
    // Mapping moves the corner and keeps the size: a 150 by 88 area mapped to (40, 40) becomes 146
    // by 84 at (42, 42).
    return QRect(frame()->mapToGlobal(area.topLeft()), area.size()).adjusted(2, 2, -2, -2);
}
