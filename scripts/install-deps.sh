#!/usr/bin/env bash
# Installs, through apt, every Debian package Pelloro needs to build, test and
# run, skipping those already installed. Runs as root or through sudo.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config dpkg-dev ccache
  # texts: msgfmt and the other gettext tools (the catalogues in po/)
  gettext
  # libraries
  nlohmann-json3-dev qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the precise input sources on Linux (XInput 2 raw events), and the XTest motion helper of their tests
  libxcb1-dev libxcb-xinput-dev libx11-dev libxtst-dev
  # Windows leg
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine
  # fuzzing
  clang libclang-rt-14-dev
  # running without a display, end-to-end tests, screenshots
  xvfb xauth xdotool libxtst6 openbox x11-utils imagemagick python3 python3-pyatspi at-spi2-core dbus-x11
  # packages: the Debian package and its checks, the Windows setup program
  lintian appstream desktop-file-utils nsis
  # fonts for every interface language
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
