#!/usr/bin/python3
"""The real program on a real X display, as a desktop and its assistive technology meet it.

Each run starts a virtual X display of its own (Xvfb picks a free display number), a D-Bus
session of its own (dbus-run-session) with the accessibility bus (at-spi-bus-launcher), the
local update server, and the program on a copy of the default machine, and reads the
program over AT-SPI as a screen reader does.

--scenario screen-reader (ctest gui_screen_reader_walk) opens every page of the main window
(the window's own pages, and every page of a drive of each kind) by the page tabs' actions
and the drive list's arrow keys or its entries' actions, and fails when an entry's action
does not choose its drive, and on each page when
  - a focusable or actionable control (button, check box, radio button, page tab, combo
    box, link, table, edit, focusable label) or a table's column has no name;
  - an enabled control that acts (button, check box, radio button, page tab, link) takes
    no focus and has no key binding, or shares its key with another control shown (a key
    bound twice presses neither), or takes no focus and its key is not shown on screen while
    Alt is held;
  - a control is offered as shown where nothing of it can be seen (a hidden control);
and, once, when the drive list reads anything but a named entry per drive and separators.

--scenario dialogs (ctest gui_screen_reader_dialogs) opens by keyboard, on a copy of the
default machine whose portable NVMe drive is the maker's, the dialogs a user reaches from its
drives: the ATA change and remove pop-ups, the NVMe password set-up (create, master password,
result), the TCG create pop-up and its result, the revert's confirmation and the PSID pop-up,
the firmware update's "Confirm", the file dialog of "Update from File", the erase question
and the language question. Each is held to the rules above, and besides: it opens with the
focus in it, and Tab reaches every control in it that takes the focus. Once the revert's and
the firmware update's last dialog has gone and the window has the keyboard again, the focus
is on the control that opened it ("Revert Device"), or on the first control of its page
when that one takes no focus (the firmware page's help button, after Alt+U).

--scenario window-comes-back (ctest gui_window_comes_back): without a notification area,
closing the window ends the program; started hidden, a second start brings the window to
the front; with a notification area (this script takes its selection, as a desktop's panel
does), closing hides the window there, a second start brings it back, and the
application's quit ends the program though the window shows; a notification area that
went away leaves closing to end the program.

Needs Xvfb, dbus-run-session, at-spi2-core, python3-pyatspi and xdotool (scripts/bootstrap
installs them).
"""

import argparse
import ctypes
import ctypes.util
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

INNER = "TRESTAN_DESKTOP_TEST_INNER"
# Ceilings that only catch a hang; the walk goes on as soon as what it waits for is there.
START_LIMIT = 600
PAGE_LIMIT = 120
# The program's own shutdown gives its running work 30 s.
END_LIMIT = 180

# The drives whose pages are walked: one of each kind the default machine shows (SATA with
# an ATA user password, SATA, NVMe, the TCG portable).
DRIVES = ["BRENMOR-QJ355", "BRENMOR-GH655", "VEDRIX-VANDERA HS855", "ZIDU G2 Portable"]


def log(*parts):
    print("desktop_test:", *parts, flush=True)


# ---- the X display as a desktop offers it: closing a window, a notification area


