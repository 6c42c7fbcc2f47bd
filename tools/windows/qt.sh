#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows Qt the Windows release needs, from Debian's own source package of the same
# Qt the Linux build uses, with Debian's MinGW-w64; and libjpeg-turbo for Windows, from
# Debian's source package too. Both go into a cache outside the work tree:
#   ~/.cache/talmera/qt-6.4.2-mingw64   (TALMERA_CACHE moves ~/.cache/talmera)
# A complete cache is left alone, so a second run takes seconds. Progress goes to standard
# output, a line per stage; the compilers' output to build logs in the cache.
#   tools/windows/qt.sh           builds what is missing
#   tools/windows/qt.sh --check   only says whether the cache is complete (exit status 0) or why
#                                 it is not (1), building nothing
set -uo pipefail
# shellcheck source=tools/windows/common.sh
source "$(dirname "$0")/common.sh"

# What the program loads and nothing more: Core, Gui, Widgets, PrintSupport and Test, the
# windows and offscreen platforms, the windowsvista style. The windows platform plugin of this
# Qt does not compile without OpenGL, so OpenGL stays on; Debian's source has no Wintab, so
# tablet events are off. DirectWrite is off with Direct2D: without Direct2D, Qt Gui leaves out
# its DirectWrite font engine, which the printer support of 6.4.2 still calls (it does not link);
# text is drawn by GDI, Windows' classic font engine, which Qt uses for ordinary fonts anyway.
qt_options=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON
  -DFEATURE_testlib=ON -DFEATURE_accessibility=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_opengl=ON -DFEATURE_opengles2=OFF -DFEATURE_dynamicgl=OFF
)
stamp=$(printf '%s\n' "$qt_version" "${qt_options[@]}" | sha256sum | cut -c1-16)

if [ "${1:-}" = --check ]; then
  if [ ! -f "$prefix/.complete" ]; then
    echo "there is no complete Windows Qt in $prefix (tools/windows/qt.sh builds it, in about 20 minutes on two cores)"
    exit 1
  elif [ "$(cat "$prefix/.complete")" != "$stamp" ]; then
    echo "the Windows Qt in $prefix was built with other options (tools/windows/qt.sh rebuilds it)"
    exit 1
  fi
  echo "the Windows Qt is in $prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
  stage "the Windows Qt is already in $prefix"
  exit 0
fi

stage "tools: MinGW-w64, CMake, Ninja, the Linux Qt's host tools, dpkg-dev"
need_packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  mingw-w64-x86-64-dev cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools

work=$cache/work
mkdir -p "$work" || fail "cannot create $work."

# apt-get source through the machine's own sources, their deb entries turned into deb-src,
# kept in a folder of our own so the machine's apt configuration is not touched.
fetch_source() {
  local package=$1 apt=$work/apt
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  else
    : >"$apt/sources.list"
  fi
  local file
  for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d" -o "Dir::State::Lists=$apt/lists"
    -o "APT::Sandbox::User=root")
  apt-get "${options[@]}" update -qq >"$work/apt-$package.log" 2>&1 \
    || fail "apt-get update with the source entries failed (see $work/apt-$package.log)."
  (cd "$work" && apt-get "${options[@]}" source -qq "$package" >>"$work/apt-$package.log" 2>&1) \
    || fail "apt-get source $package failed (see $work/apt-$package.log)."
}

# libjpeg-turbo, a static library, without its SIMD code (which needs an assembler).
if [ ! -f "$prefix/lib/libjpeg.a" ]; then
  stage "fetching Debian's libjpeg-turbo source"
  rm -rf "$work"/libjpeg-turbo-*
  fetch_source libjpeg-turbo
  source_dir=$(find "$work" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
  [ -n "$source_dir" ] || fail "the libjpeg-turbo source did not unpack."
  stage "building libjpeg-turbo for Windows"
  cmake -S "$source_dir" -B "$work/build-jpeg" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF >"$work/jpeg.log" 2>&1 \
    && cmake --build "$work/build-jpeg" >>"$work/jpeg.log" 2>&1 \
    && cmake --install "$work/build-jpeg" >>"$work/jpeg.log" 2>&1 \
    || fail "libjpeg-turbo did not build (see $work/jpeg.log)."
fi

source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
if [ -z "$source_dir" ] || [ ! -f "$source_dir/CMakeLists.txt" ]; then
  stage "fetching Debian's qt6-base source"
  rm -rf "$work"/qt6-base*
  fetch_source qt6-base
  source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  [ -n "$source_dir" ] || fail "the qt6-base source did not unpack."
fi

stage "configuring qtbase $qt_version for x86_64-w64-mingw32"
build=$work/build-qt
cmake -S "$source_dir" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${qt_options[@]}" >"$work/qt-configure.log" 2>&1 \
  || fail "qtbase did not configure (see $work/qt-configure.log)."

stage "building qtbase (about 20 minutes on two cores; the log is $work/qt-build.log)"
export NINJA_STATUS="[%f/%t] "
cmake --build "$build" --parallel "$(nproc)" >"$work/qt-build.log" 2>&1 &
builder=$!
while kill -0 "$builder" 2>/dev/null; do
  sleep 60
  step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/qt-build.log" | tail -1)
  [ -n "$step" ] && stage "building qtbase: $step"
done
wait "$builder" || fail "qtbase did not build (see the end of $work/qt-build.log)."

stage "installing into $prefix"
cmake --install "$build" >"$work/qt-install.log" 2>&1 \
  || fail "qtbase did not install (see $work/qt-install.log)."
echo "$stamp" >"$prefix/.complete"
stage "the Windows Qt is ready in $prefix"
