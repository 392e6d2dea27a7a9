# Sourced: a private Wine prefix for the project's Windows tests, created on first
# use. No Mono or Gecko installers, no Wine debug chatter, and no menu builder:
# Wine starts it for every shortcut a setup program creates, where it writes
# menu entries into the host's desktop and, still running after the setup
# program has exited, holds the shortcut's target open.
wine_env_setup() {
  local prefix=$1
  export WINEPREFIX=$prefix
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=win64
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)..." >&2
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  # The programs are made for Windows 10 and later.
  if ! grep -q '"Version"="win10"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1 || true
    wineserver -w || true
  fi
}
