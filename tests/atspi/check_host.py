# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

"""The stand-in host as a screen reader meets it over AT-SPI.

check_host.py <host executable>, run in a D-Bus session of its own on an X server: starts the
accessibility bus and its registry, then the host, finds the host on the bus, reads the pane's
tabs (roles, names, order, selection), invokes a tab's default action and checks that the host
switched to that tab's view, and reads the unread count in the Messages tab's description until
opening Messages clears it. Exits 0 when every check holds, 1 otherwise.
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

APPLICATION = "NavigationPaneHost"
TABS = ["Messages", "Contacts", "Calendar", "Photos", "Phone"]
CHOSEN = "Calendar"
MESSAGES_TIP = "Read and write text messages"
PATIENCE = 30.0


class CheckFailed(Exception):
    pass


def wait_for(what, ready, patience=PATIENCE):
    """Polls ready() every tenth of a second until it answers something true, and answers that."""
    deadline = time.monotonic() + patience
    while True:
        # Events from the bus reach their listeners only while the main context runs.
        while GLib.MainContext.default().iteration(False):
            pass
        answer = ready()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise CheckFailed("gave up waiting for " + what)
        time.sleep(0.1)


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def has_owner(connection, name):
    reply = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                 Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def publish_on_the_x_server(address):
    """Puts the accessibility bus address on the X root window, where Qt 5 reads it.

    The launcher no longer does. Without it Qt 5 asks the session bus for the address, and its
    bridge may register the application before it has connected to that bus, and never again.
    The connection stays open until the script ends: an X server that loses its last client
    resets, and the property goes with it.
    """
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    check(display, "cannot open the X display")
    string_type, replace = 31, 0
    value = address.encode()
    xlib.XChangeProperty(display, xlib.XDefaultRootWindow(display), xlib.XInternAtom(display, b"AT_SPI_BUS", 0),
                         string_type, 8, replace, value, len(value))
    xlib.XFlush(display)


def start_accessibility_bus(processes):
    """Starts the accessibility bus and its registry, and waits until both answer."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"]))
    wait_for("the accessibility bus", lambda: has_owner(session, "org.a11y.Bus"))
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    publish_on_the_x_server(address)
    processes.append(subprocess.Popen(["/usr/libexec/at-spi2-registryd"]))
    wait_for("the registry", lambda: has_owner(bus, "org.a11y.atspi.Registry"))


def find_application(pyatspi):
    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(index)
            if candidate is not None and candidate.name == APPLICATION:
                return candidate
        return None
    return wait_for("the host on the bus", application)


def descendant(pyatspi, root, what, predicate):
    return wait_for(what, lambda: pyatspi.findDescendant(root, predicate))


def names_and_tops(pyatspi, tab_list):
    tabs = [tab_list.getChildAtIndex(index) for index in range(tab_list.childCount)]
    tops = [tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y for tab in tabs]
    return tabs, [tab.name for tab in tabs], tops


def run_checks(pyatspi, host):
    application = find_application(pyatspi)
    tab_list = descendant(pyatspi, application, "the pane's tab list",
                          lambda node: node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    tabs, names, tops = names_and_tops(pyatspi, tab_list)
    check([tab.getRole() for tab in tabs] == [pyatspi.ROLE_PAGE_TAB] * len(TABS),
          "roles of the tab list's children: %s" % [tab.getRoleName() for tab in tabs])
    check(names == TABS, "tabs in the order read: %s" % names)
    check(tops == sorted(tops) and len(set(tops)) == len(tops), "tabs not read top to bottom: %s" % tops)
    check(tabs[0].getState().contains(pyatspi.STATE_SELECTED), "the first view's tab is not selected")
    messages = tabs[TABS.index("Messages")]
    described = []
    pyatspi.Registry.registerEventListener(lambda event: described.append(event.source.name),
                                           "object:property-change:accessible-description")
    wait_for("the unread count in Messages' description", lambda: messages.description.startswith(MESSAGES_TIP + ", "))
    check(messages.description[len(MESSAGES_TIP) + 2:].isdigit(), "Messages' description: %r" % messages.description)

    chosen = tabs[TABS.index(CHOSEN)]
    check(not chosen.getState().contains(pyatspi.STATE_SELECTED), CHOSEN + " is selected before it is chosen")
    actions = chosen.queryAction()
    action_names = [actions.getName(index) for index in range(actions.nActions)]
    check(action_names and action_names[0].lower() == "press", "the tab's actions: %s" % action_names)
    check(not any(name.lower() == "toggle" for name in action_names), "the tab offers toggle: %s" % action_names)
    actions.doAction(0)

    view_area = descendant(pyatspi, application, "the view area",
                           lambda node: node.name == "Current view")
    wait_for("the host to show " + CHOSEN, lambda: pyatspi.findDescendant(
        view_area, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(CHOSEN)
        and node.getState().contains(pyatspi.STATE_SHOWING)))
    log = descendant(pyatspi, application, "the log", lambda node: node.name == "Log")
    wait_for("the log to show the host's viewSelected",
             lambda: "viewSelected(%s)" % CHOSEN in log.queryText().getText(0, -1))
    wait_for(CHOSEN + " to be the selected tab",
             lambda: chosen.getState().contains(pyatspi.STATE_SELECTED)
             and not tabs[0].getState().contains(pyatspi.STATE_SELECTED))
    # Opening Messages reads its messages: the description loses the count, announced by an event.
    messages.queryAction().doAction(0)
    wait_for("Messages' description without the count", lambda: messages.description == MESSAGES_TIP)
    wait_for("the event of Messages' new description", lambda: "Messages" in described)
    check(host.poll() is None, "the host exited with %s" % host.returncode)


def main():
    processes = []
    with tempfile.TemporaryDirectory() as folder, open(os.path.join(folder, "host.log"), "w+") as output:
        try:
            start_accessibility_bus(processes)
            # pyatspi connects to the accessibility bus as it is imported.
            import pyatspi
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            host = subprocess.Popen([sys.argv[1], "--settings-dir", folder], env=environment,
                                    stdout=output, stderr=subprocess.STDOUT)
            processes.append(host)
            run_checks(pyatspi, host)
        except CheckFailed as failure:
            output.seek(0)
            print("FAIL: %s\n--- host output ---\n%s" % (failure, output.read()[-4000:]))
            return 1
        finally:
            for process in reversed(processes):
                process.terminate()
                process.wait()
    print("PASS: the tabs read %s; invoking %s switched the host's view; Messages' unread count came and went"
          % (", ".join(TABS), CHOSEN))
    return 0


if __name__ == "__main__":
    sys.exit(main())
