// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CACCESSIBLETABTWIN_H
#define CACCESSIBLETABTWIN_H

#include <QAccessibleInterface>
#include <QPointer>

class CContentBtn;

// A second accessible object for a view button's tab, alike in all but its identity: a screen
// reader presents the object that has the focus once however often its focus is told, and the
// tab moved from the keyboard is told as the other of the two. Every question goes to the tab.
// It belongs to a plain child object of the button, and goes with it.
class CAccessibleTabTwin : public QAccessibleInterface
{
public:
    // The button's twin; made on the first call with make, else null until then.
    static CAccessibleTabTwin *of(CContentBtn *button, bool make);

    // Whether the twin, not the tab, is the object that assistive technology was told of last.
    bool isTold() const { return told; }
    void setTold(bool on) { told = on; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

private:
    CAccessibleTabTwin(CContentBtn *button, QObject *anchor);
    QAccessibleInterface *tab() const;

    QPointer<CContentBtn> button;
    QObject *const anchor;
    bool told = false;
};

#endif // CACCESSIBLETABTWIN_H
