#!/bin/bash
# SPDX-License-Identifier: MIT
# Whether every window is whole on the screen under a real window manager: for each screen size
# and scale, on a display of its own (Xvfb and openbox), it starts the program at that scale and
# opens, by keys, the main window, the reference tables, the magic triangle, the
# quantity-of-heat window, its worked solution and «Перевір себе»; for each it prints where the
# frame is (the window manager's title bar and borders included) and whether it is inside the
# screen.
#
#   tools/fit_screens.sh [PROGRAM] [SIZExSCALE…]
#
# PROGRAM defaults to build/talmera; the cases to 800x600x2 1024x768x1.5 1024x768xauto
# 1280x1024x2. FIT_SCREENS_KEEP=DIR keeps a screenshot of each window there.
# Needs (Debian): xvfb openbox xdotool x11-utils imagemagick (for the screenshots).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/talmera}")
shift || true
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(800x600x2 1024x768x1.5 1024x768xauto 1280x1024x2)
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" > /dev/null || { echo "missing: $tool" >&2; exit 2; }
done
work=$(mktemp -d /tmp/fit-screens.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The menu's commands by the keys menu_keys names from the program's own description of its menu.
# shellcheck source=tools/session.sh
source "$here/session.sh"
read_menu "$program"
read -ra open_table <<< "$(menu_keys N22)"
read -ra open_triangle <<< "$(menu_keys N18)"
read -ra open_question <<< "$(menu_keys N21)"
read -ra open_practice <<< "$(menu_keys N23)"

outside=0
for case in "${cases[@]}"; do
    scale=${case##*x}
    size=${case%x*}
    width=${size%x*}
    height=${size#*x}
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    openbox > /dev/null 2>&1 &
    wm=$!
    sleep 1
    "$program" --scale "$scale" > "$work/program.log" 2>&1 &
    talmera=$!
    sleep 3
    keys() { for key in "$@"; do xdotool key --delay 0 "$key"; sleep 0.3; done; }
    frame() {
        sleep 2
        local id x y w h l r t b
        id=$(xdotool getactivewindow)
        x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $4 }')
        y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $4 }')
        w=$(xwininfo -id "$id" | awk '$1 == "Width:" { print $2 }')
        h=$(xwininfo -id "$id" | awk '$1 == "Height:" { print $2 }')
        read -r l r t b <<< "$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
        local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b)) inside=yes
        if [ $fx -lt 0 ] || [ $fy -lt 0 ] || [ $((fx + fw)) -gt "$width" ] \
            || [ $((fy + fh)) -gt "$height" ]; then
            inside=NO
            outside=$((outside + 1))
        fi
        printf '  %-30s frame %4d,%-4d %4dx%-4d  inside: %s\n' "$(xdotool getwindowname "$id")" \
            $fx $fy $fw $fh $inside
        if [ -n "${FIT_SCREENS_KEEP:-}" ] && command -v import > /dev/null; then
            mkdir -p "$FIT_SCREENS_KEEP"
            import -window root "$FIT_SCREENS_KEEP/$size-$scale-$1.png" 2> /dev/null
        fi
    }
    echo "== $size at --scale $scale"
    frame main
    keys F10 "${open_table[@]}"
    frame table
    keys Escape F10 "${open_triangle[@]}"
    frame triangle
    keys Escape F10 "${open_question[@]}"
    sleep 1
    keys space
    frame solver
    keys ctrl+a 2 Tab ctrl+a 2 0 Tab ctrl+a 1 0 0 Tab ctrl+a
    xdotool type --delay 100 'Вода'
    keys Return F2
    frame solution
    keys Escape Escape F10 "${open_practice[@]}"
    frame practice
    kill $talmera $wm $xvfb 2> /dev/null
    wait $talmera $wm $xvfb 2> /dev/null
done
echo "== $outside frames outside the screen"
[ $outside -eq 0 ]
