#!/usr/bin/env bash
# Builds Pelloro if needed and starts it. Without a display it starts it on a
# virtual one, saves a screenshot of the window a moment after start, prints
# where, and ends the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset native >/dev/null
if ! cmake --build --preset native --target pelloro 2>/dev/null; then
  cmake --build --preset native --target pelloro || {
    echo "Pelloro could not be built." >&2
    exit 1
  }
fi
program=build/native/bin/pelloro

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program" "$@"
fi

source scripts/lib/xvfb.sh
xvfb_start
openbox >/dev/null 2>&1 &
wm=$!
"$program" "$@" &
app=$!
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^Pelloro$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
sleep 1.5
shot=$PWD/build/pelloro-screenshot.png
if [ -n "${window:-}" ]; then
  import -window "$window" "$shot"
  echo "No display: Pelloro ran on a virtual display; its window is in $shot"
else
  import -window root "$shot"
  echo "No display: Pelloro's window did not appear; the screen is in $shot" >&2
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
kill "$wm" 2>/dev/null || true
