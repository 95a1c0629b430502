# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

"""The stand-in host as a person hears it through a real screen reader, orca.

check_orca.py <host executable>, run in a D-Bus session of its own on an X server: starts the
accessibility bus, the host and orca, with orca's speech turned off, its position speaking on and
its debug log on, in which orca writes every phrase it would speak. orca runs in a PID namespace
of its own, where it sees no other orca of the machine's, and a process named orca runs beside
it all the while, which the check must leave alone. From the keyboard: Tab into the pane, Down,
Alt+Down, Alt+Down, Alt+Up and End; checks that orca names the tab each key arrives at, or moves,
with its position, once, in that order, and no other tab. Exits 0 when it would, 1 otherwise,
and 77 when this machine cannot give orca a PID namespace.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import check_host
from check_host import CheckFailed, check, wait_for

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{.*\}\s*$")
TAB_NAMED = re.compile(r"^(\S+) page tab\.?$")
POSITION = re.compile(r"^(\d+) of (\d+)\.?$")
# The keys after Tab into the pane, each with the tab it arrives at or moves and that tab's row.
# The first view is the selected one when the host starts; the view follows the focus from the
# selected row.
STEPS = [
    ("Down", None, "Contacts", 2),
    ("Down", "Alt_L", "Contacts", 3),
    ("Down", "Alt_L", "Contacts", 4),
    ("Up", "Alt_L", "Contacts", 3),
    ("End", None, "Phone", 5),
]
ENTERED = ("Messages", 1)
# How long orca stays silent before the check takes what it said as all it says.
QUIET = 1.5


class OrcaLog:
    """orca's debug log, read as orca writes it. orca writes it through a terminal, since it
    writes a file in blocks, and would keep the last lines of a file until it exits."""

    def __init__(self):
        self.master, self.terminal = pty.openpty()
        self.lines = []
        self.last_line_time = time.monotonic()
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
                self.last_line_time = time.monotonic()

    def mark(self):
        with self.lock:
            return len(self.lines)

    def spoken_since(self, mark=0):
        with self.lock:
            lines = self.lines[mark:]
        return [match.group(1) for match in map(SPOKEN.search, lines) if match]

    def quiet(self):
        with self.lock:
            return time.monotonic() - self.last_line_time > QUIET


def heard_tabs(phrases):
    """(tab, row) for every phrase that names a tab, with the position spoken right after it."""
    heard = []
    for index, phrase in enumerate(phrases):
        named = TAB_NAMED.match(phrase)
        if not named:
            continue
        position = POSITION.match(phrases[index + 1]) if index + 1 < len(phrases) else None
        heard.append((named.group(1), int(position.group(1)) if position else None))
    return heard


def in_own_pid_namespace(command):
    """The command in a PID namespace of its own, with a /proc that shows only that namespace;
    without root, in a user namespace of its own as well, as the same user."""
    namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        namespace[1:1] = ["--user", "--map-user=%d" % os.getuid(), "--map-group=%d" % os.getgid()]
    return namespace + command


NO_PID_NAMESPACE = ("SKIP: the orca check needs unshare (Debian: util-linux) able to make a PID namespace: "
                    "root, or unprivileged user namespaces")


def can_make_pid_namespace():
    try:
        return subprocess.run(in_own_pid_namespace(["true"]), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        return False


def start_another_orca(folder):
    """A process named orca, as a screen reader running elsewhere on the machine would be."""
    decoy = os.path.join(folder, "orca")
    shutil.copy(shutil.which("sleep"), decoy)
    return subprocess.Popen([decoy, "3600"])


def start_orca(folder, log, output):
    """Starts orca with a home of its own; its speech is off, its log says what it would speak."""
    home = os.path.join(folder, "home")
    os.makedirs(home)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    orca = subprocess.Popen(
        in_own_pid_namespace(["orca", "--disable=speech", "--disable=braille", "--disable=braille-monitor",
                              "--enable=position-speaking", "--debug-file=" + log.path()]),
        env=environment, stdout=output, stderr=subprocess.STDOUT)
    return orca


def wait_to_hear(log, mark, heard):
    wait_for("orca to say %s %s of %d" % (heard[0], heard[1], len(check_host.TABS)),
             lambda: heard in heard_tabs(log.spoken_since(mark)))


def run_checks(pyatspi, application, x_server, log):
    tab_list = check_host.descendant(pyatspi, application, "the pane's tab list",
                                     lambda node: node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    # The log's mark before each Tab: the last one is where orca starts to speak of the pane.
    marks = []
    check_host.tab_into_the_pane(pyatspi, x_server, tab_list, check_host.listen_for_focus(pyatspi),
                                 before_tab=lambda: marks.append(log.mark()))
    entered = marks[-1]
    wait_to_hear(log, entered, ENTERED)
    expected = [ENTERED]
    for key, modifier, tab, row in STEPS:
        mark = log.mark()
        check_host.press(x_server, key, modifier=modifier)
        wait_to_hear(log, mark, (tab, row))
        expected.append((tab, row))
    wait_for("orca to fall silent", log.quiet)
    heard = heard_tabs(log.spoken_since(entered))
    check(heard == expected, "orca named %s, not %s" % (heard, expected))


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop_orca(process):
    """Ends orca, the first process of its namespace, so that the namespace's parent reaps it:
    a process named orca that nobody reaps would stop another orca from starting."""
    try:
        with open("/proc/%d/task/%d/children" % (process.pid, process.pid)) as children:
            for child in children.read().split():
                os.kill(int(child), signal.SIGTERM)
    except OSError:
        pass
    stop(process)


def run_with_orca(run_checks):
    """Starts the host on the accessibility bus, and orca in a PID namespace of its own beside
    another process named orca, which it must leave running; then run_checks(pyatspi, application,
    x_server, log). Returns the exit status: 0 when the checks held, 1 when one failed (printed with
    what orca would have spoken), 77 when no PID namespace can be made."""
    if not can_make_pid_namespace():
        print(NO_PID_NAMESPACE)
        return 77
    processes = []
    orca = None
    log = OrcaLog()
    with tempfile.TemporaryDirectory() as folder, open(os.path.join(folder, "orca.out"), "w+") as output:
        other_orca = start_another_orca(folder)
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
            orca = start_orca(folder, log, output)
            # Its first words are the active window's name: keys pressed before are not heard.
            wait_for("orca to start speaking", log.spoken_since)
            run_checks(pyatspi, application, x_server, log)
            check(other_orca.poll() is None, "the other process named orca ended: %s" % other_orca.returncode)
        except CheckFailed as failure:
            output.seek(0)
            print("FAIL: %s\n--- orca would have spoken ---\n%s\n--- orca's output ---\n%s"
                  % (failure, "\n".join(log.spoken_since()[-40:]), output.read()[-4000:]))
            return 1
        finally:
            if orca:
                stop_orca(orca)
            for process in reversed(processes):
                stop(process)
            stop(other_orca)
    return 0


def main():
    status = run_with_orca(run_checks)
    if status == 0:
        print("PASS: beside another process named orca, orca named the tab of each key, with its row, and no "
              "other: %s" % ", ".join("%s %d" % heard for heard in [ENTERED] + [step[2:] for step in STEPS]))
    return status


if __name__ == "__main__":
    sys.exit(main())
