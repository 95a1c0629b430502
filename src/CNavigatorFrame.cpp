#include "CNavigatorFrame.h"

#include <QMouseEvent>
#include <QWidgetItem>

#include "CContentBtn.h"
#include "CNavigatorHost.h"
#include "Trace.h"

namespace {
const char styleRoleProperty[] = "com_varda_qstyleRole";
}

CNavigatorFrame::CNavigatorFrame(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setFrameStyle(QFrame::StyledPanel);
    setProperty(styleRoleProperty, QStringLiteral("navigation.frame.host"));
    setContentsMargins(0, 0, 0, 0);
    host = qobject_cast<CNavigatorHost *>(parent);

    frameLayout = new CFrameLayout(this, 0, -1);
    frameLayout->setContentsMargins(10, 0, 10, 10);

    placeholderFrame = new QFrame(this);
    placeholderFrame->hide();
    placeholderFrame->setFrameStyle(QFrame::StyledPanel);
    placeholderFrame->setProperty(styleRoleProperty, QStringLiteral("navigation.frame.button"));
    placeholderItem = new QWidgetItem(placeholderFrame);

    setAcceptDrops(true);
}

CNavigatorFrame::~CNavigatorFrame()
{
    trace(QStringLiteral("CNavigatorFrame::~CNavigatorFrame()"));
    delete placeholderItem;
    delete placeholderFrame;
    delete frameLayout;
}

void CNavigatorFrame::addButton(QWidget *button, int mode)
{
    if (!frameLayout)
        return;
    frameLayout->addButtonWidget(button, mode);
    frameLayout->update();
}

void CNavigatorFrame::removeButton(QWidget *button)
{
    if (frameLayout)
        frameLayout->removeButtonWidget(button);
}

void CNavigatorFrame::removeButtons(const QSet<QWidget *> &buttons)
{
    if (frameLayout)
        frameLayout->removeButtonWidgets(buttons);
}

int CNavigatorFrame::buttonCount(int group) const
{
    return frameLayout ? frameLayout->buttonCount(group) : 0;
}

QList<CContentBtn *> CNavigatorFrame::buttons() const
{
    return frameLayout ? frameLayout->buttons(CFrameLayout::AllButtons) : QList<CContentBtn *>();
}

void CNavigatorFrame::startDrag(CContentBtn *)
{
}

void CNavigatorFrame::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler ignores the move, so that it reaches the navigator host as well.
    QFrame::mouseMoveEvent(event);
}

void CNavigatorFrame::dragEnterEvent(QDragEnterEvent *event)
{
    QFrame::dragEnterEvent(event);
}

void CNavigatorFrame::dragMoveEvent(QDragMoveEvent *event)
{
    QFrame::dragMoveEvent(event);
}

void CNavigatorFrame::dropEvent(QDropEvent *event)
{
    QFrame::dropEvent(event);
}
