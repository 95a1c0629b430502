// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PANEACCESSIBILITY_H
#define PANEACCESSIBILITY_H

// Makes Qt's accessibility ask the pane for the interfaces of its button area and view buttons,
// instead of giving them those of a plain frame and of radio buttons. Every platform's bridge
// reads them: AT-SPI on Linux, UI Automation on Windows.
namespace PaneAccessibility {

// Installs the pane's interface factory. Qt keeps the interface it made first for an object,
// so this runs as the pane's widgets are made, before anything can ask about them.
void install();

}

#endif // PANEACCESSIBILITY_H
