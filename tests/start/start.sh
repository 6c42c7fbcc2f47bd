#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a desktop that is not there, half there, or there and silent; on a machine
# short of memory, fonts or standard error. Every start runs under a time limit: a start that
# hangs fails the test. Whatever the program writes on standard error must be Ukrainian.
#   start.sh display PROGRAM         no display, an X display nobody listens on, a Wayland
#                                    socket that does not exist: the one sentence on standard
#                                    error, exit status 1, nothing else; an X display that takes
#                                    the connection and never answers: its own sentence, status 1
#   start.sh session-bus PROGRAM     no D-Bus session bus, or only "autolaunch:": a dbus-launch
#                                    first on PATH is never run
#   start.sh silent-bus PROGRAM      a session bus (by address or in the runtime folder) or an
#                                    accessibility bus that takes the connection and never
#                                    answers: the calculation goes on without it, with a line;
#                                    a bus that answers (dbus-daemon) is kept, with none
#   start.sh threads PROGRAM         memory too short for threads (ulimit -v): the main window,
#                                    or one sentence and status 1 (the limit's, or the threads')
#   start.sh closed-streams PROGRAM  standard error (and input and output) closed, with no
#                                    runtime folder: the calculation
#   start.sh no-fonts PROGRAM        no font at all: the sentence, a box, status 1
#   start.sh limits PROGRAM          ulimit -n or -v too small, XDG_RUNTIME_DIR or TMPDIR naming
#                                    no folder: the sentence, status 1, nothing made
# PROGRAM is the program itself for display, threads, no-fonts and limits, and calculate_once (one calculation
# through the windows, then the end) for the others.
set -uo pipefail
part=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
# shellcheck source=tests/checks.sh
source "$here/../checks.sh"
cleanup=()
# shellcheck disable=SC2154 # $pid is the trap's own loop variable
trap 'for pid in "${cleanup[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp" "$scratch/runtime" "$scratch/runtime-empty"
chmod 700 "$scratch/runtime" "$scratch/runtime-empty"

# The longest a start may take here before it counts as hanging; the program's own patience is
# five seconds.
limit=40

# run VAR=VALUE... -- COMMAND...: the command with no display, no session bus and no runtime
# folder of the caller's, and the given variables, under the time limit; sets $status, $out
# and $err.
run() {
  local settings=()
  while [ "$1" != "--" ]; do
    settings+=("$1")
    shift
  done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp" \
    "${settings[@]}" timeout -k 5 "$limit" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
  [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "${name:-$*}: still waiting after $limit s"
  # Every line on standard error has Ukrainian words in it.
  local line
  while IFS= read -r line; do
    # Cyrillic letters begin with one of these bytes in UTF-8.
    [ -z "$line" ] || LC_ALL=C grep -q $'[\xd0\xd1\xd2]' <<<"$line" || fail "${name:-$*}: not Ukrainian: $line"
  done <<<"$err"
}

# silent ADDRESS...: a server that takes connections on the addresses and never answers, until
# the test ends.
silent() {
  python3 "$here/silent_socket.py" "$@" >"$scratch/silent" &
  cleanup+=($!)
  for _ in $(seq 100); do
    [ -s "$scratch/silent" ] && return 0
    sleep 0.1
  done
  echo "the silent server did not start"
  exit 1
}

# A display number that no X server holds: neither its socket nor its lock file exists.
free_display() {
  for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] \
      && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
      echo "$n"
      return 0
    fi
  done
  echo "no free display number between 90 and 199" >&2
  exit 1
}

