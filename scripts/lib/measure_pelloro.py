#!/usr/bin/env python3
"""Pelloro beside a bare Qt pad (bench/BarePad.cpp, the floor), measured in the same
run on the same virtual X display with a window manager. Prints figures as medians
over several rounds and Pelloro's ratio to the floor; judges nothing. Each round
measures both programs, one after the other, so that the noise of a shared machine
falls on both.

Per run, from the moment just before the program is started:
  first frame        Pelloro's first-frame callback (PELLORO_REPORT_FIRST_FRAME=1)
  interface on screen  the first moment the window's client area on screen holds
                     the finished interface (sampled rows of pixels equal to those of
                     the settled window), polled every few milliseconds
  PSS, resident memory  proportional set size and VmRSS once the window has settled
  idle CPU           CPU time over the following seconds, as % of one core
  press to pixel     an XTest press on the pad, then the pad's pixels read back from
                     the X server until they change (median over the presses; the
                     resolution is the median time between two readings, printed)
  CPU per 100 presses  the program's and the X server's CPU time over 100 presses at
                     20 per second (and 0.6 s after the last, for the flash to end)
  burst              1,000 presses at 1,000 per second: the program's CPU time.
                     The bare pad reports how many presses reached it: on this
                     virtual display the window manager's click grab lets the X
                     server drop injected presses at that rate when the machine is
                     busy (on a display without a window manager all arrive), so a
                     shortfall there is the display's, not the program's

CPU times come from the scheduler's per-thread run times (/proc/PID/task/*/schedstat,
nanoseconds), not from clock ticks.

The runs share one settings folder, prepared by an unmeasured warm-up start that also
finds where each window lies, so they measure an ordinary start.
"""

import argparse
import ctypes
import glob
import hashlib
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "linux"))
from run_e2e import VirtualDisplay, wait_for  # noqa: E402  (the end-to-end tests' display harness)

ROWS = (0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95)  # sampled rows, as fractions of the client height
ROW_HEIGHT = 4

# Where Pelloro's pad lies in its window: right of the 340 px panel and its 1 px
# divider, between the 56 px header and the 30 px footer, inset by its 24 px margin.
PELLORO_PAD = {"left": 341 + 24, "top": 56 + 24, "right": 24, "bottom": 30 + 24}
BARE_PAD = {"left": 0, "top": 0, "right": 0, "bottom": 0}


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads pixels straight from the X server and presses buttons through XTest."""

    ALL_PLANES = 0xFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def pixels(self, x, y, width, height):
        image = self.x11.XGetImage(self.display, self.root, x, y, width, height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            return None
        contents = image.contents
        data = ctypes.string_at(contents.data, contents.bytes_per_line * contents.height)
        # XDestroyImage is a macro; the image and its data were both allocated by Xlib.
        self.x11.XFree(contents.data)
        self.x11.XFree(image)
        return data

    def digest(self, rect):
        x, y, width, height = rect
        digest = hashlib.sha1()
        for fraction in ROWS:
            rows = self.pixels(x, y + int(fraction * (height - ROW_HEIGHT)), width, ROW_HEIGHT)
            if rows is None:
                return None
            digest.update(rows)
        return digest.hexdigest()

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)

    def button(self, pressed, number=1):
        self.xtst.XTestFakeButtonEvent(self.display, number, 1 if pressed else 0, 0)
        self.x11.XFlush(self.display)


def clean_environment(env, data_dir, runtime_dir):
    for key in list(env):
        if key.startswith(("LC_", "HARNOX_", "QT_")) or key in ("LANG", "LANGUAGE", "APPDATA", "XDG_CONFIG_HOME"):
            del env[key]
    env["QT_QPA_PLATFORM"] = "xcb"
    env["HARNOX_DATA_DIR"] = data_dir
    env["XDG_RUNTIME_DIR"] = runtime_dir
    env["PELLORO_REPORT_FIRST_FRAME"] = "1"
    return env


class SessionBus:
    """A private D-Bus session bus, as every desktop session has one. Without it the
    first D-Bus use in a program (Qt's and the theme's) would start one through
    dbus-launch and wait for it, which no user's start pays."""

    def __init__(self, env):
        self.env = env

    def __enter__(self):
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        start_new_session=True)
        address = self.process.stdout.readline().strip()
        if not address:
            raise RuntimeError("the D-Bus session bus did not start")
        return address

    def __exit__(self, *exc):
        # The bus and whatever it started for the programs (its own process group).
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.process.wait()


