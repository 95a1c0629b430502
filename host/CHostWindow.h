// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CHOSTWINDOW_H
#define CHOSTWINDOW_H

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QUuid>

#include "CPaneLoader.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QStackedWidget;
class CDropHandler;
class CLogView;

// The host application's main window: the navigation pane in the left column, the views
// beside it with a phone selector above them and a log of the pane's contract below.
//
// It shows everything a host does with the pane: load it and cast it to its interfaces,
// initialize it, register views, host a control, register a drop handler, answer the view
// the user chose, pass phone selections on, and take the pane down again.
class CHostWindow : public QMainWindow
{
    Q_OBJECT

public:
    struct SampleView
    {
        QUuid id;
        QString label;
        QString toolTip;
        QColor color;
        bool dragLocked;
        // Hidden and shown again from the Views menu.
        bool optional;
    };
    // The views that the pane shows from the start.
    static QList<SampleView> sampleViews();
    // Optional views that the Views menu adds.
    static QList<SampleView> extraViews();
    static QStringList samplePhones();
    static QUuid filteredView();
    static QUuid dropView();
    // The view whose button counts the unread messages.
    static QUuid messagesView();

    explicit CHostWindow(const QString &pluginFile, QWidget *parent = nullptr);
    ~CHostWindow() override;

    bool isPaneLoaded() const;
    QWidget *paneWidget() const;
    QObject *plugin() const { return pluginObject; }
    const PaneInterfaces &interfaces() const { return pane; }
    // The view the host shows; null while none is selected.
    QUuid currentView() const;
    // The control the pane hosts for the filtered view; null once the pane is gone.
    QLineEdit *hostedFilter() const { return filter; }
    CDropHandler *dropHandler() const { return dropTarget; }
    QListWidget *droppedItems() const { return dropList; }
    // The text on the view's button, read from the pane as a host reads it; empty when none.
    QString badgeOf(const QUuid &view) const;

public slots:
    // A message arrives from the phone, unread until the user opens Messages.
    void receiveMessage();

signals:
    // Towards the plug-in's public slots.
    void viewActivated(QUuid viewID, QStringList targetItems, qint32 operation);
    void phoneSelected(QString newPhoneID, QString oldPhoneID, qint32 reason);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onViewSelected(QUuid viewID, QStringList targetItems, qint32 operation);
    void onViewOrderChanged(const QList<QUuid> &idList);
    void onButtonsSelected(QUuid viewID);
    void onPhoneChosen(int index);
    void onOrderingToggled(bool allowed);
    void onResetOrder();
    void onFilterChanged(const QString &text);
    void onDropped(const QStringList &items);
    void onTraceLine(const QString &line);
    void onViewToggled(QAction *action);

private:
    QWidget *createPaneColumn(QWidget *parent);
    QWidget *createContent(QWidget *parent);
    QLayout *createToolbar(QWidget *parent);
    void createViewsMenu();
    void restoreOptions();
    QWidget *createViewArea(QWidget *parent);
    QWidget *createViewPage(const SampleView &view);
    void loadPane();
    void connectPane();
    void addSampleViews();
    void unloadPane();
    void addView(const SampleView &view);
    void orderTabChain();
    void setBadge(const QUuid &view, const QString &text);
    void showUnreadMessages();
    void log(const QString &line);
    QString labelOf(const QUuid &id) const;

    CPaneLoader loader;
    // Complete before the pane is loaded: the pane reports its order from inside addView,
    // while the views are still being added, and the log names them by these labels.
    const QList<SampleView> views;
    QPointer<QObject> pluginObject;
    PaneInterfaces pane;
    QWidget *paneColumn = nullptr;
    QComboBox *phoneSelector = nullptr;
    QCheckBox *orderingSwitch = nullptr;
    QPushButton *resetButton = nullptr;
    QStackedWidget *viewStack = nullptr;
    CLogView *logPanel = nullptr;
    QListWidget *contactList = nullptr;
    QListWidget *dropList = nullptr;
    QPointer<QLineEdit> filter;
    CDropHandler *dropTarget = nullptr;
    QList<QUuid> viewIds;
    QString currentPhone;
    int unreadMessages = 0;
};

#endif // CHOSTWINDOW_H
