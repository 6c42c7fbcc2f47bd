#!/bin/bash
# SPDX-License-Identifier: MIT
# Where the focus goes when a window closes, with real keys under a real window manager: on a
# display of its own (Xvfb, openbox, a D-Bus session bus and the AT-SPI bus, to ask which control
# has the focus), it opens each window that is opened from another, closes it in each way a pupil
# can (Escape, Alt+F4, its own button, a print dialog's Cancel and Print), ROUNDS times each, and
# counts the closes after which the window it was opened from is the active one with the focus
# where it was.
#
#   tools/focus_back.sh [PROGRAM] [ROUNDS]     PROGRAM defaults to build/talmera, ROUNDS to 10
#
# Needs (Debian): xvfb openbox xdotool x11-utils dbus at-spi2-core python3-pyatspi.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/talmera}")
rounds=${2:-10}
# shellcheck source=tools/session.sh
source "$here/session.sh"

require "$program" Xvfb openbox xdotool xprop dbus-run-session dbus-send /usr/bin/python3 \
    /usr/libexec/at-spi-bus-launcher
own_session FOCUS_BACK_SESSION "$program" "$rounds"

work=$(mktemp -d /tmp/focus-back.XXXXXX)
cleanup() {
    local status=$?
    stop_started
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export LANG=C.UTF-8
start_desktop

# The program, in a folder of its own: a print dialog's Print writes its PDF file there.
cd "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" > "$work/program.log" 2>&1 &
started $!

key_pause=0.15
active_is() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }
# The name of the control that has the focus in the program's active window, as AT-SPI tells it.
focused() {
    /usr/bin/python3 - << 'EOF'
import pyatspi
def find(node, depth=0):
    if node is None or depth > 12:
        return None
    states = node.getState()
    if states.contains(pyatspi.STATE_FOCUSED):
        return node
    for child in node:
        hit = find(child, depth + 1)
        if hit is not None:
            return hit
    return None
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "talmera":
        for window in app:
            if window.getState().contains(pyatspi.STATE_ACTIVE):
                hit = find(window)
                print(hit.name if hit is not None else "")
EOF
}

main=$(window 'Тальмера') || fail "no main window"
wait_for 10 active_is "$main"

# The quantity-of-heat window with a result, the focus in t₂.
read_menu "$program"
read -ra run_question <<< "F10 $(menu_keys N21)"
keys "${run_question[@]}"
window 'Питання' > /dev/null
keys space
heat=$(window 'Визначення кількості теплоти')
wait_for 5 active_is "$heat"
keys 2 Tab 2 0 Tab 1 0 0 Tab
xdotool type --delay 100 'Вода'
keys Return shift+Tab
sleep 0.5

total=0
good=0
# One way of closing, $rounds times: opener id, the focus expected there, the keys that open
# the window, the title of the window opened, the keys that close it.
try() {
    local opener=$1 focus=$2 open=$3 title=$4 close=$5 ok=0 shown=$4
    for _ in $(seq "$rounds"); do
        find "$work" -name "*.pdf" -delete # Print would ask before writing over the last one
        # Each round from the opener, made active by the window manager where the last round
        # left it inactive.
        wait_for 2 active_is "$opener" || xdotool windowactivate "$opener" 2> /dev/null || true
        wait_for 5 active_is "$opener" || true
        # shellcheck disable=SC2086
        keys $open
        local opened
        opened=$(window "$title") || { echo "   no window «$title»"; continue; }
        shown=$(xdotool getwindowname "$opened")
        wait_for 5 active_is "$opened" || true
        # shellcheck disable=SC2086
        keys $close
        wait_for 5 active_is "$opener" || true
        sleep 0.3
        local now name
        now=$(xdotool getactivewindow 2> /dev/null || echo none)
        name=$(focused)
        if [ "$now" = "$opener" ] && [ "$name" = "$focus" ]; then
            ok=$((ok + 1))
        else
            echo "   active: $(xdotool getwindowname "$now" 2> /dev/null || echo none), focus: «$name»"
        fi
    done
    total=$((total + rounds))
    good=$((good + ok))
    printf '%-66s %2d of %d\n' "«$shown» from «$(xdotool getwindowname "$opener")», $6:" "$ok" "$rounds"
}

echo "== The worked solution from the quantity-of-heat window (F2), the focus in t₂"
try "$heat" "Кінцева температура" F2 'Розв.язання' Escape "Escape"
try "$heat" "Кінцева температура" F2 'Розв.язання' alt+F4 "Alt+F4"
try "$heat" "Кінцева температура" F2 'Розв.язання' "Tab Tab Tab Return" "«Закрити» by Enter"

echo "== Its print dialog, from «Друкувати…»"
xdotool windowactivate "$heat" 2> /dev/null || true
wait_for 5 active_is "$heat" || true
keys F2
solution=$(window 'Розв.язання') || fail "no solution window"
wait_for 5 active_is "$solution" || true
keys Tab Tab
try "$solution" "Друкувати…" Return 'Друк розв.язання' Escape "Escape"
try "$solution" "Друкувати…" Return 'Друк розв.язання' alt+F4 "Alt+F4"
try "$solution" "Друкувати…" Return 'Друк розв.язання' Return "Print (to a PDF file)"
keys Escape
xdotool windowactivate "$heat" 2> /dev/null || true
keys Escape
xdotool windowactivate "$main" 2> /dev/null || true
wait_for 5 active_is "$main" || true

echo "== «Перевір себе»: its table and its task's solution"
read -ra open_practice <<< "F10 $(menu_keys N23)"
keys "${open_practice[@]}"
practice=$(window 'Перевір себе') || fail "no practice window"
wait_for 5 active_is "$practice" || true
keys Tab Tab Tab Tab
try "$practice" "Таблиця теплоємностей" Return 'Довідкові таблиці' Escape "Escape"
try "$practice" "Таблиця теплоємностей" Return 'Довідкові таблиці' alt+F4 "Alt+F4"
xdotool windowactivate "$practice" 2> /dev/null || true
keys shift+Tab shift+Tab
try "$practice" "Показати розв'язання" Return 'Розв.язання' Escape "Escape"
try "$practice" "Показати розв'язання" Return 'Розв.язання' alt+F4 "Alt+F4"
try "$practice" "Показати розв'язання" Return 'Розв.язання' "Tab Tab Tab Return" "«Закрити» by Enter"
xdotool windowactivate "$practice" 2> /dev/null || true
keys Escape
xdotool windowactivate "$main" 2> /dev/null || true
wait_for 5 active_is "$main" || true

echo "== The table from the main window's menu"
try "$main" "" "F10 $(menu_keys N22)" 'Довідкові таблиці' Escape "Escape"
try "$main" "" "F10 $(menu_keys N22)" 'Довідкові таблиці' alt+F4 "Alt+F4"

echo "== $good of $total closes left the window it was opened from active, the focus where it was"
[ "$good" = "$total" ]
