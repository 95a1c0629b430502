// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLANTEDFAULT_H
#define PLANTEDFAULT_H

// Faults planted on purpose, one at a time, in a fuzzing build (NAVPANE_PLANTED_FAULT), so that
// a run of the fuzzers from their seeds shows that their oracles still catch them. Any other
// build plants none: every comparison with planted reads false and compiles to nothing.
namespace PlantedFault {
enum Fault {
    None,
    // Restoring a phone's settings.
    RestoreSkipped,
    RestoreReversed,
    RestoreDropsFirstId,
    RestoreCutToThreeIds,
    RestorePlacesAtTheTop,
    RestoreCountDefaultsToZero,
    // The user's input.
    AltArrowIgnoresDragLock,
    AltArrowSignalsNothing,
    EndLeavesTheView,
    ClickTraceDropsLabel,
};

#ifdef NAVPANE_PLANTED_FAULT
constexpr Fault planted = NAVPANE_PLANTED_FAULT;
#else
constexpr Fault planted = None;
#endif
}

#endif // PLANTEDFAULT_H
