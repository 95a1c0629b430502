// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CHostWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

#include "CDropHandler.h"
#include "CDropList.h"
#include "CLogView.h"
#include "CTraceLog.h"
#include "IControlHosting.h"
#include "IDragDropRegistering.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "SidebarPalette.h"

namespace {
// Builds the main window, loads the pane plug-in into its left column and plays the host's part
// towards it. A click in the pane arrives as viewSelected, turns the page in the stack and goes
// back to the pane as viewActivated; a phone choice goes out as phoneSelected. The list of view
// ids and the stack of pages are filled in step, so one index serves both. Options are restored
// before the pane loads and applied to it afterwards. Calls to the pane depend on it being loaded,
// and unloading clears the interfaces so that it happens once.
const int paneColumnWidth = 154;
const QSize preferredSize(720, 480);
// 3:1 from the fill of a selected row, and apart from the white of the focus ring.
const QColor iconRing(0xfc, 0xfc, 0xfc);
// The characters of a phone's id that the phone selector shows at least.
const int phoneIdShownAtLeast = 6;
// The host's own options, beside the pane's settings.
const QString userOrderingKey = QStringLiteral("host/userOrdering");
const QString lastPhoneKey = QStringLiteral("host/lastPhone");

// Draws a rounded square in the view's colour. The square runs from 3 to 29 and the pen of 4 adds
// 2 on each side, so the ring spans 1 to 31 and is not cut off by the 32 pixel pixmap.
QIcon viewIcon(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring stands out from a dark row and from a selected one, whose fill may be as blue as
    // the Messages icon; the colour stands out from a light row.
    painter.setPen(QPen(iconRing, 4));
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 7, 7);
    return QIcon(pixmap);
}

QString listOf(const QStringList &items)
{
    return items.join(QStringLiteral(", "));
}

// The phone's unread messages when the host connects to it, and how often another one comes.
const int unreadOnConnect = 3;
// In milliseconds, as QTimer takes it.
const int messageInterval = 5000;

const QStringList contacts = {
    QStringLiteral("Ada Lovelace"), QStringLiteral("Alan Turing"), QStringLiteral("Barbara Liskov"),
    QStringLiteral("Donald Knuth"), QStringLiteral("Edsger Dijkstra"), QStringLiteral("Grace Hopper"),
    QStringLiteral("Ken Thompson"), QStringLiteral("Margaret Hamilton"),
};
}

// The views that have a button from the start. The two flags at the end of an entry are dragLocked
// and optional: Phone is locked in its place, and Calendar can be switched off in the Views menu.
// The first entry is opened at start and is the fallback when the open view is removed, so it
// should not be optional.
QList<CHostWindow::SampleView> CHostWindow::sampleViews()
{
    return {
        {messagesView(), QObject::tr("Messages"),
         QObject::tr("Read and write text messages"), QColor(66, 133, 244), false, false},
        {filteredView(), QObject::tr("Contacts"), QObject::tr("The phone's address book"), QColor(52, 168, 83),
         false, false},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0003}")), QObject::tr("Calendar"),
         QObject::tr("Appointments and reminders"), QColor(251, 188, 5), false, true},
        {dropView(), QObject::tr("Photos"), QObject::tr("Pictures on the phone; drop files here to copy them"),
         QColor(234, 67, 53), false, false},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0005}")), QObject::tr("Phone"),
         QObject::tr("The connected phone; this row cannot be dragged"), QColor(140, 150, 160), true, false},
    };
}

// Views that start without a button. They are all optional, since the Views menu is the way to add
// them, and their ids must differ from those of the sample views.
QList<CHostWindow::SampleView> CHostWindow::extraViews()
{
    return {
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0006}")), QObject::tr("Music"),
         QObject::tr("Songs and playlists"), QColor(171, 71, 188), false, true},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0007}")), QObject::tr("Notes"),
         QObject::tr("Notes kept on the phone"), QColor(255, 112, 67), false, true},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0008}")), QObject::tr("Files"),
         QObject::tr("The phone's storage"), QColor(38, 166, 154), false, true},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0009}")), QObject::tr("Backups"),
         QObject::tr("Copies of the phone's data on this computer"), QColor(121, 134, 203), false, true},
    };
}

