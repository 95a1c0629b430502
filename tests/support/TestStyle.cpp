#include "TestStyle.h"

#include <QStyleFactory>

namespace {
const QStyle::PixelMetric rowHeightMetric = QStyle::PixelMetric(QStyle::PM_CustomBase + 5);
const QStyle::StyleHint buttonStyleHint = QStyle::StyleHint(QStyle::SH_CustomBase + 20);
}

TestStyle::TestStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int TestStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int TestStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint != buttonStyleHint)
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    if (!buttonStyle || !returnData)
        return 0;
    // The return data is the address of the caller's QStyle pointer.
    *reinterpret_cast<QStyle **>(returnData) = buttonStyle;
    return 1;
}

void TestStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    if (element == CE_PushButton) {
        ++drawnPushButtons;
        if (const auto *buttonOption = qstyleoption_cast<const QStyleOptionButton *>(option))
            lastPushButtonOption = *buttonOption;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
