#!/bin/sh
# The display check's connection stays open until the game's window exists
# and is closed after it: with X calls logged from inside the game, no
# connection is closed before the window is created (a server that resets
# when its last client leaves would reset in that gap), and once the window
# is shown the game holds GLUT's connection alone.
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"

work=$(mktemp -d)
log="$work/log"
trap 'kill -9 "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_game X_CONNECTION_LOG="$log" LD_PRELOAD="$(preloadable "$build/tests/program/libx_connection_log.so" "$work")"
wait_for_window

events=$(tr '\n' ' ' <"$log")
# The check's connection is the first the game opens.
check=$(awk '$1 == "open" { print $2; exit }' "$log")
[ -n "$check" ] && [ "$(head -n 1 "$log")" = "open $check 1" ] ||
  fail "the first X call logged is not the check's connection: $events"
awk '$1 == "window" { exit found = 1 } $1 == "close" { exit 2 } END { exit !found }' "$log" ||
  fail "a connection was closed before the window existed: $events"
awk '$1 == "window" && $3 < 2 { exit 1 }' "$log" ||
  fail "the check's connection was not open when the window was made: $events"
awk -v check="$check" '$1 == "window" { made = 1 } made && $1 == "close" && $2 == check { closed = 1 }
                       END { exit !closed }' "$log" ||
  fail "the check's connection was not closed once the window existed: $events"
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
echo "display connection test passed: $events"
