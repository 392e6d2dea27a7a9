#!/usr/bin/env python3
"""The Debian package, end to end: builds it with CPack from a build tree, checks
it with desktop-file-validate, appstreamcli (no network) and lintian (any error
fails), unpacks it into a temporary root with dpkg-deb -x, checks that the udev
rule for reading mice is there, inactive and limited to mice, and starts the
unpacked /usr/bin/pelloro on a virtual display: its window shows, and closing it
ends the program with exit code 0.

Usage: deb_test.py --build-dir BUILD
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "linux"))
from run_e2e import Failures, Program, VirtualDisplay  # noqa: E402


def run(*command, cwd=None):
    return subprocess.run(command, capture_output=True, text=True, timeout=300, cwd=cwd)


def build_package(build_dir, folder, failures):
    result = run("cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-G", "DEB", "-B", folder)
    packages = glob.glob(os.path.join(folder, "*.deb"))
    failures.check(result.returncode == 0 and len(packages) == 1,
                   f"cpack did not build one package:\n{result.stdout}{result.stderr}")
    return packages[0] if packages else None


def check_metadata(package, root, failures):
    control = run("dpkg-deb", "--field", package, "Depends").stdout
    failures.check("libqt6widgets6" in control, f"the dependencies were not computed from the libraries: {control}")
    for command in (["desktop-file-validate", "usr/share/applications/pelloro.desktop"],
                    ["appstreamcli", "validate", "--no-net", *glob.glob(os.path.join(root, "usr/share/metainfo/*.xml"))]):
        result = run(*command, cwd=root)
        failures.check(result.returncode == 0, f"{command[0]} rejects the package's file:\n{result.stdout}{result.stderr}")
    lint = run("lintian", "--fail-on", "error", "--tag-display-limit", "0", package)
    failures.check(lint.returncode == 0, f"lintian reports errors:\n{lint.stdout}{lint.stderr}")
    for icon in ("16x16", "48x48", "256x256"):
        failures.check(os.path.isfile(os.path.join(root, f"usr/share/icons/hicolor/{icon}/apps/pelloro.png")),
                       f"no {icon} icon")


def check_udev_rule(root, failures):
    """The rule that lets the seat's user read mice ships as an example only, and
    opens nothing that reports keys (whoever reads a keyboard reads passwords)."""
    # The command the program shows copies the file its sources name.
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                          "pelloro", "src", "pelloro", "input", "SourceChoice.h")
    with open(header, encoding="utf-8") as file:
        named = re.search(r'deviceAccessRuleFile = "([^"]+)"', file.read())
    if not failures.check(named is not None, "SourceChoice.h names no rule file"):
        return
    rule = os.path.join(root, named.group(1).lstrip("/"))
    if not failures.check(os.path.isfile(rule), f"the package has no {named.group(1)}"):
        return
    active = [path for folder in ("lib/udev/rules.d", "usr/lib/udev/rules.d", "etc/udev/rules.d")
              for path in glob.glob(os.path.join(root, folder, "*"))]
    failures.check(not active, f"the package makes udev rules active: {active}")
    with open(rule, encoding="utf-8") as file:
        lines = [line.strip() for line in file if line.strip() and not line.lstrip().startswith("#")]
    required = ('SUBSYSTEM=="input"', 'KERNEL=="event*"', 'ENV{ID_INPUT_MOUSE}=="1"', 'ENV{ID_INPUT_KEY}!="1"',
                'ENV{ID_INPUT_KEYBOARD}!="1"', 'TAG+="uaccess"')
    failures.check(len(lines) == 1 and all(part in lines[0] for part in required),
                   f"the udev rule is not limited to mice without keys: {lines}")


def check_start_and_close(root, folder, failures):
    program_folder = os.path.join(root, "usr", "bin")
    failures.check(os.path.realpath(os.path.join(program_folder, "pelloro")) ==
                   os.path.join(root, "usr", "lib", "pelloro", "pelloro"), "/usr/bin/pelloro does not lead to the program")
    with VirtualDisplay() as display:
        display.env["HARNOX_DATA_DIR"] = os.path.join(folder, "settings")
        program = Program(program_folder, "pelloro", display)
        try:
            window = None
            for _ in range(150):
                window = display.visible_window("Pelloro")
                if window or program.process.poll() is not None:
                    break
                program.wait(0.1)
            if not failures.check(window is not None, f"no window titled Pelloro appeared:\n{program.stderr()}"):
                return
            display.close(window)
            code = program.wait(20)
            failures.check(code == 0, f"closing the window ended the program with {code}:\n{program.stderr()}")
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    options = parser.parse_args()
    failures = Failures()
    with tempfile.TemporaryDirectory(prefix="pelloro-deb-") as folder:
        try:
            package = build_package(options.build_dir, folder, failures)
            if package:
                root = os.path.join(folder, "root")
                subprocess.run(["dpkg-deb", "-x", package, root], check=True)
                check_metadata(package, root, failures)
                check_udev_rule(root, failures)
                check_start_and_close(root, folder, failures)
        except Exception as error:  # a broken environment fails the test, visibly
            failures.check(False, f"{type(error).__name__}: {error}")
    print("deb: passed" if not failures.messages else "deb: FAILED", flush=True)
    return 1 if failures.messages else 0


if __name__ == "__main__":
    sys.exit(main())
