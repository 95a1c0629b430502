// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "HostLanguage.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

void HostLanguage::apply(const QString &language)
{
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));
    const QLocale locale;
    // LANGUAGE, which comes first among the user's languages, may name another than LANG.
    const QStringList languages = locale.uiLanguages();
    const QLocale shown = languages.isEmpty() ? locale : QLocale(languages.first());
    // Only then: Qt's -reverse mirrors a window in a language written left to right.
    if (shown.textDirection() == Qt::RightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    if (catalogue->load(locale, QStringLiteral("navpane-host"), QStringLiteral("_"),
                        QStringLiteral(":/navpane-host/translations")))
        QCoreApplication::installTranslator(catalogue);
    else
        delete catalogue;
}
