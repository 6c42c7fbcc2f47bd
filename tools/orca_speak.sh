#!/bin/bash
# SPDX-License-Identifier: MIT
# What the Orca screen reader says while a pupil works the program: starts, on a display of its
# own, Xvfb, openbox, a D-Bus session bus, the AT-SPI bus, speech-dispatcher (speaking to no
# sound card) and Orca with its debug log; then the program. By keys alone, as a pupil who does
# not see the screen works, it goes through scenarios, each from the main window and back:
#
#   tour      the menu to the question window, one whole calculation in the quantity-of-heat
#             window (water, m = 2 кг, t₁ = 20 °C, t₂ = 100 °C), one that fails (t₁ left
#             empty) and back to the field to mend, a definition card, the magic triangle, About
#   solution  F2 before a result in the mass window; a result in the quantity-of-heat window,
#             Tab to «Розв'язання», its worked solution read line by line, copied, closed
#   practice  «Перевір себе»: the task, a wrong answer, the next task, the table and back,
#             another topic chosen with the arrow keys, Enter on the check box
#   table     the reference tables from the menu, the substances read row by row, Ctrl+Tab,
#             and on to the table of melting, row by row
#   balance   «Теплова рівновага»: two bodies typed in, calculated, every field read back
#   variants  «Варіанти для класу…» from «Перевір себе»: the drop-downs and the code read, a
#             topic chosen with the arrow keys, printed to a PDF file
#   moodle    «Зберегти для Moodle…»: Qt's file dialog, Escape in it, then a name typed without
#             .xml, saved
#   printing  the sheet of tasks and the worked solution printed to PDF files; the solution
#             opened again after a copy (nothing said of the copy)
#   change    «Зміна агрегатного стану»: half a kilogram of ice at −10 °C made water at 20 °C,
#             the total said, Tab to the table of stages and to the graph, its corners read,
#             copied, its worked page
#
# It prints, step by step, what Orca sent to speech, read from its debug log, and which windows
# were activated with which role.
#
#   tools/orca_speak.sh [PROGRAM [SCENARIO…]]   PROGRAM defaults to build/talmera, the scenarios
#                                              to all of them
#
# Environment: ORCA_SPEAK_KEEP=DIR keeps the logs and a screenshot of each step in DIR.
# Needs (Debian): orca at-spi2-core speech-dispatcher speech-dispatcher-espeak-ng xvfb openbox
# xdotool x11-utils dbus imagemagick; a uk_UA.UTF-8 locale makes Orca speak Ukrainian.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/talmera}")
shift || true
scenarios=("$@")
all_scenarios=(tour solution practice table balance variants moodle printing change)
[ ${#scenarios[@]} -gt 0 ] || scenarios=("${all_scenarios[@]}")
for scenario in "${scenarios[@]}"; do
    case " ${all_scenarios[*]} " in
    *" $scenario "*) ;;
    *) echo "no scenario «$scenario»: ${all_scenarios[*]}" >&2; exit 2 ;;
    esac
done

# shellcheck source=tools/session.sh
source "$here/session.sh"

require "$program" Xvfb openbox xdotool xprop dbus-run-session dbus-send speech-dispatcher import \
    /usr/bin/orca /usr/bin/python3 /usr/libexec/at-spi-bus-launcher
# Orca refuses to start beside another Orca of the same user.
if pgrep -u "$(id -u)" -x orca > /dev/null; then
    echo "another Orca of this user is running (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' '));" \
        "this one could not start" >&2
    exit 2
fi
own_session ORCA_SPEAK_SESSION "$program" "${scenarios[@]}"

