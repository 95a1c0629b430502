# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

"""A row moved through its context menu, as a person hears it through a real screen reader, orca.

check_menu_orca.py <host executable>, run in a D-Bus session of its own on an X server: starts
the accessibility bus, the host and orca as check_orca.py does, beside another process named
orca. Tabs into the pane, opens the focused tab's menu with the Menu key, chooses "Move Down"
with Down and Return; checks that the tab moved one row down, kept the focus, and that orca
would speak its name after the menu had closed. Exits 0 when it would, 1 otherwise, 77 without a
PID namespace for orca. Qt gives the focus back to the tab as the menu closes, just before the
move, and orca reads the tab from that too: which of the two events it spoke from, the check
cannot tell (the accessibility test sees the pane's own).
"""

import sys

import check_host
import check_orca
from check_host import check, wait_for

MOVED = check_host.TABS[0]
MOVE_DOWN = "Move Down"


def run_checks(pyatspi, application, x_server, log):
    tab_list = check_host.descendant(pyatspi, application, "the pane's tab list",
                                     lambda node: node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    focus_events = check_host.listen_for_focus(pyatspi)
    tab = check_host.tab_into_the_pane(pyatspi, x_server, tab_list, focus_events)
    check(tab.name == MOVED, "Tab reached %s, not the selected %s" % (tab.name, MOVED))
    order = check_host.names_and_tops(pyatspi, tab_list)[1]

    # Qt's AT-SPI bridge lists no popup among the application's windows: the menu is known
    # from the focus that its items take.
    check_host.press(x_server, "Menu")
    before = len(focus_events)
    # The top row cannot move up: Down goes to the first move it can make.
    check_host.press(x_server, "Down")
    wait_for(MOVE_DOWN + " to take the focus", lambda: (MOVE_DOWN, True) in focus_events[before:])
    wait_for("orca to speak " + MOVE_DOWN, lambda: any(phrase.startswith(MOVE_DOWN) for phrase in log.spoken_since()))
    before = log.mark()
    check_host.press(x_server, "Return")

    order[0], order[1] = order[1], order[0]
    wait_for("the menu to move %s down" % MOVED, lambda: check_host.names_and_tops(pyatspi, tab_list)[1] == order)
    wait_for("the moved %s to keep the focus" % MOVED,
             lambda: getattr(check_host.focused_tab(pyatspi, tab_list), "name", None) == MOVED)
    wait_for("orca to speak %s after the menu" % MOVED,
             lambda: any(phrase.startswith(MOVED) for phrase in log.spoken_since(before)))


def main():
    status = check_orca.run_with_orca(run_checks)
    if status == 0:
        print("PASS: after %s from its menu orca speaks the moved tab, %s" % (MOVE_DOWN, MOVED))
    return status


if __name__ == "__main__":
    sys.exit(main())
