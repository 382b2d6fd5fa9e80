#!/bin/sh
# The game's window: its title and size, the two ways to end the game that
# always exist, F2 and closing the window (both end with status 0), and a
# window resized past what the GL can draw.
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

# A window made wider than the GL can draw into (16384 pixels with Mesa) is
# given back at that width; the driver would crash drawing into a window of
# 32767 x 32767.
start_game
wait_for_window
xdotool windowsize "$window_id" 32767 600
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the game ended when its window was made 32767 pixels wide"
width=$(xwininfo -id "$window_id" | awk '/Width:/ { print $2 }')
[ "$width" -le 16384 ] || fail "the window stayed $width pixels wide"
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 in the widened window ended the game with status $exit_status"

rm -rf "$shots"
echo "window, F2, close and a widened window: ok"
