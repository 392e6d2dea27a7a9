#!/usr/bin/env python3
"""End-to-end tests of the Linux program, run the way a user runs it.

Each case assembles an installation in a temporary folder (program, engine and
plug-in libraries side by side, the test app as data/app.so), starts it on its own
virtual X display with a window manager, and observes what a user sees: the
window's title and geometry, its minimum size, and the exit code after closing.

Cases:
  window                  title, size, centring, minimum size, arguments, close → 0
  missing_app             no data/app.so → exit 1 with the message on stderr
  no_display              no display at all → exit 1 with the message, no crash
  without_window_plugin   the window-management plug-in is not registered: the
                          runner's own window still appears, shows the app, closes → 0
  install_layout          `cmake --install` puts the program and its three libraries
                          side by side in lib/pelloro (data/app.so below when the app
                          is built), bin/pelloro leads to the program, and the
                          installed program finds its libraries
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)
            print(f"FAIL: {message}", flush=True)
        return condition


def wait_for(predicate, timeout, interval=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def check_default_size_and_centred(display, window, failures, wait=5, slack_x=12):
    """The window's client area is 1100x760 and centred on the work area; the frame
    (title bar, borders) shifts the client area a little. The window may be shown
    before it is sized and centred (the test app shows its first frame without
    waiting for the window requests), so both are awaited together."""
    wx, wy, ww, wh = display.work_area()

    def centred(geometry):
        centre_x = geometry["x"] + geometry["width"] / 2
        centre_y = geometry["y"] + geometry["height"] / 2
        return abs(centre_x - (wx + ww / 2)) <= slack_x and abs(centre_y - (wy + wh / 2)) <= 40

    def sized(geometry):
        return (geometry["width"], geometry["height"]) == (1100, 760)

    geometry = wait_for(lambda: (g := display.client_geometry(window)) and sized(g) and centred(g) and g,
                        wait) or display.client_geometry(window)
    failures.check(sized(geometry), f"client size {geometry['width']}x{geometry['height']}, expected 1100x760")
    failures.check(centred(geometry),
                   f"window not centred: client centre ({geometry['x'] + geometry['width'] / 2}, "
                   f"{geometry['y'] + geometry['height'] / 2}), work area {ww}x{wh}+{wx}+{wy}")
    return geometry


class VirtualDisplay:
    """An Xvfb server with openbox on it, stopped on exit."""

    def __init__(self):
        self.processes = []
        self.env = dict(os.environ)

    def __enter__(self):
        # On a busy machine the window manager can be slow to come up, or give up
        # at once on a display that is not yet usable: each attempt gets a fresh
        # display and a window manager, and the case fails only after three.
        problems = []
        for _ in range(3):
            problem = self._start()
            if problem is None:
                return self
            problems.append(problem)
            self.__exit__(None, None, None)
            self.processes = []
        raise RuntimeError("no virtual display with a window manager: " + "; ".join(problems))

    def _start(self):
        """Starts Xvfb and openbox on it; returns what went wrong, or None."""
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            return "Xvfb did not start"
        self.env["DISPLAY"] = f":{number}"
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env.pop("WAYLAND_DISPLAY", None)
        with tempfile.TemporaryFile(mode="w+") as log:
            openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=log)
            self.processes.append(openbox)
            if wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root")
                        or openbox.poll() is not None, 20) and openbox.poll() is None:
                return None
            openbox.kill()
            openbox.wait()
            log.seek(0)
            return f"openbox on :{number} ended with {openbox.returncode}: {log.read().strip()[:300]}"

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        return result.stdout

    def visible_window(self, title):
        ids = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$").split()
        return ids[0] if ids else None

    def client_geometry(self, window):
        info = self.run("xwininfo", "-id", window)
        fields = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("width", "Width"), ("height", "Height")):
            match = re.search(rf"^\s*{label}:\s*(-?\d+)", info, re.MULTILINE)
            fields[key] = int(match.group(1)) if match else None
        return fields

    def work_area(self):
        match = re.search(r"_NET_WORKAREA\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)",
                          self.run("xprop", "-root", "_NET_WORKAREA"))
        return tuple(int(value) for value in match.groups()) if match else (0, 0, 1920, 1080)

    def window_exists(self, window):
        return subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              timeout=30).returncode == 0

    def close(self, window, attempts=3):
        """Closes the window the way a user does: Alt+F4 through the window manager.
        On a busy machine the key can reach the window manager before the window
        has the focus and close nothing, so it is sent again while the window is
        still there. Whether the window went."""
        for _ in range(attempts):
            self.run("xdotool", "windowactivate", "--sync", window)
            self.run("xdotool", "key", "--clearmodifiers", "alt+F4")
            if wait_for(lambda: not self.window_exists(window), 5, interval=0.1):
                return True
        return False


class Program:
    """The program started from an assembled installation, output kept in files."""

    def __init__(self, folder, executable, display, arguments=(), launcher=(), env=None):
        """`launcher` goes before the program on the command line (such as `wine`);
        `env` replaces the display's environment."""
        self.folder = folder
        self.stdout_path = os.path.join(folder, "stdout.txt")
        self.stderr_path = os.path.join(folder, "stderr.txt")
        with open(self.stdout_path, "w") as out, open(self.stderr_path, "w") as err:
            # Started from another working folder: the program must find its files
            # beside itself, not in the current folder.
            self.process = subprocess.Popen([*launcher, os.path.join(folder, executable), *arguments],
                                            env=display.env if env is None else env,
                                            stdout=out, stderr=err, cwd=tempfile.gettempdir())

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stderr(self):
        with open(self.stderr_path, errors="replace") as err:
            return err.read()

    def reports(self):
        """The test app's report lines (JSON objects) so far."""
        lines = []
        with open(self.stdout_path) as out:
            for line in out:
                try:
                    lines.append(json.loads(line))
                except ValueError:
                    pass
        return lines

    def window_report(self, method):
        return next((line for line in self.reports() if line.get("window") == method), None)


