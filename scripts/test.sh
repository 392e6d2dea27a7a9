#!/usr/bin/env bash
# Builds and runs every test: natively (unit, widget and end-to-end tests), the
# Qt-free unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the Windows build (MinGW-w64) under Wine. Fails when any leg fails.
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
  if ! "$@"; then
    failed+=("$name")
  fi
}

build_and_test() {
  local preset=$1
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" && ctest --preset "$preset"
}

windows_leg() {
  wine_env_setup "$root/build/mingw-wineprefix"
  build_and_test mingw
}

leg "Linux" build_and_test native
leg "Linux, sanitizers" build_and_test asan
leg "Windows under Wine" windows_leg

if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "All tests passed." >&2
