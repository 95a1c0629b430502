// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PANETRANSLATION_H
#define PANETRANSLATION_H

#include <memory>

class QTranslator;

// The pane's catalogue of translations for the application's locale, compiled into the module,
// installed into the application while the pane is initialized. A host that translates the
// pane's texts itself keeps its translation; a locale the pane has no catalogue for leaves the
// pane in English.
class PaneTranslation
{
public:
    PaneTranslation();
    ~PaneTranslation();
    PaneTranslation(const PaneTranslation &) = delete;
    PaneTranslation &operator=(const PaneTranslation &) = delete;

    void install();
    void remove();

private:
    std::unique_ptr<QTranslator> translator;
};

#endif // PANETRANSLATION_H
