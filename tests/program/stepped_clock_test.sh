#!/bin/sh
# The real frame loop under a monotonic clock that steps 60 s back two
# seconds after start: the frame schedule then lies a minute ahead, and a
# pacer that slept until it froze the game. The game must go on drawing
# frames and reading keys: F2 still ends it within a second.
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"

work=$(mktemp -d)
trap 'kill -9 "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_game LD_PRELOAD="$(preloadable "$build/tests/program/libmonotonic_clock_step.so" "$work")" \
  MONOTONIC_STEP_AFTER_S=2 MONOTONIC_STEP_BACK_S=60
wait_for_window
sleep 3
xdotool key F2
tries=0
while kill -0 "$game_pid" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -le 10 ] || fail "F2 did not end the game within 1 s of the clock's step"
  sleep 0.1
done
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
echo "stepped clock: F2 seen after the clock stepped 60 s back"
