// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CCONTENTBTN_H
#define CCONTENTBTN_H

#include <QBasicTimer>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUuid>

#include "DragHold.h"

class QMovie;
class CNavigatorFrame;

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
    // A short text shown on the button, such as an unread count; empty for none.
    void setBadge(const QString &text);
    QString badge() const;
    // Whether a drag from outside that rests on the button chooses its view.
    void setChangeCurrentOnDrag(bool on);
    QPixmap dragPixmap();
    QPoint dragHotSpot();
    // Held while a drag from outside is over the button and while its drop handler runs, and
    // by the frame's drag while the button is the one dragged.
    DragHold &dragHold() { return dragHolds; }
    // The navigator frame the button is a row of; null while it stands in none.
    CNavigatorFrame *frame() const;
    // The style role that the frame layout last found or wrote on the button, the empty role
    // while the button has none, and null once anyone writes the role again: reading a role
    // back costs a look-up among all the button's properties, and the layout names every row's
    // role in each of its passes.
    const QString *knownStyleRole() const { return styleRoleKnown; }
    void setKnownStyleRole(const QString *role) { styleRoleKnown = role; }

signals:
    void viewChosen(QUuid id);

public slots:
    virtual void onClicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Where the focus is decides which row Tab stops at.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool acceptEventFromHandler(QDropEvent *event);

private:
    void acceptDropsWhenTaken();
    void setOutsideDragTaken(bool taken);
    void setDropTarget(bool on);
    // Starts the wait of a drag from outside that may choose the view; false where none may.
    bool startDragHover();
    void endOutsideDragHover();
    bool isInternal(const QDropEvent *event) const;

    QString storedToolTipText;
    QString storedLabelText;
    bool dragLocked = false;
    bool selected = false;
    QUuid storedViewId;
    QMap<qint32, QMovie *> storedAnimatedIcons;
    int displayMode = MinimizedMode;
    QPoint pressPosition;
    // Set by a left press and spent by the drag it starts.
    bool dragArmed = false;
    // Guarded, so that a handler deleted while still registered reads as no handler.
    QPointer<QObject> storedDropHandler;
    // Set from an accepted enter event of a drag from outside until that drag leaves or drops.
    bool outsideDragTaken = false;
    // Set from the drop handler's yes to a drag from outside until that drag leaves or drops.
    bool dropTarget = false;
    QString storedBadge;
    bool changeCurrentOnDrag = false;
    // Runs from the enter of a drag from outside until it leaves, drops or chooses the view.
    QBasicTimer dragHoverTimer;
    DragHold dragHolds;
    const QString *styleRoleKnown;
};

#endif // CCONTENTBTN_H
