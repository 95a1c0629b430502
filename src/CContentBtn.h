#ifndef CCONTENTBTN_H
#define CCONTENTBTN_H

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUuid>

class QMovie;

// The checkable button that stands for one view in the pane. It carries the view's data for
// the rest of the pane and shows it in one of two display modes: full (icon and label) or
// minimized (icon only, the label as tool tip).
class CContentBtn : public QPushButton
{
    Q_OBJECT

public:
    enum DisplayMode { FullMode = 0, MinimizedMode = 1 };

    CContentBtn();
    ~CContentBtn() override;

    virtual void setDragLocked(bool locked);
    virtual void setSelected(bool on);
    virtual void setViewId(const QUuid &id);
    virtual void setAnimatedIcons(const QMap<qint32, QMovie *> &icons);
    virtual void setToolTipText(const QString &text);
    virtual void setLabelText(const QString &text);
    virtual bool setDropHandler(QObject *handler);
    virtual void storeMode(int mode);
    virtual bool isDragLocked() const;
    virtual bool isSelected() const;
    virtual QUuid viewId() const;
    virtual QMap<qint32, QMovie *> animatedIcons() const;
    virtual QString toolTipText() const;
    virtual QString labelText() const;
    virtual int mode() const;
    virtual QObject *dropHandler() const;
    virtual bool removeDropHandler();

    void setMode(int mode);
    // The button's com_varda_qstyleRole property while it is a string, kept up to date whoever
    // sets it; empty otherwise.
    QString styleRole() const;
    QPixmap dragPixmap();
    QPoint dragHotSpot();
    // Deletes the button at once, or, while a drag from outside is over it, hides it and
    // deletes it once that drag has left it: Qt sends the rest of the drag to the widget
    // that took its enter event, and the drop handler may remove the view meanwhile.
    void deleteWhenIdle();
    bool isInOutsideDrag() const { return dropHandlerCalls > 0 || outsideDragTaken; }

signals:
    void viewChosen(QUuid id);

public slots:
    virtual void onClicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool acceptEventFromHandler(QDropEvent *event);

private:
    void deleteIfPending();
    bool isInternal(const QDropEvent *event) const;

    QString storedToolTipText;
    QString storedLabelText;
    bool dragLocked = false;
    bool selected = false;
    QUuid storedViewId;
    QMap<qint32, QMovie *> storedAnimatedIcons;
    int displayMode = MinimizedMode;
    QString currentStyleRole;
    QPoint pressPosition;
    // Set by a left press and spent by the drag it starts.
    bool dragArmed = false;
    // Guarded, so that a handler deleted while still registered reads as no handler.
    QPointer<QObject> storedDropHandler;
    int dropHandlerCalls = 0;
    bool outsideDragTaken = false;
    bool deletionPending = false;
};

#endif // CCONTENTBTN_H