work=$(mktemp -d /tmp/orca-speak.XXXXXX)
cleanup() {
    local status=$?
    # The program and Orca first: Orca says goodbye through speech-dispatcher.
    stop_started
    if [ -n "${ORCA_SPEAK_KEEP:-}" ]; then
        mkdir -p "$ORCA_SPEAK_KEEP"
        cp -r "$work"/. "$ORCA_SPEAK_KEEP"/ 2> /dev/null || true
        echo "logs and screenshots kept in $ORCA_SPEAK_KEEP"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

if locale -a 2> /dev/null | grep -qix 'uk_UA.utf8'; then
    export LANG=uk_UA.UTF-8
else
    export LANG=C.UTF-8
fi
unset LANGUAGE LC_ALL
start_desktop

# speech-dispatcher with its own settings: espeak-ng, sound to libao's null device.
cp -r /etc/speech-dispatcher "$work/speechd"
printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\n' >> "$work/speechd/speechd.conf"
echo "default_driver=null" > "$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    > "$work/speech-dispatcher.log" 2>&1 &
started $!
wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start"

# Orca, with its debug log written line by line (Orca itself buffers it).
log=$work/orca.log
cat > "$work/orca_logged.py" << 'EOF'
import builtins, runpy, sys
log = sys.argv[1]
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
sys.argv = ["orca", "--user-prefs", sys.argv[2], "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
EOF
mkdir -p "$work/orca-prefs"
/usr/bin/python3 "$work/orca_logged.py" "$log" "$work/orca-prefs" > "$work/orca.out" 2>&1 &
started $!
wait_for 20 grep -q "SPEECH OUTPUT" "$log" || fail "Orca did not start (see $work/orca.out)"

# Waits until Orca's log has been still for a second (at most $1 seconds).
settle() {
    local seconds=${1:-10} size=-1 still=0
    for _ in $(seq $((seconds * 10))); do
        local now
        now=$(stat -c %s "$log")
        if [ "$now" = "$size" ]; then
            still=$((still + 1))
            [ $still -ge 10 ] && return 0
        else
            still=0
            size=$now
        fi
        sleep 0.1
    done
}

# A step: begin names it; spoken prints what Orca said since it began, the echo of the keys
# on one line, each sentence on a line of its own, and takes a screenshot.
step=0
mark=0
begin() {
    step=$((step + 1))
    settle 10
    mark=$(wc -l < "$log")
    echo "== $step. $*"
}
spoken() {
    settle 10
    import -window root "$work/step$step.png" 2> /dev/null || true
    tail -n +$((mark + 1)) "$log" | /usr/bin/python3 -c '
import re, sys
keys = []
for line in sys.stdin:
    window = re.search(r"EVENT MANAGER: window:activate for \[(.*?) \| (.*?)\] in", line)
    if window:
        print("   (window activated: role %s, name «%s»)" % window.groups())
        continue
    found = re.search(r"SPEECH OUTPUT: '"'"'(.*)'"'"'( ?)[\[{]", line)
    if not found:
        continue
    text, echo = found.group(1), found.group(2)
    if echo:  # a key or a typed character, echoed
        keys.append(text.strip() or "␣")
        continue
    if keys:
        print("   keys: " + " ".join(keys))
        keys = []
    print("   Orca: «%s»" % text)
if keys:
    print("   keys: " + " ".join(keys))
'
}

type_text() { xdotool type --delay 150 "$1"; sleep 0.3; }
# Down three times, a second apart, for Orca to read each line as it comes.
read_down() {
    keys Down
    sleep 1
    keys Down
    sleep 1
    keys Down
}
# Orca's flat review (desktop layout): the top of the window, then the next line $1 times.
flat_review() {
    keys Insert+KP_Home
    for _ in $(seq "$1"); do
        keys KP_Page_Up
        sleep 0.3
    done
}
# The command $1 of the main window's menu ("N21"), by the keys menu_keys names. The menu is up
# before its items are moved through.
read_menu "$program"
menu() {
    local moves
    read -ra moves <<< "$(menu_keys "$1")"
    keys F10
    settle 3
    keys "${moves[@]}"
}

begin "the program starts: the main window"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" > "$work/program.log" 2>&1 &
started $!
window 'Тальмера' > /dev/null || fail "no main window"
spoken


scenario_tour() {
    begin "flat review of the main window, line by line"
    flat_review 10
    spoken

    begin "F10, Return: «Файл», «Запустити»: the question window"
    menu N21
    window 'Питання' > /dev/null || fail "no question window"
    spoken

    begin "Space chooses the first option, Q: the quantity-of-heat window"
    keys space
    heat=$(window 'Визначення кількості теплоти') || fail "no quantity-of-heat window"
    spoken

    begin "m = 2, Tab, t₁ = 20, Tab, t₂ = 100, Tab to the substance picker"
    keys 2 Tab 2 0 Tab 1 0 0 Tab
    spoken

    begin "type «Вода» in the picker"
    type_text "Вода"
    spoken

    begin "Return calculates: Q = 672 000 Дж"
    keys Return
    spoken

    begin "Shift+Tab and Tab: the field t₂ and back to the picker, which holds «Вода»"
    keys shift+Tab Tab
    spoken

    begin "Tab to the result field"
    keys Tab
    spoken

    begin "Shift+Tab three times to t₁, empty it, Return: the error box"
    keys shift+Tab shift+Tab shift+Tab ctrl+a BackSpace Return
    # shellcheck disable=SC2317 # wait_for calls it
    box_shown() { [ "$(xdotool getactivewindow)" != "$heat" ]; }
    wait_for 10 box_shown || fail "no error box"
    spoken

    begin "Return closes the box: the focus is back in the field t₁"
    keys Return
    spoken

    begin "type t₁ = 20 again and Return: the result again"
    keys 2 0 Return
    spoken

    begin "Escape puts the window away: the main window"
    keys Escape
    spoken

    begin "F10, Right twice, Down, Return: «Теплові процеси», «Нагрівання»: a card"
    menu N7
    window 'Нагрівання' > /dev/null || fail "no card"
    spoken

    begin "Escape puts the card away; F10, Right three times, Return: the magic triangle"
    keys Escape
    sleep 0.5
    menu N18
    window 'Магічний трикутник' > /dev/null || fail "no magic triangle"
    spoken

    begin "Escape puts it away; F10, Right three times, Down twice, Return: About"
    keys Escape
    sleep 0.5
    menu N20
    window 'Про програму' > /dev/null || fail "no About"
    spoken
    keys Escape
    sleep 0.5
}

# In the question window: an arrow key moves to the next option, and chooses it where an option
# was chosen before (Qt's radio buttons); otherwise Space chooses it. Names the solver window.
choose() {
    keys "$1"
    local id
    id=$(xdotool search --onlyvisible --name "^$2\$" 2> /dev/null | head -n 1) || true
    if [ -z "$id" ]; then
        sleep 1
        id=$(xdotool search --onlyvisible --name "^$2\$" 2> /dev/null | head -n 1) || true
    fi
    [ -n "$id" ] || keys space
    window "$2"
}

scenario_solution() {
    begin "F10, Return, Down (and Space, where no option was chosen): the mass window; F2"
    menu N21
    window 'Питання' > /dev/null || fail "no question window"
    choose Down 'Визначення маси' > /dev/null || fail "no mass window"
    settle 3
    keys F2
    spoken

    begin "Escape; F10, Return, Up: Q; m = 2, t₁ = 20, t₂ = 100, «Вода», Return"
    keys Escape
    sleep 0.5
    menu N21
    window 'Питання' > /dev/null || fail "no question window"
    heat=$(choose Up 'Визначення кількості теплоти') || fail "no quantity-of-heat window"
    settle 3
    keys ctrl+a 2 Tab ctrl+a 2 0 Tab ctrl+a 1 0 0 Tab ctrl+a
    type_text "Вода"
    keys Return
    spoken

    begin "Tab to «Розв'язання»"
    keys Tab
    spoken

    begin "Return opens the worked solution"
    keys Return
    window "Розв'язання" > /dev/null || fail "no solution window"
    spoken

    begin "Down three times: the page line by line"
    read_down
    spoken

    begin "Ctrl+C with nothing selected: the whole page"
    keys ctrl+c
    spoken

    begin "Shift+Down selects a line; Ctrl+C"
    keys shift+Down ctrl+c
    spoken

    begin "Tab to «Копіювати», Return"
    keys Tab Return
    spoken

    begin "Escape: back in the quantity-of-heat window, on «Розв'язання»"
    keys Escape
    spoken

    begin "Escape: the main window"
    keys Escape
    spoken
}

scenario_practice() {
    begin "F10, Down twice, Return: «Перевір себе»"
    menu N23
    window 'Перевір себе' > /dev/null || fail "no practice window"
    spoken

    begin "a wrong answer, 1, and Return"
    keys 1 Return
    spoken

    begin "Tab three times to «Наступна задача», Space"
    keys Tab Tab Tab space
    spoken

    begin "no answer: Tab three times to «Наступна задача», Space"
    keys Tab Tab Tab space
    spoken

    begin "Tab four times to «Таблиця теплоємностей», Return: the table"
    keys Tab Tab Tab Tab Return
    window 'Довідкові таблиці' > /dev/null || fail "no table"
    spoken

    begin "Escape: back in «Перевір себе»"
    keys Escape
    spoken

    begin "Shift+Tab six times, from the table button to the topics; Down: another topic, and the focus in the answer"
    keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    settle 3
    keys Down
    spoken

    begin "Shift+Tab from the answer to «Шукати c самостійно», Return: ticked, nothing checked"
    keys shift+Tab Return
    spoken

    begin "Escape: the main window"
    keys Escape
    spoken
}

scenario_table() {
    begin "F10, Right three times, Down, Return: the reference tables"
    menu N22
    window 'Довідкові таблиці' > /dev/null || fail "no table"
    spoken

    begin "Down three times: row by row"
    read_down
    spoken

    begin "Ctrl+Tab: the next table"
    keys ctrl+Tab
    spoken

    begin "Ctrl+Tab twice more: the table «Плавлення»; Down three times"
    keys ctrl+Tab ctrl+Tab
    settle 3
    read_down
    spoken

    begin "Escape: the main window"
    keys Escape
    spoken
}

scenario_change() {
    begin "F10 to «Файл», «Зміна агрегатного стану»"
    menu N25
    window 'Зміна агрегатного стану' > /dev/null || fail "no window of the change of state"
    spoken

    begin "«Вода», m = 0,5, t₁ = −10, Tab past the state, t₂ = 20, Return"
    type_text "Вода"
    keys Tab ctrl+a
    type_text "0,5"
    keys Tab ctrl+a minus 1 0 Tab Tab ctrl+a
    type_text "20"
    keys Return
    spoken

    begin "Tab five times (the state, P, «Розв'язання», Q): the table of stages"
    keys Tab Tab Tab Tab Tab
    spoken

    begin "Down twice: the stages"
    keys Down
    sleep 1
    keys Down
    spoken

    begin "Tab: the graph, its corners"
    keys Tab
    spoken

    begin "Ctrl+C: the graph copied as a picture"
    keys ctrl+c
    spoken

    begin "F2: the worked page"
    keys F2
    window "Розв'язання" > /dev/null || fail "no solution window"
    spoken

    begin "Escape, Escape: the main window"
    keys Escape
    sleep 0.5
    keys Escape
    spoken
}

scenario_balance() {
    begin "«Файл», «Теплова рівновага»: in the first body's substance"
    menu N24
    window 'Теплова рівновага' > /dev/null || fail "no heat-balance window"
    spoken

    begin "«Вода», Tab, m₁ = 2, Tab, t₁ = 80, Tab, «Залізо», Tab, m₂ = 5, Tab, t₂ = 20"
    type_text "Вода"
    keys Tab 2 Tab 8 0 Tab
    type_text "Залізо"
    keys Tab 5 Tab 2 0
    spoken

    begin "Return calculates"
    keys Return
    spoken

    begin "Tab: θ, c₁, c₂, each read back whole"
    keys Tab
    sleep 1
    keys Tab
    sleep 1
    keys Tab
    spoken

    begin "Shift+Tab three times to t₂, then m₂: read back whole"
    keys shift+Tab shift+Tab shift+Tab
    sleep 1
    keys shift+Tab
    spoken

    begin "Escape: the main window"
    keys Escape
    spoken
}

# «Перевір себе» from the menu; the focus is where it was left.
practice_window() {
    menu N23
    window 'Перевір себе' > /dev/null || fail "no practice window"
    settle 3
}
# Tab until Orca says the sentence that begins with $1 (at most 12 times).
tab_to() {
    for _ in $(seq 12); do
        local before
        before=$(wc -l < "$log")
        keys Tab
        settle 3
        tail -n +$((before + 1)) "$log" | grep -qF "SPEECH OUTPUT: '$1" && return 0
    done
    fail "Tab never reached «$1»"
}

scenario_variants() {
    begin "«Перевір себе»; Tab to «Варіанти для класу…», Return: on the topic"
    practice_window
    tab_to "Варіанти для класу…"
    keys Return
    window 'Варіанти для класу' > /dev/null || fail "no variants dialog"
    spoken

    begin "Down: the next topic"
    keys Down
    spoken

    begin "Tab three times: tasks, variants, the code"
    keys Tab
    sleep 1
    keys Tab
    sleep 1
    keys Tab
    spoken

    begin "Return: the print dialog"
    keys Return
    window 'Друк варіантів' > /dev/null || fail "no print dialog"
    spoken

    begin "Return prints to a PDF file"
    keys Return
    spoken
    ls "$HOME"/*.pdf > /dev/null 2>&1 || fail "no PDF file"

    begin "Escape: the main window"
    keys Escape
    spoken
}

scenario_moodle() {
    begin "«Перевір себе»; Tab to «Зберегти для Moodle…», Return"
    practice_window
    tab_to "Зберегти для Moodle…"
    keys Return
    window 'Зберегти для Moodle' > /dev/null || fail "no Moodle dialog"
    spoken

    begin "Tab three times to the code; Return: Qt's file dialog"
    keys Tab Tab Tab Return
    sleep 2
    spoken

    begin "Escape in the file dialog: back in the dialog, the choices kept"
    keys Escape
    spoken

    begin "Return; the name «variants» typed without .xml, Return: saved"
    keys Return
    sleep 2
    keys ctrl+a
    type_text "$HOME/variants"
    keys Return
    spoken
    [ -f "$HOME/variants.xml" ] || fail "no variants.xml"

    begin "Escape: the main window"
    keys Escape
    spoken
}

scenario_printing() {
    begin "«Перевір себе»; Tab to «Аркуш задач…», Return: the print dialog"
    practice_window
    tab_to "Аркуш задач…"
    keys Return
    window 'Друк аркуша задач' > /dev/null || fail "no print dialog"
    spoken

    begin "Return prints the sheet to a PDF file"
    keys Return
    spoken
    # The print dialog offers the same file again: the sheet is moved out of its way.
    mv "$HOME/print.pdf" "$HOME/sheet.pdf" || fail "no PDF file of the sheet"

    begin "Shift+Tab three times to «Показати розв'язання», Return: the worked solution"
    keys shift+Tab shift+Tab shift+Tab Return
    window "Розв'язання" > /dev/null || fail "no solution window"
    spoken

    begin "Ctrl+C copies the page; Escape puts it away"
    keys ctrl+c
    sleep 1
    keys Escape
    spoken

    begin "Return on «Показати розв'язання» again: opened again, no copy said"
    keys Return
    window "Розв'язання" > /dev/null || fail "no solution window"
    spoken

    begin "Tab twice to «Друкувати…», Return, Return: printed to a PDF file"
    keys Tab Tab Return
    window "Друк розв'язання" > /dev/null || fail "no print dialog"
    settle 3
    keys Return
    spoken

    begin "Escape twice: the main window"
    keys Escape
    sleep 0.5
    keys Escape
    spoken
}

for scenario in "${scenarios[@]}"; do
    echo "==== $scenario"
    "scenario_$scenario"
done
