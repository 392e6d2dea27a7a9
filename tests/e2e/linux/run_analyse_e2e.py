#!/usr/bin/env python3
"""End-to-end tests of `pelloro --analyse FILE` on Linux, run the way a script or
a bug report runs it.

The program is installed with `cmake --install` into a temporary prefix and
started as bin/pelloro, with no display at all (no DISPLAY, no WAYLAND_DISPLAY):
the command needs none and creates no window. Every case gets its own settings
folder (HARNOX_DATA_DIR) and an environment without the developer's language
settings unless the case sets them.

Cases:
  recordings   both recordings of real mice (evemu's older and newer layout) and
               a CSV export: the report as JSON on standard output, exit 0,
               nothing on standard error
  missing      a file that does not exist: exit 1, one line on standard error
  malformed    a file that is no recording, and an empty one: exit 1, one line
  language     the line in the language HARNOX_LOCALE names, else in the saved
               choice's; nothing saved, no settings folder made
  usage        --analyse without a file: exit 1, the usage line
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import Failures  # noqa: E402

REPORT_KEYS = ("name", "reports", "rate_hz", "nominal_hz", "median_interval_ms", "jitter_ms", "missed", "bunched")
CSV_EXPORT = ("time_us,device,name,dx,dy,pressed,released,wheel,hwheel,flags\n"
              + "".join(f"{1000 * i},3,Exported Mouse,1,0,,,0,0,\n" for i in range(500)))


class Installed:
    """The program installed below a temporary prefix."""

    def __init__(self, options, folder):
        self.prefix = os.path.join(folder, "prefix")
        result = subprocess.run([options.cmake, "--install", options.build_dir, "--prefix", self.prefix],
                                capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            raise RuntimeError(f"cmake --install failed: {result.stderr}")
        self.program = os.path.join(self.prefix, "bin", "pelloro")
        self.data_dir = os.path.join(folder, "settings")

    def run(self, *arguments, **variables):
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE")
               and not key.startswith(("LC_", "HARNOX_"))}
        env["HARNOX_DATA_DIR"] = self.data_dir
        env.update(variables)
        return subprocess.run([self.program, *arguments], env=env, capture_output=True, timeout=120,
                              cwd=tempfile.gettempdir())


def one_line(result):
    text = result.stderr.decode("utf-8", errors="replace")
    lines = text.splitlines()
    return lines[0] if len(lines) == 1 and text.endswith("\n") else None


def case_recordings(options, installed, folder, failures):
    export = os.path.join(folder, "export.csv")
    with open(export, "w") as file:
        file.write(CSV_EXPORT)
    expected = {
        "ps2-generic-mouse.events": ("evemu", "ps2-generic-mouse.events", 2707),
        "bluetooth-touch-mouse.events": ("evemu", "Ultrathin Touch Mouse", 349),
        export: ("csv", "Exported Mouse", 500),
    }
    for file, (format_name, name, reports) in expected.items():
        path = file if os.path.isabs(file) else os.path.join(options.recordings, file)
        result = installed.run("--analyse", path)
        label = os.path.basename(path)
        if not failures.check(result.returncode == 0, f"{label}: exit code {result.returncode}, "
                              f"stderr {result.stderr!r}"):
            continue
        failures.check(result.stderr == b"", f"{label}: standard error {result.stderr!r}")
        try:
            report = json.loads(result.stdout)
        except ValueError:
            failures.check(False, f"{label}: no JSON on standard output: {result.stdout[:200]!r}")
            continue
        failures.check(report.get("format") == format_name and report.get("file") == path,
                       f"{label}: format and file {report.get('format')!r} {report.get('file')!r}")
        devices = report.get("devices", [])
        if not failures.check(len(devices) == 1, f"{label}: {len(devices)} devices"):
            continue
        device = devices[0]
        for key in REPORT_KEYS:
            failures.check(key in device, f"{label}: no {key!r} in {device}")
        failures.check(device.get("name") == name, f"{label}: name {device.get('name')!r}")
        failures.check(device.get("reports") == reports, f"{label}: reports {device.get('reports')}")
        if format_name == "csv":
            failures.check(device.get("nominal_hz") == 1000, f"{label}: nominal {device.get('nominal_hz')}")
        else:
            failures.check(device.get("nominal_hz") is None,
                           f"{label}: a mouse at no USB rate given {device.get('nominal_hz')} Hz")


def case_missing(options, installed, folder, failures):
    missing = os.path.join(folder, "no-such-recording.events")
    result = installed.run("--analyse", missing)
    failures.check(result.returncode == 1, f"exit code {result.returncode}")
    failures.check(result.stdout == b"", f"standard output {result.stdout!r}")
    line = one_line(result)
    failures.check(line == f"Cannot read {missing}: No such file or directory.", f"standard error {result.stderr!r}")


def case_malformed(options, installed, folder, failures):
    garbage = os.path.join(folder, "garbage.events")
    with open(garbage, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 64)
    empty = os.path.join(folder, "empty.events")
    open(empty, "w").close()
    for path, sentence in ((garbage, " is not a recording: "), (empty, " is empty.")):
        result = installed.run("--analyse", path)
        label = os.path.basename(path)
        failures.check(result.returncode == 1, f"{label}: exit code {result.returncode}")
        failures.check(result.stdout == b"", f"{label}: standard output {result.stdout!r}")
        line = one_line(result)
        failures.check(line is not None and line.startswith(path) and sentence in line,
                       f"{label}: standard error {result.stderr!r}")


def case_language(options, installed, folder, failures):
    missing = os.path.join(folder, "fehlt.events")
    result = installed.run("--analyse", missing, HARNOX_LOCALE="de", LANG="fr_FR.UTF-8")
    failures.check(one_line(result) == f"{missing} konnte nicht gelesen werden: No such file or directory.",
                   f"HARNOX_LOCALE=de: {result.stderr.decode(errors='replace')!r}")
    failures.check(not os.path.exists(installed.data_dir), "a settings folder was made")

    os.makedirs(os.path.join(installed.data_dir, "pelloro"))
    settings = os.path.join(installed.data_dir, "pelloro", "settings.json")
    with open(settings, "w") as file:
        json.dump({"locale": "ja"}, file)
    result = installed.run("--analyse", "", LANG="fr_FR.UTF-8")
    failures.check(one_line(result) == "使い方: pelloro --analyse ファイル",
                   f"saved ja: {result.stderr.decode(errors='replace')!r}")
    with open(settings) as file:
        failures.check(json.load(file) == {"locale": "ja"}, "the settings file changed")


def case_usage(options, installed, folder, failures):
    for arguments in (["--analyse"], ["--analyse", "a.events", "b.events"]):
        result = installed.run(*arguments)
        failures.check(result.returncode == 1, f"{arguments}: exit code {result.returncode}")
        failures.check(one_line(result) == "Usage: pelloro --analyse FILE", f"{arguments}: {result.stderr!r}")


CASES = {
    "recordings": case_recordings,
    "missing": case_missing,
    "malformed": case_malformed,
    "language": case_language,
    "usage": case_usage,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--recordings", required=True, help="the folder of the recordings of real mice")
    parser.add_argument("--case", choices=sorted(CASES), action="append")
    options = parser.parse_args()

    failures = Failures()
    with tempfile.TemporaryDirectory(prefix="pelloro-analyse-e2e-") as folder:
        installed = Installed(options, folder)
        for name in options.case or sorted(CASES):
            case_folder = os.path.join(folder, name)
            os.makedirs(case_folder)
            before = len(failures.messages)
            installed.data_dir = os.path.join(case_folder, "settings")
            CASES[name](options, installed, case_folder, failures)
            print(f"{name}: {'passed' if len(failures.messages) == before else 'FAILED'}", flush=True)
    return 1 if failures.messages else 0


if __name__ == "__main__":
    sys.exit(main())
