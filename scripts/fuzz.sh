#!/usr/bin/env bash
# Runs the settings fuzzer for a bounded time (seconds, default 120) and prints
# how many inputs it ran.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target settings_fuzzer
corpus=build/fuzz/corpus
mkdir -p "$corpus"
printf '{"zel.threshold": 300, "locale": "de", "x": [1, 2.5, {"y": null}]}' >"$corpus/seed-settings.json"
printf '\xef\xbb\xbf{"themeMode": "dark"}' >"$corpus/seed-bom.json"
printf '{"locale": "de", "\\udc00": [1e400, "\\ud800"], "x": [[[[{"y": 300.0}]]]], "locale": "fr"}' >"$corpus/seed-lenient.json"
build/fuzz/fuzz/settings_fuzzer -max_total_time="$seconds" -max_len=4096 "$corpus" 2>&1 | tail -n 5