def proc_kb(pid, path, name):
    try:
        with open(f"/proc/{pid}/{path}") as status:
            for line in status:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def cpu_ns(pid):
    """CPU time of every thread of the process so far, in nanoseconds."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as stat:
                total += int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def sleep_until(deadline):
    while True:
        left = deadline - time.perf_counter()
        if left <= 0:
            return
        time.sleep(left if left > 0.002 else 0)


class Program:
    """One of the two measured programs: how to start it and where its pad lies."""

    def __init__(self, name, path, title, pad):
        self.name, self.path, self.title, self.pad = name, path, title, pad
        self.rect = None  # the client area, found by the warm-up start

    def probe_and_press(self):
        x, y, width, height = self.rect
        left, top = x + self.pad["left"], y + self.pad["top"]
        right, bottom = x + width - self.pad["right"], y + height - self.pad["bottom"]
        # The probe sits in the pad's fill clear of its rounded corner and border;
        # the press goes to the pad's centre, away from the probe (and the cursor).
        probe = (left + 30, top + 30)
        press = ((left + right) // 2, (top + bottom) // 2)
        return probe, press


def press_to_pixel(screen, program, presses):
    """Latencies in ms from an XTest press to the first changed pixel at the probe,
    and the times between two readings."""
    (px, py), (x, y) = program.probe_and_press()
    screen.move(x, y)
    time.sleep(0.3)
    latencies, steps = [], []
    for _ in range(presses):
        resting = screen.pixels(px, py, 2, 2)
        started = time.perf_counter()
        screen.button(True)
        last = started
        changed = None
        while time.perf_counter() - started < 0.5:
            now_pixels = screen.pixels(px, py, 2, 2)
            now = time.perf_counter()
            steps.append(now - last)
            last = now
            if now_pixels != resting:
                changed = now
                break
        screen.button(False)
        if changed is not None:
            latencies.append((changed - started) * 1000)
        # Let the flash end, then wait a random while so that the presses do not
        # keep one phase against the program's timers.
        wait_for(lambda: screen.pixels(px, py, 2, 2) == resting, 1.0, interval=0.01)
        time.sleep(0.15 + random.random() * 0.1)
    return latencies, [step * 1000 for step in steps]


def presses_cpu(screen, program, pid, server_pid, count, per_second, hold):
    """CPU time in ms of the program and of the X server over `count` presses."""
    _, (x, y) = program.probe_and_press()
    screen.move(x, y)
    time.sleep(0.3)
    before, server_before = cpu_ns(pid), cpu_ns(server_pid)
    started = time.perf_counter()
    for index in range(count):
        sleep_until(started + index / per_second)
        screen.button(True)
        sleep_until(started + index / per_second + hold)
        screen.button(False)
    time.sleep(0.6)
    return (cpu_ns(pid) - before) / 1e6, (cpu_ns(server_pid) - server_before) / 1e6


def one_run(program, display, env, server_pid, options, warm_up=False):
    screen = Screen(env["DISPLAY"])
    samples = []
    figures = {}
    started = time.time()
    process = subprocess.Popen([program.path], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               cwd=tempfile.gettempdir())
    try:
        # Watch the screen until the settling time, closely while it changes and
        # lightly once it has been still for a while, to leave the CPU to the program.
        last_change = 0.0
        while time.time() - started < options.settle:
            moment = time.time() - started
            if program.rect is not None:
                samples.append((moment, screen.digest(program.rect)))
                if len(samples) == 1 or samples[-1][1] != samples[-2][1]:
                    last_change = moment
            time.sleep(0.004 if moment - last_change < 0.5 else 0.05)
        window = display.visible_window(program.title)
        geometry = display.client_geometry(window) if window else None
        rect = geometry and (geometry["x"], geometry["y"], geometry["width"], geometry["height"])
        if warm_up:
            program.rect = rect
        else:
            figures["PSS (MB)"] = (proc_kb(process.pid, "smaps_rollup", "Pss") or 0) / 1024 or None
            figures["resident memory (MB)"] = (proc_kb(process.pid, "status", "VmRSS") or 0) / 1024 or None
            settled = screen.digest(program.rect)
            if options.idle > 0:
                before = cpu_ns(process.pid)
                idle_started = time.monotonic()
                time.sleep(options.idle)
                figures["idle CPU (% of one core)"] = \
                    (cpu_ns(process.pid) - before) / 1e9 / (time.monotonic() - idle_started) * 100
            placed = rect == program.rect
            still = screen.digest(program.rect) == settled
            shown = next((moment for moment, digest in samples if digest == settled), None) \
                if placed and still else None
            figures["interface on screen (ms)"] = shown and shown * 1000
            if options.timeline:
                changes = [(round(moment * 1000), digest[:6]) for index, (moment, digest) in enumerate(samples)
                           if index == 0 or digest != samples[index - 1][1]]
                print(f"  {program.name} screen changes (ms, digest): {changes}; settled {settled[:6]}; "
                      f"placed {placed}; still {still}", file=sys.stderr)
            if placed:
                latencies, steps = press_to_pixel(screen, program, options.presses)
                figures["press to pixel (ms)"] = statistics.median(latencies) if latencies else None
                figures["reading step (ms)"] = statistics.median(steps) if steps else None
                own, server = presses_cpu(screen, program, process.pid, server_pid, 100, 20, 0.025)
                figures["CPU per 100 presses (ms)"] = own
                figures["X server CPU per 100 presses (ms)"] = server
                own, _ = presses_cpu(screen, program, process.pid, server_pid, 1000, 1000, 0.0004)
                figures["CPU per 1000-press burst (ms)"] = own
        if window:
            display.close(window)
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            pass
        output = process.stdout.read() if process.poll() is not None else ""
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        screen.close()

    for line in output.splitlines():
        if line.startswith("first-frame "):
            figures["first frame (ms)"] = int(line.split()[1]) / 1e6 * 1000 - started * 1000
        if line.startswith("presses ") and not warm_up:
            counted = int(line.split()[1])
            injected = options.presses + 100 + 1000
            if counted != injected:
                print(f"  {program.name} counted {counted} of {injected} presses", file=sys.stderr)
    return figures


FIGURES = ["interface on screen (ms)", "first frame (ms)", "PSS (MB)", "resident memory (MB)",
           "idle CPU (% of one core)", "press to pixel (ms)", "reading step (ms)", "CPU per 100 presses (ms)",
           "X server CPU per 100 presses (ms)", "CPU per 1000-press burst (ms)"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the pelloro program")
    parser.add_argument("--floor", required=True, help="the bare Qt pad")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--settle", type=float, default=3.0, help="seconds from the start to the memory reading")
    parser.add_argument("--idle", type=float, default=3.0, help="seconds of idle CPU measurement (0: none)")
    parser.add_argument("--presses", type=int, default=20, help="presses per run for press to pixel")
    parser.add_argument("--timeline", action="store_true", help="print each run's screen changes")
    options = parser.parse_args()
    programs = [Program("Pelloro", os.path.abspath(options.program), "Pelloro", PELLORO_PAD),
                Program("bare Qt pad", os.path.abspath(options.floor), "Bare pad", BARE_PAD)]

    results = {program.name: {name: [] for name in FIGURES} for program in programs}
    with tempfile.TemporaryDirectory(prefix="pelloro-measure-") as folder, VirtualDisplay() as display:
        runtime_dir = os.path.join(folder, "runtime")
        os.mkdir(runtime_dir, 0o700)
        env = clean_environment(dict(display.env), os.path.join(folder, "data"), runtime_dir)
        server_pid = display.processes[0].pid
        with SessionBus(env) as address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            print(f"{options.runs} rounds on {env['DISPLAY']} (a warm-up start of each first, not counted)",
                  file=sys.stderr)
            for program in programs:
                one_run(program, display, env, server_pid, options, warm_up=True)
                if program.rect is None:
                    raise RuntimeError(f"{program.name}: no window titled \"{program.title}\"")
            for run in range(options.runs):
                for program in programs:
                    figures = one_run(program, display, env, server_pid, options)
                    print(f"round {run + 1}, {program.name}: " +
                          ", ".join(f"{name} {value:.2f}" for name, value in figures.items() if value is not None),
                          file=sys.stderr)
                    for name, value in figures.items():
                        if value is not None and name in results[program.name]:
                            results[program.name][name].append(value)

    sys.stderr.flush()
    pelloro, floor = (results[program.name] for program in programs)
    print()
    print(f"Medians over {options.runs} rounds (min–max of Pelloro's runs beside it); "
          f"ratio = Pelloro / bare Qt pad.")
    print(f"{'figure':<36} {'Pelloro':>9} {'min':>8} {'max':>8} {'bare Qt':>9} {'ratio':>7}")
    for name in FIGURES:
        ours, theirs = pelloro[name], floor[name]
        if not ours and not theirs:
            continue
        ours_text = f"{statistics.median(ours):>9.2f} {min(ours):>8.2f} {max(ours):>8.2f}" if ours else \
            f"{'n/a':>9} {'':>8} {'':>8}"
        theirs_text = f"{statistics.median(theirs):>9.2f}" if theirs else f"{'n/a':>9}"
        ratio = statistics.median(ours) / statistics.median(theirs) \
            if ours and theirs and statistics.median(theirs) > 0 else None
        ratio_text = f"{ratio:>7.2f}" if ratio is not None and name != "reading step (ms)" else f"{'':>7}"
        print(f"{name:<36} {ours_text} {theirs_text} {ratio_text}")
    print("press to pixel: resolution is the reading step, the median time between two readings of the probe.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
