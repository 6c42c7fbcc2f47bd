#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tests the Windows release under Wine, on an X display of its own (Xvfb):
#   1. every test of the Windows build, by CTest (each runs under tools/windows/wine.sh; the
#      window tests headless, QT_QPA_PLATFORM=offscreen, as on Linux)
#   2. the numbers core: the table of tools/numbers_table.cpp from the Windows build and from
#      the Linux build (build/, TALMERA_LINUX_BUILD moves it) must be the same bytes
#   3. the zip: a graphical program, exactly the libraries and plugins it loads, stripped, and
#      nothing a developer uses
#   4. the program from the unpacked zip (tools/windows/drive.sh): a calculation by keys and
#      every window of the menu; it loads nothing from outside its folder and writes nothing;
#      its command line writes a PDF with no window and no box
#   5. the installer, silently: per user and for all users; the Start-menu entries start the
#      program, the projector's one and a half times as large; the uninstaller leaves no file
#      and no registry key of it
# Screenshots go to build-windows/screens. Run tools/windows/build.sh first.
set -uo pipefail
# shellcheck source=tools/windows/common.sh
source "$(dirname "$0")/common.sh"
build=${TALMERA_WINDOWS_BUILD:-$root/build-windows}
linux=${TALMERA_LINUX_BUILD:-$root/build}
[ -f "$build/talmera.exe" ] || fail "there is no Windows build in $build: run tools/windows/build.sh first."

need_packages wine64 fonts-wine xvfb xauth xdotool xclip x11-utils imagemagick \
  libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxinerama1 libxcomposite1

# A Wine prefix of this run's own, as a freshly installed Windows: nothing an earlier run
# installed or left can be in it.
mkdir -p "$cache" || fail "cannot create $cache."
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
WINEPREFIX=$(mktemp -d "$cache/wine-test.XXXXXX") || fail "cannot create a Wine prefix in $cache."
# (No Mono, Gecko or winemenubuilder: see wine.sh.)
export WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
scratch=$(mktemp -d)
screens=$build/screens
rm -rf "$screens"
mkdir -p "$screens"
failed=()
step() { stage "$*"; }
# Waits for every program in the Wine prefix to end, for two minutes at most; then ends them.
settle() {
  timeout 120 $wineserver -w && return 0
  $wineserver -k
  return 1
}
failure() {
  printf '[%4ds] FAILED: %s\n' $((SECONDS - started)) "$*"
  failed+=("$*")
}

