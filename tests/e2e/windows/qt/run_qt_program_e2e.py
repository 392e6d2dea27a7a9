#!/usr/bin/env python3
"""End-to-end tests of the full Windows program (pelloro.exe with the Qt view,
the engine, the Win32 plug-ins, the app library and the Qt libraries beside it)
under Wine, on a virtual X display with a window manager.

Each case copies the program's folder (laid out as installed) into a temporary
folder, starts it with `wine` as a user would, and observes it from outside: the
window's title and client geometry, the colours on screen, the figures the state
probe reports, the exit code and standard error.

Cases:
  window            "Pelloro", 1100x760 at 96 DPI, centred, header, panel and pad in
                    the light theme's colours, Alt+F4 -> exit 0
  click             with the state probe as data\\app.so: a left and a right press on
                    the pad are counted, exit 0 after closing
  missing_platform  no platforms\\qwindows.dll: exit 1 with a message on standard
                    error, no window, no hang
  system_dark       the theme follows the system and the registry says apps are
                    dark (AppsUseLightTheme = 0): header, panel and pad in the dark
                    theme's colours
  analyse           `pelloro.exe --analyse FILE` with its output in files: the
                    report of a recording as JSON and exit 0, no window; a missing
                    file: one line on standard error and exit 1
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "linux"))
from run_e2e import Failures, Program, VirtualDisplay, check_default_size_and_centred, wait_for  # noqa: E402

START_TIMEOUT = 60

# Background colours of the light and the dark theme where no text is: header,
# panel, pad.
LIGHT_COLOURS = {
    "header": ((500, 10), (247, 249, 255)),
    "panel": ((170, 450), (255, 255, 255)),
    "pad": ((720, 200), (241, 244, 251)),
}
DARK_COLOURS = {
    "header": ((500, 10), (17, 19, 24)),
    "panel": ((170, 450), (12, 14, 19)),
    "pad": ((720, 200), (26, 27, 32)),
}
PERSONALIZE_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine_program(folder, display, extra_env, arguments=()):
    """pelloro.exe started through Wine from a copied installation."""
    env = dict(display.env)
    # The Linux platform choice of the virtual display means nothing to Qt for Windows,
    # and the installation must find its Qt by itself, not through the test's paths.
    for name in ("QT_QPA_PLATFORM", "QT_PLUGIN_PATH", "WINEPATH"):
        env.pop(name, None)
    env.setdefault("WINEDEBUG", "-all")
    env.update(extra_env)
    return Program(folder, "pelloro.exe", display, arguments=arguments, launcher=("wine",), env=env)


def assemble(options, folder, app=None, theme_mode="light"):
    installation = os.path.join(folder, "pelloro")
    shutil.copytree(options.program_dir, installation)
    if app:
        shutil.copy2(app, os.path.join(installation, "data", "app.so"))
    settings = os.path.join(folder, "settings")
    os.makedirs(os.path.join(settings, "pelloro"))
    with open(os.path.join(settings, "pelloro", "settings.json"), "w") as file:
        json.dump({"locale": "en", "themeMode": theme_mode}, file)
    return installation, {"HARNOX_DATA_DIR": windows_path(settings)}


def pixel(display, window, x, y):
    output = display.run("import", "-window", window, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
    for line in output.splitlines():
        if line.startswith("0,0:"):
            values = line.split("(", 1)[1].split(")", 1)[0].split(",")
            return tuple(int(float(value)) for value in values[:3])
    return None


def start(options, folder, display, failures, app=None, extra_env=None, theme_mode="light"):
    installation, env = assemble(options, folder, app, theme_mode)
    env.update(extra_env or {})
    program = wine_program(installation, display, env)
    window = wait_for(lambda: display.visible_window("Pelloro"), START_TIMEOUT, 0.25)
    if not failures.check(window, "no visible window titled \"Pelloro\""):
        print(program.stderr())
        program.stop()
        return program, None
    return program, window


def check_colours(options, display, window, colours, failures):
    for name, ((x, y), expected) in colours.items():
        seen = wait_for(lambda: (p := pixel(display, window, x, y)) and all(
            abs(a - b) <= 3 for a, b in zip(p, expected)) and p, 10) or pixel(display, window, x, y)
        failures.check(seen is not None and all(abs(a - b) <= 3 for a, b in zip(seen, expected)),
                       f"{name} at ({x}, {y}) is {seen}, expected {expected}")
    if failures.messages:
        display.run("import", "-window", window, os.path.join(options.artifacts, "windows-window.png"))


def close_and_expect_zero(display, program, window, failures):
    display.close(window)
    code = program.wait(30)
    failures.check(code == 0, f"exit code {code} after closing, expected 0; stderr: {program.stderr()[-2000:]}")


def case_window(options, folder, failures):
    with VirtualDisplay() as display:
        program, window = start(options, folder, display, failures)
        if window is None:
            return
        try:
            # Windows centres the whole frame; the window manager's frame differs a little.
            check_default_size_and_centred(display, window, failures, wait=10, slack_x=16)
            check_colours(options, display, window, LIGHT_COLOURS, failures)
            close_and_expect_zero(display, program, window, failures)
        finally:
            program.stop()


def case_click(options, folder, failures):
    state_file = os.path.join(folder, "state.jsonl")
    with VirtualDisplay() as display:
        program, window = start(options, folder, display, failures, app=options.probe_app,
                                extra_env={"PELLORO_TEST_STATE_FILE": windows_path(state_file)})
        if window is None:
            return
        try:
            def last_state():
                try:
                    with open(state_file) as file:
                        lines = [json.loads(line) for line in file if line.strip()]
                    return lines[-1] if lines else None
                except (OSError, ValueError):
                    return None

            failures.check(wait_for(last_state, 10), "the state probe reported nothing")
            geometry = display.client_geometry(window)
            # The pad fills the right part of the window; its centre is free of text.
            x, y = 720, 200
            display.run("xdotool", "mousemove", "--window", window, str(x), str(y))
            display.run("xdotool", "click", "1")
            state = wait_for(lambda: (s := last_state()) and s.get("left") == 1 and s, 10)
            failures.check(state, f"a left press was not counted: {last_state()} (window {geometry})")
            display.run("xdotool", "click", "3")
            state = wait_for(lambda: (s := last_state()) and s.get("right") == 1 and s.get("total") == 2 and s, 10)
            failures.check(state, f"a right press was not counted: {last_state()}")
            close_and_expect_zero(display, program, window, failures)
        finally:
            program.stop()


def case_missing_platform(options, folder, failures):
    with VirtualDisplay() as display:
        installation, env = assemble(options, folder)
        shutil.rmtree(os.path.join(installation, "platforms"))
        program = wine_program(installation, display, env)
        try:
            code = program.wait(START_TIMEOUT)
            failures.check(code == 1, f"exit code {code}, expected 1")
            stderr = program.stderr()
            failures.check("qwindows" in stderr and "Failed to create view controller." in stderr,
                           f"standard error does not name the missing plug-in: {stderr[-2000:]}")
            failures.check(display.visible_window("Pelloro") is None, "a window appeared")
        finally:
            program.stop()


def case_system_dark(options, folder, failures):
    def reg(*arguments):
        subprocess.run(["wine", "reg", *arguments], env=dict(os.environ, WINEDEBUG="-all"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    reg("add", PERSONALIZE_KEY, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", "0", "/f")
    try:
        with VirtualDisplay() as display:
            program, window = start(options, folder, display, failures, theme_mode="system")
            if window is None:
                return
            try:
                check_colours(options, display, window, DARK_COLOURS, failures)
                close_and_expect_zero(display, program, window, failures)
            finally:
                program.stop()
    finally:
        reg("delete", PERSONALIZE_KEY, "/v", "AppsUseLightTheme", "/f")


def case_analyse(options, folder, failures):
    recording = windows_path(os.path.join(options.recordings, "bluetooth-touch-mouse.events"))
    missing = windows_path(os.path.join(folder, "missing.events"))
    with VirtualDisplay() as display:
        for name, path, code in (("recording", recording, 0), ("missing", missing, 1)):
            installation, env = assemble(options, os.path.join(folder, name))
            program = wine_program(installation, display, env, arguments=("--analyse", path))
            try:
                exit_code = program.wait(START_TIMEOUT)
                failures.check(exit_code == code, f"{name}: exit code {exit_code}, expected {code}; "
                               f"stderr: {program.stderr()[-2000:]}")
                failures.check(display.visible_window("Pelloro") is None and display.visible_window("pelloro") is None,
                               f"{name}: a window appeared")
                with open(program.stdout_path, encoding="utf-8", errors="replace") as out:
                    output = out.read()
                lines = [line for line in program.stderr().splitlines() if line.strip()]
                if code == 0:
                    try:
                        report = json.loads(output)
                    except ValueError:
                        failures.check(False, f"no JSON on standard output: {output[:300]!r}")
                        continue
                    device = (report.get("devices") or [{}])[0]
                    failures.check(device.get("name") == "Ultrathin Touch Mouse" and device.get("reports") == 349,
                                   f"unexpected report: {output[:600]}")
                    failures.check(lines == [], f"standard error: {lines}")
                else:
                    failures.check(output == "", f"standard output: {output[:300]!r}")
                    failures.check(len(lines) == 1 and lines[0].startswith("Cannot read " + missing),
                                   f"standard error: {lines}")
            finally:
                program.stop()


CASES = {"window": case_window, "click": case_click, "missing_platform": case_missing_platform,
         "system_dark": case_system_dark, "analyse": case_analyse}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program-dir", required=True, help="the Windows program's folder, laid out as installed")
    parser.add_argument("--probe-app", required=True, help="the app library with the state probe")
    parser.add_argument("--artifacts", default=tempfile.gettempdir(), help="where screenshots of failures go")
    parser.add_argument("--recordings", help="the folder of the recordings of real mice (tests/data/evemu)")
    parser.add_argument("--case", choices=sorted(CASES), required=True)
    options = parser.parse_args()
    if shutil.which("wine") is None:
        print("wine is not installed")
        return 1
    failures = Failures()
    with tempfile.TemporaryDirectory(prefix="pelloro-wine-e2e-") as folder:
        CASES[options.case](options, folder, failures)
    if failures.messages:
        print(f"{len(failures.messages)} check(s) failed")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
