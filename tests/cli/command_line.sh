#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line, through the program itself:
#   command_line.sh TALMERA VERSION
# --help, --version and --menu answer with no display at all; a wrong scale, an unknown option and a
# stray argument are refused with exit status 2; a scale it accepts lets start-up go on, and
# on an X server (Xvfb) the main window is then that many times larger; with --scale auto, as
# large as fits the screen with room for a window manager's frame. --print-tasks writes tasks as
# text, --variants writes variants for a class as a PDF file and a Moodle XML file, with no
# display; a file that cannot be written is refused with exit status 2, the file that was
# there left as it was (a size limit, writers at once, one name for both files, a name that
# is no text, a link to nothing, a socket, a FIFO), and without fonts --pdf refuses.
set -uo pipefail

talmera=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../checks.sh"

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
--menu|0|N21|0|0|Файл|Запустити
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
--print-tasks 3 --seed 7|0|Задача 1.
--print-tasks=2 --topic=two-bodies --seed=1|0|Задача 1.
--print-tasks 1 --topic all|0|Задача 1.
--print-tasks|2|після --print-tasks
--print-tasks 0|2|«0»
--print-tasks 1001|2|«1001»
--print-tasks abc|2|«abc»
--print-tasks 2 --topic magnetism|2|«magnetism»
--print-tasks 2 --topic melting --seed 3|0|Задача 1.
--print-tasks 2 --topic boiling --seed 3|0|Задача 1.
--print-tasks 2 --topic stages --seed 3|0|Задача 1.
--print-tasks 2 --topic phase-balance --seed 3|0|Задача 1.
--print-tasks 2 --topic|2|після --topic
--topic heating|2|--print-tasks
--print-tasks 2 --topic balance --seed 3|0|Задача 1.
--print-tasks 2 --topic=fuel --seed 3|0|Задача 1.
--print-tasks 2 --topic efficiency --seed 3|0|Задача 1.
--variants 3|2|--pdf ФАЙЛ чи --moodle ФАЙЛ
--variants 0 --pdf x.pdf|2|«0»
--variants 41 --pdf x.pdf|2|«41»
--variants abc --moodle x.xml|2|«abc»
--variants|2|після --variants
--variants 3 --tasks 4 --pdf x.pdf|2|«4»
--variants=3 --tasks=11 --pdf x.pdf|2|«11»
--variants 3 --tasks|2|після --tasks
--variants 3 --pdf|2|після --pdf
--variants 3 --moodle|2|після --moodle
--variants 3 --pdf=|2|після --pdf
--pdf x.pdf|2|--variants
--moodle x.xml --topic fuel|2|--variants
--tasks 5|2|--variants
--variants 2 --print-tasks 2 --pdf x.pdf|2|не можна разом
--variants 2 --topic magnetism --pdf x.pdf|2|«magnetism»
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

# --print-tasks: N tasks of the topic, each with its answer and worked page, as UTF-8 text with
# no display; the same seed gives the same text.
print_tasks() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$talmera" --print-tasks "$@" 2>"$tmp/err"
}
for topic in heating cooling change volume two-bodies compare balance fuel efficiency all; do
  print_tasks 12 --topic "$topic" --seed 5 >"$tmp/tasks" || fail "--print-tasks --topic $topic: exit status $?"
  [ -s "$tmp/err" ] && fail "--print-tasks --topic $topic wrote on standard error"
  iconv -f UTF-8 -t UTF-8 "$tmp/tasks" >/dev/null 2>&1 || fail "--print-tasks --topic $topic: not UTF-8"
  for what in '^Задача [0-9]+\.$' '^Відповідь: ' '^Дано:$' '^Розв.язання:$'; do
    count=$(grep -cE "$what" "$tmp/tasks")
    # Each task has its answer twice: under the statement and at the end of its page.
    want=12
    [ "$what" = '^Відповідь: ' ] && want=24
    [ "$count" = "$want" ] || fail "--print-tasks 12 --topic $topic: $count lines of '$what', not $want"
  done
  [ "$(grep -E '^Задача' "$tmp/tasks" | tail -n 1)" = "Задача 12." ] || fail "--print-tasks --topic $topic: tasks not numbered 1 to 12"
