#!/usr/bin/env bash
# Runs the fuzzers for a bounded time each (seconds, default 120): the settings
# file's reader, then the recording reader (evemu's text format and the sensor
# check's exports), and prints how many inputs each ran.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target settings_fuzzer recording_fuzzer

corpus=build/fuzz/corpus
mkdir -p "$corpus"
printf '{"zel.threshold": 300, "locale": "de", "x": [1, 2.5, {"y": null}]}' >"$corpus/seed-settings.json"
printf '\xef\xbb\xbf{"themeMode": "dark"}' >"$corpus/seed-bom.json"
printf '{"locale": "de", "\\udc00": [1e400, "\\ud800"], "x": [[[[{"y": 300.0}]]]], "locale": "fr"}' >"$corpus/seed-lenient.json"
echo "== settings reader"
build/fuzz/fuzz/settings_fuzzer -max_total_time="$seconds" -max_len=4096 "$corpus" 2>&1 | tail -n 5

recordings=build/fuzz/recordings
mkdir -p "$recordings"
cp pelloro/tests/data/evemu/*.events "$recordings/"
printf 'time_us,device,name,dx,dy,pressed,released,wheel,hwheel,flags\n1000,0,USB Mouse,3,-1,,,0,0,\n1500,0,USB Mouse,0,0,left,,0,0,\n2000,7,"Mouse ""Pro"", wireless",0,0,,left+back,-1,0,background\n' \
  >"$recordings/seed-export.csv"
printf '{\n  "format": "pelloro-sensor-reports",\n  "version": 1,\n  "devices": [{"device": 0, "name": "USB Mouse", "reports": 2, "histogram": {"bin_us": 62, "counts": [0, 2]}}],\n  "reports": [\n    {"time_us": 1000, "device": 0, "dx": 3, "dy": -1},\n    {"time_us": 1500, "device": 0, "dx": 0, "dy": 0, "pressed": ["left"], "flags": ["background"]}\n  ]\n}\n' \
  >"$recordings/seed-export.json"
printf '# EVEMU 1.3\nN: Mouse\nI: 0003 046d c077 0111\nE: 0.000000 0002 0000 0001\t# EV_REL / REL_X 1\nE: 0.000000 0000 0000 0000\t# SYN_REPORT\nE: 0.001000 0001 0110 0001\nE: 0.001000 0000 0003 0000\nE: 0.002000 0002 0008 -001\nE: 0.002000 0000 0000 0000\n' \
  >"$recordings/seed-newer.events"
echo "== recording reader"
build/fuzz/fuzz/recording_fuzzer -max_total_time="$seconds" -max_len=16384 "$recordings" 2>&1 | tail -n 5
