#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line, through the program itself:
#   command_line.sh TALMERA VERSION
# --help and --version answer with no display at all; a wrong scale, an unknown option and a
# stray argument are refused with exit status 2; a scale it accepts lets start-up go on, and
# on an X server (Xvfb) the main window is then that many times larger; with --scale auto, as
# large as fits the screen with room for a window manager's frame.
set -uo pipefail

talmera=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

usage='Використання: talmera [ПАРАМЕТР]…'
# arguments | exit status | what must be written: for status 0 the first line of standard
# output; for status 2 a text standard error must contain, with nothing on standard output.
# Status 1 is the start going on past the command line to the display, which is missing here.
while IFS='|' read -r arguments want text; do
  read -ra args <<<"$arguments"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
    "$talmera" "${args[@]}" >"$tmp/out" 2>"$tmp/err"
  status=$?
  if [ "$status" != "$want" ]; then
    fail "talmera $arguments: exit status $status, not $want"
  elif [ "$want" = 0 ] && [ "$(head -n 1 "$tmp/out")" != "$text" ]; then
    fail "talmera $arguments: first line '$(head -n 1 "$tmp/out")', not '$text'"
  elif [ "$want" = 2 ] && { [ -s "$tmp/out" ] || ! grep -qF -- "$text" "$tmp/err"; }; then
    fail "talmera $arguments: standard error does not say '$text' (or something went to standard output)"
  fi
  [ "$want" = 0 ] && [ -s "$tmp/err" ] && fail "talmera $arguments: wrote on standard error"
done <<TABLE
--help|0|$usage
-h|0|$usage
--version|0|talmera $version
--scale 0.5|2|«0.5»
--scale 5|2|«5»
--scale=4.01|2|«4.01»
--scale abc|2|«abc»
--scale|2|після --scale
--frobnicate|2|$usage
--frobnicate|2|«--frobnicate»
notes.txt|2|«notes.txt»
--seed|2|після --seed
--seed -3|2|«-3»
--seed=7x|2|«7x»
--scale 1|1|
--seed 7|1|
--seed=18446744073709551615|1|
--scale 1,5|1|
--scale=4|1|
--scale auto|1|
--scale=auto|1|
--scale 2 --scale auto|1|
--scale auto --scale 7|2|«7»
TABLE

if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "Xvfb and xwininfo (xvfb, x11-utils) are needed to see the scaled window"
  [ $failures -eq 0 ] && exit 77
  exit 1
fi
# An X server of the test's own: Xvfb takes a free display and writes its number once ready.
# It must not reset when the last client leaves: a program started during a reset cannot connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill $xvfb; rm -rf "$tmp"' EXIT
for _ in $(seq 300); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
DISPLAY=":$(<"$tmp/display")"
export DISPLAY

# Starts the program at scale $1 and prints its main window's width and height once it is
# shown; prints what the program said instead where it ends without showing it.
window_size() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR "$talmera" --scale "$1" 2>"$tmp/said" &
  local pid=$! id=""
  for _ in $(seq 300); do
    id=$(xwininfo -root -tree | awk '/\("talmera" "talmera"\)/ { print $1; exit }')
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable' && break
    id=""
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$id" ]; then
    xwininfo -id "$id" | awk '$1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 } END { print w, h }'
  else
    sed 's/^/  talmera said: /' "$tmp/said" >&2
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# The main window at 1×, 1.5× (the projector's entry) and 2×.
read -r w1 h1 <<<"$(window_size 1)"
read -r w15 h15 <<<"$(window_size 1.5)"
read -r w2 h2 <<<"$(window_size 2)"
echo "main window: ${w1:-?}x${h1:-?} at 1, ${w15:-?}x${h15:-?} at 1.5, ${w2:-?}x${h2:-?} at 2"
if [ -z "${w1:-}" ] || [ -z "${w15:-}" ] || [ -z "${w2:-}" ]; then
  fail "the main window was not shown at every scale"
else
  [ "$w2" -eq $((2 * w1)) ] && [ "$h2" -eq $((2 * h1)) ] || fail "at 2 the window is not twice as large"
  # 1.5 times an odd number of pixels is rounded either way.
  dw=$((2 * w15 - 3 * w1)) dh=$((2 * h15 - 3 * h1))
  [ ${dw#-} -le 1 ] && [ ${dh#-} -le 1 ] || fail "at 1.5 the window is not one and a half times as large"
fi

# --scale auto on this 1280×1024 screen: larger than at 2, and whole on the screen with room for
# a title bar (40 pixels) and borders (8) round it.
read -r wa ha <<<"$(window_size auto)"
echo "main window at --scale auto on 1280x1024: ${wa:-?}x${ha:-?}"
if [ -z "${wa:-}" ]; then
  fail "the main window was not shown at --scale auto"
elif [ -n "${w2:-}" ]; then
  [ "$wa" -gt "$w2" ] && [ "$ha" -gt "$h2" ] || fail "at auto the window is not larger than at 2"
  [ $((wa + 16)) -le 1280 ] && [ $((ha + 48)) -le 1024 ] || fail "at auto the window does not fit"
fi

[ $failures -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
