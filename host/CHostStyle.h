#ifndef CHOSTSTYLE_H
#define CHOSTSTYLE_H

#include <QProxyStyle>

// The host application's style: it tells the navigation pane how tall a button row is.
class CHostStyle : public QProxyStyle
{
public:
    static const QStyle::PixelMetric rowHeightMetric = QStyle::PixelMetric(QStyle::PM_CustomBase + 5);

    CHostStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

#endif // CHOSTSTYLE_H
