#!/bin/sh
# The game's window: its title and size, and the two ways to end the game
# that always exist, F2 and closing the window. Both end with status 0.
set -eu
build=$1
shots=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

start_game
wait_for_window
geometry=$(xwininfo -id "$window_id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$geometry" = "1024x768" ] || fail "window is $geometry, not 1024x768"
sleep 0.5
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"

start_game
wait_for_window
sleep 0.5
"$build/tests/program/close-window" "$window_id"
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "closing the window ended the game with status $exit_status"

rm -rf "$shots"
echo "window, F2 and close: ok"
