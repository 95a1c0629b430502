#include "CHostStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "CNavigationButtonStyle.h"
#include "SidebarPalette.h"

CHostStyle::CHostStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , buttonStyle(new CNavigationButtonStyle)
{
}

CHostStyle::~CHostStyle()
{
    delete buttonStyle;
}

int CHostStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int CHostStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    // The pane hands in the address of a style pointer and draws its buttons with whatever
    // style lands there.
    if (hint == buttonStyleHint) {
        if (returnData)
            *reinterpret_cast<QStyle **>(returnData) = buttonStyle;
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize CHostStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                   const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // Push buttons do not grow beyond their size hint, so the pane's rows ask for a whole row.
    const QWidget *parent = widget ? widget->parentWidget() : nullptr;
    if (type == CT_PushButton && parent
        && parent->property("com_varda_qstyleRole").toString() == QLatin1String("navigation.frame.host")) {
        size.setHeight(rowHeight);
    }
    return size;
}

void CHostStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element != PE_Frame || !widget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    const QString themeRole = widget->property("com_varda_themeRole").toString();
    const QString styleRole = widget->property("com_varda_qstyleRole").toString();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (themeRole == QLatin1String("mainWindow.navigation.pane")) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(SidebarPalette::background);
        painter->drawRect(option->rect);
    } else if (styleRole == QLatin1String("navigation.frame.host")) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(SidebarPalette::frame);
        painter->drawRoundedRect(rect, 8, 8);
    } else if (styleRole.startsWith(QLatin1String("navigation.frame.button"))) {
        // The empty slot where a dragged row will land.
        QPen pen(SidebarPalette::placeholder, 1.5, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(QColor(SidebarPalette::accent.red(), SidebarPalette::accent.green(),
                                 SidebarPalette::accent.blue(), 48));
        painter->drawRoundedRect(rect.adjusted(1, 1, -1, -1), 6, 6);
    } else {
        painter->restore();
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->restore();
}
