#!/usr/bin/env python3
"""End-to-end test of the switch diagnostics in the real program on Linux.

The program runs on its own virtual X display with its own accessibility bus (as
in run_app_e2e.py). The test opens "Switch diagnostics…" from the frame's
overflow menu (the entry after About, before the sensor check), which says that
the X server's raw events time the presses (the virtual display's mice can be
read no other way), then, through the X server (xdotool's XTest input, which the
raw events carry as well), presses the left button over the press area,
releases it and presses it again 5 ms apart, and does the same with the right
button 200 ms apart. Through the accessibility tree it reads one bounce
("chatter") for the left button and none for the right one, with the verdicts in
plain words, and the mouse the presses came from. German, chosen in the main window's language menu, and then the
light look reach the open diagnostics window in place: it stays open, in German,
with its bounce. Closing the main window then ends the program with exit code 0,
although the diagnostics window is still open.
"""

import argparse
import os
import sys
import tempfile
import time

from run_app_e2e import Screen, Session, choose_from_overflow, has_pyatspi, install, point_at, settings_of
from run_e2e import Failures, wait_for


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
            # The diagnostics are the entry before the last (the sensor check).
            if not choose_from_overflow(display, screen, failures, 2):
                return
            failures.check(wait_for(lambda: display.visible_window("Switch diagnostics"), 10),
                           "no window titled \"Switch diagnostics\" after choosing the entry")
            area = wait_for(lambda: screen.node("filler", name="Press area"), 10)
            if not failures.check(area, "the diagnostics' \"Press area\" is not in the accessibility tree"):
                return
            raw_events = "X11 raw events: time of arrival at Pelloro"
            failures.check(wait_for(lambda: screen.node("label", name=raw_events), 10),
                           "the diagnostics do not say that the X server's raw events time the presses")
            point_at(display, area)
            # Left: press, release 5 ms later, press again 5 ms after that: a bounce.
            display.run("xdotool", "mousedown", "1", "sleep", "0.005", "mouseup", "1", "sleep", "0.005",
                        "mousedown", "1", "sleep", "0.08", "mouseup", "1")
            # Right: the same with 200 ms between: a deliberate second press.
            display.run("xdotool", "mousedown", "3", "sleep", "0.2", "mouseup", "3", "sleep", "0.2",
                        "mousedown", "3", "sleep", "0.08", "mouseup", "3")

            def chatter(button):
                node = screen.node("label", name=f"{button}: Chatter")
                return node and node.description

            def verdict(button):
                return next((node.name for node in screen.nodes()
                             if node.role == "label" and node.name.startswith(f"{button}: ")
                             and not node.name.endswith("Chatter")), None)

            settled = wait_for(lambda: chatter("Left") == "1" and chatter("Right") == "0"
                               and (verdict("Right") or "").endswith("2 presses"), 10)
            failures.check(settled, f"chatter read: left {chatter('Left')!r}, right {chatter('Right')!r}; "
                                    f"verdicts: {verdict('Left')!r}, {verdict('Right')!r}")
            left = verdict("Left") or ""
            failures.check(left.startswith("Left: 1 bounce, shortest ") and left.endswith(" ms: this switch is failing"),
                           f"the left button's verdict: {left!r}")
            failures.check(verdict("Right") == "Right: No chatter in 2 presses",
                           f"the right button's verdict: {verdict('Right')!r}")
            # The device choice (labelled "Device") shows the XTest pointer xdotool presses with.
            device = screen.node("combo box", description="Virtual core XTEST pointer")
            failures.check(device is not None, "the device choice does not show the mouse the presses came from: "
                                               f"{[node for node in screen.nodes() if node.role == 'combo box']!r}")

            # German, chosen in the main window's language menu: the diagnostics
            # window stays open, now in German, with its bounce.
            display.run("xdotool", "windowactivate", "--sync", window)
            language = wait_for(lambda: screen.node("push button", name="Interface language"), 10)
            if not failures.check(language, "the language button is not in the accessibility tree"):
                return
            point_at(display, language, "click", "1")
            time.sleep(0.5)
            # The menu opens on the current language, English, the first; German is the fifth.
            display.run("xdotool", "key", "--clearmodifiers", "Down", "Down", "Down", "Down", "Return")
            failures.check(wait_for(lambda: display.visible_window("Tastendiagnose"), 10),
                           "the diagnostics window is not open in German after the language change")
            german = wait_for(lambda: (screen.node("label", name="Links: Prellen") or None), 10)
            failures.check(german is not None and german.description == "1",
                           f"the left button's bounce after the language change: "
                           f"{german.description if german else None!r}")

            # A new look: the same window, the same run.
            theme = wait_for(lambda: screen.node("push button", name="Zum hellen Design wechseln"), 10)
            if failures.check(theme, "the theme button is not in the accessibility tree in German"):
                point_at(display, theme, "click", "1")
                failures.check(wait_for(lambda: (settings_of(os.path.join(folder, "data")) or {}).get("themeMode") == "light", 10),
                               "the light look was not chosen")
                failures.check(wait_for(lambda: display.visible_window("Tastendiagnose"), 5),
                               "the diagnostics window is gone after the theme change")
                after = screen.node("label", name="Links: Prellen")
                failures.check(after is not None and after.description == "1",
                               f"the left button's bounce after the theme change: {after.description if after else None!r}")
            # Closing the main window ends the program, the diagnostics window with it.
            session.close(program, window, failures)
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built pelloro program")
    parser.add_argument("--library", action="append", default=[], help="a library installed beside it")
    parser.add_argument("--app", required=True, help="the app library, installed as data/app.so")
    options = parser.parse_args()
    if not has_pyatspi():
        return 1
    failures = Failures()
    with tempfile.TemporaryDirectory(prefix="pelloro-diagnostics-e2e-") as folder:
        try:
            run(options, folder, failures)
        except Exception as error:  # a broken environment fails the test, visibly
            failures.check(False, f"{type(error).__name__}: {error}")
    print(f"switch diagnostics: {'passed' if not failures.messages else 'FAILED'}", flush=True)
    return 0 if not failures.messages else 1


if __name__ == "__main__":
    sys.exit(main())