QStringList CHostWindow::samplePhones()
{
    return {QStringLiteral("IMEI-356938035643809"), QStringLiteral("IMEI-490154203237518")};
}

QUuid CHostWindow::filteredView()
{
    return QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0002}"));
}

QUuid CHostWindow::dropView()
{
    return QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0004}"));
}

QUuid CHostWindow::messagesView()
{
    return QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0001}"));
}

// The order of the steps matters: the widgets come first because the log and the options need
// them, then the trace log so that lines written during loading are shown, then the options, which
// loading the pane hands on. The menu and the tab chain come last because they depend on whether
// the pane loaded and on its widgets.
CHostWindow::CHostWindow(const QString &pluginFile, QWidget *parent)
    : QMainWindow(parent)
    , loader(pluginFile)
    , views(sampleViews() + extraViews())
{
    setWindowTitle(tr("Phone manager"));

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(createPaneColumn(central));
    columns->addWidget(createContent(central), 1);
    setCentralWidget(central);

    // Quits as the close button does, so the pane saves its order: by the platform's quit
    // shortcut, or Ctrl+Q where the platform has none.
    auto *quit = new QAction(tr("Quit"), this);
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcuts(quitKeys);
    // Closing goes through closeEvent, where the pane can still refuse.
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    auto *traceLog = new CTraceLog(this);
    connect(traceLog, &CTraceLog::lineWritten, this, &CHostWindow::onTraceLine);

    restoreOptions();
    loadPane();
    createViewsMenu();
    orderTabChain();
    // No larger than the screen it opens on, whatever its scale.
    resize(preferredSize.boundedTo(screen()->availableGeometry().size()));

    auto *messages = new QTimer(this);
    connect(messages, &QTimer::timeout, this, &CHostWindow::receiveMessage);
    messages->start(messageInterval);
}

// Covers a window destroyed without being closed. After an accepted close the pane is already gone
// and this does nothing. It has to happen here, while the child widgets still exist.
CHostWindow::~CHostWindow()
{
    unloadPane();
}

bool CHostWindow::isPaneLoaded() const
{
    // An object that lacks an interface counts as not loaded, so callers that check this can use
    // all the interfaces without further tests.
    return pluginObject && pane.isComplete();
}

QWidget *CHostWindow::paneWidget() const
{
    return isPaneLoaded() ? pane.initialization->getPluginWidget() : nullptr;
}

// An empty stack has index -1, for which value() gives a null id instead of failing, as when the
// pane could not be loaded.
QUuid CHostWindow::currentView() const
{
    return viewIds.value(viewStack->currentIndex());
}

// The plug-in object's class is in no header the host has: the host calls it by name.
QString CHostWindow::badgeOf(const QUuid &view) const
{
    QString text;
    if (isPaneLoaded())
        QMetaObject::invokeMethod(pluginObject, "viewBadge", Q_RETURN_ARG(QString, text), Q_ARG(QUuid, view));
    return text;
}

// Counts a message and updates the badge: with 3 unread and another view open, the next timeout
// shows 4.
void CHostWindow::receiveMessage()
{
    // A message that comes while Messages is open is read as it comes.
    if (currentView() == messagesView())
        return;
    ++unreadMessages;
    showUnreadMessages();
}

void CHostWindow::closeEvent(QCloseEvent *event)
{
    // The pane is asked before anything is taken down, so a refusal leaves the window and the pane
    // working as before.
    if (isPaneLoaded() && !pane.initialization->okToExit()) {
        event->ignore();
        return;
    }
    unloadPane();
    QMainWindow::closeEvent(event);
}

