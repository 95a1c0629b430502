// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The style contract's properties as the pane writes them: a change polishes a polished widget
// again, an equal value leaves it, and a name is read anew on every call, whatever address it
// stands at.
#include <QProxyStyle>
#include <QPushButton>
#include <QtTest>
#include <cstring>

#include "StyleProperty.h"

namespace {
class PolishCounter : public QProxyStyle
{
public:
    int polished = 0;

    void polish(QWidget *widget) override
    {
        ++polished;
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
};
}

class tst_StyleProperty : public QObject
{
    Q_OBJECT

private slots:
    void changePolishesAgain_data();
    void changePolishesAgain();
    void nameReusedAtTheSameAddressIsReadAnew();
};

void tst_StyleProperty::changePolishesAgain_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("polishes");

    QTest::newRow("set") << QVariant() << QVariant(QStringLiteral("top")) << 1;
    QTest::newRow("changed") << QVariant(QStringLiteral("top")) << QVariant(QStringLiteral("middle")) << 1;
    QTest::newRow("cleared") << QVariant(true) << QVariant() << 1;
    QTest::newRow("equal") << QVariant(QStringLiteral("top")) << QVariant(QStringLiteral("top")) << 0;
    QTest::newRow("still unset") << QVariant() << QVariant() << 0;
}

void tst_StyleProperty::changePolishesAgain()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, written);
    QFETCH(int, polishes);

    PolishCounter style;
    QPushButton button;
    button.setStyle(&style);
    button.setProperty("role", before);
    button.ensurePolished();
    style.polished = 0;

    StyleProperty::set(&button, "role", written);
    QCOMPARE(button.property("role"), written);
    QCOMPARE(style.polished, polishes);
}

// A name built at run time may stand where another stood: the property that the widget's class
// declares under it is written, not skipped as the other name would be.
void tst_StyleProperty::nameReusedAtTheSameAddressIsReadAnew()
{
    QPushButton button;
    button.setToolTip(QStringLiteral("tip"));
    char name[16];
    std::strcpy(name, "madeUpRole");
    StyleProperty::set(&button, name, QVariant());
    QVERIFY(!button.property(name).isValid());

    std::strcpy(name, "toolTip");
    StyleProperty::set(&button, name, QVariant());
    QCOMPARE(button.toolTip(), QString());
}

QTEST_MAIN(tst_StyleProperty)
#include "tst_styleproperty.moc"
