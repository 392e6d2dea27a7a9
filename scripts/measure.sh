#!/usr/bin/env bash
# Builds the optimised program and prints its start-up time, resident memory and
# idle CPU as medians over several runs on a virtual X display (figures only; no
# pass or fail). Not part of the test command.
#
#   scripts/measure.sh [--runs N] [--timeline]
#
# Needs Xvfb, openbox, xdotool and x11-utils (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target pelloro
exec python3 scripts/lib/measure_pelloro.py --program build/release/bin/pelloro "$@"
