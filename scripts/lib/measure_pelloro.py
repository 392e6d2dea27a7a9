#!/usr/bin/env python3
"""Start-up time, memory and idle CPU of the built program, as medians over several
runs on a virtual X display with a window manager. Prints figures, judges nothing.

Per run, from the moment just before the program is started:
  first frame        the runner's first-frame callback (PELLORO_REPORT_FIRST_FRAME=1)
  interface on screen  the first moment the window's client area on screen holds
                     the finished interface (sampled rows of pixels equal to those of
                     the settled window), polled every few milliseconds
  resident memory    VmRSS 3 s after the start
  idle CPU           utime+stime over the following 10 s, as % of one core

The runs share one settings folder, prepared by an unmeasured warm-up start, so they
measure an ordinary start rather than the first one.
"""

import argparse
import ctypes
import hashlib
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "linux"))
from run_e2e import VirtualDisplay  # noqa: E402  (the end-to-end tests' display harness)

WINDOW_SIZE = (1100, 760)
ROWS = (0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95)  # sampled rows, as fractions of the client height
ROW_HEIGHT = 4


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class ScreenRows:
    """Reads rows of pixels of one rectangle of the screen straight from the X server."""

    ALL_PLANES = 0xFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self, display_name, rect):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.rect = rect

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def digest(self):
        x, y, width, height = self.rect
        digest = hashlib.sha1()
        for fraction in ROWS:
            image = self.x11.XGetImage(self.display, self.root, x, y + int(fraction * (height - ROW_HEIGHT)), width,
                                       ROW_HEIGHT, self.ALL_PLANES, self.Z_PIXMAP)
            if not image:
                return None
            contents = image.contents
            digest.update(ctypes.string_at(contents.data, contents.bytes_per_line * contents.height))
            # XDestroyImage is a macro; the image and its data were both allocated by Xlib.
            self.x11.XFree(contents.data)
            self.x11.XFree(image)
        return digest.hexdigest()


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
    first D-Bus use in the program (Qt's and the theme's) would start one through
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
        # The bus and whatever it started for the program (its own process group).
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.process.wait()


def proc_field(pid, name):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return None


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces; the fields after it are fixed.
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def centred_rect(display):
    wx, wy, ww, wh = display.work_area()
    width, height = WINDOW_SIZE
    return wx + (ww - width) // 2, wy + (wh - height) // 2, width, height


def one_run(program, display, env, rect, settle_s, idle_s, timeline):
    rows = ScreenRows(env["DISPLAY"], rect)
    samples = []
    started = time.time()
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               cwd=tempfile.gettempdir())
    try:
        # Watch the screen until the settling time, closely while it changes and
        # lightly once it has been still for a while, to leave the CPU to the program.
        last_change = 0.0
        while time.time() - started < settle_s:
            moment = time.time() - started
            samples.append((moment, rows.digest()))
            if len(samples) == 1 or samples[-1][1] != samples[-2][1]:
                last_change = moment
            time.sleep(0.004 if moment - last_change < 0.5 else 0.05)
        rss_kb = proc_field(process.pid, "VmRSS")
        settled = rows.digest()
        ticks_before = cpu_ticks(process.pid)
        idle_started = time.monotonic()
        time.sleep(idle_s)
        ticks_after = cpu_ticks(process.pid)
        idle_elapsed = time.monotonic() - idle_started
        still = rows.digest() == settled

        window = display.visible_window("Pelloro")
        geometry = display.client_geometry(window) if window else None
        if window:
            display.close(window)
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            pass
        line = process.stdout.readline() if process.poll() is not None else ""
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        rows.close()

    first_frame = None
    if line.startswith("first-frame "):
        first_frame = int(line.split()[1]) / 1e6 - started
    placed = geometry is not None and (geometry["x"], geometry["y"], geometry["width"], geometry["height"]) == rect
    shown = next((moment for moment, digest in samples if digest == settled), None) if placed and still else None
    if timeline:
        changes = [(round(moment * 1000), digest[:6]) for index, (moment, digest) in enumerate(samples)
                   if index == 0 or digest != samples[index - 1][1]]
        print(f"  screen changes (ms, digest): {changes}; settled {settled[:6]}; placed {placed}; still {still}",
              file=sys.stderr)
    clock_ticks = os.sysconf("SC_CLK_TCK")
    return {
        "first frame (ms)": first_frame and first_frame * 1000,
        "interface on screen (ms)": shown and shown * 1000,
        "resident memory (MB)": rss_kb and rss_kb / 1024,
        "idle CPU (% of one core)": (ticks_after - ticks_before) / clock_ticks / idle_elapsed * 100,
    }


def measure(program, display, env, options, results):
    rect = centred_rect(display)
    print(f"{options.runs} runs on {display.env['DISPLAY']} (warm-up start first, not counted)", file=sys.stderr)
    one_run(program, display, env, rect, 2.0, 0.0, False)
    for run in range(options.runs):
        figures = one_run(program, display, env, rect, options.settle, options.idle, options.timeline)
        print(f"run {run + 1}: " + ", ".join(f"{name} {value:.2f}" if value is not None else f"{name} n/a"
                                            for name, value in figures.items()), file=sys.stderr)
        for name, value in figures.items():
            if value is not None:
                results[name].append(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--settle", type=float, default=3.0, help="seconds from the start to the memory reading")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle CPU measurement")
    parser.add_argument("--timeline", action="store_true", help="print each run's screen changes")
    options = parser.parse_args()
    program = os.path.abspath(options.program)

    targets = {"first frame (ms)": ("<", 300), "interface on screen (ms)": ("<", 300),
               "resident memory (MB)": ("<", 60), "idle CPU (% of one core)": ("<", 0.5)}
    results = {name: [] for name in targets}
    with tempfile.TemporaryDirectory(prefix="pelloro-measure-") as folder, VirtualDisplay() as display:
        runtime_dir = os.path.join(folder, "runtime")
        os.mkdir(runtime_dir, 0o700)
        env = clean_environment(dict(display.env), os.path.join(folder, "data"), runtime_dir)
        with SessionBus(env) as address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            measure(program, display, env, options, results)

    sys.stderr.flush()
    print()
    print(f"{'figure':<26} {'median':>8} {'min':>8} {'max':>8} {'runs':>5}   target")
    for name, values in results.items():
        relation, limit = targets[name]
        if values:
            print(f"{name:<26} {statistics.median(values):>8.2f} {min(values):>8.2f} {max(values):>8.2f} "
                  f"{len(values):>5}   {relation} {limit}")
        else:
            print(f"{name:<26} {'n/a':>8} {'':>8} {'':>8} {0:>5}   {relation} {limit}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
