#ifndef CHOSTWINDOW_H
#define CHOSTWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QUuid>

#include "CPaneLoader.h"

class QComboBox;
class QLabel;
class QStackedWidget;

// The host application's main window: the navigation pane in the left column, the views
// beside it, and a phone selector above them.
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
    };
    static QList<SampleView> sampleViews();
    static QStringList samplePhones();

    explicit CHostWindow(const QString &pluginFile, QWidget *parent = nullptr);
    ~CHostWindow() override;

    bool isPaneLoaded() const;
    QWidget *paneWidget() const;
    QObject *plugin() const { return pluginObject; }
    // The view the host shows; null while none is selected.
    QUuid currentView() const;

signals:
    // Towards the plug-in's public slots.
    void viewActivated(QUuid viewID, QStringList targetItems, qint32 operation);
    void phoneSelected(QString newPhoneID, QString oldPhoneID, qint32 reason);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onViewSelected(QUuid viewID, QStringList targetItems, qint32 operation);
    void onPhoneChosen(int index);

private:
    void loadPane();
    void connectPane();
    void addSampleViews();
    void unloadPane();

    CPaneLoader loader;
    QPointer<QObject> pluginObject;
    PaneInterfaces pane;
    QWidget *paneColumn = nullptr;
    QComboBox *phoneSelector = nullptr;
    QStackedWidget *viewStack = nullptr;
    QLabel *statusLabel = nullptr;
    QList<QUuid> viewIds;
    QString currentPhone;
};

#endif // CHOSTWINDOW_H
