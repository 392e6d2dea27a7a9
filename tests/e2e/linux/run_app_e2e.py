#!/usr/bin/env python3
"""End-to-end tests of the real program (runner and app library) on Linux.

Each case assembles an installation in a temporary folder, starts the program on
its own virtual X display with a window manager and its own accessibility bus, and
observes it the way a user or a screen reader does: the window's title and
geometry, the figures and texts read through the accessibility tree (AT-SPI), the
settings file, the exit code and standard error. Presses and keys come from
xdotool, through the X server.

Every case gets its own settings folder (HARNOX_DATA_DIR) and an environment
without the developer's LANG, LC_*, LANGUAGE and HARNOX_* unless the case sets
them.

Cases:
  window                   title, 1100x760, centred, not smaller than 680x480, the
                           first start saves the resolved language, close -> 0
  presses                  left, right and middle presses at the pad's centre
                           change the figures; two quick presses are a double
                           click at threshold 500; the pad's figure falls back to 0
  threshold_keyboard       the named pad focused at the start; the slider reached
                           with the fifth Tab and moved with Right writes 550, and
                           the next start shows 550
  locale_environment       HARNOX_LOCALE=de: German on screen, "de" saved
  locale_system            LANG=ja_JP.UTF-8 and nothing saved: Japanese, "ja" saved
  settings_garbage         a settings file of bytes that are no JSON
  settings_unreadable      a settings file that cannot be read (a folder in its
                           place when running as root, where permissions do not
                           stop reading)
  settings_uncreatable     a settings folder below a regular file: starts, one
                           line on standard error, nothing written
  app_library              a missing or broken data/app.so: exit 1 with the
                           message, no window
"""

import argparse
import importlib.util
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import types

from run_e2e import Failures, Program, VirtualDisplay, check_default_size_and_centred, wait_for

# The English texts the screen shows (the product's catalogue), by what they name.
ENGLISH = {
    "left": "Left", "middle": "Middle", "right": "Right", "clicks": "Clicks", "cps": "Clicks per second",
    "reset": "Reset", "none": "Click twice to measure the interval", "detected": "Double click detected",
    "slow": "Too slow for a double click", "threshold": "Threshold: {} ms", "interval": "Interval: {} ms",
    "now": "now: ", "hint": "Click anywhere in this area — left, right and middle buttons all count.",
}
GERMAN = {
    "left": "Links", "middle": "Mitte", "right": "Rechts", "clicks": "Klicks", "cps": "Klicks pro Sekunde",
    "reset": "Zurücksetzen", "none": "Zweimal klicken, um das Intervall zu messen", "threshold": "Schwelle: {} ms",
    "hint": "Klicken Sie irgendwo in diesen Bereich – linke, rechte und mittlere Taste zählen alle mit.",
}
JAPANESE = {
    "left": "左", "middle": "中央", "right": "右", "clicks": "クリック数", "cps": "1秒あたりのクリック数",
    "reset": "リセット", "none": "2回クリックして間隔を測定", "threshold": "しきい値: {} ミリ秒",
    "hint": "このエリア内のどこでもクリックしてください — 左・右・中央のボタンすべてがカウントされます。",
}

