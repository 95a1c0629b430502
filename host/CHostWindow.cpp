#include "CHostWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "IPluginInitialize.h"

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
    statusLabel = new QLabel(central);
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setWordWrap(true);
    columns->addWidget(paneColumn);
    columns->addWidget(statusLabel, 1);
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

void CHostWindow::closeEvent(QCloseEvent *event)
{
    if (isPaneLoaded() && !pane.initialization->okToExit()) {
        event->ignore();
        return;
    }
    unloadPane();
    QMainWindow::closeEvent(event);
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
    statusLabel->setText(tr("Loaded %1 (%2) with all five host interfaces.")
                             .arg(loader.fileName(), pane.initialization->getPluginId().toString()));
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
