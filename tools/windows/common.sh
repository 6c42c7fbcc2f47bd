# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # the scripts that source this file use its variables
# Shared by the Windows scripts: where things are, progress lines, one-sentence failures.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${TALMERA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/talmera}
qt_version=6.4.2
prefix=$cache/qt-$qt_version-mingw64   # the Windows Qt and libjpeg
started=$SECONDS

stage() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }
fail() { printf '[%4ds] FAILED: %s\n' $((SECONDS - started)) "$*" >&2; exit 1; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages given that are not installed yet.
need_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  stage "installing ${missing[*]}"
  as_root apt-get update -qq || fail "apt-get update failed."
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null || fail "could not install ${missing[*]}."
}
