#!/usr/bin/env python3
"""End-to-end test of the sensor check in the real program on Linux.

The program runs on its own virtual X display with its own accessibility bus (as
in run_app_e2e.py). The test opens "Sensor check…" from the frame's overflow menu
(the last entry, after the switch diagnostics), then moves the pointer through
XTest at a steady rate with pelloro_xtest_motion (relative motion, right and left
by one count, so the pointer stays where it is). Without access to /dev/input the
program reads XInput 2 raw events, stamped on arrival. Through the accessibility
tree the test reads the source line, the device "Virtual core XTEST pointer" in
the device list and the "Report rate" figure, which must be near the rate the
helper says it kept (a loaded machine may make it send late; the figure is then
compared with what was sent, within 12 %). Closing the main window ends the
program with exit code 0.

Where the program may read /dev/input (as root on a machine with input devices)
it reads the kernel's events instead, which XTest's motion does not reach: the
test then says so and exits with 77, which CTest counts as skipped.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from run_app_e2e import Screen, Session, choose_from_overflow, has_pyatspi, install, point_at
from run_e2e import Failures, wait_for

SKIPPED = 77
RATE_HZ = 500
SECONDS = 2
TOLERANCE = 0.12


def text_of(node):
    """What a screen reader reads as the object's text: its text, else its description."""
    try:
        text = node.accessible.queryText()
        return text.getText(0, text.characterCount)
    except Exception:  # no text interface
        return node.description


def run(options, folder, failures):
    with Session(folder) as session:
        display = session.display
        program = session.start(install(options, folder), os.path.join(folder, "data"))
        try:
            window = session.wait_for_window(program, failures)
            if not window:
                return
            screen = Screen.find()
            display.run("xdotool", "windowactivate", "--sync", window)
            # The sensor check is the menu's last entry.
            if not choose_from_overflow(display, screen, failures, 1):
                return
            sensor = wait_for(lambda: display.visible_window("Sensor check"), 10)
            if not failures.check(sensor, "no window titled \"Sensor check\" after choosing the entry"):
                return
            kernel = "Kernel input events: time of arrival at this computer, 1 µs steps"
            source = wait_for(lambda: screen.node("label", name="X11 raw events: time of arrival at Pelloro")
                              or screen.node("label", name=kernel), 10)
            if source is not None and source.name == kernel:
                session.close(program, window, failures)
                return SKIPPED
            failures.check(source, "the source line does not say X11 raw events: "
                                   f"{[n.name for n in screen.nodes() if n.role == 'label'][:8]}")
            rate = wait_for(lambda: screen.node("label", name="Report rate"), 10)
            if not failures.check(rate, "no object named \"Report rate\" in the accessibility tree"):
                return

            # The pointer rests over the sensor check's window while the helper moves it.
            point_at(display, rate)
            time.sleep(0.3)
            sent = subprocess.run([options.motion, "--rate", str(RATE_HZ), "--seconds", str(SECONDS)],
                                  env=display.env, capture_output=True, text=True, timeout=60)
            failures.check(sent.returncode == 0, f"the motion helper failed: {sent.stderr!r}")
            match = re.search(r"\(([0-9.]+) a second\)", sent.stdout)
            kept = float(match.group(1)) if match else float(RATE_HZ)
            print(f"motion helper: {sent.stdout.strip()}", flush=True)

            def shown_rate():
                node = screen.node("label", name="Report rate")
                found = re.fullmatch(r"([0-9]+) Hz", text_of(node) or "") if node else None
                return int(found.group(1)) if found else None

            # The window brings itself up to date 30 times a second: the figure settles at once.
            measured = wait_for(shown_rate, 10)
            print(f"\"Report rate\" reads {measured!r} Hz", flush=True)
            failures.check(measured is not None and abs(measured - kept) <= TOLERANCE * kept,
                           f"\"Report rate\" reads {measured!r} Hz; the helper kept {kept:.1f} a second")
            device = screen.node("list item", name="Virtual core XTEST pointer")
            failures.check(device is not None, "the device list does not name \"Virtual core XTEST pointer\": "
                                               f"{[n.name for n in screen.nodes() if n.role == 'list item']}")
            session.close(program, window, failures)
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built pelloro program")
    parser.add_argument("--library", action="append", default=[], help="a library installed beside it")
    parser.add_argument("--app", required=True, help="the app library, installed as data/app.so")
    parser.add_argument("--motion", required=True, help="the XTest motion helper (pelloro_xtest_motion)")
    options = parser.parse_args()
    if not has_pyatspi():
        return 1
    failures = Failures()
    with tempfile.TemporaryDirectory(prefix="pelloro-sensor-e2e-") as folder:
        try:
            if run(options, folder, failures) == SKIPPED and not failures.messages:
                print("sensor check: skipped, the program reads /dev/input here, which XTest does not reach",
                      flush=True)
                return SKIPPED
        except Exception as error:  # a broken environment fails the test, visibly
            failures.check(False, f"{type(error).__name__}: {error}")
    print(f"sensor check: {'passed' if not failures.messages else 'FAILED'}", flush=True)
    return 0 if not failures.messages else 1


if __name__ == "__main__":
    sys.exit(main())
