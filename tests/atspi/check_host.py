# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

"""The stand-in host as a screen reader meets it over AT-SPI.

check_host.py <host executable>, run in a D-Bus session of its own on an X server: starts the
accessibility bus and its registry, then the host, finds the host on the bus, reads the pane's
tabs (roles, names, order, selection), invokes a tab's default action and checks that the host
switched to that tab's view, and reads the unread count in the Messages tab's description until
opening Messages clears it; then, from the keyboard, Tabs into the pane, which lands on the tab
opened last, moves it one row down with Alt+Down and checks that an event naming it followed.
Exits 0 when every check holds, 1 otherwise.
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

APPLICATION = "NavigationPaneHost"
WINDOW_TITLE = "Phone manager"
TABS = ["Messages", "Contacts", "Calendar", "Photos", "Phone"]
CHOSEN = "Calendar"
MESSAGES_TIP = "Read and write text messages"
# Opened last, so the selected tab when the keyboard takes over, and the one it moves down.
MOVED = "Messages"
MOVED_DOWN = ["Contacts", "Messages", "Calendar", "Photos", "Phone"]
PATIENCE = 30.0
# How many Tab presses may pass before the focus reaches the pane.
TAB_STOPS = 20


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


class XServer:
    """The X server the host runs on, through Xlib. The connection stays open until the script
    ends: an X server that loses its last client resets, and what was set on it goes."""

    def __init__(self):
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                         ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
        xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        xlib.XStringToKeysym.restype = ctypes.c_ulong
        xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        self.xlib = xlib
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = xlib.XOpenDisplay(None)
        check(self.display, "cannot open the X display")
        self.root = xlib.XDefaultRootWindow(self.display)

    def publish_accessibility_bus(self, address):
        """Puts the accessibility bus address on the root window, where Qt 5 reads it.

        The launcher no longer does. Without it Qt 5 asks the session bus for the address, and
        its bridge may register the application before it has connected to that bus, and never
        again.
        """
        string_type, replace = 31, 0
        value = address.encode()
        self.xlib.XChangeProperty(self.display, self.root, self.xlib.XInternAtom(self.display, b"AT_SPI_BUS", 0),
                                  string_type, 8, replace, value, len(value))
        self.xlib.XFlush(self.display)

    def focus_window(self, title):
        """Gives the keyboard to the top-level window with this title, as a window manager would;
        there is none on the test's X server. False while there is no such window."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.xlib.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                             ctypes.byref(children), ctypes.byref(count))
        for index in range(count.value):
            name = ctypes.c_char_p()
            if self.xlib.XFetchName(self.display, children[index], ctypes.byref(name)) and name.value == title.encode():
                revert_to_parent, current_time = 2, 0
                self.xlib.XSetInputFocus(self.display, children[index], revert_to_parent, current_time)
                self.xlib.XFlush(self.display)
                return True
        return False

    def send_key(self, key_name, down):
        """Sends a key event through XTest; the events of one connection come in order, where
        the registry's synthesized keys may not."""
        keycode = self.xlib.XKeysymToKeycode(self.display, self.xlib.XStringToKeysym(key_name.encode()))
        current_time = 0
        self.xtest.XTestFakeKeyEvent(self.display, keycode, down, current_time)

    def flush(self):
        self.xlib.XFlush(self.display)


def start_accessibility_bus(processes, x_server):
    """Starts the accessibility bus and its registry, and waits until both answer."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"]))
    wait_for("the accessibility bus", lambda: has_owner(session, "org.a11y.Bus"))
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    x_server.publish_accessibility_bus(address)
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


def press(x_server, key_name, modifier=None):
    """Presses and releases a key as XTest input, with a modifier held."""
    keys = [modifier, key_name] if modifier else [key_name]
    for key in keys:
        x_server.send_key(key, True)
    for key in reversed(keys):
        x_server.send_key(key, False)
    x_server.flush()


def focused_tab(pyatspi, tab_list):
    for index in range(tab_list.childCount):
        tab = tab_list.getChildAtIndex(index)
        if tab.getState().contains(pyatspi.STATE_FOCUSED):
            return tab
    return None


def give_the_host_the_keyboard(pyatspi, application, x_server):
    wait_for("the host's window", lambda: x_server.focus_window(WINDOW_TITLE))
    wait_for("the host's window to be active", lambda: any(
        application.getChildAtIndex(index).getState().contains(pyatspi.STATE_ACTIVE)
        for index in range(application.childCount)))


def tab_into_the_pane(pyatspi, x_server, tab_list, focus_events, before_tab=None):
    """Presses Tab until a tab of the pane has the focus, and answers that tab; before_tab, if
    given, is called before each press. The host has handled the whole key press by the time it
    answers a question about a state."""
    for _ in range(TAB_STOPS):
        if before_tab:
            before_tab()
        before = len(focus_events)
        press(x_server, "Tab")
        wait_for("the focus to move on Tab", lambda: any(focused for _, focused in focus_events[before:]))
        tab = focused_tab(pyatspi, tab_list)
        if tab:
            return tab
    raise CheckFailed("Tab never reached the pane")


def listen_for_focus(pyatspi):
    """Records (name, focused) of every focus change, as it comes."""
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append((event.source.name, bool(event.detail1))), "object:state-changed:focused")
    return heard


def check_keyboard_move(pyatspi, application, tab_list, x_server):
    focus_events = listen_for_focus(pyatspi)
    give_the_host_the_keyboard(pyatspi, application, x_server)
    tab = tab_into_the_pane(pyatspi, x_server, tab_list, focus_events)
    check(tab.name == MOVED, "Tab reached %s, not the selected %s" % (tab.name, MOVED))

    before = len(focus_events)
    press(x_server, "Down", modifier="Alt_L")
    try:
        wait_for("Alt+Down to move " + MOVED, lambda: names_and_tops(pyatspi, tab_list)[1] == MOVED_DOWN)
        wait_for("an event naming the moved " + MOVED, lambda: (MOVED, True) in focus_events[before:])
    except CheckFailed as failure:
        raise CheckFailed("%s; the focus changes since Tab: %s" % (failure, focus_events[before:]))


def run_checks(pyatspi, host, x_server):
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

    check_keyboard_move(pyatspi, application, tab_list, x_server)
    check(host.poll() is None, "the host exited with %s" % host.returncode)


def main():
    processes = []
    with tempfile.TemporaryDirectory() as folder, open(os.path.join(folder, "host.log"), "w+") as output:
        try:
            x_server = XServer()
            start_accessibility_bus(processes, x_server)
            # pyatspi connects to the accessibility bus as it is imported.
            import pyatspi
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            host = subprocess.Popen([sys.argv[1], "--settings-dir", folder], env=environment,
                                    stdout=output, stderr=subprocess.STDOUT)
            processes.append(host)
            run_checks(pyatspi, host, x_server)
        except CheckFailed as failure:
            output.seek(0)
            print("FAIL: %s\n--- host output ---\n%s" % (failure, output.read()[-4000:]))
            return 1
        finally:
            for process in reversed(processes):
                process.terminate()
                process.wait()
    print("PASS: the tabs read %s; invoking %s switched the host's view; Messages' unread count came and went; "
          "Tab reached Messages, and Alt+Down moved it with an event naming it" % (", ".join(TABS), CHOSEN))
    return 0


if __name__ == "__main__":
    sys.exit(main())
