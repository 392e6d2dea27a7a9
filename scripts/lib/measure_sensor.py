#!/usr/bin/env python3
"""What the sensor check costs, measured on the real program on a virtual X display
with a window manager. Prints figures; judges nothing.

Two measurements, in this order:
  press to pixel     the test screen's press-to-pixel latency (as scripts/measure.sh
                     measures it, median over the presses) while XTest moves the
                     pointer over the pad 2000 times a second, with the sensor check
                     closed and open (placed beside the pad), in alternating rounds;
                     and once without motion, for reference
  8 kHz stream       with the sensor check open, XTest moves the pointer 8000 times
                     a second (away from Pelloro's windows): the X server's raw
                     events reach Pelloro's XInput 2 thread, its queue, the
                     interface thread's analysis and the window, redrawn up to 30
                     times a second. Printed every second: Pelloro's CPU (% of one
                     core, from the scheduler's run times of its threads: all, the
                     interface thread and the input thread), its resident memory
                     and PSS; then the medians, and what the motion helper says it
                     kept up

  synthetic stream   the same live path without the X server
                     (bench/LivePathMeasure.cpp): a synthetic mouse in a process of
                     its own writes kernel input frames at 8 kHz into a pipe that
                     Pelloro's evdev source reads, as it reads an input device, with
                     the sensor check window open and shown; once one frame per poll
                     (paced), once eight together every millisecond (bunched); and
                     each once read by a bare reader that only wakes and reads, the
                     floor that any reader of that stream pays on this machine

The motion helper (tools/xtest_motion) sends at absolute deadlines; on a busy
machine it may fall behind, and it prints the rate it kept. So does the synthetic
mouse.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "linux"))
from measure_pelloro import PELLORO_PAD, Program, Screen, SessionBus, clean_environment, cpu_ns, press_to_pixel, \
    proc_kb  # noqa: E402
from run_e2e import VirtualDisplay, wait_for  # noqa: E402

SENSOR_TITLE = "Sensor check"


class Motion:
    """The XTest motion helper, running for as long as the block lasts."""

    def __init__(self, helper, env, rate, seconds=600):
        self.command = [helper, "--rate", str(rate), "--seconds", str(seconds)]
        self.env = env

    def __enter__(self):
        self.process = subprocess.Popen(self.command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()


class Pelloro:
    """The program with its main window, and the sensor check opened and closed by
    its keys and the window manager."""

    def __init__(self, path, display, env):
        self.display, self.env = display, env
        self.process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        cwd=tempfile.gettempdir())
        self.window = wait_for(lambda: display.visible_window("Pelloro"), 30)
        if not self.window:
            raise RuntimeError("no window titled \"Pelloro\"")
        time.sleep(2.0)  # settled
        geometry = display.client_geometry(self.window)
        self.program = Program("Pelloro", path, "Pelloro", PELLORO_PAD)
        self.program.rect = (geometry["x"], geometry["y"], geometry["width"], geometry["height"])

    def open_sensor_check(self):
        self.display.run("xdotool", "windowactivate", "--sync", self.window, "key", "--clearmodifiers", "ctrl+shift+s")
        sensor = wait_for(lambda: self.display.visible_window(SENSOR_TITLE), 10)
        if not sensor:
            raise RuntimeError(f"no window titled \"{SENSOR_TITLE}\" after Ctrl+Shift+S")
        # Beside the pad, at the smallest size the window is drawn for.
        self.display.run("xdotool", "windowsize", "--sync", sensor, "680", "480", "windowmove", "--sync", sensor,
                         "0", "0")
        time.sleep(0.5)
        return sensor

    def close_sensor_check(self, sensor):
        self.display.close(sensor)
        wait_for(lambda: not self.display.visible_window(SENSOR_TITLE), 10)
        time.sleep(0.3)

    def stop(self):
        self.display.close(self.window)
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def press_latency(screen, pelloro, presses):
    latencies, _ = press_to_pixel(screen, pelloro.program, presses)
    return statistics.median(latencies) if latencies else None


def measure_presses(screen, pelloro, options):
    """Medians of press to pixel: no motion; 2 kHz motion with the sensor check closed and open."""
    figures = {"no motion, sensor check closed": [], "2 kHz motion, sensor check closed": [],
               "2 kHz motion, sensor check open": []}
    for round_number in range(options.rounds):
        figures["no motion, sensor check closed"].append(press_latency(screen, pelloro, options.presses))
        with Motion(options.motion, pelloro.env, 2000):
            time.sleep(0.5)
            figures["2 kHz motion, sensor check closed"].append(press_latency(screen, pelloro, options.presses))
        sensor = pelloro.open_sensor_check()
        with Motion(options.motion, pelloro.env, 2000):
            time.sleep(0.5)
            figures["2 kHz motion, sensor check open"].append(press_latency(screen, pelloro, options.presses))
        pelloro.close_sensor_check(sensor)
        print(f"round {round_number + 1}: " + ", ".join(f"{name} {values[-1]:.2f} ms" for name, values in
                                                        figures.items() if values[-1] is not None), file=sys.stderr)
    return figures


def thread_cpu_ns(pid):
    """CPU time so far of the interface thread (the process's first), of the input
    sources' thread ("pelloro-input") and of every other thread, in nanoseconds."""
    split = {"interface": 0, "input": 0, "other": 0}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                ns = int(stat.read().split()[0])
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                name = comm.read().strip()
        except (OSError, ValueError, IndexError):
            continue  # a thread that ended meanwhile
        split["interface" if int(task) == pid else "input" if name == "pelloro-input" else "other"] += ns
    return split


def measure_stream(screen, pelloro, options):
    """Pelloro's CPU (by thread) and memory each second while 8 kHz motion flows with the sensor check open."""
    pid = pelloro.process.pid
    sensor = pelloro.open_sensor_check()
    # Away from both windows: the stream reaches Pelloro as raw events only.
    screen.move(1800, 1040)
    time.sleep(1.0)
    rows = []
    with Motion(options.motion, pelloro.env, 8000, options.seconds) as motion:
        before, moment = thread_cpu_ns(pid), time.monotonic()
        for second in range(1, options.seconds + 1):
            time.sleep(max(0.0, moment + 1.0 - time.monotonic()))
            now_cpu, now = thread_cpu_ns(pid), time.monotonic()
            share = {name: (now_cpu[name] - before[name]) / 1e9 / (now - moment) * 100 for name in now_cpu}
            rows.append((second, sum(share.values()), share["interface"], share["input"],
                         (proc_kb(pid, "status", "VmRSS") or 0) / 1024,
                         (proc_kb(pid, "smaps_rollup", "Pss") or 0) / 1024))
            before, moment = now_cpu, now
        output, _ = motion.process.communicate(timeout=options.seconds + 30)
    idle_before, idle_start = cpu_ns(pid), time.monotonic()
    time.sleep(2.0)
    idle = (cpu_ns(pid) - idle_before) / 1e9 / (time.monotonic() - idle_start) * 100
    pelloro.close_sensor_check(sensor)
    return rows, output.strip(), idle


def measure_live_path(program, env, seconds):
    """The synthetic 8 kHz stream through the live path, paced and bunched, and the
    bare reader's floor under each: the program's own output, and its medians."""
    runs = {}
    for delivery in ("paced", "bunched"):
        for reader in ("pelloro", "bare"):
            with tempfile.NamedTemporaryFile(suffix=".json") as summary:
                result = subprocess.run([program, "--delivery", delivery, "--reader", reader, "--seconds",
                                         str(seconds), "--summary", summary.name], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, timeout=seconds + 120)
                print(f"{delivery}, {reader}: exit {result.returncode}", file=sys.stderr)
                figures = json.load(open(summary.name)) if result.returncode == 0 else None
            runs[(delivery, reader)] = (result.stdout, figures)
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the pelloro program")
    parser.add_argument("--motion", required=True, help="the XTest motion helper (pelloro_xtest_motion)")
    parser.add_argument("--rounds", type=int, default=5, help="rounds of press to pixel")
    parser.add_argument("--presses", type=int, default=20, help="presses per round and case")
    parser.add_argument("--seconds", type=int, default=20, help="seconds of the 8 kHz stream")
    parser.add_argument("--live-path", help="the live-path measurement (pelloro_live_path_measure)")
    parser.add_argument("--live-seconds", type=int, default=30, help="seconds of each synthetic stream")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="pelloro-sensor-measure-") as folder, VirtualDisplay() as display:
        runtime_dir = os.path.join(folder, "runtime")
        os.mkdir(runtime_dir, 0o700)
        env = clean_environment(dict(display.env), os.path.join(folder, "data"), runtime_dir)
        with SessionBus(env) as address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            screen = Screen(env["DISPLAY"])
            pelloro = Pelloro(os.path.abspath(options.program), display, env)
            try:
                presses = measure_presses(screen, pelloro, options)
                rows, kept, idle = measure_stream(screen, pelloro, options)
            finally:
                pelloro.stop()
                screen.close()
            live = measure_live_path(os.path.abspath(options.live_path), env, options.live_seconds) \
                if options.live_path else {}

    print()
    print(f"Press to pixel on the test screen, median of {options.rounds} rounds of {options.presses} presses:")
    for name, values in presses.items():
        values = [value for value in values if value is not None]
        if values:
            print(f"  {name:<36} {statistics.median(values):>7.2f} ms  (rounds {min(values):.2f}–{max(values):.2f})")
    print()
    print("8 kHz stream with the sensor check open, per second (CPU in % of one core: all of Pelloro, its")
    print("interface thread, which takes the batches, analyses them and draws, and its input thread):")
    print(f"  {'t (s)':>5} {'CPU':>7} {'interface':>10} {'input':>7} {'resident (MB)':>14} {'PSS (MB)':>9}")
    for second, cpu, interface, reading, resident, pss in rows:
        print(f"  {second:>5} {cpu:>7.2f} {interface:>10.2f} {reading:>7.2f} {resident:>14.1f} {pss:>9.1f}")
    median = {name: statistics.median(row[index] for row in rows)
              for index, name in ((1, "all"), (2, "interface"), (3, "input"))}
    print(f"  medians: CPU {median['all']:.2f} % (interface thread {median['interface']:.2f} %, input thread "
          f"{median['input']:.2f} %), highest {max(row[1] for row in rows):.2f} %; resident memory "
          f"{rows[0][4]:.1f} MB after 1 s, {rows[-1][4]:.1f} MB after {rows[-1][0]} s; "
          f"idle with the window open afterwards {idle:.2f} %")
    print(f"  motion helper: {kept}")
    for (delivery, reader), (output, _) in live.items():
        print()
        print(f"Synthetic 8 kHz stream without the X server, {delivery}, "
              f"{'through the live path' if reader == 'pelloro' else 'bare reader (the floor)'}:")
        print(output.rstrip())

    print()
    print("Summary, CPU in % of one core (medians of the seconds; interface thread, input thread):")
    print(f"  {'XTest 8 kHz through the X server and XInput 2':<52} {median['all']:>6.2f}  "
          f"({median['interface']:.2f}, {median['input']:.2f})")
    for (delivery, reader), (_, figures) in live.items():
        name = f"synthetic 8 kHz, {delivery}, " + ("live path" if reader == "pelloro" else "bare reader (floor)")
        if figures:
            print(f"  {name:<52} {figures['cpu']:>6.2f}  ({figures['interface']:.2f}, {figures['input']:.2f}); "
                  f"resident {figures['resident_first_mb']:.1f} -> {figures['resident_last_mb']:.1f} MB")
        else:
            print(f"  {name:<52} failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
