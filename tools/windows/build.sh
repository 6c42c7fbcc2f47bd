#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows release against the Windows Qt of tools/windows/qt.sh: talmera.exe, its
# print module, the tools and the tests, then the two files a school gets, both by cpack:
#   build-windows/talmera-3.0-win64.zip   (a folder to run where it is unpacked)
#   build-windows/talmera-3.0-setup.exe   (the installer)
# TALMERA_WINDOWS_BUILD moves build-windows. A second run builds only what changed.
set -uo pipefail
# shellcheck source=tools/windows/common.sh
source "$(dirname "$0")/common.sh"
build=${TALMERA_WINDOWS_BUILD:-$root/build-windows}

[ -f "$prefix/.complete" ] || fail "there is no Windows Qt in $prefix: run tools/windows/qt.sh first."
stage "tools: MinGW-w64, CMake, Ninja, NSIS, the fonts the program carries"
need_packages g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev cmake ninja-build nsis qt6-translations-l10n \
  qt6-base-dev qt6-base-dev-tools libjpeg62-turbo fonts-dejavu-extra fonts-liberation

stage "configuring $build"
mkdir -p "$build" || fail "cannot create $build."
# Qt's toolchain file puts the Windows Qt first and hands the compilers over to ours; Linux's
# Qt gives the host tools (moc, rcc, uic). CTest runs each test under Wine. A warning stops the
# build only where a developer or CI asks for it (TALMERA_WERROR=ON, as .ci/run sets it).
export TALMERA_WINDOWS_PREFIX=$prefix
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DTALMERA_WERROR="${TALMERA_WERROR:-OFF}" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/windows/wine.sh" >"$build/configure.log" 2>&1 \
  || { tail -n 30 "$build/configure.log" >&2; fail "the Windows build did not configure (see $build/configure.log)."; }

stage "building"
cmake --build "$build" -j"$(nproc)" || fail "the Windows build failed."

stage "packing the zip and the installer"
rm -f "$build"/talmera-*-win64.zip "$build"/talmera-*-setup.exe
(cd "$build" && cpack >cpack.log 2>&1) || { tail -n 30 "$build/cpack.log" >&2; fail "cpack failed (see $build/cpack.log)."; }
for file in "$build"/talmera-*-win64.zip "$build"/talmera-*-setup.exe; do
  [ -f "$file" ] || fail "cpack made no $(basename "$file")."
  stage "$(du -k "$file" | cut -f1) KB  $file"
done
