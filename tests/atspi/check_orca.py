# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

"""The stand-in host as a person hears it through a real screen reader, orca.

check_orca.py <host executable>, run in a D-Bus session of its own on an X server: starts the
accessibility bus, the host and orca, with orca's speech turned off and its debug log on, in
which orca writes every phrase it would speak. Tabs into the pane and moves the focused tab one
row down with Alt+Down; checks that orca would speak that tab's name after the key. Exits 0
when it would, 1 otherwise.
"""

import os
import pty
import subprocess
import sys
import tempfile
import threading

import check_host
from check_host import CheckFailed, check, wait_for

SPOKEN = "SPEECH OUTPUT: '"
# The first view is the selected one when the host starts.
MOVED = check_host.TABS[0]
KEY_ECHO = "left alt"


class OrcaLog:
    """orca's debug log, read as orca writes it. orca writes it through a terminal, since it
    writes a file in blocks, and would keep the last lines of a file until it exits."""

    def __init__(self):
        self.master, self.terminal = pty.openpty()
        self.lines = []
        self.lock = threading.Lock()
        # orca blocks once the terminal's buffer is full: the log is read all the time.
        threading.Thread(target=self.read, daemon=True).start()

    def path(self):
        return os.ttyname(self.terminal)

    def read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            *complete, pending = (pending + chunk).split(b"\n")
            with self.lock:
                self.lines.extend(line.decode(errors="replace") for line in complete)

    def mark(self):
        with self.lock:
            return len(self.lines)

    def spoken_since(self, mark=0):
        with self.lock:
            return [line.split(SPOKEN, 1)[1] for line in self.lines[mark:] if SPOKEN in line]


def start_orca(processes, folder, log, output):
    """Starts orca with a home of its own; its speech is off, its log says what it would speak."""
    home = os.path.join(folder, "home")
    os.makedirs(home)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    processes.append(subprocess.Popen(
        ["orca", "--disable=speech", "--disable=braille", "--disable=braille-monitor", "--debug-file=" + log.path()],
        env=environment, stdout=output, stderr=subprocess.STDOUT))
    # Its first words are the active window's name.
    wait_for("orca to start speaking", log.spoken_since)


def run_checks(pyatspi, application, x_server, log):
    tab_list = check_host.descendant(pyatspi, application, "the pane's tab list",
                                     lambda node: node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    focus_events = check_host.listen_for_focus(pyatspi)
    tab = check_host.tab_into_the_pane(pyatspi, x_server, tab_list, focus_events)
    check(tab.name == MOVED, "Tab reached %s, not the selected %s" % (tab.name, MOVED))

    before = log.mark()
    check_host.press(x_server, "Down", modifier="Alt_L")
    wait_for("Alt+Down to move " + MOVED, lambda: check_host.names_and_tops(pyatspi, tab_list)[1][1] == MOVED)
    wait_for("orca to speak %s after it echoed the key" % MOVED, lambda: spoken_after_the_key(log.spoken_since(before)))


def spoken_after_the_key(phrases):
    """What orca spoke after its echo of the Alt key, which it speaks as the key goes down."""
    echoes = [index for index, phrase in enumerate(phrases) if phrase.startswith(KEY_ECHO)]
    return echoes and any(phrase.startswith(MOVED) for phrase in phrases[echoes[0] + 1:])


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    processes = []
    log = OrcaLog()
    with tempfile.TemporaryDirectory() as folder, open(os.path.join(folder, "orca.out"), "w+") as output:
        try:
            x_server = check_host.XServer()
            check_host.start_accessibility_bus(processes, x_server)
            # pyatspi connects to the accessibility bus as it is imported.
            import pyatspi
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            processes.append(subprocess.Popen([sys.argv[1], "--settings-dir", folder], env=environment,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT))
            application = check_host.find_application(pyatspi)
            # orca starts speaking once there is an active window.
            check_host.give_the_host_the_keyboard(pyatspi, application, x_server)
            start_orca(processes, folder, log, output)
            run_checks(pyatspi, application, x_server, log)
        except CheckFailed as failure:
            output.seek(0)
            print("FAIL: %s\n--- orca would have spoken ---\n%s\n--- orca's output ---\n%s"
                  % (failure, "\n".join(log.spoken_since()[-30:]), output.read()[-4000:]))
            return 1
        finally:
            for process in reversed(processes):
                stop(process)
    print("PASS: after Alt+Down orca speaks the moved tab, %s" % MOVED)
    return 0


if __name__ == "__main__":
    sys.exit(main())
