// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaneTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "CAccessibleTabList.h"

PaneTranslation::PaneTranslation() = default;

// A translator removes itself from the application as it goes.
PaneTranslation::~PaneTranslation() = default;

void PaneTranslation::install()
{
    if (translator)
        return;
    // Qt asks the translator installed last first: the host's own translation of the pane,
    // installed before, would lose to the pane's. Every catalogue of the pane names the tab list.
    const QLatin1String untranslated(CAccessibleTabList::defaultName);
    if (CAccessibleTabList::tr(CAccessibleTabList::defaultName) != untranslated)
        return;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QLocale(), QStringLiteral("navigationpane"), QStringLiteral("_"),
                         QStringLiteral(":/navigationpane/translations")))
        return;
    QCoreApplication::installTranslator(catalogue.get());
    translator = std::move(catalogue);
}

void PaneTranslation::remove()
{
    translator.reset();
}
