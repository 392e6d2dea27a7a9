#!/usr/bin/env bash
# Renders the home screen (frame included) offscreen to PNG files in the light and
# the dark look, in English, German, Japanese and Korean, at 1100 × 760 and at the
# smallest window size 680 × 480 (and the About dialog at the default size), into
# build/screens/. For a look by eye.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build/screen}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build_dir" -j2 --target render_screens
mkdir -p build/screens
QT_QPA_PLATFORM=offscreen "$build_dir/tools/render_screens/render_screens" build/screens
