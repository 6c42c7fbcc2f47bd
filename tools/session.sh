# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the tools that work the program with real keys under a real window manager share, sourced
# by them: the checks before they start, a session bus of their own, a desktop of their own (a
# display, a window manager, the AT-SPI bus), the processes they start, and waiting, finding
# windows and pressing keys. Each tool sets $work, its scratch folder, before it starts the
# desktop.

# Exits with status 2 naming the tools (commands or paths) that are missing, or saying that
# there is no program at PROGRAM.
require() { # PROGRAM TOOL…
    local program=$1 tool missing=()
    shift
    for tool in "$@"; do
        command -v "$tool" > /dev/null || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "missing: ${missing[*]}" >&2
        exit 2
    fi
    [ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
}

# Runs the tool again with the arguments on a session bus of its own, which ends with it; the
# variable MARK tells the run on that bus, which goes on. The bus's own complaints (file limits,
# activations) are left out.
own_session() { # MARK ARGUMENT…
    [ -n "${!1:-}" ] && return 0
    export "$1"=1
    shift
    exec dbus-run-session -- "$0" "$@" 2> >(grep --line-buffered -v '^dbus-daemon\[' >&2)
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The processes the tool started, which end with it, the last started first: each is asked to
# end and killed where it has not within 3 s. `started $!` takes one, with no job notice as it
# ends.
pids=()
started() {
    pids+=("$1")
    disown "$1"
}
stop_started() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2> /dev/null || true
        for _ in $(seq 30); do
            kill -0 "${pids[i]}" 2> /dev/null || break
            sleep 0.1
        done
        kill -9 "${pids[i]}" 2> /dev/null || true
    done
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" > /dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

has_a11y_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

# Home and runtime folders in $work; a display of the tool's own (Xvfb, 1024×768) with openbox,
# so that windows are framed and activated; the AT-SPI bus, whose registry daemon is started on
# it when first asked for. Their logs go into $work.
start_desktop() {
    : "${work:?the tool sets its scratch folder first}"
    mkdir -p "$work/run" "$work/home"
    chmod 700 "$work/run"
    export XDG_RUNTIME_DIR=$work/run HOME=$work/home
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    started $!
    exec 3>&-
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    openbox > "$work/openbox.log" 2>&1 &
    started $!
    wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
    /usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/at-spi.log" 2>&1 &
    started $!
    wait_for 10 has_a11y_bus || fail "the AT-SPI bus did not start"
}

# A shown window of that title: waits up to $2 seconds (10), and names it.
window() {
    local id
    for _ in $(seq $((${2:-10} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || true
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    return 1
}

# The main window's menu as the program describes it (`talmera --menu`): an item a line,
# NAME|MENU|ITEM|MENU'S CAPTION|ITEM'S CAPTION, the menus and the items counted from 0. The tool
# reads it once with read_menu COMMAND… (the program as it starts it); menu_keys NAME then names
# the keys that run the item NAME ("N22") once F10 has opened the first menu at its first item:
# Right to its menu, Down to it, Return. A new item moves no tool's keys.
menu_layout=
read_menu() { # COMMAND…
    menu_layout=$("$@" --menu | tr -d '\r') && [ -n "$menu_layout" ] \
        || fail "$* --menu did not describe the menu"
}
menu_keys() { # NAME
    local name across down moves=()
    IFS='|' read -r name across down _ <<< "$(grep "^$1|" <<< "$menu_layout")"
    [ "$name" = "$1" ] || fail "the menu has no item $1"
    for ((; across > 0; across--)); do moves+=(Right); done
    for ((; down > 0; down--)); do moves+=(Down); done
    echo "${moves[*]} Return"
}

# Presses the keys one by one, $key_pause seconds apart (a quarter of a second unless the tool
# sets it).
keys() {
    for key in "$@"; do
        xdotool key --delay 0 "$key"
        sleep "${key_pause:-0.25}"
    done
}
