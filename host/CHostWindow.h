#ifndef CHOSTWINDOW_H
#define CHOSTWINDOW_H

#include <QMainWindow>
#include <QPointer>

#include "CPaneLoader.h"

class QLabel;

// The host application's main window: the navigation pane in the left column, the views
// beside it.
class CHostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CHostWindow(const QString &pluginFile, QWidget *parent = nullptr);
    ~CHostWindow() override;

    bool isPaneLoaded() const;
    QWidget *paneWidget() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadPane();
    void unloadPane();

    CPaneLoader loader;
    QPointer<QObject> pluginObject;
    PaneInterfaces pane;
    QWidget *paneColumn = nullptr;
    QLabel *statusLabel = nullptr;
};

#endif // CHOSTWINDOW_H
