#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the Windows program under Wine with real X keys, as a pupil at the keyboard would:
#   tools/windows/drive.sh FOLDER SCREENS
# FOLDER holds talmera.exe and what it loads (an unpacked zip, an installed copy); SCREENS gets
# the screenshots. Needs an X display (test.sh gives Xvfb, and has Wine draw the windows' frames
# itself, as Windows does, with no window manager), xdotool, xclip and ImageMagick's import;
# WINEPREFIX is the Wine prefix to use.
# F10 opens the menu; «Запустити», Space for Q; m = 2, t₁ = 20, t₂ = 100, «Вода» picked with the
# arrow keys, Return: the result field, copied to the clipboard by Ctrl+A, Ctrl+C, must hold
# 672000.000000; F2, the worked solution, copied by its button, must end in the answer. Then
# every window of the menu is opened and put away with Escape, and «Файл», «Вихід» ends it.
set -uo pipefail
folder=$1
screens=$2
mkdir -p "$screens"
# Finding windows and pressing keys, as the tools that work the program on Linux do.
# shellcheck source=tools/session.sh
source "$(dirname "$0")/../session.sh"
key_pause=0.3
# A failed check is counted, and the run goes on.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# No window of that title is shown any more: waits up to 10 seconds.
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# The command $1 of the main window's menu ("N21"), by the keys menu_keys names from the
# program's own description of its menu (what Wine says as it runs goes to menu.log).
read_menu /usr/lib/wine/wine64 "$folder/talmera.exe" 2>"$screens/menu.log"
menu() {
  local moves
  read -ra moves <<<"$(menu_keys "$1")"
  keys F10
  sleep 0.5
  keys "${moves[@]}"
}
shot() { import -window root "$screens/$1.png"; }
/usr/lib/wine/wine64 "$folder/talmera.exe" >"$screens/talmera.log" 2>&1 &
program=$!
main=$(window 'Тальмера' 60) || {
  fail "the main window did not show in 60 s"
  kill "$program"
  exit 1
}
xdotool windowfocus --sync "$main" 2>/dev/null
sleep 1
shot main

# One calculation.
menu N21
if window 'Питання' >/dev/null; then
  keys space
  if window 'Визначення кількості теплоти' >/dev/null; then
    keys 2 Tab 2 0 Tab 1 0 0 Tab
    # Water is the fourth substance of the picker. (Cyrillic letters typed by xdotool do not
    # reach a program under Wine: Wine reads the keyboard's layout once, as it starts, and
    # xdotool lends a spare key each letter it types.)
    keys Down Down Down Down
    sleep 0.5
    shot picker
    keys Return
    sleep 1
    shot solver
    # The result field follows the picker and «Розв'язання»: its text to the clipboard.
    echo -n "" | xclip -selection clipboard
    keys Tab Tab ctrl+a ctrl+c
    sleep 0.5
    result=$(xclip -o -selection clipboard 2>/dev/null | tr -d ' ')
    echo "Q for m = 2 kg of water from 20 °C to 100 °C: '$result'"
    [ "$result" = "672000.000000" ] || fail "the result field holds '$result', not 672000.000000"
    # F2: the worked solution; its «Копіювати» puts the page on the clipboard, «Друкувати…»
    # loads the print module (Wine has no printer: no dialog follows).
    keys F2
    if window "Розв'язання" >/dev/null; then
      sleep 1
      shot solution
      echo -n "" | xclip -selection clipboard
      # The page has the focus as the window opens; Tab reaches «Копіювати», Return presses it.
      keys Tab Return
      sleep 0.5
      # Windows ends its lines with CR LF; the numbers' groups are split by no-break spaces.
      answer=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | sed 's/\xc2\xa0/ /g' | grep '^Відповідь')
      echo "the solution's answer: '$answer'"
      [ "$answer" = "Відповідь: Q = 672 000 Дж = 672 кДж." ] \
        || fail "«Копіювати» did not put the page with the answer on the clipboard"
      keys Tab Return
      sleep 2
      if xdotool search --onlyvisible --name '^Тальмера$' | grep -vxq "$main"; then
        fail "«Друкувати…» showed a box (see $screens/print.png)"
        shot print
        keys Return
      fi
      keys Escape
      gone "Розв'язання" || fail "Escape did not put the solution away"
    else
      fail "F2 showed no worked solution"
    fi
    xdotool windowfocus --sync "$(window 'Визначення кількості теплоти')" 2>/dev/null
    keys Escape
    gone 'Визначення кількості теплоти' || fail "Escape did not put the solver away"
  else
    fail "Space on «Кількість теплоти» opened no solver"
  fi
else
  fail "«Файл», «Запустити» opened no question window"
fi
xdotool search --onlyvisible --name '^Питання$' >/dev/null 2>&1 && keys Escape

# Every window of the menu, each item but «Вихід» (N6): a window is captioned as the command
# that opens it, without the quotes the magic triangle's wears, but the question window and the
# reference tables.
while IFS='|' read -r name across down _ caption; do
  [ "$name" = N6 ] && continue
  case $name in
    N21) title=Питання ;;
    N22) title='Довідкові таблиці' ;;
    *) title=${caption//\"/} ;;
  esac
  xdotool windowfocus --sync "$main" 2>/dev/null
  sleep 0.3
  menu "$name"
  if window "$title" >/dev/null; then
    echo "shown: $title"
    sleep 0.5
    shot "menu-$across-$down"
    keys Escape
    gone "$title" || fail "Escape did not put «$title» away"
  else
    fail "«$caption» ($name) opened no window «$title»"
  fi
done <<<"$menu_layout"

# «Файл», «Вихід» ends the program.
xdotool windowfocus --sync "$main" 2>/dev/null
menu N6
for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
  fail "«Файл», «Вихід» did not end the program"
  kill "$program"
fi
wait "$program" 2>/dev/null

[ $failures -eq 0 ] && echo "the program under Wine: all checks passed"
exit $((failures > 0))