case $part in
display)
  sentence='Тальмері потрібен графічний дисплей, а його не знайдено: запустіть програму на робочому столі або через xvfb-run.'
  number=$(free_display)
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
  # An X server that takes the connection and never says a word (on the abstract socket, where
  # the X library looks first).
  name="an X display that never answers"
  silent "@/tmp/.X11-unix/X$number"
  run XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=":$number" -- "$program"
  [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
  [ "$err" = 'Графічний дисплей не відповідає: Тальмера чекала на нього п'"'"'ять секунд і не може показати вікна.' ] \
    || fail "$name: standard error is not the one sentence but: $err"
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
  for row in "no session bus|" "an address that asks for a bus to be started|DBUS_SESSION_BUS_ADDRESS=autolaunch:"; do
    name=${row%%|*}
    read -r -a settings <<<"${row#*|}"
    run PATH="$path" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" "${settings[@]}" \
      -- xvfb-run -a "$program"
    [ "$status" -eq 0 ] || fail "$name: the calculation under Xvfb ended with status $status: $out $err"
    [ ! -e "$scratch/dbus-launch-ran" ] || fail "$name: dbus-launch was run: $(cat "$scratch/dbus-launch-ran")"
    [ -z "$err" ] || fail "$name: said on standard error: $err"
  done
  ;;
silent-bus)
  silent "$scratch/silent-bus" "$scratch/runtime/bus" "$scratch/silent-accessibility-bus"
  line='сеансова шина D-Bus не відповідає'
  # First a bus that answers, as a desktop's does: it is kept, with nothing said.
  if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$scratch/bus-address" \
      4>"$scratch/bus-pid" 2>/dev/null
    cleanup+=("$(cat "$scratch/bus-pid")")
    name="a session bus that answers"
    run QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$scratch/bus-address")" \
      XDG_RUNTIME_DIR="$scratch/runtime-empty" -- xvfb-run -a "$program"
    [ "$status" -eq 0 ] || fail "$name: the calculation under Xvfb ended with status $status: $out $err"
    grep -qF 'D-Bus' <<<"$err" && fail "$name: the bus was left out: $err"
  else
    echo "no dbus-daemon: the bus that answers is not tried"
  fi
  for row in "a silent bus by address|$line|DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/silent-bus" \
    "a silent bus, then one nobody listens on|$line|DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/silent-bus;unix:path=$scratch/nothing" \
    "a silent bus in the runtime folder|$line|XDG_RUNTIME_DIR=$scratch/runtime" \
    "a silent accessibility bus|шина спеціальних можливостей з AT_SPI_BUS_ADDRESS не відповідає|AT_SPI_BUS_ADDRESS=unix:path=$scratch/silent-accessibility-bus"; do
    IFS='|' read -r name said variables <<<"$row"
    read -r -a settings <<<"$variables"
    run QT_QPA_PLATFORM=xcb "${settings[@]}" -- xvfb-run -a "$program"
    [ "$status" -eq 0 ] || fail "$name: the calculation under Xvfb ended with status $status: $out $err"
    grep -qF "$said" <<<"$err" || fail "$name: standard error does not say '$said' but: $err"
  done
  ;;
threads)
  if [ -n "${TALMERA_SANITIZED:-}" ]; then
    echo "SKIP: a program built with AddressSanitizer cannot start under a memory limit"
    exit 77
  fi
  if ! command -v xwininfo >/dev/null; then
    echo "SKIP: xwininfo (x11-utils) is needed to see the main window"
    exit 77
  fi
  # Between too little memory for the libraries (the loader's status 127) and enough for
  # everything, some limits leave too little for the threads Qt starts: every start either
  # shows the main window or ends with one sentence and status 1, and at least one meets the
  # threads' limit. What comes after the start is beyond this test: a machine this short of
  # memory may fail anywhere, and does: in the first paint fontconfig, which does not check
  # its allocations, may read through a null pointer (seen at 95 and 105 MB).
  cat >"$scratch/until-shown.sh" <<'SCRIPT'
limit=$1
shift
# The program writes to standard error; the shell's own words on how it ended are not its.
exec 3>&2
(ulimit -v "$limit" && exec "$@" 2>&3 3>&-) &
pid=$!
exec 2>/dev/null 3>&-
while kill -0 "$pid" 2>/dev/null; do
  id=$(xwininfo -root -tree | awk '/\("talmera" "talmera"\)/ { print $1; exit }')
  if [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
    # Shown; the first paint follows, which may still need a thread.
    sleep 2
    kill -0 "$pid" 2>/dev/null || break
    kill "$pid"
    wait "$pid"
    exit 0
  fi
  sleep 0.1
done
wait "$pid"
SCRIPT
  # One X server for every start.
  x_server 1280x1024 "$scratch" display
  short=0
  for megabytes in $(seq 60 5 200); do
    name="ulimit -v ${megabytes} MB"
    before=$failures
    # shellcheck disable=SC2154 # x_server set $display
    run QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY="$display" \
      -- bash "$scratch/until-shown.sh" $((megabytes * 1024)) "$program"
    # What the system and its libraries do when memory runs out is theirs, in their words, and
    # is told, not counted: the loader's refusal (status 127), an end by a signal inside a
    # library that does not check its allocations (fontconfig in the first paint), Xlib's fatal
    # error on a connection that failed for want of memory. The program's own part is to end a
    # start that cannot go on with its sentence, and never to wait.
    # A start still going at the time limit (124, or 137 once killed) stays a failure.
    if [ "$status" -eq 127 ] || { [ "$status" -gt 128 ] && [ "$status" -ne 137 ]; } \
      || grep -q '^XIO: ' <<<"$err"; then
      failures=$before
      echo "$name: ended by the system or a library (status $status)"
      continue
    fi
    case $status in
    0) ;;
    1)
      [ "$(grep -c . <<<"$err")" -ge 1 ] || fail "$name: status 1 with nothing said"
      grep -qF 'щоб почати новий потік' <<<"$err" && short=$((short + 1))
      grep -qF 'обмежено до' <<<"$err" && short=$((short + 1))
      ;;
    *) fail "$name: exit status $status: $err" ;;
    esac
  done
  echo "limits refused before the start, or at which no thread could be made: $short"
  [ "$short" -gt 0 ] || fail "no limit between 60 and 200 MB was refused or left the threads short"
  ;;
