#include "BenchStyle.h"

namespace {
const QStyle::PixelMetric rowHeightMetric = QStyle::PixelMetric(QStyle::PM_CustomBase + 5);
const int rowHeight = 22;
}

BenchStyle::BenchStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

int BenchStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == rowHeightMetric)
        return rowHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
