// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CACCESSIBLETAB_H
#define CACCESSIBLETAB_H

#include <QAccessibleWidget>
#include <QCoreApplication>

class CContentBtn;

// What assistive technology sees of a view button: a tab named after its view in every display
// mode, described by the host's tool-tip text and the button's badge, selected while its view
// is the host's. Its default action chooses the view as a click does; it offers none that
// checks the button without the host hearing of it.
class CAccessibleTab : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(CAccessibleTab)

public:
    explicit CAccessibleTab(CContentBtn *button);

    // Tells assistive technology that the button's view was selected or deselected.
    static void announceSelection(CContentBtn *button);
    // Tells assistive technology that the focused button moved to another row: a screen reader
    // reads the tab again, where it now stands.
    static void announceMove(CContentBtn *button);
    // Qt tells assistive technology of the focus on the tab itself as the button takes it.
    static void focusTaken(CContentBtn *button);
    // The object whose interface assistive technology knows the button's tab by: the button, or
    // its twin's object when that was told of last.
    static QObject *identity(CContentBtn *button);
    // The button of a tab or of its twin; null for any other object.
    static CContentBtn *buttonOf(const QAccessibleInterface *tab);
    // Tells assistive technology that the button's description changed with its badge.
    static void announceDescription(CContentBtn *button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    CContentBtn *button() const;
};

#endif // CACCESSIBLETAB_H
