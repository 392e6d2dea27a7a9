#!/usr/bin/env bash
# Builds Pelloro's packages into build/packages/:
#   deb          the Debian package, from an optimised Linux build (CPack)
#   windows      the Windows setup program, from a MinGW-w64 build (NSIS): with
#                Qt when PELLORO_QT_WINDOWS names a Qt for Windows (the folder
#                that scripts/qt-windows.sh prints), else the Qt-free program;
#                extra configure options in PELLORO_WINDOWS_CMAKE_ARGS
#   screenshots  the screenshots that the package's AppStream metadata links to,
#                rendered by scripts/render-screens.sh, for publishing under
#                <home page>/pelloro/screenshots/<version>/
# Usage: scripts/package.sh [deb] [windows] [screenshots]   (all three by default)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/packages

bash scripts/install-deps.sh
version=$(sed -n 's/^project(Pelloro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir -p "$out"

build_deb() {
  cmake --preset release >/dev/null
  cmake --build --preset release --target pelloro pelloro_desktop_files
  cpack --config build/release/CPackConfig.cmake -G DEB -B "$out"
  rm -rf "$out/_CPack_Packages"
}

build_windows() {
  local dir=build/windows-release
  local qt=()
  if [ -n "${PELLORO_QT_WINDOWS:-}" ]; then
    qt=(-DPELLORO_WITH_QT=ON -DPELLORO_BUILD_BENCH=OFF "-DPELLORO_QT_WINDOWS_PREFIX=$PELLORO_QT_WINDOWS"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  fi
  # shellcheck disable=SC2086
  cmake -S . -B "$dir" -G Ninja --toolchain cmake/toolchain-mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DPELLORO_BUILD_TESTS=OFF "${qt[@]}" ${PELLORO_WINDOWS_CMAKE_ARGS:-} >/dev/null
  cmake --build "$dir" -j2 --target pelloro_setup
  cp "$dir/packages/pelloro-$version-setup.exe" "$out/"
}

build_screenshots() {
  bash scripts/render-screens.sh
  local folder=$out/screenshots/$version
  mkdir -p "$folder"
  cp build/screens/home-light-en-1100x760.png build/screens/home-dark-en-1100x760.png "$folder/"
}

for what in "${@:-deb windows screenshots}"; do
  for part in $what; do
    case $part in
      deb) build_deb ;;
      windows) build_windows ;;
      screenshots) build_screenshots ;;
      *) echo "unknown package: $part (deb, windows, screenshots)" >&2; exit 2 ;;
    esac
  done
done
ls -l "$out"