def assemble(folder, options, with_app=True):
    for path in [options.runner, options.runner_without_window_plugin, *options.library]:
        shutil.copy2(path, folder)
    if with_app:
        os.makedirs(os.path.join(folder, "data"))
        shutil.copy2(options.app, os.path.join(folder, "data", "app.so"))


def case_window(options, folder, failures):
    assemble(folder, options)
    with VirtualDisplay() as display:
        program = Program(folder, os.path.basename(options.runner), display, ["one", "", "three"])
        try:
            window = wait_for(lambda: display.visible_window("Pelloro"), 15)
            if not failures.check(window, "no visible window titled \"Pelloro\""):
                print(program.stderr())
                return
            check_default_size_and_centred(display, window, failures)

            focus = wait_for(lambda: program.window_report("focus"), 5)
            failures.check(focus and focus.get("ok"), f"focus did not succeed: {focus}")
            probes = wait_for(lambda: {line["probe"]: line["code"] for line in program.reports() if "probe" in line}
                              if sum("probe" in line for line in program.reports()) == 2 else None, 5)
            failures.check(probes == {"waitUntilReadyToShow": "invalid_arguments",
                                      "maximizeEverything": "not_implemented"},
                           f"bad window requests were answered with {probes}")
            failures.check(display.visible_window("Pelloro") == window, "a malformed request changed the title")
            arguments = next((line["arguments"] for line in program.reports() if "arguments" in line), None)
            failures.check(arguments == ["one", "", "three"], f"the app got the arguments {arguments}")

            hints = display.run("xprop", "-id", window, "WM_NORMAL_HINTS")
            failures.check("minimum size: 680 by 480" in hints, f"no minimum size hint: {hints.strip()}")
            display.run("xdotool", "windowsize", window, "300", "200")
            time.sleep(1)
            shrunk = display.client_geometry(window)
            failures.check(shrunk["width"] >= 680 and shrunk["height"] >= 480,
                           f"window shrank below its minimum size to {shrunk['width']}x{shrunk['height']}")

            display.close(window)
            code = program.wait(15)
            failures.check(code == 0, f"exit code after closing is {code}, expected 0; stderr: {program.stderr()}")
        finally:
            program.stop()


def case_missing_app(options, folder, failures):
    assemble(folder, options, with_app=False)
    with VirtualDisplay() as display:
        program = Program(folder, os.path.basename(options.runner), display)
        try:
            code = program.wait(30)
            failures.check(code == 1, f"exit code without the app library is {code}, expected 1")
            failures.check("Failed to create view controller.\n" in program.stderr(),
                           f"message missing from stderr: {program.stderr()!r}")
            failures.check(display.visible_window("pelloro") is None, "a window was shown")
        finally:
            program.stop()