done
print_tasks 5 --topic cooling --seed 9 >"$tmp/first"
print_tasks 5 --topic cooling --seed 9 >"$tmp/second"
cmp -s "$tmp/first" "$tmp/second" || fail "--print-tasks: the same seed gave other tasks"
print_tasks 5 --topic cooling --seed 10 >"$tmp/second"
cmp -s "$tmp/first" "$tmp/second" && fail "--print-tasks: another seed gave the same tasks"
grep -q 'охолод\|віддас\|віддал\|виділит' "$tmp/first" || fail "--print-tasks --topic cooling: no body cools"

# --variants: a PDF file of a page for each variant and the key, and a Moodle XML file of a
# category for each task with every variant's question in it, with no display; the same seed
# writes the same variants; a file that cannot be written is said why, with exit status 2, and
# not left behind.
variants() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$talmera" --variants "$@" >"$tmp/out" 2>"$tmp/err"
}
variants 3 --topic balance --tasks 6 --seed 12 --pdf "$tmp/v.pdf" --moodle "$tmp/v.xml" \
  || fail "--variants --pdf --moodle: exit status $?"
{ [ -s "$tmp/out" ] || [ -s "$tmp/err" ]; } && fail "--variants wrote: $(head -c 300 "$tmp/out" "$tmp/err")"
[ -s "$tmp/v.pdf" ] && [ "$(head -c 5 "$tmp/v.pdf")" = "%PDF-" ] || fail "--variants --pdf: no PDF file"
[ "$(grep -c '<question type="numerical">' "$tmp/v.xml")" = 18 ] \
  || fail "--variants 3 --tasks 6 --moodle: $(grep -c '<question type="numerical">' "$tmp/v.xml") questions, not 18"
[ "$(grep -c '<question type="category">' "$tmp/v.xml")" = 6 ] || fail "--variants --moodle: not a category for each task"
# shellcheck disable=SC2016 # Moodle's own $course$, no variable
grep -qF '$course$/Тальмера — Теплова рівновага, код 12/Задача 01' "$tmp/v.xml" || fail "--variants --moodle: no category of the first task"
if command -v xmllint >/dev/null; then
  xmllint --noout "$tmp/v.xml" 2>"$tmp/lint" || fail "--variants --moodle: not well-formed: $(head -n 3 "$tmp/lint")"
fi
if command -v pdftotext >/dev/null; then
  pdftotext -enc UTF-8 "$tmp/v.pdf" "$tmp/v.txt"
  # A page for each variant, «Варіант N» at its top; the key with the code last.
  pages=$(awk 'BEGIN { RS = "\f" } NF { n++ } END { print n }' "$tmp/v.txt")
  [ "$pages" = 4 ] || fail "--variants 3 --pdf: $pages pages, not 4"
  for number in 1 2 3; do
    [ "$(awk -v page="$number" 'BEGIN { RS = "\f" } NR == page { print $1, $2; exit }' "$tmp/v.txt")" = "Варіант $number" ] \
      || fail "--variants --pdf: page $number is not «Варіант $number»"
  done
  grep -q 'Код варіантів: 12\.' "$tmp/v.txt" || fail "--variants --pdf: the key has no code"
  variants 3 --topic balance --tasks 6 --seed 12 --pdf "$tmp/again.pdf"
  pdftotext -enc UTF-8 "$tmp/again.pdf" "$tmp/again.txt"
  cmp -s "$tmp/v.txt" "$tmp/again.txt" || fail "--variants --pdf: the same seed gave other variants"
fi
variants 3 --topic balance --tasks 6 --seed 12 --moodle "$tmp/again.xml"
cmp -s "$tmp/v.xml" "$tmp/again.xml" || fail "--variants --moodle: the same seed gave another file"
variants 3 --topic balance --tasks 6 --seed 13 --moodle "$tmp/other.xml"
cmp -s "$tmp/v.xml" "$tmp/other.xml" && fail "--variants --moodle: another seed gave the same file"
for file in "$tmp/no/such/v.pdf" "$tmp/no/such/v.xml" "$tmp"; do
  option=--pdf
  [[ $file == *.xml ]] && option=--moodle
  variants 2 "$option" "$file"
  status=$?
  [ "$status" = 2 ] || fail "--variants $option into $file: exit status $status, not 2"
  grep -qF 'не вдалося зберегти файл' "$tmp/err" || fail "--variants $option into $file: said $(head -c 200 "$tmp/err")"
