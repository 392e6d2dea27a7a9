#!/usr/bin/env bash
# Cross-builds Qt 6 for Windows with the project's MinGW-w64 toolchain, from
# Debian's own qt6-base source package, once, into a cache folder outside the
# tree: Core, Gui, Widgets, Test, the Windows and offscreen platform plug-ins and
# the styles, and nothing Pelloro does not use. Prints the folder (a CMake
# prefix) on standard output; later runs only print it.
#
#   PELLORO_QT_WINDOWS_CACHE  the cache folder (default ~/.cache/pelloro/qt6-mingw-<version>)
#   PELLORO_QT_WINDOWS_JOBS   parallel build jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/+.*//; s/-.*//')
[ -n "$version" ] || { echo "qt-windows: qt6-base-dev is not installed" >&2; exit 1; }
cache=${PELLORO_QT_WINDOWS_CACHE:-$HOME/.cache/pelloro/qt6-mingw-$version}

if [ -f "$cache/.complete" ]; then
  echo "$cache"
  exit 0
fi

work=$(dirname "$cache")/work-qt6-mingw-$version
mkdir -p "$work"
log=$work/build.log
echo "qt-windows: building Qt $version for Windows into $cache (once; about 20 to 30 minutes on two cores; log in $log)" >&2

# Debian's source package through a private apt configuration: a sources file
# that holds only deb-src would otherwise replace the machine's binary lists.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial"
# The archive is the one this machine already installs Debian's packages from,
# read off its own apt configuration, so that any mirror works.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
archive=$(apt-get indextargets --format '$(REPO_URI)' "Release: $suite" "Component: main" \
  "Identifier: Packages" "Origin: Debian" 2>/dev/null | head -n 1)
if [ -z "$archive" ]; then
  # Before the first `apt-get update` the lists carry no origin yet: the entry
  # for the release's main component is the Debian one.
  archive=$(apt-get indextargets --format '$(REPO_URI)' "Release: $suite" "Component: main" \
    "Identifier: Packages" 2>/dev/null | head -n 1)
fi
[ -n "$archive" ] || { echo "qt-windows: this machine's apt configuration has no entry for Debian $suite main" >&2; exit 1; }
echo "deb-src [signed-by=$keyring] $archive $suite main" >"$apt_dir/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root"
)

source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n 1)
if [ -z "$source_dir" ]; then
  apt-get -qq "${apt_options[@]}" update >>"$log" 2>&1 || { echo "qt-windows: apt-get update for the source list failed (see $log)" >&2; exit 1; }
  (cd "$work" && apt-get -qq "${apt_options[@]}" source "qt6-base" >>"$log" 2>&1) \
    || { echo "qt-windows: apt-get source qt6-base failed (see $log)" >&2; exit 1; }
  source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n 1)
  [ -n "$source_dir" ] || { echo "qt-windows: no qt6-base-$version source folder after the download" >&2; exit 1; }
fi

staging=$cache.partial
rm -rf "$staging" "$work/build"
# Without Direct2D (its own platform plug-in, which Pelloro does not use) Qt's
# Gui leaves out the DirectWrite 3 font database that the Windows platform
# plug-in would still link against, so that goes too; the plug-in then uses its
# default GDI font database, as it does unless told otherwise.
# Precompiled headers (Qt's default) stay on: each module's sources share one
# heavy set of headers, and parsing it once cuts the build by about a third.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$staging" \
  -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_network=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
  >>"$log" 2>&1 || { echo "qt-windows: configuring Qt failed (see $log)" >&2; exit 1; }

# The build runs for half an hour: its step count goes to the terminal about
# once a minute, read off the build tool's own "[done/total]" lines in the log.
cmake --build "$work/build" --parallel "${PELLORO_QT_WINDOWS_JOBS:-2}" >>"$log" 2>&1 &
build_pid=$!
started=$SECONDS
while kill -0 "$build_pid" 2>/dev/null; do
  for _ in $(seq 60); do
    kill -0 "$build_pid" 2>/dev/null || break
    sleep 1
  done
  step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1)
  [ -n "$step" ] && echo "qt-windows: step ${step//[][]/} after $(((SECONDS - started) / 60)) min" >&2
done
wait "$build_pid" || { echo "qt-windows: building Qt failed (see $log)" >&2; exit 1; }
cmake --install "$work/build" >>"$log" 2>&1 || { echo "qt-windows: installing Qt failed (see $log)" >&2; exit 1; }

# Qt's plug-ins (module libraries) link the compiler's runtime dynamically: it
# goes beside Qt's own libraries, from where programs deploy it.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
  found=$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")
  if [ -f "$found" ]; then cp "$found" "$staging/bin/"; fi
done
found=$(find /usr/x86_64-w64-mingw32/lib -name libwinpthread-1.dll | head -n 1)
if [ -n "$found" ]; then cp "$found" "$staging/bin/"; fi

# Qt's own translations are the same files on every platform: Debian's, where a
# Qt installation keeps them, so that programs and tests run from the cache find them.
mkdir -p "$staging/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$staging/translations/"

rm -rf "$cache"
mv "$staging" "$cache"
touch "$cache/.complete"
rm -rf "$work/build"
echo "$cache"
