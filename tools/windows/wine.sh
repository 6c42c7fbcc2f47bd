#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program of the Windows build under Wine, as CTest does with every test of it:
#   tools/windows/wine.sh PROGRAM.exe [ARGUMENT]...
# The Windows Qt's and MinGW's libraries are on Wine's search path; the Wine prefix is the
# cache's (~/.cache/talmera/wine), made on first use. Qt programs need an X display (Xvfb):
# without one they do not end. tools/windows/test.sh provides one.
set -euo pipefail
# shellcheck source=tools/windows/common.sh
source "$(dirname "$0")/common.sh"
export WINEPREFIX=${WINEPREFIX:-$cache/wine} WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs .NET or a web page, and Wine would offer to download them;
# no winemenubuilder, which would copy the Start menu's entries into this machine's own menu.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}
# Qt writes its messages and the tests' results to the debugger's output where no console is
# attached, as none is under CTest: to standard error and output instead.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the QT_ variables from Windows programs (they are meant for Linux's Qt) and passes
# WINEQT_NAME on as QT_NAME: so the test's own (CTest's QT_QPA_PLATFORM, ...) are passed on.
for name in $(compgen -e | grep '^QT_'); do
  export "WINE$name=${!name}"
done
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
# Wine's search path takes Windows paths: Z: is the Linux root.
export WINEPATH="Z:${prefix//\//\\}\\bin;Z:${runtime//\//\\};Z:${winpthread//\//\\}"
exec /usr/lib/wine/wine64 "$@"
