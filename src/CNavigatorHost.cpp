// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CNavigatorHost.h"

#include <QHash>
#include <QResizeEvent>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <utility>

#include "CContentBtn.h"
#include "CNavigatorFrame.h"
#include "PaneSettings.h"
#include "Trace.h"

namespace {
const int fullMode = 0;
const int minimizedMode = 1;
}

CNavigatorHost::CNavigatorHost(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
{
}

CNavigatorHost::~CNavigatorHost()
{
    // A host may delete the window holding the pane before it takes the pane down; the
    // buttons are still here for what has to be saved then.
    if (navigatorFrame)
        emit destroyedWithFrame();
    // Buttons placed in the navigator frame go with it; the ones made while there was no
    // frame have no parent and would be lost.
    for (CContentBtn *button : std::as_const(viewButtons)) {
        if (!button->parent())
            delete button;
    }
    // A frame in the middle of a drag has to outlive its host.
    if (navigatorFrame)
        navigatorFrame->discard();
}

void CNavigatorHost::createFrame()
{
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    navigatorFrame = new CNavigatorFrame(this);
    // A child of a host that is not shown yet shows with it; showing it now would polish it.
    if (navigatorFrame->isHidden())
        navigatorFrame->show();
}

void CNavigatorHost::destroyFrame()
{
    emit saveSettings(primaryCount);
    if (!navigatorFrame)
        return;

    // The frame deletes the buttons it holds; the registry must not name them afterwards.
    const CNavigatorFrame *frame = navigatorFrame;
    viewButtons.erase(std::remove_if(viewButtons.begin(), viewButtons.end(),
                                     [frame](const CContentBtn *button) { return button->parent() == frame; }),
                      viewButtons.end());
    navigatorFrame->discard();
    navigatorFrame = nullptr;
}

int CNavigatorHost::addView(QUuid viewId, QString labelText, QString toolTipText, QIcon viewIcon,
                            bool dragLocked, QMap<qint32, QMovie *> animatedIcons)
{
    auto *button = new CContentBtn;
    // One connection a button, from its click: the button's slot tells which view was chosen,
    // and the host passes that on.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        const QUuid id = button->viewId();
        button->onClicked();
        onViewChosen(id);
    });

    button->setViewId(viewId);
    button->setIcon(viewIcon);
    button->setDragLocked(dragLocked);
    button->setChangeCurrentOnDrag(changeCurrentOnDrag);
    button->setAnimatedIcons(animatedIcons);
    button->setToolTipText(toolTipText);
    button->setIconSize(QSize(16, 16));
    button->setText(labelText);

    if (navigatorFrame) {
        navigatorFrame->addButton(button, fullMode);
        // A new child of a shown frame would stay hidden, and its view unreachable.
        navigatorFrame->showButton(button);
        updateGeometry();
    }
    // The count may come from the store at any size; it must not wrap below zero.
    if (primaryCount < std::numeric_limits<int>::max())
        ++primaryCount;
    const int added = ++addedViewCount;
    viewButtons.append(button);
    // The host may take the pane down from its slot for the new order: nothing of this
    // object is touched after the signal.
    onViewOrderChanged();
    return added;
}

bool CNavigatorHost::removeView(QUuid viewId)
{
    CContentBtn *button = findButton(viewId);
    if (!navigatorFrame || !button)
        return false;
    viewButtons.removeOne(button);
    navigatorFrame->deleteButton(button);
    updateGeometry();
    return true;
}

void CNavigatorHost::changeButtonsOrder(const QList<QUuid> &order)
{
    trace(QStringLiteral("CNavigatorHost::changeButtonsOrder"));
    if (!navigatorFrame)
        return;

    // The pass goes through hashes, so that a long order costs no more than a short one per
    // id; the outcome is that of walking the registry for every id.
    const QSet<QUuid> ids(order.cbegin(), order.cend());
    QHash<QUuid, QList<CContentBtn *>> buttonsById;
    for (CContentBtn *button : std::as_const(viewButtons)) {
        if (ids.contains(button->viewId()))
            buttonsById[button->viewId()].append(button);
    }

    // The listed buttons go below all others, in list order. A repeated id finds its buttons
    // placed already but still uses up the count.
    QList<QWidget *> placed;
    QSet<const QWidget *> alreadyPlaced;
    int primaryLeft = primaryCount;
    for (const QUuid &id : order) {
        const QList<CContentBtn *> buttons = buttonsById.value(id);
        for (CContentBtn *button : buttons) {
            if (!alreadyPlaced.contains(button)) {
                button->setMode(primaryLeft > 0 ? fullMode : minimizedMode);
                placed.append(button);
                alreadyPlaced.insert(button);
            }
            if (primaryLeft > 0)
                --primaryLeft;
        }
    }
    navigatorFrame->placeButtonsAtBottom(placed);
}

