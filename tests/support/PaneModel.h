// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PANEMODEL_H
#define PANEMODEL_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

// A reference model of the navigation pane as its host sees it: what every host call must
// answer and emit, which buttons the pane must show with which texts, which hosted controls
// must be shown, and what the settings store must hold. It is written from the documented
// behaviour of the pane alone and never asks the pane anything.
class PaneModel
{
public:
    // WindowGone: the host deleted the window that held the pane before taking the pane down.
    enum Stage { NoObject, Constructed, Initialized, WindowGone, TakenDown };

    // One view button. Its serial number names it for the test; the pane has no such thing.
    struct Button
    {
        int serial = 0;
        QUuid id;
        QString text;
        QString toolTip;
        QString storedLabel;
        int mode = 1;
        bool dragLocked = false;
    };

    // The keys the user presses on a view button, with or without Alt.
    enum Key { Up, Down, Left, Right, AltUp, AltDown, AltLeft, AltRight, Home, End };

    // A control widget that the test made for hosting, named by its index in controls().
    struct Control
    {
        bool alive = true;
        // A Qt child of the pane's control container (hosted, or handed back but left there);
        // otherwise a widget without a parent.
        bool inPane = false;
        // Not explicitly hidden.
        bool shown = false;
    };

    // The store as the pane keeps it: one group named after the plug-in id, the pane's count in
    // it, and each phone's count and order in a group of the phone's inside that.
    static constexpr char pluginGroup[] = "{8d7d2be0-d157-4f8c-bb7c-ff586cae8e0b}";
    static constexpr char primaryCountKey[] = "viewsInPrimaryNavigator";
    static constexpr char viewOrderKey[] = "viewOrder";
    static QString phoneKey(const QString &phone, const QString &key);

    Stage stage() const { return currentStage; }
    bool hasPane() const { return currentStage == Initialized; }
    // The control container outlives a window deleted with the pane, until the pane is
    // taken down or built again.
    bool hasContainer() const { return currentStage == Initialized || currentStage == WindowGone; }
    QString currentPhone() const { return currentPhoneId; }

    // The entries below the plug-in's group that the store holds before the pane first writes
    // into it, by key relative to that group.
    void loadStore(const QMap<QString, QVariant> &stored) { entries = stored; }

    // The plug-in object's life as the host drives it.
    void createObject();
    void initialize();
    void uninitialize();
    void deleteObject();
    // The host deletes the window that holds the pane frame.
    void windowDestroyed();

    // View navigation.
    int addView(const QUuid &id, const QString &label, bool dragLocked = false);
    bool removeView(const QUuid &id);
    void updateView(const QUuid &id, const QString &label);
    void reOrderViews(const QList<QUuid> &order);
    bool allowUserOrdering(bool allow);
    QList<QUuid> viewOrder() const;
    void viewSelected(const QUuid &id);
    void phoneSelected(const QString &newPhone, const QString &oldPhone);
    bool hasButton(const QUuid &id) const;

    // Control hosting; -1 stands for a null control.
    int newControl();
    int addControl(int control, const QUuid &view, bool hostInPane);
    // The control handed back, or -1 for a null pointer.
    int removeControl(int controlId);
    void showControl(int controlId, bool show);
    bool controlVisible(int controlId) const;
    // What a control's owner does with it, removed or not: the pane may still hold it.
    void deleteControl(int control);
    void takeBackControl(int control);
    const QList<Control> &controls() const { return allControls; }
    // Every id the present container handed out, also those removed since.
    QList<int> handedOutControlIds() const { return handedOut; }
    int nextControlId() const { return nextId; }

    // Drop-handler registration.
    bool registerDragDropHandler(const QUuid &id) const;
    bool unregisterDragDropHandler(const QUuid &id) const;

    // The user's input on the shown pane. A click on the button of serial; a key pressed on
    // it while it has the focus, which answers the serial of the button that has the focus
    // afterwards.
    void click(int serial);
    int pressKey(int serial, Key key);

    // A pass of the button layout, which runs while the pane is shown: every button goes
    // back to full mode.
    void layoutPass();

    QList<Button> buttonsTopFirst() const;
    // The serial number of the checked button, 0 when none is checked.
    int checkedButton() const { return checkedSerial; }
    int primaryCount() const { return primary; }
    // The entries below the plug-in's group, by key relative to that group.
    const QMap<QString, QVariant> &store() const { return entries; }

    // What the plug-in object emitted since the last call.
    QList<QList<QUuid>> takeViewOrderEmissions();
    QList<QUuid> takeButtonsSelectedEmissions();
    QList<QUuid> takeViewSelectedEmissions();
    // The trace lines of the user's input since the last call.
    QStringList takeTraceLines();

private:
    // What the button's trace lines name it by.
    static QString labelOf(const Button &button);
    static QString tracedLabelOf(const Button &button);
    int firstButton(const QUuid &id) const;
    void setMode(Button &button, int mode);
    void changeButtonsOrder(const QList<QUuid> &order);
    void choose(int serial);
    void saveForPhone(const QString &phone);
    void restoreForPhone(const QString &phone);
    void saveForTakeDown();
    void dropWidgets();
    void dropContainer();
    int liveControl(int control) const;
    int controlOfId(int controlId) const;

    Stage currentStage = NoObject;
    QString currentPhoneId;
    int primary = 0;
    int addedViews = 0;
    int lastSerial = 0;
    int checkedSerial = 0;
    bool orderingAllowed = true;
    QMap<int, Button> buttons;
    // Creation order, which every lookup by view id walks.
    QList<int> registry;
    // Display order, top first.
    QList<int> display;

    QList<Control> allControls;
    int nextId = 1;
    QList<int> handedOut;
    QMap<QUuid, int> controlsByView;
    QMap<int, QUuid> viewsByControlId;
    int current = -1;

    QMap<QString, QVariant> entries;
    QList<QList<QUuid>> orderEmissions;
    QList<QUuid> selectionEmissions;
    QList<QUuid> chosenEmissions;
    QStringList traceLines;
};

#endif // PANEMODEL_H