limits)
  # Limits too small for Qt and GLib (ulimit -n, ulimit -v) and folders that are not there
  # (XDG_RUNTIME_DIR, TMPDIR): the program's own sentence and status 1 before Qt starts, for
  # the windows and for a PDF written from the command line; no folder made.
  while IFS="|" read -r name bound variables arguments said; do
    read -r -a settings <<<"$variables"
    read -r -a given <<<"$arguments"
    if [ -n "${TALMERA_SANITIZED:-}" ] && [[ $bound == -v* ]]; then
      echo "SKIP: $name: a program built with AddressSanitizer cannot start under a memory limit"
      continue
    fi
    # A missing folder must stay missing.
    run "${settings[@]}" -- bash -c "ulimit $bound && exec \"\$@\"" limited "$program" "${given[@]}"
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1: $err"
    grep -qF "$said" <<<"$err" || fail "$name: standard error does not say '$said' but: $err"
    [ "$(grep -c . <<<"$err")" -eq 1 ] || fail "$name: more than one line: $err"
    [ -e "$scratch/nowhere" ] && fail "$name: made $scratch/nowhere"
    [ -e "$scratch/pdf.pdf" ] && fail "$name: wrote a PDF"
  done <<TABLE
descriptors for the windows|-n 8|DISPLAY=:0||кількість файлів, які вона може відкрити, обмежено до 8 (ulimit -n)
descriptors for a PDF|-n 6||--variants 2 --pdf $scratch/pdf.pdf|кількість файлів, які вона може відкрити, обмежено до 6 (ulimit -n)
memory for the windows|-v 200000|DISPLAY=:0||пам'ять, яку вона може взяти, обмежено до 195
memory for a PDF|-v 100000||--variants 2 --pdf $scratch/pdf.pdf|пам'ять, яку вона може взяти, обмежено до 97
no runtime folder for the windows|-c 0|XDG_RUNTIME_DIR=$scratch/nowhere DISPLAY=:0||змінна XDG_RUNTIME_DIR називає теку «$scratch/nowhere», а такої теки немає
no runtime folder for a PDF|-c 0|XDG_RUNTIME_DIR=$scratch/nowhere|--variants 2 --pdf $scratch/pdf.pdf|змінна XDG_RUNTIME_DIR називає теку «$scratch/nowhere», а такої теки немає
no folder for temporary files|-c 0|TMPDIR=$scratch/nowhere DISPLAY=:0||змінна TMPDIR називає теку «$scratch/nowhere», а такої теки немає
no folder for temporary files for a PDF|-c 0|TMPDIR=$scratch/nowhere/deeper|--variants 2 --pdf $scratch/pdf.pdf|змінна TMPDIR називає теку «$scratch/nowhere/deeper», а такої теки немає
TABLE
  ;;
closed-streams)
  for row in "standard error closed|2>&-" "all three closed|0<&- 1>&- 2>&-"; do
    IFS='|' read -r name closing <<<"$row"
    run QT_QPA_PLATFORM=xcb -- xvfb-run -a bash -c "exec \"\$0\" $closing" "$program"
    [ "$status" -eq 0 ] || fail "$name: the calculation under Xvfb ended with status $status: $err"
  done
  ;;
no-fonts)
  if ! command -v xdotool >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "SKIP: xdotool and xwininfo (xdotool, x11-utils) are needed to close the box"
    exit 77
  fi
  cat >"$scratch/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$scratch/font-cache</cachedir></fontconfig>
CONF
  # The box is closed with Return once it is on the screen.
  cat >"$scratch/close-box.sh" <<'SCRIPT'
"$@" &
pid=$!
for _ in $(seq 200); do
  id=$(xwininfo -root -tree | awk '/\("talmera" "talmera"\)/ { print $1; exit }')
  [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable' && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$id" ]; then
  touch "$0.shown"
  xdotool windowfocus --sync "$id" key Return
fi
wait "$pid"
SCRIPT
  name="no fonts"
  run FONTCONFIG_FILE="$scratch/fonts.conf" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
    -- xvfb-run -a bash "$scratch/close-box.sh" "$program"
  [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
  grep -qF 'немає жодного шрифту з кириличними літерами' <<<"$err" \
    || fail "$name: standard error does not say that there is no font but: $err"
  [ -e "$scratch/close-box.sh.shown" ] || fail "$name: no box was shown"
  ;;
*)
  echo "usage: $0 display|session-bus|silent-bus|threads|closed-streams|no-fonts PROGRAM" >&2
  exit 2
  ;;
esac

finish "PASS: $part"