// Opens a view, whether the pane reports a click or the host itself calls this at start or after
// removing the open view. An unknown id is logged but changes nothing and is not passed on.
void CHostWindow::onViewSelected(QUuid viewID, QStringList targetItems, qint32 operation)
{
    log(tr("viewSelected(%1)").arg(labelOf(viewID)));
    const int index = viewIds.indexOf(viewID);
    if (index < 0)
        return;
    viewStack->setCurrentIndex(index);
    // Opening a view is reading what its badge announced.
    if (viewID == messagesView()) {
        unreadMessages = 0;
        showUnreadMessages();
    } else if (viewID == dropView()) {
        setBadge(dropView(), QString());
    }
    // Tells the pane which view is now open, after the page has changed. The items and the
    // operation pass through untouched.
    emit viewActivated(viewID, targetItems, operation);
}

void CHostWindow::onViewOrderChanged(const QList<QUuid> &idList)
{
    QStringList labels;
    for (const QUuid &id : idList)
        labels << labelOf(id);
    log(tr("viewOrderChanged(%1)").arg(listOf(labels)));
}

void CHostWindow::onButtonsSelected(QUuid viewID)
{
    log(tr("buttonsSelected(%1)").arg(labelOf(viewID)));
}

void CHostWindow::onPhoneChosen(int index)
{
    const QString phone = phoneSelector->itemText(index);
    const QString previous = currentPhone;
    // Updated before the signal, with the old value kept aside, so that the pane learns both.
    // Going from phone A to phone B emits (B, A), and the next change names B as the previous one.
    currentPhone = phone;
    QSettings().setValue(lastPhoneKey, phone);
    log(tr("host: onPhoneSelected(%1, %2)").arg(phone, previous));
    emit phoneSelected(phone, previous, 0);
}

void CHostWindow::onOrderingToggled(bool allowed)
{
    // Saved even without a pane, so the choice holds at the next start.
    QSettings().setValue(userOrderingKey, allowed);
    if (isPaneLoaded())
        pane.viewNavigation->allowUserOrdering(allowed);
}

void CHostWindow::onResetOrder()
{
    // The ids are in the order of the sample views followed by the extra ones, and include views
    // that have no button at the moment.
    if (isPaneLoaded())
        pane.viewNavigation->reOrderViews(viewIds);
}

