#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up Тальмера on Debian 12: installs what is missing, builds, then
#   ./setup.sh run    starts the program
#   ./setup.sh test   runs every test headless
#   ./setup.sh        only installs and builds
#   ./setup.sh windows   the Windows release instead: its Qt (once, into ~/.cache/talmera), then
#                        build-windows/talmera-3.0-win64.zip and build-windows/talmera-3.0-setup.exe
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg62-turbo-dev libxcb1-dev
  fonts-dejavu-extra fonts-liberation
  xvfb xauth x11-utils xdotool python3
  clang libclang-rt-14-dev clang-format shellcheck strace
  dpkg-dev file lintian desktop-file-utils appstream
  poppler-utils qt6-translations-l10n
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = windows ]; then
  tools/windows/qt.sh
  exec tools/windows/build.sh
fi

# A warning stops the build only where a developer or CI asks for it (TALMERA_WERROR=ON, as
# .ci/run sets it); a user's build goes on.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALMERA_WERROR="${TALMERA_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"

case "${1:-}" in
  run) exec ./build/talmera ;;
  test) exec ctest --test-dir build --output-on-failure ;;
  "") ;;
  *) echo "usage: $0 [run|test|windows]" >&2; exit 2 ;;
esac