# An X server of the test's own.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
cleanup() {
  $wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$scratch" "$WINEPREFIX"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start."
DISPLAY=:$(<"$scratch/display")
export DISPLAY

step "making the Wine prefix $WINEPREFIX"
$wine wineboot --init >"$scratch/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 3 "$scratch/wineboot.log")"
settle
# Wine draws the windows' frames itself, as Windows does, instead of leaving them to a window
# manager: with one, Wine waits for it at every window that is hidden, and its frames shift
# the windows (a test of where a window starts sees it 4 pixels off).
$wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
settle

step "1. every test of the Windows build under Wine"
if ! ctest --test-dir "$build" --output-on-failure --timeout 600 >"$build/ctest-wine.log" 2>&1; then
  grep -E '(Failed|\*\*\*|Not Run|Timeout)' "$build/ctest-wine.log"
  failure "tests under Wine (see $build/ctest-wine.log)"
fi
grep -E 'tests passed|Total Test time' "$build/ctest-wine.log"

step "2. the numbers core's table, Windows against Linux"
if [ ! -f "$linux/build.ninja" ] && [ ! -f "$linux/Makefile" ]; then
  failure "there is no Linux build in $linux to compare with: run ./setup.sh first"
elif ! cmake --build "$linux" --target numbers_table >"$scratch/linux-table.log" 2>&1; then
  failure "the Linux numbers_table did not build: $(tail -n 3 "$scratch/linux-table.log")"
else
  "$linux/tools/numbers_table" "$scratch/linux.txt"
  "$root/tools/windows/wine.sh" "$(find "$build" -name numbers_table.exe | head -n 1)" \
    "Z:${scratch//\//\\}\\windows.txt"
  if cmp -s "$scratch/linux.txt" "$scratch/windows.txt"; then
    echo "the same $(wc -c <"$scratch/linux.txt") bytes, $(wc -l <"$scratch/linux.txt") lines"
  else
    diff "$scratch/linux.txt" "$scratch/windows.txt" | head -n 20
    failure "the Windows numbers core's table differs from Linux's"
  fi
fi

step "3. the zip's folder"
zip=$(echo "$build"/talmera-*-win64.zip)
unpacked=$scratch/usb
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || failure "the zip did not unpack"
folder=$(echo "$unpacked"/talmera-*)
objdump=x86_64-w64-mingw32-objdump
if [ ! -f "$folder/talmera.exe" ]; then
  failure "the zip holds no talmera.exe"
else
  (cd "$folder" && find . -type f | sort | sed 's|^\./||') | tee "$scratch/files" | sed 's/^/  /'
  headers=$($objdump -p "$folder/talmera.exe")
  grep -q 'Subsystem.*Windows GUI' <<<"$headers" || failure "talmera.exe is not a graphical program"
  # The libraries every file imports: each one that is not Windows' own (nor one of its API
  # sets, api-ms-win-*) must be in the folder, and each library in the folder must be imported
  # by something, but the print module and the plugins, which are loaded by name: that they
  # are is seen when the program runs, below.
  system_dlls=$(find /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/ -mindepth 1 -maxdepth 1 -printf '%f\n' \
    | tr '[:upper:]' '[:lower:]')
  imported=$(find "$folder" -iname '*.dll' -o -iname '*.exe' | while read -r file; do
    $objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'
  done | tr '[:upper:]' '[:lower:]' | sort -u)
  for dll in $imported; do
    grep -qxF "$dll" <<<"$system_dlls" && continue
    [[ $dll == api-ms-win-* || $dll == ext-ms-* ]] && continue
    [ -n "$(find "$folder" -maxdepth 1 -iname "$dll")" ] || failure "$dll is imported but not in the folder"
  done
  echo "imported by the program and its libraries: $(tr '\n' ' ' <<<"$imported")"
  for file in $(cd "$folder" && find . -maxdepth 1 -iname '*.dll' | sed 's|^\./||'); do
    [ "$file" = talmera-print.dll ] && continue
    grep -qixF "$file" <<<"$imported" || failure "$file is in the folder but nothing imports it"
  done
  unexpected=$(grep -viE '^(talmera\.exe|talmera-print\.dll|[^/]*\.dll|plugins/(platforms|styles)/[^/]*\.dll|qt\.conf|translations/qtbase_uk\.qm|licenses/[^/]*\.txt)$' "$scratch/files")
  [ -z "$unexpected" ] || failure "the folder holds files that are none of the program's: $unexpected"
  for file in $(cd "$folder" && find . -iname '*.dll' -o -iname '*.exe' | sed 's|^\./||'); do
    sections=$($objdump -h "$folder/$file")
    symbols=$(x86_64-w64-mingw32-nm "$folder/$file" 2>&1)
    if grep -q '\.debug_' <<<"$sections"; then failure "$file has debugging sections"; fi
    if ! grep -q 'no symbols' <<<"$symbols"; then failure "$file has a symbol table"; fi
  done
fi

# The prefix's files and the registry's Software keys, to see what a program or an installation
# leaves.
state() {
  settle
  (cd "$WINEPREFIX/drive_c" && find . | sort) >"$1.files"
  $wine reg export 'HKCU\Software' "Z:${1//\//\\}.user.reg" /y >/dev/null 2>&1
  $wine reg export 'HKLM\Software' "Z:${1//\//\\}.machine.reg" /y >/dev/null 2>&1
  settle
  iconv -f UTF-16 -t UTF-8 "$1.user.reg" | tr -d '\r' >"$1.registry"
  iconv -f UTF-16 -t UTF-8 "$1.machine.reg" | tr -d '\r' >>"$1.registry"
}
step "4. the program from the zip's folder, by keys"
if [ -f "$folder/talmera.exe" ]; then
  before=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
  state "$scratch/before-run"
  # Only Wine's own libraries and the folder's: no search path to the build's.
  (unset WINEPATH; WINEDEBUG=+loaddll "$root/tools/windows/drive.sh" "$folder" "$screens") \
    || failure "the program under Wine (see the screenshots in $screens)"
  after=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
  [ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after"); failure "the program changed its folder"; }
  state "$scratch/after-run"
  if diff "$scratch/before-run.files" "$scratch/after-run.files" \
    && diff "$scratch/before-run.registry" "$scratch/after-run.registry"; then
    echo "no file and no registry key was made or changed in the Wine prefix"
  else
    failure "the program left files or registry keys in the Wine prefix"
  fi
  # Every library loaded that is not Wine's own came from the folder (Wine's log doubles the
  # backslashes).
  native=$(grep -a 'Loaded L"' "$screens/talmera.log" | grep -a ': native' \
    | sed -e 's/.*Loaded L"\([^"]*\)".*/\1/' -e 's/\\\\/\//g')
  # shellcheck disable=SC2001 # every line of it
  sed 's/^/  loaded /' <<<"$native"
  outside=$(grep -avF "Z:$folder/" <<<"$native")
  [ -z "$outside" ] || failure "the program loaded libraries from outside its folder: $outside"
  for library in plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
    talmera-print.dll Qt6PrintSupport.dll; do
    grep -qaxF "Z:$folder/$library" <<<"$native" || failure "the program did not load $library"
  done
  # The command line from the zip's folder, as a script or a scheduled task runs it: a PDF with
  # no window and no box (one would wait for ever), and its refusals in Ukrainian.
  (cd "$scratch" && unset WINEPATH && timeout 120 $wine "$folder/talmera.exe" --variants 2 --pdf zip.pdf >zip.out 2>zip.err)
  status=$?
  if [ "$status" != 0 ] || [ "$(head -c 5 "$scratch/zip.pdf" 2>/dev/null)" != "%PDF-" ]; then
    failure "talmera.exe --variants 2 --pdf from the zip: exit status $status, no PDF; said $(head -c 300 "$scratch/zip.err")"
  fi
  (cd "$scratch" && unset WINEPATH && timeout 120 $wine "$folder/talmera.exe" --variants 2 --pdf nowhere/zip.pdf >zip.out 2>zip.err)
  status=$?
  [ "$status" = 2 ] && grep -qF 'не вдалося зберегти файл «nowhere\zip.pdf»: такої теки немає' "$scratch/zip.err" \
    || failure "talmera.exe --pdf into no folder from the zip: exit status $status, said $(head -c 300 "$scratch/zip.err")"
  settle
fi

step "5. the installer"
setup=$(echo "$build"/talmera-*-setup.exe)
# The keys to «Файл», «Вихід» (N6) once F10 has opened the first menu at its first item, from the
# program's own description of its menu (talmera --menu).
exit_keys=()
IFS='|' read -r _ across down _ <<<"$($wine "$folder/talmera.exe" --menu 2>/dev/null | tr -d '\r' | grep '^N6|')"
for ((i = 0; i < ${across:-0}; i++)); do exit_keys+=(key Right sleep 0.3); done
for ((i = 0; i < ${down:-0}; i++)); do exit_keys+=(key Down sleep 0.3); done
[ -n "${down:-}" ] || failure "talmera.exe --menu did not describe the menu"
# install MODE FOLDER PROGRAMS KEY: a silent installation with the options MODE, which must put
# the program into FOLDER and its shortcuts into PROGRAMS (the Start menu's programs), and its
# "Apps" entry under KEY; the entries must start it, and the uninstaller remove every trace.
install() {
  local mode=$1 target=$2 programs=$3 key=$4 name options
  read -ra options <<<"$mode"
  name=$(tr -c 'A-Za-z\n' '-' <<<"$mode")
  state "$scratch/before$name"
  $wine "$setup" "${options[@]}" >/dev/null 2>&1
  settle || failure "$setup $mode did not end"
  local unix_target=$WINEPREFIX/drive_c/${target#C:/}
  local unix_programs=$WINEPREFIX/drive_c/${programs#C:/}
  [ -f "$unix_target/talmera.exe" ] || { failure "$setup $mode put no talmera.exe into $target"; return; }
  echo "installed into $target: $(cd "$unix_target" && find . -type f | wc -l) files"
  diff <(cd "$folder" && find . -type f | sort) <(cd "$unix_target" && find . -type f ! -name uninstall.exe | sort) \
    || failure "the installation holds other files than the zip"
  for link in "Тальмера.lnk" "Тальмера для проєктора.lnk"; do
    [ -f "$unix_programs/$link" ] || failure "no «$link» in $programs"
  done
  # The "Apps" entry, read from an export (reg query writes in the console's code page).
  $wine reg export "$key" "Z:${scratch//\//\\}\\entry.reg" /y >/dev/null 2>&1
  settle
  local entry
  entry=$(iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" 2>/dev/null | tr -d '\r')
  rm -f "$scratch/entry.reg"
  grep -qxF '"DisplayName"="Тальмера"' <<<"$entry" || failure "no «Тальмера» entry in $key"
  # The Start-menu entries start the program: at 1 and at 1.5.
  local widths=()
  for link in "Тальмера.lnk" "Тальмера для проєктора.lnk"; do
    $wine start /unix "$unix_programs/$link" >/dev/null 2>&1
    local id=""
    for _ in $(seq 300); do
      id=$(xdotool search --onlyvisible --name '^Тальмера$' 2>/dev/null | head -n 1) && [ -n "$id" ] && break
      sleep 0.1
    done
    if [ -z "$id" ]; then
      failure "«$link» did not start the program"
      continue
    fi
    sleep 1
    widths+=("$(xwininfo -id "$id" | awk '$1 == "Width:" { print $2 }')")
    import -window root "$screens/start-menu-$name-${#widths[@]}.png"
    # «Файл», «Вихід» ends it.
    xdotool windowfocus --sync "$id" key F10 sleep 0.5 "${exit_keys[@]}" key Return
    settle || failure "«Файл», «Вихід» did not end the program started from «$link»"
  done
  echo "the main window from the Start menu: ${widths[*]} pixels wide, with its frame"
  if [ ${#widths[@]} -eq 2 ]; then
    # The main window is 547 pixels wide inside its frame, which is as wide at any scale.
    local frame=$((widths[0] - 547))
    local dw=$((2 * (widths[1] - frame) - 3 * 547))
    [ ${dw#-} -le 1 ] || failure "the projector's entry does not make the window one and a half times as wide"
  fi
  # The uninstaller, as the "Apps" entry calls it, silently.
  local quiet
  quiet=$(sed -n 's/^"QuietUninstallString"="\(.*\)"$/\1/p' <<<"$entry" | sed -e 's/\\"/"/g' -e 's/\\\\/\\/g')
  echo "uninstalling: $quiet"
  [ -n "$quiet" ] || failure "no QuietUninstallString in $key"
  # "PROGRAM" OPTIONS...; the uninstaller goes on from a copy of itself in the temporary folder,
  # which Wine's server waits for.
  local uninstaller=${quiet#\"} options
  options=${uninstaller#*\" }
  uninstaller=${uninstaller%%\"*}
  # shellcheck disable=SC2086
  $wine "$uninstaller" $options >/dev/null 2>&1
  settle || failure "the uninstaller did not end"
  state "$scratch/after$name"
  # What every NSIS uninstaller leaves: the copy of itself it ran from, in the temporary folder,
  # which Windows deletes at the next restart (where the uninstaller may ask it to).
  diff "$scratch/before$name.files" "$scratch/after$name.files" >"$scratch/files.diff"
  local own left
  own=$(grep -E '^> \./users/[^/]+/Temp/~nsu[0-9A-Za-z]*\.tmp(/Un\.exe)?$' "$scratch/files.diff")
  left=$(grep -E '^[<>]' "$scratch/files.diff" | grep -vxF "$own")
  [ -z "$own" ] || echo "after uninstalling, the uninstaller's own copy, for Windows to delete: $(tr '\n' ' ' <<<"${own//> /}")"
  if [ -z "$left" ]; then
    echo "after uninstalling: no file of the program left"
  else
    echo "$left"
    failure "uninstalling after «$mode» left files"
  fi
  if diff "$scratch/before$name.registry" "$scratch/after$name.registry" >"$scratch/registry.diff"; then
    echo "after uninstalling: no registry key or value left"
  else
    cat "$scratch/registry.diff"
    failure "uninstalling after «$mode» left registry keys"
  fi
}
USER=${USER:-$(id -un)}
user_programs="C:/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
install "/S /CurrentUser" "C:/users/$USER/AppData/Local/Programs/Talmera" "$user_programs" \
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talmera'
install "/S" "C:/Program Files/Talmera" "C:/ProgramData/Microsoft/Windows/Start Menu/Programs" \
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talmera'

if ((${#failed[@]})); then
  stage "FAILED under Wine: ${#failed[@]} check(s)"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
stage "the Windows release passed every check under Wine"
