#!/usr/bin/env bash
# Builds the optimised program and a bare Qt pad (bench/BarePad.cpp) and prints
# Pelloro's start-up time, memory, CPU per press, press-to-pixel latency and idle
# CPU beside the bare pad's, as medians over several rounds on a virtual X display,
# with Pelloro's ratio to that floor (figures only; no pass or fail). Not part of
# the test command.
#
#   scripts/measure.sh [--runs N] [--presses N] [--idle S] [--timeline]
#
# Needs Xvfb, openbox, xdotool, x11-utils and libxtst6 (scripts/install-deps.sh
# installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target pelloro bare_pad
exec python3 scripts/lib/measure_pelloro.py --program build/release/bin/pelloro --floor build/release/bench/bare_pad "$@"
