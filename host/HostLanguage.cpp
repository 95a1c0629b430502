// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "HostLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {
// Qt lays the application out right to left while a translator turns this message into "RTL",
// as the host's Arabic catalogue does; the mention here keeps it in the catalogues.
[[maybe_unused]] const char *const layoutDirectionMessage = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
}

void HostLanguage::apply(const QString &language)
{
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    if (catalogue->load(QLocale(), QStringLiteral("navpane-host"), QStringLiteral("_"),
                        QStringLiteral(":/navpane-host/translations")))
        QCoreApplication::installTranslator(catalogue);
    else
        delete catalogue;
}
