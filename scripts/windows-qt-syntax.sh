#!/usr/bin/env bash
# A fast guard for the Windows build with Qt that needs no Qt for Windows: every
# Qt translation unit of that build (engine, frame, screen, app entry, widget
# tests) must pass the MinGW-w64 compiler's syntax check against Debian's Qt
# headers. Units for Linux alone live in files or folders named linux, posix,
# portal or dbus and are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

compiler=x86_64-w64-mingw32-g++-posix
qt=/usr/include/x86_64-linux-gnu/qt6
command -v "$compiler" >/dev/null || { echo "windows-qt-syntax: $compiler is missing" >&2; exit 1; }
[ -d "$qt/QtWidgets" ] || { echo "windows-qt-syntax: Qt headers are missing ($qt)" >&2; exit 1; }

# Generated headers and a folder that holds only the nlohmann headers (the host's
# /usr/include must not shadow MinGW's C library).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/harnox/app"
sed 's/@HARNOX_HOME_URL@/https:\/\/harnox.example/' harnox_core/src/harnox/app/BuildSettings.h.in >"$work/harnox/app/BuildSettings.h"
cmake -DPELLORO_PO_DIR=po -DTEMPLATE=harnox_core/src/harnox/app/HarnoxLocale.h.in \
  -DOUTPUT="$work/harnox/app/HarnoxLocale.h" -P cmake/InterfaceLanguages.cmake
python3 tools/l10n/generate_texts.py cpp --po-dir po --part product --output-dir "$work"
ln -s /usr/include/nlohmann "$work/nlohmann"
ln -s /usr/include/gtest "$work/gtest"
ln -s /usr/include/gmock "$work/gmock"

flags=(
  -std=c++20 -fsyntax-only -Wall -Wextra
  -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -DWINVER=0x0A00 -D_WIN32_WINNT=0x0A00
  -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_TESTLIB_LIB
  -I"$work" -Iengine/include -Iengine/src -Iengine/src/qt -Iengine/win32_support/include
  -Iharnox_core/src -Iharnox_core/tests -Ipelloro/src -Ipelloro/tests
  -Iplugins/protocol/include -Iplugins/window_management/include -Iplugins/screen_info/include
  -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets" -isystem "$qt/QtTest"
)

units=$(find engine/src/qt harnox_core/src pelloro/src pelloro/main harnox_core/tests/widgets pelloro/tests/widgets \
  -name '*.cpp' | grep -E '/(qt|widgets|ui|main)(/|$)' | grep -viE '(linux|posix|portal|dbus)' | sort)
count=$(echo "$units" | wc -l)
echo "windows-qt-syntax: checking $count units with $compiler" >&2

printf '%s\n' "${flags[@]}" >"$work/flags.rsp"
failed=$(echo "$units" | xargs -P 2 -n 1 sh -c "$compiler @$work/flags.rsp \"\$0\" >/dev/null 2>&1 || echo \"\$0\"")
if [ -n "$failed" ]; then
  for unit in $failed; do
    echo "windows-qt-syntax: $unit does not compile for Windows:" >&2
    "$compiler" "@$work/flags.rsp" "$unit" 2>&1 | grep -E 'error' | head -n 10 >&2 || true
  done
  exit 1
fi
echo "windows-qt-syntax: all $count units pass" >&2
