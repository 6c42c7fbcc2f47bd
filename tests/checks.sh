# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the test scripts share, sourced by them: a check that fails is said and counted, the
# script ends passing where none failed, and an X server of the script's own.

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The end of a script: says PASSED where no check failed; status 1 where any did.
finish() { # PASSED
  [ "$failures" -eq 0 ] && echo "$1"
  exit $((failures > 0))
}

# An X server of the script's own (Xvfb), with a screen of SIZE: it takes a free display and
# writes its number into FOLDER once ready. It must not reset when the last client leaves: a
# program started during a reset cannot connect. Sets the variable NAME to its display and adds
# the server to the array servers, for the script to end it.
servers=()
x_server() { # SIZE FOLDER NAME
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$2/display-$3" \
    2>"$2/xvfb-$3.log" &
  servers+=($!)
  for _ in $(seq 300); do
    [ -s "$2/display-$3" ] && break
    sleep 0.1
  done
  printf -v "$3" ':%s' "$(<"$2/display-$3")"
}