def case_no_display(options, folder, failures):
    assemble(folder, options)
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([os.path.join(folder, os.path.basename(options.runner))], env=env,
                            capture_output=True, text=True, timeout=30)
    failures.check(result.returncode == 1, f"exit code without a display is {result.returncode}, expected 1")
    failures.check("Failed to create view controller.\n" in result.stderr,
                   f"message missing from stderr: {result.stderr!r}")


def case_without_window_plugin(options, folder, failures):
    assemble(folder, options)
    with VirtualDisplay() as display:
        program = Program(folder, os.path.basename(options.runner_without_window_plugin), display)
        try:
            # The runner's own first state: its title and size; shown on the first frame.
            window = wait_for(lambda: display.visible_window("pelloro"), 15)
            if not failures.check(window, "no visible window titled \"pelloro\""):
                print(program.stderr())
                return
            report = wait_for(lambda: program.window_report("ensureInitialized"), 5)
            failures.check(report and report.get("code") == "no_handler",
                           f"the app's window call should fail with no_handler: {report}")
            failures.check(any(line.get("root") is True for line in program.reports()),
                           "the app's root was not accepted by the view")
            geometry = display.client_geometry(window)
            failures.check((geometry["width"], geometry["height"]) == (1280, 720),
                           f"client size {geometry['width']}x{geometry['height']}, expected 1280x720")
            display.close(window)
            code = program.wait(15)
            failures.check(code == 0, f"exit code after closing is {code}, expected 0; stderr: {program.stderr()}")
        finally:
            program.stop()


def case_install_layout(options, folder, failures):
    if not failures.check(options.build_dir and options.cmake, "--build-dir and --cmake are needed"):
        return
    result = subprocess.run([options.cmake, "--install", options.build_dir, "--prefix", folder],
                            capture_output=True, text=True, timeout=120)
    if not failures.check(result.returncode == 0, f"cmake --install failed: {result.stderr}"):
        return
    program_folder = os.path.join(folder, "lib", "pelloro")
    expected = [os.path.basename(path) for path in [options.runner, *options.library]]
    for name in expected:
        failures.check(os.path.isfile(os.path.join(program_folder, name)), f"{name} is not installed beside the program")
    app = os.path.join(program_folder, "data", "app.so")
    failures.check(os.path.isfile(app) == options.expect_app,
                   f"data/app.so {'missing' if options.expect_app else 'installed without an app target'}")
    program = os.path.join(program_folder, os.path.basename(options.runner))
    link = os.path.join(folder, "bin", "pelloro")
    failures.check(os.path.islink(link) and os.path.realpath(link) == os.path.realpath(program),
                   "bin/pelloro does not link to the program")
    linked = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    failures.check("not found" not in linked, f"the installed program misses libraries:\n{linked}")
    for name in expected[1:]:
        failures.check(os.path.join(program_folder, name) in linked,
                       f"{name} is not taken from beside the program:\n{linked}")


CASES = {
    "window": case_window,
    "missing_app": case_missing_app,
    "no_display": case_no_display,
    "without_window_plugin": case_without_window_plugin,
    "install_layout": case_install_layout,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runner", required=True)
    parser.add_argument("--runner-without-window-plugin", required=True)
    parser.add_argument("--library", action="append", default=[])
    parser.add_argument("--app", required=True)
    parser.add_argument("--build-dir", help="build folder, for install_layout")
    parser.add_argument("--cmake", help="the cmake program, for install_layout")
    parser.add_argument("--expect-app", action="store_true", help="the build has an app library target")
    parser.add_argument("--case", choices=sorted(CASES), action="append")
    options = parser.parse_args()

    failed = 0
    for name in options.case or sorted(CASES):
        failures = Failures()
        with tempfile.TemporaryDirectory(prefix=f"pelloro-e2e-{name}-") as folder:
            try:
                CASES[name](options, folder, failures)
            except Exception as error:  # a broken environment fails the case, visibly
                failures.check(False, f"{type(error).__name__}: {error}")
        print(f"{name}: {'passed' if not failures.messages else 'FAILED'}", flush=True)
        failed += bool(failures.messages)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
