#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as `cmake --install` lays it out, in a scratch prefix:
#   installed.sh BUILD_DIR
# bin/talmera carries no search path of its own (no RUNPATH or RPATH) and still starts, with
# Qt from the system: without a display it says so in its one sentence; the print module is in
# lib/talmera/modules, where the program looks beside its bin folder.
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../checks.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
for file in bin/talmera lib/talmera/modules/talmera-print.so; do
  [ -f "$prefix/$file" ] || { fail "$file is not installed"; continue; }
  paths=$(readelf -d "$prefix/$file" | grep -E 'RUNPATH|RPATH')
  [ -z "$paths" ] || fail "$file carries a search path: $paths"
  readelf -d "$prefix/$file" | grep -q 'BIND_NOW' || fail "$file is not bound as it starts (-z now)"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$prefix/bin/talmera" >/dev/null 2>"$prefix/said"
status=$?
[ "$status" -eq 1 ] && grep -qF 'Тальмері потрібен графічний дисплей' "$prefix/said" \
  || fail "the installed program without a display: status $status, said: $(cat "$prefix/said")"

finish "installed: all checks passed"