// Hides the contacts that do not contain the text, whatever the case. Typing "al" leaves Alan
// Turing and Donald Knuth; an empty text is contained in every name, so clearing the field shows
// all of them again.
void CHostWindow::onFilterChanged(const QString &text)
{
    for (int row = 0; row < contactList->count(); ++row) {
        QListWidgetItem *item = contactList->item(row);
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void CHostWindow::onDropped(const QStringList &items)
{
    dropList->addItems(items);
    log(tr("dropped on Photos: %1").arg(listOf(items)));
    // A drop made while Photos is open needs no notice. Otherwise the badge stays until
    // onViewSelected opens Photos.
    if (currentView() != dropView())
        setBadge(dropView(), tr("new"));
}

void CHostWindow::onTraceLine(const QString &line)
{
    log(tr("trace: %1").arg(line));
}

// Adds or removes the button of an optional view. Its page stays in the stack either way, so the
// indexes of the other pages do not shift. The action already has its new check state when the
// menu reports it.
void CHostWindow::onViewToggled(QAction *action)
{
    if (!isPaneLoaded())
        return;
    const QUuid id = action->data().toUuid();
    for (const SampleView &view : views) {
        if (view.id != id)
            continue;
        if (action->isChecked()) {
            addView(view);
            // The new row's widgets enter the window's focus chain wherever Qt puts them, so the
            // chain is put in order again.
            orderTabChain();
        } else {
            pane.viewNavigation->removeView(id);
            // The page of a view without a button must not stay open, so the first view takes
            // over.
            if (currentView() == id)
                onViewSelected(views.first().id, QStringList(), 0);
        }
    }
}

QWidget *CHostWindow::createPaneColumn(QWidget *parent)
{
    paneColumn = new QWidget(parent);
    paneColumn->setAccessibleName(tr("Navigation"));
    paneColumn->setFixedWidth(paneColumnWidth);
    // A plain child widget does not paint its window colour by itself; without this the sidebar
    // background set below would not show.
    paneColumn->setAutoFillBackground(true);
    QPalette sidebar = paneColumn->palette();
    sidebar.setColor(QPalette::Window, SidebarPalette::background);
    sidebar.setColor(QPalette::WindowText, SidebarPalette::text);
    sidebar.setColor(QPalette::Base, SidebarPalette::row);
    sidebar.setColor(QPalette::Text, SidebarPalette::text);
    sidebar.setColor(QPalette::PlaceholderText, SidebarPalette::hintText);
    // Child widgets inherit these colours, including the pane's frame once loadPane puts it into
    // this column.
    paneColumn->setPalette(sidebar);
    auto *paneLayout = new QVBoxLayout(paneColumn);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    return paneColumn;
}

QWidget *CHostWindow::createContent(QWidget *parent)
{
    auto *content = new QWidget(parent);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addLayout(createToolbar(content));
    contentLayout->addWidget(createViewArea(content), 1);
    return content;
}

QLayout *CHostWindow::createToolbar(QWidget *parent)
{
    auto *toolbar = new QHBoxLayout;
    phoneSelector = new QComboBox(parent);
    phoneSelector->addItems(samplePhones());
    // Narrower than a phone's id when the screen is small, so that the window still fits it.
    phoneSelector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    phoneSelector->setMinimumContentsLength(phoneIdShownAtLeast);
    // The label names the selector for assistive technology, which reads a combo box's text as
    // its current item.
    auto *phoneLabel = new QLabel(tr("Phone:"), parent);
    phoneLabel->setBuddy(phoneSelector);
    orderingSwitch = new QCheckBox(tr("Let me reorder the views"), parent);
    // Set before the connection is made, so this default is not saved as if the user had chosen
    // it.
    orderingSwitch->setChecked(true);
    resetButton = new QPushButton(tr("Reset order"), parent);
    toolbar->addWidget(phoneLabel);
    toolbar->addWidget(phoneSelector, 1);
    toolbar->addWidget(orderingSwitch);
    toolbar->addWidget(resetButton);
    connect(orderingSwitch, &QCheckBox::toggled, this, &CHostWindow::onOrderingToggled);
    connect(resetButton, &QPushButton::clicked, this, &CHostWindow::onResetOrder);
    return toolbar;
}

QWidget *CHostWindow::createViewArea(QWidget *parent)
{
    viewStack = new QStackedWidget(parent);
    viewStack->setAccessibleName(tr("Current view"));
    logPanel = new CLogView(parent);
    logPanel->setAccessibleName(tr("Log"));
    // The oldest lines drop out beyond this, so a long session does not grow the log without end.
    logPanel->setMaximumBlockCount(500);
    logPanel->setPlaceholderText(tr("The pane's signals and trace lines appear here."));
    auto *splitter = new QSplitter(Qt::Vertical, parent);
    splitter->addWidget(viewStack);
    splitter->addWidget(logPanel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

QWidget *CHostWindow::createViewPage(const SampleView &view)
{
    auto *page = new QWidget(viewStack);
    auto *layout = new QVBoxLayout(page);
    // The label is rich text, so characters such as & and < have to be escaped. Passing both
    // strings in one arg call also keeps a "%2" inside a label from being replaced.
    auto *title = new QLabel(QStringLiteral("<h2>%1</h2><p>%2</p>").arg(view.label.toHtmlEscaped(),
                                                                     view.toolTip.toHtmlEscaped()), page);
    layout->addWidget(title);
    if (view.id == filteredView()) {
        contactList = new QListWidget(page);
        contactList->setAccessibleName(tr("Contact list"));
        contactList->addItems(contacts);
        layout->addWidget(contactList, 1);
    } else if (view.id == dropView()) {
        layout->addWidget(new QLabel(tr("Drop files or text here or on the Photos button in the pane:"), page));
        // The list keeps the handler's pointer, so addSampleViews creates the handler before any
        // page.
        dropList = new CDropList(dropTarget, page);
        dropList->setAccessibleName(tr("Dropped items"));
        layout->addWidget(dropList, 1);
    } else {
        layout->addStretch(1);
    }
    return page;
}

// Loads the plug-in and brings the pane to the state the toolbar shows. If the file cannot be
// loaded or an interface is missing, the reason is logged and the window goes on with an empty
// column and no pages.
void CHostWindow::loadPane()
{
    if (!loader.load()) {
        log(tr("Could not load the navigation pane: %1").arg(loader.errorString()));
        return;
    }
    pluginObject = loader.instance();
    pane = CPaneLoader::castToInterfaces(pluginObject);
    if (!pane.isComplete()) {
        log(tr("%1 does not offer the five host interfaces.").arg(loader.fileName()));
        return;
    }
    log(tr("Loaded %1").arg(loader.fileName()));

    pane.initialization->initialize(0, 0, 0);
    if (QWidget *widget = pane.initialization->getPluginWidget())
        paneColumn->layout()->addWidget(widget);
    connectPane();
    // Hovering a file over a view's button opens the view, to drop the file on its page.
    pluginObject->setProperty("changeCurrentOnDrag", true);
    // Comes before the calls below, because it fills viewIds, whose first entry is opened, and
    // gives the pane the views that ordering and phone apply to.
    addSampleViews();
    onOrderingToggled(orderingSwitch->isChecked());
    // The selector's signal was not connected while the options were restored, so the starting
    // phone is handed over here.
    onPhoneChosen(phoneSelector->currentIndex());
    onViewSelected(viewIds.first(), QStringList(), 0);
    // The phone reports what came while the host was away once the first view is open.
    unreadMessages = unreadOnConnect;
    // Has to follow the opening of Messages, which sets the count to 0; done earlier, the 3 would
    // be lost.
    showUnreadMessages();
}

// The host makes every connection with the plug-in object, by the signatures of its contract.
void CHostWindow::connectPane()
{
    connect(pluginObject, SIGNAL(viewSelected(QUuid,QStringList,qint32)),
            this, SLOT(onViewSelected(QUuid,QStringList,qint32)));
    connect(pluginObject, SIGNAL(viewOrderChanged(QList<QUuid>)), this, SLOT(onViewOrderChanged(QList<QUuid>)));
    connect(pluginObject, SIGNAL(buttonsSelected(QUuid)), this, SLOT(onButtonsSelected(QUuid)));
    connect(this, SIGNAL(viewActivated(QUuid,QStringList,qint32)),
            pluginObject, SLOT(onViewSelected(QUuid,QStringList,qint32)));
    connect(this, SIGNAL(phoneSelected(QString,QString,qint32)),
            pluginObject, SLOT(onPhoneSelected(QString,QString,qint32)));
    // Made here and not with the toolbar, so that restoring the last phone does not report a
    // change before there is a pane to hear it.
    connect(phoneSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CHostWindow::onPhoneChosen);
}

void CHostWindow::addSampleViews()
{
    dropTarget = new CDropHandler(this);
    connect(dropTarget, &CDropHandler::dropped, this, &CHostWindow::onDropped);
    // Every view has its page, so that a view added again finds it.
    for (const SampleView &view : views) {
        // The page and the id are appended together. onViewSelected and currentView take a
        // position in one list as the index in the other, so neither may be added alone or
        // reordered.
        viewStack->addWidget(createViewPage(view));
        viewIds.append(view.id);
    }
    // The extra views have a page by now but no button: the stack starts with nine pages and the
    // pane with five views.
    for (const SampleView &view : sampleViews())
        addView(view);

    // The pane owns the hosted control once it has taken it.
    filter = new QLineEdit;
    filter->setPlaceholderText(tr("Filter contacts"));
    filter->setAccessibleName(filter->placeholderText());
    filter->setClearButtonEnabled(true);
    connect(filter, &QLineEdit::textChanged, this, &CHostWindow::onFilterChanged);
    // The view that hosts the control is added first, and the contact list that the filter works
    // on exists since its page was made.
    pane.controlHosting->addControl(filter, filteredView(), true);

    pane.dragDropRegistering->registerDragDropHandler(dropTarget, dropView());
}

void CHostWindow::addView(const SampleView &view)
{
    pane.viewNavigation->addView(view.id, view.label, view.toolTip, viewIcon(view.color), view.dragLocked, {});
}

// Lists the optional views: Calendar, checked because it is among the sample views, and the four
// extra ones, unchecked. Each action carries its view's id, by which onViewToggled finds the view.
void CHostWindow::createViewsMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Views"));
    const QList<SampleView> shownAtStart = sampleViews();
    for (const SampleView &view : views) {
        if (!view.optional)
            continue;
        QAction *action = menu->addAction(view.label);
        action->setCheckable(true);
        action->setChecked(std::any_of(shownAtStart.cbegin(), shownAtStart.cend(),
                                       [&view](const SampleView &shown) { return shown.id == view.id; }));
        action->setData(view.id);
    }
    // Without a pane there are no buttons to add or remove.
    menu->setEnabled(isPaneLoaded());
    connect(menu, &QMenu::triggered, this, &CHostWindow::onViewToggled);
}

void CHostWindow::restoreOptions()
{
    const QSettings settings;
    orderingSwitch->setChecked(settings.value(userOrderingKey, true).toBool());
    // A phone that is no longer offered, or none saved yet, gives -1 and leaves the first one
    // selected.
    const int phone = phoneSelector->findText(settings.value(lastPhoneKey).toString());
    if (phone != -1)
        phoneSelector->setCurrentIndex(phone);
}

// Tab follows the screen: the toolbar, the pane with the control it hosts last, the view's own
// widgets, the log. The pane's widgets keep the order the pane gave them, wherever in the
// window's chain a row added later came in.
void CHostWindow::orderTabChain()
{
    QList<QWidget *> chain{phoneSelector, orderingSwitch, resetButton};
    // The focus chain is a ring that comes back to the window, which ends the loop. The widgets
    // are collected before any order is set, since setTabOrder changes the ring being walked.
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (paneColumn->isAncestorOf(widget) && widget != filter)
            chain.append(widget);
    }
    chain << filter.data() << contactList << dropList << logPanel;
    // Null entries, such as the filter when no pane was loaded, would break the pairs below.
    chain.removeAll(nullptr);
    // Links neighbours in turn: for A, B, C it sets A before B, then B before C. Going from front
    // to back keeps the links already made.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// Takes the pane down in the reverse order of loading: the drop handler is unregistered and the
// pane uninitialized while the object still exists, then the object is deleted.
void CHostWindow::unloadPane()
{
    if (!isPaneLoaded())
        return;
    pane.dragDropRegistering->unregisterDragDropHandler(dropView());
    pane.initialization->uninitialize();
    // The plug-in object owns the pane frame and takes it out of this window as it goes.
    delete pluginObject;
    // The interfaces pointed into the deleted object. Clearing them makes isPaneLoaded false, so a
    // second call, from the destructor after a close, returns at once.
    pane = PaneInterfaces();
}

// Calls the plug-in object's slot by name, as badgeOf does. An empty text stands for no badge, and
// without a pane the call is dropped.
void CHostWindow::setBadge(const QUuid &view, const QString &text)
{
    if (isPaneLoaded())
        QMetaObject::invokeMethod(pluginObject, "setViewBadge", Q_ARG(QUuid, view), Q_ARG(QString, text));
}

void CHostWindow::showUnreadMessages()
{
    // A count of 0 becomes an empty text, so the badge goes away instead of showing "0".
    setBadge(messagesView(), unreadMessages > 0 ? QString::number(unreadMessages) : QString());
}

void CHostWindow::log(const QString &line)
{
    logPanel->writeLine(line);
}

// An id that is not among the host's views is shown as its text, so the log still tells which one
// it was.
QString CHostWindow::labelOf(const QUuid &id) const
{
    for (const SampleView &view : views) {
        if (view.id == id)
            return view.label;
    }
    return id.toString();
}
