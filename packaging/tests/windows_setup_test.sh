#!/usr/bin/env bash
# The setup program under Wine: builds it from the Windows build tree, installs
# silently for the current user three times (German; French over it, an upgrade
# in place; Italian while another program holds the installed program file open
# for a moment) and in Japanese for all users, and checks each time the installed
# files, the Start-menu shortcut, the Apps & features entry, the InstallerLanguage
# value in the right hive, and the language that Pelloro's own resolution then
# picks at a first start. Then uninstalls silently (once with
# the user's Harnox key already gone and the settings folder read-only) and checks
# that nothing it installed remains while the user's settings.json is still there.
# An unknown language fails with exit code 2 and installs nothing.
#
# Usage: windows_setup_test.sh BUILD_DIR CMAKE PROBE.exe HOLD_FILE.exe
set -uo pipefail
build_dir=$1
cmake=$2
probe=$3
hold_file=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cmake" --build "$build_dir" --target pelloro_setup >/dev/null || { echo "FAIL: the setup program was not built" >&2; exit 1; }
setup=$(ls "$build_dir"/packages/pelloro-*-setup.exe)
tree="$build_dir/packaging/windows/stage/tree"

unset HARNOX_LOCALE HARNOX_DATA_DIR
# Wine's menu builder, which a new shortcut starts, reads the installed program
# for its icon after the setup program has exited: it is not under test here.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
unix_path() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
appdata=$(unix_path '%APPDATA%')
local_appdata=$(unix_path '%LOCALAPPDATA%')
program_data=$(unix_path '%ProgramData%')
program_files=$(unix_path '%ProgramW6432%')
[ -d "$appdata" ] && [ -d "$local_appdata" ] && [ -d "$program_files" ] || { echo "FAIL: Wine's folders not found" >&2; exit 1; }

language_key='Software\Harnox\pelloro'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\pelloro'
# The value of a registry value, or nothing when it is missing.
registry_value() { wine reg query "$1\\$2" /v "$3" 2>/dev/null | tr -d '\r' | awk -v name="$3" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
clean_registry() {
  for hive in HKCU HKLM; do
    wine reg delete "$hive\\Software\\Harnox" /f >/dev/null 2>&1
    wine reg delete "$hive\\$uninstall_key" /f >/dev/null 2>&1
  done
}

# The installed folder holds exactly the installation tree and the uninstaller.
check_installation() { # folder hive shortcut-folder language
  local folder=$1 hive=$2 shortcuts=$3 language=$4
  local expected actual
  expected=$( (cd "$tree" && find . -type f; echo ./uninstall.exe) | sort)
  actual=$( (cd "$folder" 2>/dev/null && find . -type f) | sort)
  [ "$expected" = "$actual" ] || fail "installed files differ from the installation tree:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
  [ "$(find "$shortcuts" -maxdepth 1 -iname 'Pelloro*.lnk' | wc -l)" = 1 ] || fail "not exactly one Start-menu shortcut in $shortcuts"
  [ "$(registry_value "$hive" "$language_key" InstallerLanguage)" = "$language" ] || fail "$hive InstallerLanguage is not $language"
  [ -n "$(registry_value "$hive" "$uninstall_key" UninstallString)" ] || fail "no Apps & features entry in $hive"
  local resolved
  resolved=$(wine "$probe" 2>/dev/null | tr -d '\r')
  [ "$resolved" = "$language" ] || fail "the first start would speak '$resolved', not $language"
}

check_removed() { # folder hive shortcut-folder
  [ ! -e "$1" ] || fail "$1 is left after uninstalling: $(find "$1" | head)"
  [ ! -e "$3/Pelloro.lnk" ] || fail "the shortcut is left after uninstalling"
  [ -z "$(registry_value "$2" "$language_key" InstallerLanguage)" ] || fail "$2 InstallerLanguage is left after uninstalling"
  [ -z "$(registry_value "$2" "$uninstall_key" UninstallString)" ] || fail "the Apps & features entry is left in $2"
  [ -f "$settings" ] || fail "uninstalling removed the user's settings.json"
}

# Uninstalls as Apps & features does: the registered quiet command, by its
# Windows path.
uninstall() { # hive
  local command program
  command=$(registry_value "$1" "$uninstall_key" QuietUninstallString)
  program=${command#\"}
  program=${program%%\"*}
  [ -n "$program" ] || { fail "no QuietUninstallString in $1"; return; }
  wine "$program" /S || fail "the uninstaller failed"
  # The uninstaller continues from a copy of itself; wait for it.
  wineserver -w
}

clean_registry
settings="$appdata/Harnox/pelloro/settings.json"
mkdir -p "$(dirname "$settings")"
echo '{"zel.threshold": 400}' >"$settings"
user_folder="$local_appdata/Programs/Pelloro"
machine_folder="$program_files/Pelloro"
user_shortcuts="$appdata/Microsoft/Windows/Start Menu/Programs"
machine_shortcuts="$program_data/Microsoft/Windows/Start Menu/Programs"
# The probe resolves with nothing saved: its settings live in memory only.

# Runs the setup program and waits until every process it left behind has ended
# (Wine's own helpers among them), so that the next step finds no file held open.
run_setup() {
  wine "$setup" "$@"
  local code=$?
  wineserver -w
  return "$code"
}

echo "--- current user, German" >&2
run_setup /S /LANG=de || fail "installing for the current user failed"
check_installation "$user_folder" HKCU "$user_shortcuts" de
[ -z "$(registry_value HKLM "$language_key" InstallerLanguage)" ] || fail "a current-user installation wrote HKLM"

echo "--- current user again, French over German" >&2
run_setup /S /LANG=fr || fail "installing again failed"
check_installation "$user_folder" HKCU "$user_shortcuts" fr

echo "--- current user again, Italian, while something holds the program file for two seconds" >&2
ready=$(mktemp -u)
wine "$hold_file" "$(winepath -w "$user_folder/pelloro.exe")" 2000 "$(winepath -w "$ready")" &
holder=$!
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  sleep 0.2
done
[ -e "$ready" ] || fail "the program file was not held"
run_setup /S /LANG=it || fail "installing while the program file was held failed"
wait "$holder"
rm -f "$ready"
check_installation "$user_folder" HKCU "$user_shortcuts" it

echo "--- uninstalling, the user's Harnox key already gone, the settings folder read-only" >&2
wine reg delete 'HKCU\Software\Harnox' /f >/dev/null 2>&1
chmod a-w "$(dirname "$settings")"
uninstall HKCU
chmod u+w "$(dirname "$settings")"
check_removed "$user_folder" HKCU "$user_shortcuts"

echo "--- all users, Japanese" >&2
run_setup /S /ALLUSERS /LANG=ja || fail "installing for all users failed"
check_installation "$machine_folder" HKLM "$machine_shortcuts" ja
[ -z "$(registry_value HKCU "$language_key" InstallerLanguage)" ] || fail "an all-users installation wrote HKCU"
uninstall HKLM
check_removed "$machine_folder" HKLM "$machine_shortcuts"

echo "--- a language that is not offered" >&2
run_setup /S /LANG=xx
code=$?
[ "$code" = 2 ] || fail "an unknown language gave exit code $code, not 2"
[ ! -e "$user_folder" ] || fail "an unknown language still installed"

rm -f "$settings"
clean_registry
if [ "$failures" -ne 0 ]; then
  echo "windows setup: FAILED ($failures)" >&2
  exit 1
fi
echo "windows setup: passed" >&2
