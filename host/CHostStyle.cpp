#include "CHostStyle.h"

#include <QStyleFactory>

namespace {
const int rowHeight = 28;
}

CHostStyle::CHostStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int CHostStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
