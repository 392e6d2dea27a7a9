#!/usr/bin/env bash
# Builds the optimised tree and prints the benchmark figures. Figures only: no
# pass or fail. Extra arguments go to the benchmark binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target pelloro_bench pelloro_diagnostics_ui_bench
build/release/bench/pelloro_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
build/release/bench/pelloro_diagnostics_ui_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
