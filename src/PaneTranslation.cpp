// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaneTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "CAccessibleTabList.h"

namespace {
// Whether a catalogue's language (pt_BR, written pt-BR) begins one of the user's languages
// (pt-BR-...). Qt looks for the catalogue of a locale by trying a file for each part of each
// of the user's languages, which costs over a quarter of initializing the pane, and most users read
// the pane's own English.
bool catalogueMayServe(const QStringList &languages)
{
    const QStringList catalogues = QStringLiteral(NAVPANE_CATALOGUE_LANGUAGES).split(QLatin1Char(','));
    for (QString catalogue : catalogues) {
        catalogue.replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString &language : languages) {
            if (language.startsWith(catalogue, Qt::CaseInsensitive)
                && (language.size() == catalogue.size() || language.at(catalogue.size()) == QLatin1Char('-')))
                return true;
        }
    }
    return false;
}
}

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
    const QLocale locale;
    if (!catalogueMayServe(locale.uiLanguages()))
        return;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(locale, QStringLiteral("navigationpane"), QStringLiteral("_"),
                         QStringLiteral(":/navigationpane/translations")))
        return;
    QCoreApplication::installTranslator(catalogue.get());
    translator = std::move(catalogue);
}

void PaneTranslation::remove()
{
    translator.reset();
}
