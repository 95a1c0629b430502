// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "HostSide.h"

void HostSide::react(PaneSignal paneSignal)
{
    if (reaction)
        reaction(paneSignal);
}
