#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a desktop that is not there, or half there.
#   start.sh display PROGRAM       no display, an X display nobody listens on, a Wayland socket
#                                  that does not exist: the one sentence on standard error,
#                                  exit status 1, nothing else
#   start.sh session-bus PROGRAM   no D-Bus session bus: a dbus-launch first on PATH is never run
set -uo pipefail
part=$1
program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run VAR=VALUE... -- COMMAND...: the command with no display, no session bus and no runtime
# folder of the caller's, and the given variables; sets $status, $out and $err.
run() {
  local settings=()
  while [ "$1" != "--" ]; do
    settings+=("$1")
    shift
  done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp" "${settings[@]}" \
    timeout 120 "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

case $part in
display)
  sentence='Тальмера needs a graphical display, and none was found: start it on a desktop, or under xvfb-run.'
  # A display number that no X server holds: neither its socket nor its lock file exists.
  number=
  for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      number=$n
      break
    fi
  done
  [ -n "$number" ] || { echo "no free display number between 90 and 199"; exit 1; }

  for row in "no display at all|" \
    "an X display nobody listens on|DISPLAY=:$number" \
    "a Wayland socket that does not exist|WAYLAND_DISPLAY=talmera-nowhere" \
    "a Wayland session whose socket does not exist|WAYLAND_DISPLAY=talmera-nowhere XDG_SESSION_TYPE=wayland"; do
    name=${row%%|*}
    read -r -a settings <<<"${row#*|}"
    run XDG_RUNTIME_DIR="$scratch/runtime" "${settings[@]}" -- "$program"
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
    [ "$err" = "$sentence" ] || fail "$name: standard error is not the one sentence but: $err"
    [ -z "$out" ] || fail "$name: wrote to standard output: $out"
  done
  ;;
session-bus)
  # libdbus looks for dbus-launch in its own folder before PATH: where one is installed there,
  # the one below is not the one it would run.
  if [ -e /usr/bin/dbus-launch ]; then
    echo "SKIP: /usr/bin/dbus-launch exists, and libdbus would run it before any on PATH"
    exit 77
  fi
  mkdir "$scratch/bin"
  cat >"$scratch/bin/dbus-launch" <<SCRIPT
#!/bin/sh
echo "\$0 \$*" >>"$scratch/dbus-launch-ran"
exit 1
SCRIPT
  chmod +x "$scratch/bin/dbus-launch"
  path=$scratch/bin:$PATH
  [ "$(PATH=$path command -v dbus-launch)" = "$scratch/bin/dbus-launch" ] \
    || fail "the dbus-launch on PATH is not the one made here"
  # The program ends by itself after one calculation through its windows; Qt asks for the
  # session bus as the first window is built.
  run PATH="$path" QT_QPA_PLATFORM=xcb -- xvfb-run -a "$program"
  [ "$status" -eq 0 ] || fail "the calculation under Xvfb ended with status $status: $out $err"
  [ ! -e "$scratch/dbus-launch-ran" ] || fail "dbus-launch was run: $(cat "$scratch/dbus-launch-ran")"
  ;;
*)
  echo "usage: $0 display|session-bus PROGRAM" >&2
  exit 2
  ;;
esac

[ "$failures" -eq 0 ] && echo "PASS: $part"
exit $((failures > 0))
