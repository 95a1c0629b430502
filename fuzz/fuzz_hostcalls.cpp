// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Fuzz target: the host's calls and the user's input. Every input is decoded into a sequence of
// calls on the loaded pane, through the five interfaces and the plug-in object's public slots,
// clicks and keys on its buttons, with the host's reactions from its slots for the pane's
// signals, each checked against the reference model of the pane by the model-based test's
// driver (tests/support/HostCallDriver): answers, emissions, trace lines, the focus, buttons
// and their rows, the view order, the store, the hosted controls; at the end, the file. How
// the bytes decode is described in HostCallsRun.cpp.
#include <cstddef>
#include <cstdint>

#include "FuzzEnvironment.h"
#include "HostCallsRun.h"

namespace {
FuzzEnvironment *environment = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // The minimal platform, where the user's keys move the focus as they do on a desktop.
    environment = new FuzzEnvironment((*argv)[0], "minimal", FuzzEnvironment::TracesOn);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    HostCallsRun run(*environment, data, size);
    run.run();
    return 0;
}
