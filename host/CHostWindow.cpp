#include "CHostWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"

namespace {
QIcon viewIcon(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(140));
    painter.setBrush(color);
    painter.drawEllipse(QRectF(3, 3, 26, 26));
    return QIcon(pixmap);
}
}

QList<CHostWindow::SampleView> CHostWindow::sampleViews()
{
    return {
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0001}")), QObject::tr("Messages"),
         QObject::tr("Read and write text messages"), QColor(66, 133, 244), false},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0002}")), QObject::tr("Contacts"),
         QObject::tr("The phone's address book"), QColor(52, 168, 83), false},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0003}")), QObject::tr("Calendar"),
         QObject::tr("Appointments and reminders"), QColor(251, 188, 5), false},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0004}")), QObject::tr("Photos"),
         QObject::tr("Pictures taken with the phone"), QColor(234, 67, 53), false},
        {QUuid(QStringLiteral("{5b0e0c8e-1f7a-4c39-9a51-0d6f3a1e0005}")), QObject::tr("Phone"),
         QObject::tr("Status of the connected phone; always at the bottom"), QColor(120, 120, 120), true},
    };
}

QStringList CHostWindow::samplePhones()
{
    return {QStringLiteral("IMEI-356938035643809"), QStringLiteral("IMEI-490154203237518")};
}

CHostWindow::CHostWindow(const QString &pluginFile, QWidget *parent)
    : QMainWindow(parent)
    , loader(pluginFile)
{
    setWindowTitle(tr("Navigation pane host"));

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    paneColumn = new QWidget(central);
    auto *paneLayout = new QVBoxLayout(paneColumn);
    paneLayout->setContentsMargins(0, 0, 0, 0);

    auto *viewColumn = new QVBoxLayout;
    phoneSelector = new QComboBox(central);
    phoneSelector->addItems(samplePhones());
    viewStack = new QStackedWidget(central);
    statusLabel = new QLabel(central);
    statusLabel->setWordWrap(true);
    viewColumn->addWidget(phoneSelector);
    viewColumn->addWidget(viewStack, 1);
    viewColumn->addWidget(statusLabel);

    columns->addWidget(paneColumn);
    columns->addLayout(viewColumn, 1);
    setCentralWidget(central);

    loadPane();
    resize(640, 480);
}

CHostWindow::~CHostWindow()
{
    unloadPane();
}

bool CHostWindow::isPaneLoaded() const
{
    return pluginObject && pane.isComplete();
}

QWidget *CHostWindow::paneWidget() const
{
    return isPaneLoaded() ? pane.initialization->getPluginWidget() : nullptr;
}

QUuid CHostWindow::currentView() const
{
    const int index = viewStack->currentIndex();
    return index < 0 ? QUuid() : viewIds.value(index);
}

void CHostWindow::closeEvent(QCloseEvent *event)
{
    if (isPaneLoaded() && !pane.initialization->okToExit()) {
        event->ignore();
        return;
    }
    unloadPane();
    QMainWindow::closeEvent(event);
}

void CHostWindow::onViewSelected(QUuid viewID, QStringList targetItems, qint32 operation)
{
    const int index = viewIds.indexOf(viewID);
    if (index < 0)
        return;
    viewStack->setCurrentIndex(index);
    emit viewActivated(viewID, targetItems, operation);
}

void CHostWindow::onPhoneChosen(int index)
{
    const QString phone = phoneSelector->itemText(index);
    const QString previous = currentPhone;
    currentPhone = phone;
    emit phoneSelected(phone, previous, 0);
}

void CHostWindow::loadPane()
{
    if (!loader.load()) {
        statusLabel->setText(tr("Could not load the navigation pane:\n%1").arg(loader.errorString()));
        return;
    }
    pluginObject = loader.instance();
    pane = CPaneLoader::castToInterfaces(pluginObject);
    if (!pane.isComplete()) {
        statusLabel->setText(tr("%1 does not offer the five host interfaces.").arg(loader.fileName()));
        return;
    }

    pane.initialization->initialize(0, 0, 0);
    if (QWidget *widget = pane.initialization->getPluginWidget())
        paneColumn->layout()->addWidget(widget);
    connectPane();
    addSampleViews();
    onPhoneChosen(phoneSelector->currentIndex());
    statusLabel->setText(tr("Loaded %1").arg(loader.fileName()));
}

// The host makes every connection with the plug-in object, by the signatures of its contract.
void CHostWindow::connectPane()
{
    connect(pluginObject, SIGNAL(viewSelected(QUuid,QStringList,qint32)),
            this, SLOT(onViewSelected(QUuid,QStringList,qint32)));
    connect(this, SIGNAL(viewActivated(QUuid,QStringList,qint32)),
            pluginObject, SLOT(onViewSelected(QUuid,QStringList,qint32)));
    connect(this, SIGNAL(phoneSelected(QString,QString,qint32)),
            pluginObject, SLOT(onPhoneSelected(QString,QString,qint32)));
    connect(phoneSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CHostWindow::onPhoneChosen);
}

void CHostWindow::addSampleViews()
{
    const QList<SampleView> views = sampleViews();
    for (const SampleView &view : views) {
        auto *page = new QLabel(tr("<h2>%1</h2><p>%2</p>").arg(view.label, view.toolTip), viewStack);
        page->setAlignment(Qt::AlignCenter);
        viewStack->addWidget(page);
        viewIds.append(view.id);
        pane.viewNavigation->addView(view.id, view.label, view.toolTip, viewIcon(view.color), view.dragLocked, {});
    }
    onViewSelected(viewIds.first(), QStringList(), 0);
}

void CHostWindow::unloadPane()
{
    if (!isPaneLoaded())
        return;
    pane.initialization->uninitialize();
    // The plug-in object owns the pane frame and takes it out of this window as it goes.
    delete pluginObject;
    pane = PaneInterfaces();
}
