#!/usr/bin/env bash
# Builds and runs every test: natively (unit, widget and end-to-end tests), the
# Qt-free unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the Windows build (MinGW-w64) under Wine, and the full Windows program with Qt
# for Windows (cross-built once into a cache by scripts/qt-windows.sh) under Wine.
# Fails when any leg fails. The installed Windows program is left in
# build/windows-program (start it with `wine build/windows-program/pelloro.exe`).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh || exit 1
source scripts/lib/xvfb.sh
source scripts/lib/wine-env.sh
xvfb_start

failed=()
leg() {
  local name=$1
  shift
  echo "=== $name ===" >&2
  local started=$SECONDS
  if ! "$@"; then
    failed+=("$name")
  fi
  echo "=== $name: $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s ===" >&2
}

build_and_test() {
  local preset=$1
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" && ctest --preset "$preset"
}

windows_leg() {
  wine_env_setup "$root/build/mingw-wineprefix"
  build_and_test mingw
}

windows_qt_leg() {
  bash scripts/windows-qt-syntax.sh || return 1
  local qt
  qt=$(bash scripts/qt-windows.sh) || return 1
  export PELLORO_QT_WINDOWS=$qt
  wine_env_setup "$root/build/mingw-wineprefix"
  # The widget tests find Qt's libraries and plug-ins in the cache.
  WINEPATH=$(winepath -w "$qt/bin")
  QT_PLUGIN_PATH=$(winepath -w "$qt/plugins")
  export WINEPATH QT_PLUGIN_PATH
  build_and_test mingw-qt || return 1
  unset QT_PLUGIN_PATH WINEPATH
  rm -rf "$root/build/windows-program"
  cmake --install build/mingw-qt --prefix "$root/build/windows-program" >/dev/null
}

leg "Linux" build_and_test native
leg "Linux, sanitizers" build_and_test asan
leg "Windows under Wine" windows_leg
leg "Windows with Qt under Wine" windows_qt_leg

if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "All tests passed." >&2
