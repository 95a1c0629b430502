// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include <QObject>

#include <IPreferences.h>
#include <NavigationPaneVersion.h>

// Compiling is the check here: headers of a version below 1.0.0 stop the build.
static_assert(NAVPANE_VERSION >= NAVPANE_VERSION_CHECK(1, 0, 0), "written for the navigation pane 1.0");

class ConsumerPlugin : public QObject, public IPreferences
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IPreferences_iid)
    Q_INTERFACES(IPreferences)

public:
    // A count of 0 leaves no valid index, so the answer is null whatever index is passed.
    CPropertySheet *getPropertySheet(int) override { return nullptr; }
    int getSheetCount() override { return 0; }
};

#include "ConsumerPlugin.moc"