# What a developer's shell may carry that would change the program's language,
# settings folder or look.
FOREIGN_VARIABLES = ("LANG", "LANGUAGE", "APPDATA", "XDG_CONFIG_HOME", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                     "QT_STYLE_OVERRIDE", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
FOREIGN_PREFIXES = ("LC_", "HARNOX_")


class Session:
    """A virtual display with a window manager, a private D-Bus session bus with the
    accessibility bus on it, and a clean environment for the program. The test's own
    process talks to the same accessibility bus (pyatspi is imported afterwards)."""

    def __init__(self, folder):
        self.folder = folder
        self.display = VirtualDisplay()
        self.groups = []

    def __enter__(self):
        self.display.__enter__()
        try:
            self._start_buses()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _start_buses(self):
        env = self.display.env
        for key in list(env):
            if key in FOREIGN_VARIABLES or key.startswith(FOREIGN_PREFIXES):
                del env[key]
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.groups.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the D-Bus session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The launcher starts the accessibility bus and announces it on the display
        # (root window property AT_SPI_BUS) and on the session bus.
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.groups.append(launcher)
        if not wait_for(lambda: "AT_SPI_BUS(STRING)" in self.display.run("xprop", "-root", "AT_SPI_BUS"), 15):
            raise RuntimeError("the accessibility bus did not start")
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # The test's own accessibility client finds the same buses.
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def __exit__(self, *exc):
        for process in reversed(self.groups):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.display.__exit__(*exc)

    def start(self, install, data_dir, **variables):
        """Starts the installed program with its settings below data_dir and the
        given extra variables."""
        env = dict(self.display.env, HARNOX_DATA_DIR=data_dir, **variables)
        return Program(install, "pelloro", types.SimpleNamespace(env=env))

    def wait_for_window(self, program, failures, timeout=20):
        """The program's visible window, or None (a failure) when it exits first or
        shows none in time."""
        window = wait_for(lambda: self.display.visible_window("Pelloro") or program.process.poll() is not None,
                          timeout)
        if window is True or window is None:
            failures.check(False, f"no visible window titled \"Pelloro\" (exit code {program.process.poll()}); "
                                  f"stderr: {program.stderr()!r}")
            return None
        return window

    def close(self, program, window, failures):
        """Closes the window through the window manager and expects exit code 0."""
        closed = self.display.close(window)
        code = program.wait(20)
        failures.check(code == 0, f"exit code after closing is {code}, expected 0"
                                  f"{'' if closed else ' (the window did not close)'}; stderr: {program.stderr()!r}")


class Node:
    __slots__ = ("role", "name", "description", "accessible")

    def __init__(self, role, name, description, accessible):
        self.role, self.name, self.description, self.accessible = role, name, description, accessible

    def __repr__(self):
        return f"<{self.role} {self.name!r} {self.description!r}>"


class Screen:
    """The program's interface as the accessibility tree shows it."""

    def __init__(self, application):
        self.application = application

    @staticmethod
    def find(timeout=20):
        import pyatspi

        def application():
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.name == "pelloro" and candidate.childCount > 0:
                    return candidate
            return None

        found = wait_for(application, timeout, interval=0.2)
        if found is None:
            raise RuntimeError("the program does not appear in the accessibility tree")
        return Screen(found)

    def nodes(self):
        """Every object of the tree, read afresh."""
        self.application.clear_cache()
        result = []
        stack = [self.application]
        while stack:
            accessible = stack.pop()
            try:
                result.append(Node(accessible.getRoleName(), accessible.name or "", accessible.description or "",
                                   accessible))
                children = [accessible.getChildAtIndex(index) for index in range(accessible.childCount)]
            except Exception:  # an object that went away while being read
                continue
            stack.extend(child for child in reversed(children) if child is not None)
        return result

    def node(self, role, name=None, description=None):
        for candidate in self.nodes():
            if candidate.role == role and (name is None or candidate.name == name) \
                    and (description is None or candidate.description == description):
                return candidate
        return None

    def texts(self):
        return {node.name for node in self.nodes() if node.role == "label"}

    def figures(self, texts):
        """The figures, read as a screen reader reads them: the tiles carry their
        figure as description, the pad as its value (its description is the hint),
        the total label names the count and is described as the clicks; the
        verdict, interval and clicks-per-second lines are labels."""
        figures = {}
        nodes = self.nodes()
        for node in nodes:
            for key in ("left", "middle", "right"):
                if node.role == "filler" and node.name == texts[key]:
                    figures[key] = node.description
            if node.role == "label" and node.description == texts["clicks"]:
                figures["total"] = node.name
            if node.role == "filler" and node.name == texts["cps"]:
                figures["pad"] = Screen.value(node)
                figures["hint"] = node.description
        labels = [node.name for node in nodes if node.role == "label"]
        verdicts = {texts["none"], texts.get("detected"), texts.get("slow")}
        figures["verdict"] = next((text for text in labels if text in verdicts), None)
        interval = texts.get("interval", "{}").split("{}")[0]
        figures["interval"] = next((text for text in labels if interval and text.startswith(interval)), None)
        figures["cps"] = next((text for text in labels if text.startswith(texts.get("now", "\0"))), None)
        return figures

    @staticmethod
    def value(node):
        """The current value of an object with a value, as a plain integer text."""
        try:
            return str(int(node.accessible.queryValue().currentValue))
        except Exception:  # no value interface, or gone while being read
            return None

    @staticmethod
    def centre(node):
        import pyatspi
        extents = node.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2


def point_at(display, node, *then):
    """Moves the pointer to the middle of `node`, then does what `then` asks of
    xdotool there (for example "click", "1")."""
    x, y = Screen.centre(node)
    display.run("xdotool", "mousemove", "--sync", str(x), str(y), *then)


def choose_from_overflow(display, screen, failures, from_end):
    """Opens the frame's overflow menu and chooses its entry `from_end` places
    from the end (1: the last). The menu pops up as a window of its own, which
    the accessibility tree does not list, so its entries are reached as a user
    does with the keyboard: Up goes to the last entry whether or not one is
    highlighted when the menu opens. False when the menu's button is missing."""
    overflow = wait_for(lambda: screen.node("push button", name="More actions"), 10)
    if not failures.check(overflow, "the overflow menu's button is not in the accessibility tree"):
        return False
    point_at(display, overflow, "click", "1")
    time.sleep(0.5)
    display.run("xdotool", "key", "--clearmodifiers", *["Up"] * from_end, "Return")
    return True


def has_pyatspi():
    """Whether this interpreter can read the accessibility tree; says so when not."""
    if importlib.util.find_spec("pyatspi") is None:
        print(f"this interpreter ({sys.executable}) has no pyatspi (Debian: python3-pyatspi)", flush=True)
        return False
    return True


def settings_of(data_dir):
    """The parsed settings file, or None while it is missing or incomplete."""
    try:
        with open(os.path.join(data_dir, "pelloro", "settings.json"), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return None


def install(options, folder, app=True):
    """The program, its three libraries and (unless app is False) the app library as
    data/app.so, laid out as installed."""
    target = os.path.join(folder, "install")
    os.makedirs(os.path.join(target, "data"))
    for path in [options.program, *options.library]:
        shutil.copy2(path, target)
    if app:
        shutil.copy2(options.app, os.path.join(target, "data", "app.so"))
    return target


def case_window(options, folder, failures):
    data_dir = os.path.join(folder, "data")
    with Session(folder) as session:
        display = session.display
        program = session.start(install(options, folder), data_dir)
        try:
            window = session.wait_for_window(program, failures)
            if not window:
                return
            check_default_size_and_centred(display, window, failures, wait=10)

            hints = display.run("xprop", "-id", window, "WM_NORMAL_HINTS")
            failures.check("minimum size: 680 by 480" in hints, f"no minimum size hint: {hints.strip()}")
            display.run("xdotool", "windowsize", window, "300", "200")
            shrunk = wait_for(lambda: (g := display.client_geometry(window))["width"] != 1100 and g, 5) \
                or display.client_geometry(window)
            failures.check(shrunk["width"] >= 680 and shrunk["height"] >= 480,
                           f"window shrank below its minimum size to {shrunk['width']}x{shrunk['height']}")

            # A first start without any language source stores English.
            saved = wait_for(lambda: settings_of(data_dir), 10)
            failures.check(saved == {"locale": "en"}, f"settings after the first start: {saved}")

            session.close(program, window, failures)
        finally:
            program.stop()


def case_presses(options, folder, failures):
    with Session(folder) as session:
        display = session.display
        program = session.start(install(options, folder), os.path.join(folder, "data"))
        try:
            if not session.wait_for_window(program, failures):
                return
            screen = Screen.find()
            fresh = {"left": "0", "middle": "0", "right": "0", "total": "0", "pad": "0", "hint": ENGLISH["hint"],
                     "verdict": ENGLISH["none"], "interval": None, "cps": "now: 0 max: 0"}
            shown = wait_for(lambda: (f := screen.figures(ENGLISH)) == fresh and f, 10) or screen.figures(ENGLISH)
            failures.check(shown == fresh, f"a fresh start shows {shown}")

            pad = screen.node("filler", name=ENGLISH["cps"])
            if not failures.check(pad, "the pad is not in the accessibility tree"):
                return
            point_at(display, pad)

            def expect(step, wanted, timeout=10):
                def matches():
                    shown = screen.figures(ENGLISH)
                    return all(shown.get(key) == value for key, value in wanted.items()) and shown

                shown = wait_for(matches, timeout) or screen.figures(ENGLISH)
                failures.check(matches(), f"after {step}: expected {wanted}, the screen shows {shown}")
                return shown

            # Two quick left presses: well within the threshold of 500 ms.
            display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
            shown = expect("two quick left presses", {"left": "2", "middle": "0", "right": "0", "total": "2",
                                                      "verdict": ENGLISH["detected"]})
            gap = shown["interval"] and int(shown["interval"].split()[-2])
            failures.check(gap is not None and 0 <= gap <= 500, f"the interval of two quick presses: {shown['interval']}")
            display.run("xdotool", "click", "3")
            expect("a right press", {"left": "2", "middle": "0", "right": "1", "total": "3"})
            display.run("xdotool", "click", "2")
            expect("a middle press", {"left": "2", "middle": "1", "right": "1", "total": "4"})

            # The pad's big figure counts the presses of the last second: it rises
            # during a burst and, kept current by the pad's own timer, falls back to 0
            # after it without further presses; the panel's peak stays.
            def pad_figure():
                pad.accessible.clear_cache()
                return Screen.value(pad)

            burst = subprocess.Popen(["xdotool", "click", "--repeat", "4", "--delay", "250", "1"], env=display.env)
            try:
                risen = wait_for(lambda: pad_figure() not in ("", "0"), 5, interval=0.05)
            finally:
                burst.wait(10)
            failures.check(risen, "the pad's figure did not rise during a burst of presses")
            shown = expect("a pause after a burst", {"pad": "0", "left": "6", "total": "8"}, timeout=6)
            peak = shown.get("cps") and int(shown["cps"].split()[-1])
            failures.check(peak is not None and peak >= 2, f"the peak after a burst: {shown.get('cps')}")
        finally:
            program.stop()


def case_threshold_keyboard(options, folder, failures):
    import pyatspi

    data_dir = os.path.join(folder, "data")
    target = install(options, folder)
    with Session(folder) as session:
        display = session.display
        program = session.start(target, data_dir)
        try:
            window = session.wait_for_window(program, failures)
            if not window:
                return
            screen = Screen.find()
            display.run("xdotool", "windowactivate", "--sync", window)

            def slider_focused():
                slider = screen.node("slider")
                return slider and slider.accessible.getState().contains(pyatspi.STATE_FOCUSED)

            # At the start the pad has the focus, named, so that a screen reader
            # says where the user is; Tab then goes on to the footer and round to
            # the header's three buttons before the slider.
            focused = [node for node in screen.nodes() if node.accessible.getState().contains(pyatspi.STATE_FOCUSED)]
            failures.check(len(focused) == 1 and focused[0].role == "filler" and focused[0].name == ENGLISH["cps"],
                           f"not the pad alone, named, has the focus at the start: "
                           f"{[(node.role, node.name) for node in focused]}")
            tabs = 0
            for _ in range(20):
                if slider_focused():
                    break
                display.run("xdotool", "key", "--clearmodifiers", "Tab")
                tabs += 1
                wait_for(slider_focused, 0.5)
            if not failures.check(slider_focused(), "Tab never reached the threshold slider"):
                return
            failures.check(tabs == 5, f"the slider took {tabs} presses of Tab, expected 5 (the footer and the header's "
                                      f"three buttons first)")
            display.run("xdotool", "key", "--clearmodifiers", "Right")
            label = ENGLISH["threshold"].format(550)
            failures.check(wait_for(lambda: label in screen.texts(), 10), f"no \"{label}\" on screen: {screen.texts()}")
            slider = screen.node("slider")
            failures.check(slider and slider.accessible.queryValue().currentValue == 550,
                           "the slider does not report the value 550")
            saved = wait_for(lambda: (s := settings_of(data_dir)) and s.get("zel.threshold") == 550 and s, 10)
            failures.check(saved, f"settings.json does not hold the threshold 550: {settings_of(data_dir)}")
            session.close(program, window, failures)
        finally:
            program.stop()

        # The next start shows the stored threshold.
        program = session.start(target, data_dir)
        try:
            if not session.wait_for_window(program, failures):
                return
            screen = Screen.find()
            label = ENGLISH["threshold"].format(550)
            failures.check(wait_for(lambda: label in screen.texts(), 10),
                           f"the restarted program does not show \"{label}\": {screen.texts()}")
        finally:
            program.stop()


def locale_case(variables, code, texts):
    def case(options, folder, failures):
        data_dir = os.path.join(folder, "data")
        with Session(folder) as session:
            program = session.start(install(options, folder), data_dir, **variables)
            try:
                if not session.wait_for_window(program, failures):
                    return
                screen = Screen.find()
                expected = {texts["reset"], texts["none"], texts["threshold"].format(500)}

                def shown():
                    nodes = screen.nodes()
                    return {node.name for node in nodes} | {node.description for node in nodes}

                failures.check(wait_for(lambda: expected <= shown(), 10),
                               f"texts {expected - shown()} missing from the screen")
                tiles = {key: screen.node("filler", name=texts[key]) for key in ("left", "middle", "right")}
                failures.check(all(tiles.values()), f"tiles not named in the language: {tiles}")
                pad = screen.node("filler", name=texts["cps"])
                failures.check(pad and pad.description == texts["hint"] and Screen.value(pad) == "0",
                               f"the pad does not read as its caption, hint and figure in the language: {pad}")
                saved = wait_for(lambda: settings_of(data_dir), 10)
                failures.check(saved == {"locale": code}, f"settings after the first start: {saved}")
            finally:
                program.stop()

    return case


def settings_case(prepare, logged=None):
    """A start with a damaged settings location: the window appears with the
    defaults, and closing still exits 0. prepare(data_dir) damages it and returns
    the data folder to use; logged, when given, is the text of the one line that
    standard error must hold."""

    def case(options, folder, failures):
        data_dir = prepare(os.path.join(folder, "data"))
        with Session(folder) as session:
            program = session.start(install(options, folder), data_dir)
            try:
                window = session.wait_for_window(program, failures)
                if not window:
                    return
                screen = Screen.find()
                label = ENGLISH["threshold"].format(500)
                failures.check(wait_for(lambda: label in screen.texts(), 10),
                               f"the screen does not show the default \"{label}\": {screen.texts()}")
                if logged is not None:
                    lines = [line for line in program.stderr().splitlines() if line.strip()]
                    failures.check(len(lines) == 1 and logged(data_dir) in lines[0],
                                   f"expected one line about {logged(data_dir)!r} on stderr, got {lines}")
                session.close(program, window, failures)
            finally:
                program.stop()
        return data_dir

    return case


def garbage_settings(data_dir):
    os.makedirs(os.path.join(data_dir, "pelloro"))
    with open(os.path.join(data_dir, "pelloro", "settings.json"), "wb") as file:
        file.write(b"\xff\xfe{\"zel.threshold\": 300\x00\x9c garbage")
    return data_dir


def case_settings_garbage(options, folder, failures):
    data_dir = settings_case(garbage_settings)(options, folder, failures)
    # The first write (the language of the first start) replaces the broken file.
    failures.check(settings_of(data_dir) == {"locale": "en"},
                   f"the broken file was not replaced: {settings_of(data_dir)}")


def unreadable_settings(data_dir):
    path = os.path.join(data_dir, "pelloro", "settings.json")
    os.makedirs(os.path.dirname(path))
    if os.geteuid() == 0:
        # Permissions do not stop root from reading: a folder in the file's place
        # cannot be read as a file (nor replaced by the program's writes).
        os.mkdir(path)
    else:
        with open(path, "w") as file:
            file.write('{"zel.threshold": 300}')
        os.chmod(path, 0)
    return data_dir


def uncreatable_folder(data_dir):
    os.makedirs(data_dir)
    blocker = os.path.join(data_dir, "file")
    with open(blocker, "w") as file:
        file.write("a file where the settings folder would go\n")
    return os.path.join(blocker, "below")


def case_settings_uncreatable(options, folder, failures):
    data_dir = settings_case(uncreatable_folder, logged=lambda data_dir: os.path.join(data_dir, "pelloro"))(
        options, folder, failures)
    failures.check(not os.path.exists(data_dir), "something was created below the regular file")


def case_app_library(options, folder, failures):
    broken = os.path.join(folder, "broken.so")
    with open(broken, "wb") as file:
        file.write(b"\x7fELF this is not a library")
    with Session(folder) as session:
        for name, app in (("missing", None), ("broken", broken)):
            target = install(options, os.path.join(folder, name), app=False)
            if app:
                shutil.copy2(app, os.path.join(target, "data", "app.so"))
            program = session.start(target, os.path.join(folder, name, "data"))
            try:
                code = program.wait(30)
                failures.check(code == 1, f"{name} app library: exit code {code}, expected 1")
                failures.check("Failed to create view controller.\n" in program.stderr(),
                               f"{name} app library: message missing from stderr: {program.stderr()!r}")
                failures.check(session.display.visible_window("pelloro") is None
                               and session.display.visible_window("Pelloro") is None,
                               f"{name} app library: a window was shown")
            finally:
                program.stop()


CASES = {
    "window": case_window,
    "presses": case_presses,
    "threshold_keyboard": case_threshold_keyboard,
    "locale_environment": locale_case({"HARNOX_LOCALE": "de"}, "de", GERMAN),
    "locale_system": locale_case({"LANG": "ja_JP.UTF-8"}, "ja", JAPANESE),
    "settings_garbage": case_settings_garbage,
    "settings_unreadable": settings_case(unreadable_settings),
    "settings_uncreatable": case_settings_uncreatable,
    "app_library": case_app_library,
}


def run_case(name, options):
    failures = Failures()
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix=f"pelloro-app-e2e-{name}-") as folder:
        try:
            CASES[name](options, folder, failures)
        except Exception as error:  # a broken environment fails the case, visibly
            failures.check(False, f"{type(error).__name__}: {error}")
        finally:
            # Let the cleanup remove what the program made unreadable.
            for root, folders, files in os.walk(folder):
                for entry in folders + files:
                    path = os.path.join(root, entry)
                    if not os.path.islink(path):
                        os.chmod(path, 0o700)
    print(f"{name}: {'passed' if not failures.messages else 'FAILED'} ({time.monotonic() - started:.1f} s)",
          flush=True)
    return not failures.messages


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built pelloro program")
    parser.add_argument("--library", action="append", default=[], help="a library installed beside it")
    parser.add_argument("--app", required=True, help="the app library, installed as data/app.so")
    parser.add_argument("--case", choices=sorted(CASES), action="append")
    options = parser.parse_args()

    # Only looked up here: the accessibility client must not connect before the
    # case has started its own buses.
    if not has_pyatspi():
        return 1

    names = options.case or sorted(CASES)
    if len(names) == 1:
        return 0 if run_case(names[0], options) else 1
    # The accessibility client binds to one bus per process: one process per case.
    failed = []
    for name in names:
        command = [sys.executable, os.path.abspath(__file__), "--program", options.program, "--app", options.app,
                   "--case", name]
        for library in options.library:
            command += ["--library", library]
        if subprocess.run(command).returncode != 0:
            failed.append(name)
    if failed:
        print(f"FAILED: {' '.join(failed)}", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
