#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The question window gives way to the solver chosen in it, under a real window manager: on an X
# server of the script's own with openbox, each of the five options is chosen by keys, and the
# window manager's active window (_NET_ACTIVE_WINDOW, as a screen reader hears of it) goes from
# the question window to the solver without the main window between: a stop there made a
# screen reader say the solver's heading twice. Skipped (77) where Xvfb, openbox, xdotool or
# xprop is missing.
#   question_activation.sh TALMERA
# shellcheck disable=SC2317 # cleanup and active_is are called by trap and wait_for
set -uo pipefail

talmera=$1
tmp=$(mktemp -d)
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../checks.sh"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
for tool in Xvfb openbox xdotool xprop stdbuf; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done

wait_for() { # SECONDS COMMAND…
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
keys() {
  for key in "$@"; do
    xdotool key --delay 0 "$key"
    sleep 0.2
  done
}

x_server 1024x768 "$tmp" display
# shellcheck disable=SC2154 # x_server sets $display
export DISPLAY=$display HOME=$tmp XDG_RUNTIME_DIR=$tmp
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || { echo "SKIP: openbox did not start"; exit 77; }
# A moment more: a program started at once has been seen with its main window never viewable.
sleep 1

# «Запустити» in the main window's menu, by the keys its place there gives (`--menu`).
IFS='|' read -r _ across down _ <<<"$(env -u DISPLAY "$talmera" --menu | grep '^N21|')"
run=(F10)
for ((; across > 0; across--)); do run+=(Right); done
for ((; down > 0; down--)); do run+=(Down); done
run+=(Return)

QT_QPA_PLATFORM=xcb "$talmera" >"$tmp/talmera.log" 2>&1 &
pids+=($!)
wait_for 20 shown "Тальмера" || { fail "no main window: alive $(kill -0 "${pids[-1]}" && echo yes); windows: $(xdotool search --name . getwindowname %@ 2>&1 | tr "\n" ,); $(cat "$tmp/talmera.log")"; finish ""; }
main=$(shown 'Тальмера')
wait_for 10 active_is "$main" || fail "the main window is not active as the program starts"
stdbuf -oL xprop -spy -root _NET_ACTIVE_WINDOW >"$tmp/active" &
pids+=($!)
sleep 0.5
main_id=$(printf '0x%x' "$main")

# The first option by Space (the focus is on it as the window first opens), the others by Down,
# which checks the next option.
while IFS='|' read -r solver choose; do
  keys "${run[@]}"
  wait_for 10 shown 'Питання' || { fail "no question window"; continue; }
  question=$(shown 'Питання')
  wait_for 10 active_is "$question" || fail "the question window is not active"
  sleep 0.3
  before=$(wc -l <"$tmp/active")
  keys "$choose"
  if ! wait_for 10 shown "$solver"; then
    fail "«$solver» did not come up"
    continue
  fi
  opened=$(shown "$solver")
  wait_for 10 active_is "$opened" || fail "«$solver» is not active"
  sleep 0.3
  between=$(tail -n +$((before + 1)) "$tmp/active" | grep -o '0x[0-9a-f]*' | tr '\n' ' ')
  case " $between " in
  *" $main_id "*) fail "«$solver»: the main window was active on the way ($between)" ;;
  esac
  case " $between " in
  *" $(printf '0x%x' "$opened") "*) ;;
  *) fail "«$solver»: the window manager never made it active ($between)" ;;
  esac
  keys Escape
  wait_for 10 active_is "$main" || fail "«$solver» closed: the main window is not active"
done <<TABLE
Визначення кількості теплоти|space
Визначення маси|Down
Визначення початкової температури|Down
Визначення кінцевої температури|Down
Визначення питомої теплоємності|Down
TABLE

finish "PASSED: the question window gave way to each solver with no stop at the main window"
