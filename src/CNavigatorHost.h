// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CNAVIGATORHOST_H
#define CNAVIGATORHOST_H

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

class QMovie;
class QSettings;
class CContentBtn;
class CNavigatorFrame;

// The frame at the bottom of the pane that owns the view buttons: it creates one button per
// view, keeps them in creation order, places them into the navigator frame, imposes and
// reports their order, and saves and restores that order for each phone.
class CNavigatorHost : public QFrame
{
    Q_OBJECT

public:
    explicit CNavigatorHost(QWidget *parent);
    ~CNavigatorHost() override;

    virtual void createFrame();
    virtual void destroyFrame();
    virtual int addView(QUuid viewId, QString labelText, QString toolTipText, QIcon viewIcon,
                        bool dragLocked, QMap<qint32, QMovie *> animatedIcons);
    virtual bool removeView(QUuid viewId);
    virtual void changeButtonsOrder(const QList<QUuid> &order);
    virtual QList<QUuid> getViewOrder();
    virtual bool allowUserOrdering(bool allowed);
    virtual void updateView(QUuid viewId, QString labelText, QString toolTipText, QIcon viewIcon,
                            QMap<qint32, QMovie *> animatedIcons);
    virtual bool registerDragDropHandler(QObject *handler, QUuid viewId);
    virtual bool unregisterDragDropHandler(QUuid viewId);
    virtual void saveSettingsForPhone(QString phoneId, QSettings *settings, QString group);
    virtual void restoreSettingsForPhone(QString phoneId, QSettings *settings, QString group);

    bool isUserOrderingAllowed() const;
    // The badge of the first button made for the view; false, with nothing changed, when no
    // button carries the id.
    bool setViewBadge(const QUuid &viewId, const QString &text);
    QString viewBadge(const QUuid &viewId) const;
    // Applies to the buttons there are and to those made later.
    void setChangeCurrentOnDrag(bool on);

    QSize sizeHint() const override;

signals:
    void viewChosen(QUuid viewID);
    void saveSettings(int views);
    // Emitted by the destructor while the frame is still here: the pane was not taken down.
    void destroyedWithFrame();
    void viewOrderChanged(const QList<QUuid> &idList);

public slots:
    virtual void onViewChosen(QUuid id);
    virtual void onButtonsSelected(QUuid id);
    virtual void onViewOrderChanged();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CContentBtn *findButton(const QUuid &viewId) const;

    int addedViewCount = 0;
    int primaryCount = 0;
    bool userOrderingAllowed = true;
    bool changeCurrentOnDrag = false;
    CNavigatorFrame *navigatorFrame = nullptr;
    QList<CContentBtn *> viewButtons;
};

#endif // CNAVIGATORHOST_H
