#!/bin/sh
# Key to screen on the real game, as a player feels it: key-latency presses
# keys with XTest and polls a small region of the window with XGetImage
# until it changes. On the menu Down and Up take turns and the region is
# "New Game", red when highlighted; in play d and q take turns and the
# region is the player standing on the floor, which turns and scrolls.
# Prints the median and the 95th percentile of each as "name value" lines,
# in milliseconds.
# With KEY_LATENCY_LOGS=FOLDER the game runs with the present log preloaded
# (bench/present_log.cpp): its frame pacer's wake-ups go to FOLDER/wakes,
# and each trial's line (bench/key_latency.cpp) to FOLDER/menu and FOLDER/play.
# Usage: key_latency_figures.sh BUILD-FOLDER [TRIALS]   (run under an X server of its own)
set -eu
build=$(cd "$1" && pwd)
trials=${2:-100}
. "$(dirname "$0")/../tests/program/program_helpers.sh"
work=$(mktemp -d)
# A trial that fails leaves a screenshot here.
shots="$build/bench/screenshots"
mkdir -p "$shots"
trap 'kill -9 "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

measure() { # name region keys...
  name=$1
  region=$2
  shift 2
  "$build/bench/key-latency" "$window_id" "$trials" "$region" "$@" >"$work/$name" ||
    { screenshot "fail-$name"; fail "key-latency on the $name: $(tail -n 1 "$work/$name")"; }
  [ -z "${KEY_LATENCY_LOGS:-}" ] || cp "$work/$name" "$KEY_LATENCY_LOGS/$name"
  tail -n 1 "$work/$name" | awk -v n="$name" '{ print n "_key_latency_median_ms", $2; print n "_key_latency_p95_ms", $4 }'
}

if [ -n "${KEY_LATENCY_LOGS:-}" ]; then
  start_game SDL_AUDIODRIVER=dummy WAKE_LOG="$KEY_LATENCY_LOGS/wakes" \
    LD_PRELOAD="$(preloadable "$build/bench/libpresent_log.so" "$work")"
else
  start_game SDL_AUDIODRIVER=dummy
fi
wait_for_window
sleep 1
# "New Game" is drawn from (300, 450) up, in window pixels from the bottom.
measure menu 460x85+300+253 Down Up

tap Return
sleep 1.5
# A few steps right, clear of the dynamite bouncing on the left.
xdotool keydown d
sleep 0.25
xdotool keyup d
sleep 0.5
# The player lands at x 300 on the floor, whose top is 64 pixels up.
measure play 80x100+290+610 d q

tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