class XDisplay:
    """A connection to the display through libX11: the window manager's close request, and
    the owner of the notification area's selection (a desktop with a notification area)."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    def __init__(self, name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XCreateSimpleWindow.restype = ctypes.c_ulong
        self.x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
            [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        self.x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(name.encode())
        if not self.display:
            raise SystemExit("desktop_test: cannot open the display " + name)
        self.root = self.x.XDefaultRootWindow(self.display)

    def atom(self, name):
        return self.x.XInternAtom(self.display, name.encode(), 0)

    def send(self, window, message_type, data, to=None, mask=0):
        event = (ctypes.c_long * 24)()
        message = XDisplay.ClientMessage.from_buffer(event)
        message.type = 33  # ClientMessage
        message.window = window
        message.message_type = message_type
        message.format = 32
        for i, value in enumerate(data):
            message.data[i] = value
        self.x.XSendEvent(self.display, to if to is not None else window, 0, mask, ctypes.byref(event))
        self.x.XFlush(self.display)

    def close(self, window):
        """What a window manager sends when the user closes the window."""
        self.send(window, self.atom("WM_PROTOCOLS"), [self.atom("WM_DELETE_WINDOW"), 0])

    def own_notification_area(self):
        """Takes the notification area's selection, as a desktop's panel does; it holds the
        selection for as long as this connection lives."""
        owner = self.x.XCreateSimpleWindow(self.display, self.root, 0, 0, 1, 1, 0, 0, 0)
        selection = self.atom("_NET_SYSTEM_TRAY_S0")
        self.x.XSetSelectionOwner(self.display, selection, owner, 0)
        # Clients that already run hear of the new area from the MANAGER message.
        self.send(self.root, self.atom("MANAGER"), [0, selection, owner], to=self.root, mask=0x20000)

    def shut(self):
        self.x.XCloseDisplay(self.display)


def windows_of(pid, name):
    """The X windows of a process whose title holds name (xdotool's search)."""
    found = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--name", name],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return [int(w) for w in found.stdout.split()]


# ---- the outer process: a display and a D-Bus session of its own


def free_display():
    """Starts Xvfb on a display number the server chooses itself; (process, ":N")."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        xvfb.kill()
        raise SystemExit("desktop_test: Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def outer(args):
    xvfb, display = free_display()
    log("display", display)
    env = dict(os.environ, DISPLAY=display, **{INNER: "1"})
    env.pop("WAYLAND_DISPLAY", None)
    try:
        inner = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
        return inner.returncode
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()


# ---- the inner process: the accessibility bus, the update server and the program


class Program:
    """A child whose standard output is read line by line on a thread of its own."""

    def __init__(self, argv, env):
        self.process = subprocess.Popen(
            argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace",
            start_new_session=True)
        self.lines = queue.Queue()
        self.errors = []
        threading.Thread(target=self._read, args=(self.process.stdout, self.lines.put), daemon=True).start()
        threading.Thread(target=self._read, args=(self.process.stderr, self.errors.append), daemon=True).start()

    @staticmethod
    def _read(stream, put):
        for line in stream:
            put(line.rstrip("\n"))

    def line_starting_with(self, prefix, limit):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=1)
            except queue.Empty:
                if self.process.poll() is not None and self.lines.empty():
                    return None
                continue
            if line.startswith(prefix):
                return line
        return None

    def stop(self, limit=END_LIMIT):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(limit)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            return self.process.wait()


class Session:
    """The accessibility bus, the update server and a machine folder of the program's own."""

    def __init__(self, args):
        self.args = args
        self.folder = tempfile.mkdtemp(prefix="desktop-test-")
        self.launcher = subprocess.Popen([args.bus_launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        self.server = None
        self.programs = []
        self.machine = os.path.join(self.folder, "machine")
        description = args.machine
        if args.scenario == "dialogs":
            description = dialogs_machine(args.machine, self.folder)
        made = subprocess.run([args.simctl, "create", self.machine, description], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        if made.returncode != 0:
            raise SystemExit("desktop_test: no machine: " + made.stdout)
        self.env = dict(os.environ)
        # The suite's sanitizer options, with the X keyboard library's calls left out.
        sanitizer = [o for o in self.env.get("ASAN_OPTIONS", "").split(":") if o and not o.startswith("suppressions=")]
        self.env["ASAN_OPTIONS"] = ":".join(sanitizer + ["suppressions=" + args.asan_suppressions])
        if args.server:
            self.server = Program([args.server, "--record", os.path.join(self.folder, "server-requests.jsonl")],
                                  dict(os.environ))
            line = self.server.line_starting_with("listening ", 60)
            if not line:
                raise SystemExit("desktop_test: the update server did not start")
            self.env.update({"TRESTAN_UPDATE_SERVER": line.split(" ", 1)[1], "TRESTAN_TRUSTED_ROOTS": args.ca})
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "SIMULATED_MACHINE": self.machine,
            # An instance of its own, apart from any other program started by the tests.
            "SIMULATED_SESSION": str(0x30000 + os.getpid() % 0x7000),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
        })

    def start(self, *arguments):
        program = Program([self.args.program] + list(arguments), self.env)
        self.programs.append(program)
        return program

    def close(self):
        for program in self.programs:
            program.stop()
        if self.server:
            self.server.stop()
        self.launcher.terminate()
        try:
            self.launcher.wait(10)
        except subprocess.TimeoutExpired:
            self.launcher.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


def started_window(pyatspi, program):
    if not program.line_starting_with("initial scan finished", START_LIMIT):
        raise SystemExit("desktop_test: the program showed no end of its scan:\n" +
                         "\n".join(program.errors[-40:]))
    walker = Walker(pyatspi, program.process.pid)
    walker.find_window(START_LIMIT)
    return walker


def ended_cleanly(program, problems, what):
    code = program.stop()
    if code != 0:
        problems.append("%s ended with %s: %s" % (what, code, "\n".join(program.errors[-20:])))


def walk(pyatspi, session):
    """Every page of the window, as a screen reader reads it."""
    started = time.monotonic()
    program = session.start()
    walker = started_window(pyatspi, program)
    log("window read after %.1f s" % (time.monotonic() - started))
    walker.walk_every_page()
    log("walked %d pages, %d controls (%d keys shown while Alt is held), in %.1f s" %
        (walker.pages, walker.controls, walker.keys_checked, time.monotonic() - started))
    ended_cleanly(program, walker.problems, "the program")
    return walker.problems


def dialogs_machine(default, folder):
    """The default machine with its portable NVMe drive made the maker's, so that its password
    page (and with it the NVMe pop-ups) is offered."""
    import json
    with open(default) as f:
        machine = json.load(f)
    drive = machine["drives"]["nvme-usb"]
    drive["model"] = "VEDRIX-VANDERA ZIDU Portable SSD"
    drive["opal"] = {}
    path = os.path.join(folder, "dialogs-machine.json")
    with open(path, "w") as f:
        json.dump(machine, f)
    return path


def dialogs(pyatspi, session):
    """Every dialog the drives of the machine lead to, opened by keyboard and read as a screen
    reader reads it."""
    started = time.monotonic()
    program = session.start()
    walker = started_window(pyatspi, program)
    walker.settle()
    walker.shell_tabs = walker.shell_tab_names()
    if len(walker.shell_tabs) != 4:
        return ["the window shows %s as its page tabs, not the four of its pages" % walker.shell_tabs]
    drives_tab, settings_tab = walker.shell_tabs[0], walker.shell_tabs[2]
    for step in DIALOG_STEPS:
        # A step that failed leaves the rest of its drive's steps nothing to act on; the next
        # drive's start again.
        if step[0] in ("drive", "settings"):
            walker.stopped = False
        elif walker.stopped:
            continue
        log("step", *[str(part) for part in step])
        try:
            take_step(walker, step, drives_tab, settings_tab)
        except (Exception, SystemExit) as error:  # nothing came within its ceiling, or the bus failed: told
            walker.problems.append("step %s: %s" % (step, error))
            walker.stopped = True
    log("walked %d dialogs, %d controls, in %.1f s" % (walker.pages, walker.controls, time.monotonic() - started))
    ended_cleanly(program, walker.problems, "the program")
    return walker.problems


def take_step(walker, step, drives_tab, settings_tab):
    password = "Walked2Keys"
    kind = step[0]
    if kind == "drive":
        walker.open_tab(drives_tab)
        # The drive is chosen by its entry's action: the walk of the pages chooses drives
        # by the keys already.
        walker.open_drive(step[1], by_action=True)
        walker.open_tab(step[2], within=lambda n: n.name not in set(walker.shell_tabs))
    elif kind == "settings":
        walker.open_tab(settings_tab)
    elif kind == "press":
        walker.press_by_keyboard(step[1], step[2])
    elif kind == "choose":
        walker.choose_next_entry(step[1], list(step[2:]))
    elif kind == "dialog":
        title, answer = step[1], step[2]
        typed = [password, password] if len(step) > 3 and step[3] == "passwords" else []
        walker.walk_dialog(title, answer, typed)
    elif kind == "focus":
        walker.expect_focus(step[1], step[2])


# What the dialogs scenario does, in order: ("drive", model, page tab), ("settings",),
# ("press", the control's name, its role), ("choose", a drop-down by its name or one of its
# entries: Down moves it to the next), ("dialog", title, answer: "escape", "leave" (it closes
# itself), or the name of the button that answers it by Return, "*2" for two presses[,
# "passwords": the password typed into its first two fields]), ("focus", the control's name,
# its role: where the focus is once the window has the keyboard again).
DIALOG_STEPS = [
    ("drive", "BRENMOR-QJ355", "Security"),
    ("press", "Change Password", "push button"),
    ("dialog", "Change Password", "escape"),
    ("press", "Remove Password", "push button"),
    ("dialog", "Remove Password", "escape"),
    ("drive", "ZIDU Portable", "Security"),
    ("press", "Set Password", "push button"),
    ("dialog", "Create Password", "OK", "passwords"),
    ("dialog", "Master Password", "Close*2"),
    ("dialog", "New Password Set", "OK"),
    ("drive", "ZIDU G2 Portable", "Security"),
    ("press", "Set Password", "push button"),
    ("dialog", "Create Password", "OK", "passwords"),
    ("dialog", "New Password Set", "OK"),
    ("drive", "ZIDU G2 Portable", "Secure Erase"),
    ("press", "Revert Device", "push button"),
    ("dialog", "Confirm Revert Device", "OK"),
    ("dialog", "Revert Device", "escape"),
    ("focus", "Revert Device", "push button"),
    ("drive", "VEDRIX-VANDERA HS855", "Firmware Update"),
    ("press", "Update", "push button"),
    ("dialog", "Confirm", "escape"),
    ("focus", "Help: Firmware Update", "push button"),
    ("choose", "Update from Web"),
    ("dialog", "Please select a package supplied by VEDRIX Customer Support", "escape"),
    ("drive", "BRENMOR-GH655", "Secure Erase"),
    ("press", "Secure Erase", "push button"),
    ("dialog", None, "escape"),
    ("settings",),
    ("choose", "English", "Down", "Return"),
    ("dialog", "Restart Drive Steward", "Cancel"),
]


def ends_within(program, limit):
    """The program's exit code, or None when it still runs after the limit."""
    try:
        return program.process.wait(limit)
    except subprocess.TimeoutExpired:
        return None


def close_window(display, program):
    for window in windows_of(program.process.pid, "Drive Steward"):
        display.close(window)


def comes_back(pyatspi, session):
    """The window a second start asks for comes to the front, whatever hid it; the program
    ends when its window closes where nothing could bring it back, and when it is told to."""
    problems = []
    display = XDisplay(os.environ["DISPLAY"])
    try:
        # No notification area (a bare display, many tiling desktops): closing ends it.
        first = session.start()
        started_window(pyatspi, first)
        close_window(display, first)
        code = ends_within(first, END_LIMIT)
        if code is None:
            problems.append("without a notification area, closing the window left the program running unseen")
        elif code != 0:
            problems.append("without a notification area the closed program ended with %d" % code)

        # Started hidden (at logon) where no notification area shows it: a second start
        # shows it.
        hidden = session.start("-minimise")
        if not hidden.line_starting_with("initial scan finished", START_LIMIT):
            raise SystemExit("desktop_test: the hidden program showed no end of its scan")
        problems += woken(pyatspi, session, Walker(pyatspi, hidden.process.pid), "started hidden")
        ended_cleanly(hidden, problems, "the program started hidden")

        # A desktop with a notification area: closing hides the window there and a second
        # start brings it back. Told to end (the area's Exit, a terminate request) while the
        # window shows, the program ends: Qt's quit closes the window first, and that close
        # must not keep the program in the notification area.
        area = XDisplay(os.environ["DISPLAY"])
        area.own_notification_area()
        kept = session.start()
        walker = started_window(pyatspi, kept)
        close_window(display, kept)
        wait_for(lambda: not walker.showing(walker.frame), PAGE_LIMIT, "window hidden in the notification area")
        if kept.process.poll() is not None:
            problems.append("with a notification area, closing the window ended the program")
        else:
            problems += woken(pyatspi, session, walker, "closed to the notification area")
            kept.process.send_signal(signal.SIGTERM)
            code = ends_within(kept, END_LIMIT)
            kept.stop()  # one that went on running is ended here, so the next start is a first one
            if code is None:
                problems.append("with its window shown beside a notification area, the program told to end "
                                "went on running")
            elif code != 0:
                problems.append("the program told to end ended with %d" % code)

        # The notification area goes away (its panel ends) while the program runs: closing
        # the window now ends the program. The area's end reaches the program before the
        # close: the display delivers its events in order.
        orphaned = session.start()
        started_window(pyatspi, orphaned)
        area.shut()
        close_window(display, orphaned)
        code = ends_within(orphaned, END_LIMIT)
        if code is None:
            problems.append("after the notification area went away, closing the window left the program running "
                            "unseen")
        elif code != 0:
            problems.append("the program closed after the notification area went away ended with %d" % code)
    finally:
        display.shut()
    return problems


def woken(pyatspi, session, walker, how):
    second = session.start()
    line = second.line_starting_with("Drive Steward is already running elsewhere, switching", START_LIMIT)
    code = ends_within(second, END_LIMIT)
    second.stop()
    problems = []
    if line is None or code != 0:
        problems.append("%s: the second start did not switch to the first (exit %s): %s" %
                        (how, code, "\n".join(second.errors[-20:])))
        return problems

    def front():
        app = walker.application()
        if app is None:
            return None
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME:
                state = frame.getState()
                if state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_ACTIVE):
                    return frame
        return None

    deadline = time.monotonic() + PAGE_LIMIT
    while front() is None:
        if time.monotonic() > deadline:
            problems.append("%s: after a second start the first window is not shown and active" % how)
            break
        time.sleep(0.2)
    return problems


def inner(args):
    import pyatspi  # only inside the session: it connects to the session's accessibility bus

    session = Session(args)
    try:
        scenarios = {"screen-reader": walk, "dialogs": dialogs, "window-comes-back": comes_back}
        problems = scenarios[args.scenario](pyatspi, session)
    except SystemExit as stop:
        problems = [str(stop)]
    finally:
        session.close()
    for problem in problems:
        log("FAIL", problem)
    return 1 if problems else 0


# ---- the walk


def wait_for(condition, limit, what):
    deadline = time.monotonic() + limit
    while True:
        try:
            value = condition()
        except Exception:
            value = None  # what it read went away while it was read: asked again
        if value:
            return value
        if time.monotonic() > deadline:
            raise SystemExit("desktop_test: no " + what + " within %d s" % limit)
        time.sleep(0.2)


class Walker:
    def __init__(self, pyatspi, pid):
        self.a = pyatspi
        self.pid = pid
        self.frame = None
        self.problems = []
        self.pages = 0
        self.controls = 0
        self.keys_checked = 0
        # A dialog that did not open or close leaves the steps after it nothing to act on.
        self.stopped = False
        R = pyatspi
        self.named_roles = {
            R.ROLE_PUSH_BUTTON, R.ROLE_TOGGLE_BUTTON, R.ROLE_CHECK_BOX, R.ROLE_RADIO_BUTTON, R.ROLE_PAGE_TAB,
            R.ROLE_COMBO_BOX, R.ROLE_LINK, R.ROLE_TABLE, R.ROLE_TREE, R.ROLE_TREE_TABLE, R.ROLE_LIST,
            R.ROLE_TEXT, R.ROLE_ENTRY, R.ROLE_PASSWORD_TEXT, R.ROLE_SPIN_BUTTON, R.ROLE_SLIDER,
        }
        self.acting_roles = {
            R.ROLE_PUSH_BUTTON, R.ROLE_TOGGLE_BUTTON, R.ROLE_CHECK_BOX, R.ROLE_RADIO_BUTTON, R.ROLE_PAGE_TAB,
            R.ROLE_LINK,
        }
        # The controls Tab goes to in a dialog.
        self.tab_roles = self.acting_roles | {R.ROLE_COMBO_BOX, R.ROLE_TEXT, R.ROLE_ENTRY, R.ROLE_PASSWORD_TEXT,
                                              R.ROLE_SPIN_BUTTON, R.ROLE_TABLE, R.ROLE_TREE, R.ROLE_TREE_TABLE,
                                              R.ROLE_LIST}
        # Whose children are a table's cells or a list's items: read as the one control.
        self.leaf_roles = {R.ROLE_TABLE, R.ROLE_TREE, R.ROLE_TREE_TABLE, R.ROLE_LIST, R.ROLE_COMBO_BOX}

    # -- reading

    def application(self):
        desktop = self.a.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def find_window(self, limit):
        def shown_frame():
            app = self.application()
            if app is None:
                return None
            for i in range(app.childCount):
                frame = app.getChildAtIndex(i)
                if frame is not None and frame.getRole() == self.a.ROLE_FRAME and self.showing(frame):
                    return frame
            return None

        self.frame = wait_for(shown_frame, limit, "shown main window in the accessible tree")

    def showing(self, node):
        try:
            return node.getState().contains(self.a.STATE_SHOWING)
        except Exception:
            return False

    def extents(self, node):
        try:
            e = node.queryComponent().getExtents(self.a.DESKTOP_COORDS)
            return (e.x, e.y, e.width, e.height)
        except Exception:
            return None

    @staticmethod
    def intersect(a, b):
        if a is None or b is None:
            return a or b
        x, y = max(a[0], b[0]), max(a[1], b[1])
        right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
        return (x, y, max(0, right - x), max(0, bottom - y))

    def bindings(self, node):
        """The node's actions and the key bound to each."""
        try:
            action = node.queryAction()
        except NotImplementedError:
            return {}
        except Exception:
            return {}
        return {action.getName(i): action.getKeyBinding(i) for i in range(action.nActions)}

    def describe(self, node, path):
        return "%s '%s' (%s)" % (node.getRoleName(), node.name, " > ".join(path[-3:]))

    def shown_nodes(self, root=None):
        """Every showing node of the window (or of root, a dialog) with its path and the part
        of it not cut off."""
        out = []

        def area(rect):
            return rect is not None and rect[2] > 0 and rect[3] > 0

        def inside(rect, outer):
            return (rect is not None and outer is not None and rect[0] >= outer[0] and rect[1] >= outer[1] and
                    rect[0] + rect[2] <= outer[0] + outer[2] and rect[1] + rect[3] <= outer[1] + outer[3])

        def visit(node, path, clip, parent):
            try:
                if node is None or not self.showing(node):
                    return
                role = node.getRole()
                name = node.name
            except Exception:
                return  # gone while it was read: a page rebuilt a part of itself
            rect = self.extents(node)
            seen = self.intersect(rect, clip)
            # Content larger than the part of its parent that shows (a scroll area's) is
            # scrolled, not hidden: what of it is out of view can be brought into view.
            if parent is not None and area(self.intersect(parent, clip)) and not inside(rect, parent):
                seen = rect
            label = name or str(role)
            out.append((node, path + [label], seen))
            if role in self.leaf_roles:
                return
            try:
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except Exception:
                return
            for child in children:
                visit(child, path + [label], seen, rect)

        root = root or self.frame
        visit(root, [], self.extents(root), None)
        return out

    # -- the checks of one page

    def check_page(self, page, root=None):
        nodes = self.shown_nodes(root)
        keys = {}
        for node, path, seen in nodes:
            try:
                self.check_node(page, node, path, seen, keys)
            except Exception:
                continue  # gone while it was read
        for key, owners in keys.items():
            if len(owners) > 1:
                self.problems.append("%s: the key %s is bound to %d controls, so it presses none: %s" %
                                     (page, key, len(owners), "; ".join(owners)))
        self.check_keys_shown(page, root)
        self.pages += 1

    def check_keys_shown(self, page, root):
        """A control that takes no focus is pressed by its key: held Alt shows that key on
        screen, so that a keyboard user finds it without the pointer's tooltip."""
        unfocused = {}
        for node, path, _ in self.shown_nodes(root):
            try:
                state = node.getState()
                if (node.getRole() not in self.acting_roles or state.contains(self.a.STATE_FOCUSABLE) or
                        not state.contains(self.a.STATE_ENABLED)):
                    continue
                for key in self.bindings(node).values():
                    if key and key.strip():
                        unfocused[self.xdotool_key(key.split(";")[0].strip())] = page + ": " + self.describe(node, path)
            except Exception:
                continue
        if not unfocused:
            return
        self.keys_checked += len(unfocused)
        if root is None:
            self.focus_window()
        subprocess.run(["xdotool", "keydown", "alt"], timeout=PAGE_LIMIT)
        try:
            def shown_keys():
                found = set()
                for node, _, seen in self.shown_nodes(root):
                    try:
                        if node.getRole() == self.a.ROLE_LABEL and seen and seen[2] > 0 and seen[3] > 0:
                            found.add(self.xdotool_key(node.name))
                    except Exception:
                        continue
                return found if set(unfocused) <= found else None
            try:
                wait_for(shown_keys, PAGE_LIMIT, "keys shown while Alt is held")
            except SystemExit:
                found = set()
                for node, _, _ in self.shown_nodes(root):
                    try:
                        if node.getRole() == self.a.ROLE_LABEL:
                            found.add(self.xdotool_key(node.name or ""))
                    except Exception:
                        continue
                for key, where in unfocused.items():
                    if key not in found:
                        self.problems.append("%s takes no focus, and its key %s is shown nowhere while Alt is held" %
                                             (where, key))
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], timeout=PAGE_LIMIT)

    def check_node(self, page, node, path, seen, keys):
        if True:
            role = node.getRole()
            state = node.getState()
            focusable = state.contains(self.a.STATE_FOCUSABLE)
            enabled = state.contains(self.a.STATE_ENABLED) or state.contains(self.a.STATE_SENSITIVE)
            control = role in self.named_roles or (focusable and role != self.a.ROLE_FRAME)
            if not control:
                return
            self.controls += 1
            where = page + ": " + self.describe(node, path)
            if not node.name.strip():
                self.problems.append(where + " has no name")
            if seen is None or seen[2] <= 0 or seen[3] <= 0:
                self.problems.append(where + " is offered as shown but nothing of it can be seen")
            if role == self.a.ROLE_TABLE:
                self.check_columns(node, where)
            if role not in self.acting_roles or not enabled:
                return
            bound = [k for k in self.bindings(node).values() if k and k.strip()]
            for key in bound:
                for one in key.split(";"):
                    keys.setdefault(one.strip().lower(), []).append(where)
            if not focusable and not bound:
                self.problems.append(where + " takes no focus and has no key")

    def check_columns(self, table, where):
        """A screen reader names a cell by its column: every column shown has a name (a
        column of pictures too)."""
        try:
            cells = table.queryTable()
        except NotImplementedError:
            return
        for column in range(cells.nColumns):
            header = cells.getColumnHeader(column)
            if header is None or not self.showing(header):
                continue
            if not (header.name or "").strip():
                self.problems.append("%s: column %d has no name" % (where, column))

    # -- moving between pages as a screen reader user does

    def find(self, condition, nodes=None):
        for node, path, _ in nodes or self.shown_nodes():
            try:
                if condition(node):
                    return node
            except Exception:
                continue
        return None

    def tabs(self):
        found = []
        for node, _, _ in self.shown_nodes():
            try:
                if node.getRole() == self.a.ROLE_PAGE_TAB:
                    found.append(node)
            except Exception:
                continue
        return found

    def press(self, node):
        actions = self.bindings(node)
        for i, name in enumerate(actions):
            if name.lower() in ("press", "click", "activate", "toggle"):
                node.queryAction().doAction(i)
                return True
        return False

    def open_tab(self, name, within=None):
        def tab():
            for node in self.tabs():
                if node.name == name and (within is None or within(node)):
                    return node
            return None

        node = wait_for(tab, PAGE_LIMIT, "page tab '%s'" % name)
        if not node.getState().contains(self.a.STATE_SELECTED):
            if not self.press(node):
                self.problems.append("page tab '%s' has no action that opens its page" % name)
                return False
        wait_for(lambda: tab() is not None and tab().getState().contains(self.a.STATE_SELECTED), PAGE_LIMIT,
                 "selected page tab '%s' after pressing it" % name)
        self.settle()
        return True

    def settle(self, root=None):
        """Waits until two readings of the window's (or of root's, a dialog's) shown controls
        agree: the page or the dialog has answered."""
        def signature():
            return tuple((n.getRole(), n.name, n.getState().contains(self.a.STATE_ENABLED))
                         for n, _, _ in self.shown_nodes(root))

        previous = None
        deadline = time.monotonic() + PAGE_LIMIT
        while time.monotonic() < deadline:
            try:
                now = signature()
            except Exception:
                now = None
            if now == previous:
                return
            previous = now
            time.sleep(0.5)

    def open_drive(self, model, by_action=False):
        """Chooses the drive in the drive list as a keyboard user does (the list takes the
        focus and the arrow keys move along it) or, by_action, as a screen reader user may:
        by the list entry's own action, the list closed."""
        def selector():
            for node, _, _ in self.shown_nodes():
                if node.getRole() != self.a.ROLE_COMBO_BOX or node.childCount == 0:
                    continue
                entries = node.getChildAtIndex(0)
                if any(model in (entries.getChildAtIndex(i).name or "") for i in range(entries.childCount)):
                    return node
            return None

        combo = wait_for(selector, PAGE_LIMIT, "drive list holding '%s'" % model)
        if by_action:
            return self.choose_by_action(combo, model)
        self.focus_window()
        combo.queryComponent().grabFocus()
        wait_for(lambda: combo.getState().contains(self.a.STATE_FOCUSED), PAGE_LIMIT, "focus in the drive list")
        for key in ["Home"] + ["Down"] * 40:
            if model in combo.name:
                break
            before = combo.name
            subprocess.run(["xdotool", "key", key], timeout=PAGE_LIMIT)
            if key == "Down":
                wait_for(lambda: combo.name != before, PAGE_LIMIT, "next drive after Down in the drive list")
            else:
                time.sleep(0.5)
        if model not in combo.name:
            self.problems.append("the drive list never reached '%s' by the arrow keys" % model)
            return False
        self.settle()
        return True

    def drive_list(self):
        for node, _, _ in self.shown_nodes():
            try:
                if node.getRole() != self.a.ROLE_COMBO_BOX or node.childCount == 0:
                    continue
                entries = node.getChildAtIndex(0)
                names = [entries.getChildAtIndex(i).name or "" for i in range(entries.childCount)]
            except Exception:
                continue
            if any(model in name for model in DRIVES for name in names):
                return entries
        return None

    def check_drive_list(self):
        """A screen reader hears the drive list's drives as entries, each by its name, and its
        separators as separators (or not at all)."""
        entries = wait_for(self.drive_list, PAGE_LIMIT, "drive list")
        unnamed, named = [], []
        for i in range(entries.childCount):
            item = entries.getChildAtIndex(i)
            role = item.getRole()
            if role == self.a.ROLE_SEPARATOR:
                continue
            if role != self.a.ROLE_LIST_ITEM or not (item.name or "").strip():
                unnamed.append("%d: %s '%s'" % (i, item.getRoleName(), item.name))
            else:
                named.append(item.name)
        if unnamed:
            self.problems.append("the drive list reads %d of its %d children as unnamed or not as entries: %s" %
                                 (len(unnamed), entries.childCount, "; ".join(unnamed[:5])))
        for model in DRIVES:
            if not any(model in name for name in named):
                self.problems.append("the drive list reads no entry of '%s': %s" % (model, named))

    def choose_by_action(self, combo, model):
        entries = combo.getChildAtIndex(0)
        entry = next((entries.getChildAtIndex(i) for i in range(entries.childCount)
                      if model in (entries.getChildAtIndex(i).name or "")), None)
        try:
            action = entry.queryAction()
            action.doAction(0)
        except Exception:
            self.problems.append("the drive list's entry '%s' has no action" % model)
            return False
        deadline = time.monotonic() + PAGE_LIMIT
        while model not in (combo.name or ""):
            if time.monotonic() > deadline:
                self.problems.append("the drive list's entry '%s' did not choose its drive by its action '%s'" %
                                     (model, action.getName(0)))
                return False
            time.sleep(0.2)
        self.settle()
        return True

    # -- the dialogs

    def focus_window(self):
        """Gives the program's window the keyboard: a closed dialog leaves the keyboard to no
        window where no window manager hands it on."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid), "--name",
                                "Drive Steward"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for window in found.stdout.split():
            subprocess.run(["xdotool", "windowfocus", "--sync", window], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=PAGE_LIMIT)
        try:
            wait_for(lambda: self.frame.getState().contains(self.a.STATE_ACTIVE), PAGE_LIMIT, "active main window")
        except SystemExit as inactive:
            self.problems.append(str(inactive))

    def expect_focus(self, name, role_name):
        """Gives the window the keyboard, as a window manager does once a dialog has gone, and
        checks which control of it then has the focus."""
        self.focus_window()
        try:
            wait_for(lambda: self.focused_in(None), PAGE_LIMIT, "focus in the window")
        except SystemExit as nowhere:
            self.problems.append(str(nowhere))
            return
        self.settle()
        focused = self.focused_in(None)
        if focused is None or focused.name != name or focused.getRoleName() != role_name:
            self.problems.append("once the dialogs have gone the focus is on %s, not on the %s '%s'" %
                                 ("nothing" if focused is None else "%s '%s'" % (focused.getRoleName(), focused.name),
                                  role_name, name))

    @staticmethod
    def key(*keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), timeout=PAGE_LIMIT)

    @staticmethod
    def xdotool_key(binding):
        """An AT-SPI key binding ("Alt+U", "<Alt>u") as xdotool names it."""
        parts = binding.replace("<", "").replace(">", "+").replace("++", "+").split("+")
        names = {"alt": "alt", "ctrl": "ctrl", "control": "ctrl", "shift": "shift", "meta": "super"}
        return "+".join(names.get(p.lower(), p.lower()) for p in parts if p)

    def press_by_keyboard(self, name, role_name):
        """Presses the control of the window as a keyboard user does: by its key when it takes
        no focus, by Space with the focus on it otherwise."""
        def control():
            return self.find(lambda n: n.name == name and n.getRoleName() == role_name and
                             n.getState().contains(self.a.STATE_ENABLED))

        node = wait_for(control, PAGE_LIMIT, "enabled %s '%s'" % (role_name, name))
        self.focus_window()
        if node.getState().contains(self.a.STATE_FOCUSABLE):
            node.queryComponent().grabFocus()
            wait_for(lambda: node.getState().contains(self.a.STATE_FOCUSED), PAGE_LIMIT, "focus on '%s'" % name)
            self.key("space")
            return
        bound = [k for k in self.bindings(node).values() if k and k.strip()]
        if not bound:
            self.problems.append("'%s' takes no focus and has no key: a keyboard user cannot press it" % name)
            self.stopped = True
            return
        log("key", bound[0], "as", self.xdotool_key(bound[0].split(";")[0].strip()))
        self.key(self.xdotool_key(bound[0].split(";")[0].strip()))

    def choose_next_entry(self, name, then=()):
        """Moves the drop-down named so (or showing that entry) to its next entry by the arrow
        key, the list closed."""
        def entries(node):
            try:
                listed = node.getChildAtIndex(0)
                return [listed.getChildAtIndex(i).name for i in range(listed.childCount)]
            except Exception:
                return []

        def combo():
            for node, _, _ in self.shown_nodes():
                if node.getRole() == self.a.ROLE_COMBO_BOX and (name in (node.name or "") or name in entries(node)):
                    return node
            return None

        node = wait_for(combo, PAGE_LIMIT, "drop-down '%s'" % name)
        self.focus_window()
        # Tab, as a keyboard user goes, to the drop-down.
        key = self.identity(node)
        if self.tab_to(self.frame, lambda n: self.identity(n) == key, "drop-down '%s'" % name, limit=80) is None:
            self.problems.append("Tab does not reach the drop-down '%s'" % name)
            self.stopped = True
            return
        self.key("Down")
        # A list that opens on the arrow key (the language list) is gone along and chosen from
        # once it shows.
        if then:
            wait_for(lambda: node.getState().contains(self.a.STATE_EXPANDED), PAGE_LIMIT, "open list of '%s'" % name)
        for key in then:
            self.key(key)

    def windows(self):
        app = self.application()
        if app is None:
            return []
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def open_dialog(self, title):
        """The active window other than the main window: the dialog that opened."""
        def dialog():
            for window in self.windows():
                if window is None or window == self.frame or not self.showing(window):
                    continue
                state = window.getState()
                if not state.contains(self.a.STATE_ACTIVE):
                    continue
                if title is None or window.name == title:
                    return window
            return None

        try:
            return wait_for(dialog, PAGE_LIMIT, "dialog '%s'" % title)
        except SystemExit as missing:
            shown = [(w.getRoleName(), w.name) for w in self.windows() if w is not None and self.showing(w)]
            self.problems.append("%s (windows shown: %s)" % (missing, shown))
            self.stopped = True
            return None

    def focused_in(self, root):
        """The innermost node with the focus: Qt also gives the focused state to a holder
        whose focus proxy is the focused control (a message box's button row)."""
        focused = None
        for node, _, _ in self.shown_nodes(root):
            try:
                if node.getState().contains(self.a.STATE_FOCUSED):
                    focused = node
            except Exception:
                continue
        return focused

    def identity(self, node):
        return (node.getRole(), node.name, self.extents(node))

    def walk_dialog(self, title, answer, typed):
        dialog = self.open_dialog(title)
        if dialog is None:
            return
        where = "dialog '%s'" % dialog.name
        self.settle(dialog)
        if answer == "leave":
            return
        self.check_page(where, dialog)
        # Tab from where the focus opens goes round every control that takes the focus.
        try:
            start = wait_for(lambda: self.focused_in(dialog), PAGE_LIMIT, "focus in " + where)
        except SystemExit:
            start = None
        if start is None:
            self.problems.append(where + " opens without the focus in it")
            self.answer(dialog, where, answer, typed)
            return
        reached = [self.identity(start)]
        # The controls a keyboard user acts on (a label that takes the focus by a click, to
        # select its text, is none).
        focusable = [n for n, _, _ in self.shown_nodes(dialog)
                     if n.getState().contains(self.a.STATE_FOCUSABLE) and
                     n.getState().contains(self.a.STATE_ENABLED) and n.getRole() in self.tab_roles]
        now = start
        stops = len(focusable) + (0 if any(self.identity(n) == reached[0] for n in focusable) else 1)
        for _ in range(2 * stops + 2):
            if stops < 2:
                break
            before = self.identity(now)
            self.key("Tab")
            try:
                now = wait_for(lambda: (lambda f: f if f is not None and self.identity(f) != before else None)(
                    self.focused_in(dialog)), PAGE_LIMIT, "focus moved by Tab in " + where)
            except SystemExit as stuck:
                self.problems.append(str(stuck))
                break
            if self.identity(now) == reached[0]:
                break
            reached.append(self.identity(now))
            if not (now.name or "").strip():
                parents = []
                try:
                    up = now.parent
                    while up is not None and up != dialog and len(parents) < 4:
                        parents.append("%s '%s'" % (up.getRoleName(), up.name))
                        up = up.parent
                except Exception:
                    pass
                self.problems.append("%s: Tab gives the focus to an unnamed %s at %s, inside %s" %
                                     (where, now.getRoleName(), self.extents(now), " < ".join(parents)))
        for node in focusable:
            if self.identity(node) not in reached:
                self.problems.append("%s: %s is not reached by Tab (Tab goes to %s)" %
                                     (where, self.describe(node, [dialog.name]),
                                      ", ".join("%s '%s'" % (r, n) for r, n, _ in reached)))
        self.answer(dialog, where, answer, typed)

    def dialog_text(self, dialog):
        return tuple(n.name for n, _, _ in self.shown_nodes(dialog))

    def tab_to(self, dialog, condition, what, limit=40):
        for _ in range(limit):
            now = self.focused_in(dialog)
            if now is not None and condition(now):
                return now
            before = self.identity(now) if now is not None else None
            self.key("Tab")
            wait_for(lambda: (lambda f: f is not None and self.identity(f) != before)(self.focused_in(dialog)),
                     PAGE_LIMIT, "focus moved by Tab towards " + what)
        return None

    def answer(self, dialog, where, answer, typed):
        fields = [n for n, _, _ in self.shown_nodes(dialog)
                  if n.getRole() in (self.a.ROLE_PASSWORD_TEXT, self.a.ROLE_TEXT, self.a.ROLE_ENTRY) and
                  n.getState().contains(self.a.STATE_EDITABLE)]
        for text, field in zip(typed, fields):
            key = self.identity(field)
            if self.tab_to(dialog, lambda n: self.identity(n) == key, "a field") is None:
                self.problems.append("%s: its field %s is not reached by Tab" % (where, field.name))
                continue
            subprocess.run(["xdotool", "type", "--delay", "20", text], timeout=PAGE_LIMIT)
        if len(fields) < len(typed):
            self.problems.append("%s: %d fields to type into, not %d" % (where, len(fields), len(typed)))
        presses = 1
        if "*" in answer:
            answer, presses = answer.split("*")[0], int(answer.split("*")[1])
        if answer == "escape":
            self.key("Escape")
        else:
            button = self.tab_to(dialog, lambda n: n.name == answer and n.getRole() == self.a.ROLE_PUSH_BUTTON,
                                 "'%s'" % answer)
            if button is None:
                self.problems.append("%s: its button '%s' is not reached by Tab" % (where, answer))
                self.stopped = True
                self.key("Escape")  # so that the walk goes on with the next drive
                return
            # A button may warn before it acts (the master password's Close shows its warning
            # on the first press): Return again once the warning shows.
            for press in range(presses):
                before = self.dialog_text(dialog)
                self.key("Return")
                if press < presses - 1:
                    wait_for(lambda: self.dialog_text(dialog) != before, PAGE_LIMIT,
                             "warning after Return on '%s' in %s" % (answer, where))
        try:
            wait_for(lambda: not self.showing(dialog), PAGE_LIMIT, "end of " + where)
        except SystemExit:
            self.problems.append("%s: %s does not answer it" % (where, "Escape" if answer == "escape" else
                                                                 "Return on the focused '%s'" % answer))
            self.stopped = True

    def shell_tab_names(self):
        """The window's own page tabs: the row of four that every page shows (each drive
        page tab sits alone in a holder of its own)."""
        names = []
        for tab in self.tabs():
            row = tab.parent
            tabs_in_row = sum(1 for i in range(row.childCount)
                              if row.getChildAtIndex(i).getRole() == self.a.ROLE_PAGE_TAB)
            if tabs_in_row >= 4:
                names.append(tab.name)
        return names

    def walk_every_page(self):
        self.settle()
        self.shell_tabs = self.shell_tab_names()
        if len(self.shell_tabs) != 4:
            self.problems.append("the window shows %s as its page tabs, not the four of its pages: %s" %
                                 (self.shell_tabs, [(n.getRoleName(), n.name) for n in self.tabs()]))
            return
        drives_tab = self.shell_tabs[0]
        for name in self.shell_tabs[1:]:
            if self.open_tab(name):
                self.check_page(name)
        shell = set(self.shell_tabs)
        if self.open_tab(drives_tab):
            self.check_drive_list()
        # Every other drive is chosen by its entry's action, the others by the arrow keys.
        for number, model in enumerate(DRIVES):
            if not self.open_tab(drives_tab) or not self.open_drive(model, by_action=number % 2 == 1):
                continue
            for name in [t.name for t in self.tabs() if t.name not in shell]:
                if self.open_tab(name, within=lambda n: n.name not in shell):
                    self.check_page(model + " " + name)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--machine", required=True, help="the machine description the program runs on")
    parser.add_argument("--server", help="the local update server")
    parser.add_argument("--ca", help="the update server's test authority")
    parser.add_argument("--bus-launcher", default="/usr/libexec/at-spi-bus-launcher")
    parser.add_argument("--simctl", required=True, help="makes the machine folder")
    parser.add_argument("--asan-suppressions", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                    "asan-suppressions.txt"))
    parser.add_argument("--scenario", choices=["screen-reader", "dialogs", "window-comes-back"], required=True)
    args = parser.parse_args()
    if os.environ.get(INNER) != "1":
        return outer(args)
    return inner(args)


if __name__ == "__main__":
    sys.exit(main())
