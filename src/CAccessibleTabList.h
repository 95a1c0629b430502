// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CACCESSIBLETABLIST_H
#define CACCESSIBLETABLIST_H

#include <QAccessibleWidget>
#include <QCoreApplication>

class CNavigatorFrame;

// What assistive technology sees of the button area: a tab list whose children are its view
// buttons in the order shown, top first, whatever order they were made in. It is named as the
// host named the pane widget, "Views" otherwise.
class CAccessibleTabList : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(CAccessibleTabList)

public:
    // The name where the host gave the pane widget none, untranslated.
    static const char defaultName[];

    explicit CAccessibleTabList(CNavigatorFrame *frame);

    // Tells assistive technology that the frame's buttons changed places.
    static void announceReorder(CNavigatorFrame *frame);

    QString text(QAccessible::Text type) const override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    CNavigatorFrame *frame() const;
};

#endif // CACCESSIBLETABLIST_H
