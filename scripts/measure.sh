#!/usr/bin/env bash
# Builds the optimised program and a bare Qt pad (bench/BarePad.cpp) and prints
# Pelloro's start-up time, memory, CPU per press, press-to-pixel latency and idle
# CPU beside the bare pad's, as medians over several rounds on a virtual X display,
# with Pelloro's ratio to that floor (figures only; no pass or fail). Not part of
# the test command.
#
#   scripts/measure.sh [--runs N] [--presses N] [--idle S] [--timeline]
#   scripts/measure.sh --sensor [--rounds N] [--presses N] [--seconds S] [--live-seconds S]
#
# With --sensor it measures the sensor check instead (scripts/lib/measure_sensor.py):
# the test screen's press-to-pixel latency while 2 kHz motion flows, with the sensor
# check closed and open; Pelloro's CPU and memory every second while an 8 kHz
# stream of XTest motion flows through the live path with the sensor check open; and
# the same while a synthetic 8 kHz mouse feeds the live path without the X server
# (bench/LivePathMeasure.cpp: kernel input frames through a pipe into the evdev
# source), paced and bunched, beside a bare reader's floor.
#
# Needs Xvfb, openbox, xdotool, x11-utils and libxtst6 (scripts/install-deps.sh
# installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
if [[ "${1:-}" == "--sensor" ]]; then
  shift
  cmake --build --preset release --target pelloro pelloro_app pelloro_xtest_motion pelloro_live_path_measure
  exec python3 scripts/lib/measure_sensor.py --program build/release/bin/pelloro \
    --motion build/release/tools/xtest_motion/pelloro_xtest_motion \
    --live-path build/release/bench/pelloro_live_path_measure "$@"
fi
cmake --build --preset release --target pelloro bare_pad
exec python3 scripts/lib/measure_pelloro.py --program build/release/bin/pelloro --floor build/release/bench/bare_pad "$@"