done
[ -e "$tmp/no" ] && fail "--variants left something behind where it could not write"

# A file is written whole or not at all, and what cannot be written is refused before anything
# is: the file that was there stays as it was, nothing of the writer's own is left beside it,
# and the name is quoted as the options are (escapes, at most 60 characters).
files=$tmp/files
mkdir "$files"
bad=$'\xff'x.xml
escaped=$'\e]0;pwned\a\e[2J'.xml
long=$(head -c 120000 /dev/zero | tr '\0' n)
ln -s old.xml "$files/link.xml"
ln -s gone.xml "$files/dangling.xml"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$files/socket.xml"
mkfifo "$files/pipe.xml"
# arguments (in the folder of old files) | exit status | what standard error says | a file
# that must not be there afterwards
while IFS='|' read -r arguments want text absent; do
  printf 'the old file\n' >"$files/old.xml"
  printf 'another old file\n' >"$files/�x.xml"
  read -ra args <<<"$arguments"
  label="--variants 2 $(head -c 80 <<<"$arguments" | cat -v)"
  (cd "$files" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$talmera" --variants 2 "${args[@]}" >"$tmp/out" 2>"$tmp/err")
  status=$?
  [ "$status" = "$want" ] || fail "$label: exit status $status, not $want"
  grep -qF -- "$text" "$tmp/err" || fail "$label: said $(head -c 300 "$tmp/err"), not '$text'"
  LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$tmp/err" && fail "$label: wrote control characters"
  [ "$(wc -c <"$tmp/err")" -lt 1000 ] || fail "$label: said $(wc -c <"$tmp/err") bytes"
  [ "$(cat "$files/old.xml")" = 'the old file' ] || fail "$label: the old file changed"
  [ "$(cat "$files/�x.xml")" = 'another old file' ] || fail "$label: «�x.xml» changed"
  [ -n "$absent" ] && [ -e "$files/$absent" ] && fail "$label: made $absent"
  [ -z "$(find "$files" -name '.*~')" ] || fail "$label: left $(find "$files" -name '.*~')"
done <<TABLE
--moodle old.xml --pdf old.xml|2|називають один файл «old.xml»|
--pdf link.xml --moodle old.xml|2|називають один файл «link.xml»|
--pdf ./new.xml --moodle new.xml|2|називають один файл|new.xml
--moodle $bad|2|назва файлу «\xFFx.xml» для --moodle не є текстом у кодуванні системи|$bad
--pdf $bad|2|«\xFFx.xml» для --pdf|$bad
--moodle dangling.xml|2|файл «dangling.xml»: це посилання на файл, якого немає|gone.xml
--moodle socket.xml|2|файл «socket.xml»: це сокет, а не звичайний файл|
--pdf pipe.xml|2|файл «pipe.xml»: це канал (FIFO), а не звичайний файл|
--moodle $escaped/v.xml|2|файл «\e]0;pwned\x07\e[2J.xml/v.xml»: такої теки немає|
--moodle $long/v.xml|2|файл «nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn…»|
TABLE

# The size limit a user may set (ulimit -f, in 512-byte blocks): the program is not ended by
# its signal, says why, and the old file stays; a new file is not left half-written.
while IFS='|' read -r option name old; do
  rm -f "$files/$name"
  [ -n "$old" ] && printf '%s\n' "$old" >"$files/$name"
  (cd "$files" && ulimit -f 16 && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$talmera" --variants 40 "$option" "$name" >"$tmp/out" 2>"$tmp/err")
  status=$?
  said="файл більший, ніж можна записати"
  [ -n "$old" ] && said="$said; файл, що був, лишився без змін"
  [ "$status" = 2 ] && grep -qF "«$name»: $said" "$tmp/err" \
    || fail "--variants 40 $option under ulimit -f 16: status $status, said $(head -c 300 "$tmp/err")"
  if [ -n "$old" ]; then
    [ "$(cat "$files/$name")" = "$old" ] || fail "--variants 40 $option under ulimit -f 16: the old file changed"
  else
    [ -e "$files/$name" ] && fail "--variants 40 $option under ulimit -f 16: left $(wc -c <"$files/$name") bytes"
  fi
  [ -z "$(find "$files" -name '.*~')" ] || fail "--variants 40 $option under ulimit -f 16: left $(find "$files" -name '.*~')"
done <<TABLE
--moodle|k.xml|the old key
--moodle|n.xml|
--pdf|k.pdf|the old PDF
--pdf|n.pdf|
TABLE

# Programs writing one file at once: the last one's file stands, whole, and each says it wrote.
for seed in 1 2 3 4 5 6 7 8; do
  variants 10 --seed "$seed" --moodle "$tmp/alone-$seed.xml"
done
for round in $(seq 12); do
  pids=()
  for seed in 1 2 3 4 5 6 7 8; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$talmera" --variants 10 --seed "$seed" --moodle "$files/shared.xml" 2>"$tmp/err-$seed" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || fail "round $round: a writer of one file at once ended with status $?"
  done
  whole=
  for seed in 1 2 3 4 5 6 7 8; do
    cmp -s "$files/shared.xml" "$tmp/alone-$seed.xml" && whole=$seed
  done
  [ -n "$whole" ] || fail "round $round: eight writers at once left a file that is none of theirs"
done
[ -z "$(find "$files" -name '.*~')" ] || fail "writers at once left $(find "$files" -name '.*~')"

# No font with Cyrillic letters: --pdf refuses with the sentence the windows say, status 1,
# before either file is written.
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s/nofonts</dir><cachedir>%s/nofonts</cachedir></fontconfig>\n' "$tmp" "$tmp" >"$tmp/nofonts.conf"
FONTCONFIG_FILE=$tmp/nofonts.conf variants 2 --moodle "$files/nf.xml" --pdf "$files/nf.pdf"
status=$?
[ "$status" = 1 ] && grep -qF 'немає жодного шрифту з кириличними літерами' "$tmp/err" \
  || fail "--pdf without fonts: status $status, said $(head -c 300 "$tmp/err")"
[ -e "$files/nf.xml" ] || [ -e "$files/nf.pdf" ] && fail "--pdf without fonts wrote a file"

# A refusal quotes what it refuses so that a terminal shows it and does nothing else: control
# characters and direction marks escaped, at most 60 characters.
env -u DISPLAY -u WAYLAND_DISPLAY "$talmera" $'--x\e]0;title\a\e[2J\u202e' >"$tmp/out" 2>"$tmp/err"
grep -qF '«--x\e]0;title\x07\e[2J\u202E»' "$tmp/err" \
  || fail "an argument with escape codes is not quoted escaped: $(head -n 1 "$tmp/err" | od -c | head -n 3)"
LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$tmp/err" && fail "a refusal wrote control characters"
# Bytes that start no UTF-8 character (a stray one, one cut short, an overlong form) are shown
# by their codes, each alone.
env -u DISPLAY -u WAYLAND_DISPLAY "$talmera" $'--x\xff\xd0ї\xc0\xaf' >"$tmp/out" 2>"$tmp/err"
grep -qF '«--x\xFF\xD0ї\xC0\xAF»' "$tmp/err" \
  || fail "an argument that is no UTF-8 is not quoted byte by byte: $(head -n 1 "$tmp/err" | od -c | head -n 3)"
long=$(head -c 100000 /dev/zero | tr '\0' 7)
env -u DISPLAY -u WAYLAND_DISPLAY "$talmera" --seed "$long" >"$tmp/out" 2>"$tmp/err"
first=$(head -n 1 "$tmp/err")
quote=${first#*«}
quote=${quote%%»*}
[ "$(wc -m <<<"$quote")" -le 61 ] && [ "${quote: -1}" = "…" ] \
  || fail "a 100 000-character argument is quoted as ${#quote} characters: ${first:0:120}"
[ "$(wc -c <"$tmp/err")" -lt 2000 ] || fail "a 100 000-character argument is echoed: $(wc -c <"$tmp/err") bytes"

if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "Xvfb and xwininfo (xvfb, x11-utils) are needed to see the scaled window"
  [ $failures -eq 0 ] && exit 77
  exit 1
fi
# X servers of the test's own. A window larger than its screen is fitted to it, so the windows
# at 4 times are measured on a screen they fit.
trap 'kill "${servers[@]}"; rm -rf "$tmp"' EXIT
x_server 1280x1024 "$tmp" DISPLAY
x_server 2400x2000 "$tmp" large
export DISPLAY

# Starts the program at scale $1 (or with the variables given, VAR=VALUE..., and no --scale)
# and prints its main window's width and height once it is shown; prints what the program said
# instead where it ends without showing it.
window_size() {
  local arguments=(--scale "$1") settings=()
  if [[ $1 == *=* ]]; then
    settings=("$@")
    arguments=()
  fi
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "${settings[@]}" \
    "$talmera" "${arguments[@]}" 2>"$tmp/said" &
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
  [ "${dw#-}" -le 1 ] && [ "${dh#-}" -le 1 ] || fail "at 1.5 the window is not one and a half times as large"
fi

# A scale from the environment is held within the same bounds as --scale, with a line on
# standard error: too large is 4, too small or no number is 1.
while IFS='|' read -r variables times; do
  read -ra settings <<<"$variables"
  # shellcheck disable=SC2154 # x_server set $large
  read -r w h <<<"$(DISPLAY=$large window_size "${settings[@]}")"
  if [ -z "${w:-}" ] || [ -z "${w1:-}" ]; then
    fail "$variables: the main window was not shown"
  elif [ "$w" -ne $((times * w1)) ] || [ "$h" -ne $((times * h1)) ]; then
    fail "$variables: the main window is ${w}x$h, not $times times ${w1}x$h1"
  fi
  grep -q 'QT_SC' "$tmp/said" || fail "$variables: nothing said of the scale: $(cat "$tmp/said")"
  LC_ALL=C grep -v $'[\xd0\xd1\xd2]' "$tmp/said" | grep -q . && fail "$variables: said not in Ukrainian: $(cat "$tmp/said")"
done <<TABLE
QT_SCALE_FACTOR=50|4
QT_SCALE_FACTOR=0|1
QT_SCALE_FACTOR=-2|1
QT_SCALE_FACTOR=abc|1
QT_SCREEN_SCALE_FACTORS=50|4
QT_SCREEN_SCALE_FACTORS=0.1|1
QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=3|4
TABLE

# Text far too large for the windows (QT_FONT_DPI) is held within 96 to 384 as the scale is: the
# main window is shown, with a line that says so; text that is no number is dropped.
for dpi in 100000 abc; do
  read -r w h <<<"$(window_size QT_FONT_DPI=$dpi)"
  [ -n "${w:-}" ] || fail "QT_FONT_DPI=$dpi: the main window was not shown"
  grep -qF "QT_FONT_DPI=«$dpi»" "$tmp/said" || fail "QT_FONT_DPI=$dpi: nothing said of it: $(cat "$tmp/said")"
done

# --scale auto on this 1280×1024 screen: the largest scale at which every window is whole (the
# magic triangle, 760 pixels across, is the widest), larger than 1.5 and smaller than 2, and
# whole on the screen with room for a title bar (40 pixels) and borders (8) round it.
read -r wa ha <<<"$(window_size auto)"
echo "main window at --scale auto on 1280x1024: ${wa:-?}x${ha:-?}"
if [ -z "${wa:-}" ]; then
  fail "the main window was not shown at --scale auto"
elif [ -n "${w2:-}" ] && [ -n "${w15:-}" ]; then
  [ "$wa" -gt "$w15" ] && [ "$ha" -gt "$h15" ] || fail "at auto the window is not larger than at 1.5"
  [ "$wa" -lt "$w2" ] && [ "$ha" -lt "$h2" ] || fail "at auto the window is not smaller than at 2"
  [ $((wa + 16)) -le 1280 ] && [ $((ha + 48)) -le 1024 ] || fail "at auto the window does not fit"
fi

finish "command line: all checks passed"