QList<QUuid> CNavigatorHost::getViewOrder()
{
    return navigatorFrame ? navigatorFrame->viewOrder() : QList<QUuid>();
}

bool CNavigatorHost::allowUserOrdering(bool allowed)
{
    userOrderingAllowed = allowed;
    return allowed;
}

void CNavigatorHost::updateView(QUuid viewId, QString labelText, QString toolTipText, QIcon viewIcon,
                                QMap<qint32, QMovie *> animatedIcons)
{
    CContentBtn *button = findButton(viewId);
    if (!button)
        return;
    button->setLabelText(labelText);
    button->setToolTip(labelText);
    button->setToolTipText(toolTipText);
    button->setIcon(viewIcon);
    button->setAnimatedIcons(animatedIcons);
}

bool CNavigatorHost::registerDragDropHandler(QObject *handler, QUuid viewId)
{
    CContentBtn *button = findButton(viewId);
    if (!button)
        return false;
    button->setDropHandler(handler);
    return true;
}

bool CNavigatorHost::unregisterDragDropHandler(QUuid viewId)
{
    CContentBtn *button = findButton(viewId);
    if (!button)
        return false;
    button->removeDropHandler();
    return true;
}

void CNavigatorHost::saveSettingsForPhone(QString phoneId, QSettings *settings, QString group)
{
    trace(QStringLiteral("CNavigatorHost::saveSettingsForPhone"));
    settings->beginGroup(group);
    settings->beginGroup(phoneId);

    if (navigatorFrame)
        primaryCount = navigatorFrame->buttonCount(0);
    settings->setValue(QLatin1String(PaneSettings::primaryCountKey), primaryCount);

    QStringList order;
    const QList<QUuid> shown = getViewOrder();
    for (const QUuid &id : shown)
        order.append(id.toString());
    settings->setValue(QLatin1String(PaneSettings::viewOrderKey), order);

    settings->endGroup();
    settings->endGroup();
}

void CNavigatorHost::restoreSettingsForPhone(QString phoneId, QSettings *settings, QString group)
{
    trace(QStringLiteral("CNavigatorHost::restoreSettingsForPhone"));
    settings->beginGroup(group);
    settings->beginGroup(phoneId);

    primaryCount = settings->value(QLatin1String(PaneSettings::primaryCountKey), 1).toInt();

    // A string that is not a view id in text form becomes the null id, which no button carries.
    QList<QUuid> order;
    const QStringList stored = settings->value(QLatin1String(PaneSettings::viewOrderKey), QVariant()).toStringList();
    order.reserve(stored.size());
    for (const QString &text : stored)
        order.append(QUuid(text));
    if (!order.isEmpty())
        changeButtonsOrder(order);

    settings->endGroup();
    settings->endGroup();
}

bool CNavigatorHost::isUserOrderingAllowed() const
{
    return userOrderingAllowed;
}

bool CNavigatorHost::setViewBadge(const QUuid &viewId, const QString &text)
{
    CContentBtn *button = findButton(viewId);
    if (!button)
        return false;
    button->setBadge(text);
    return true;
}

QString CNavigatorHost::viewBadge(const QUuid &viewId) const
{
    const CContentBtn *button = findButton(viewId);
    return button ? button->badge() : QString();
}

void CNavigatorHost::setChangeCurrentOnDrag(bool on)
{
    changeCurrentOnDrag = on;
    for (CContentBtn *button : std::as_const(viewButtons))
        button->setChangeCurrentOnDrag(on);
}

QSize CNavigatorHost::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int frameHeight = navigatorFrame ? navigatorFrame->rowsHeight() : 0;
    return QSize(width(), frameHeight + margins.top() + margins.bottom());
}

void CNavigatorHost::onViewChosen(QUuid id)
{
    emit viewChosen(id);
}

void CNavigatorHost::onButtonsSelected(QUuid id)
{
    for (CContentBtn *button : std::as_const(viewButtons))
        button->setSelected(button->viewId() == id);
}

void CNavigatorHost::onViewOrderChanged()
{
    emit viewOrderChanged(getViewOrder());
}

// The frame asks for another size when its rows change height, as a style sheet's min-height
// makes them, and the host's own follows it.
bool CNavigatorHost::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QFrame::event(event);
}

void CNavigatorHost::resizeEvent(QResizeEvent *event)
{
    if (navigatorFrame) {
        const QMargins margins = contentsMargins();
        const QSize size = event->size();
        navigatorFrame->setGeometry(margins.left(), margins.top(),
                                    size.width() - margins.left() - margins.right(),
                                    size.height() - margins.top() - margins.bottom());
    }
    QWidget::resizeEvent(event);
}

CContentBtn *CNavigatorHost::findButton(const QUuid &viewId) const
{
    for (CContentBtn *button : viewButtons) {
        if (button->viewId() == viewId)
            return button;
    }
    return nullptr;
}
