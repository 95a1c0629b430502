// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PluginVerification.h"

const char *qt_plugin_query_verification_data()
{
    return NAVPANE_VERIFICATION_DATA;
}
