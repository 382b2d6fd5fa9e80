#!/bin/sh
# Whole-process figures of the real game on its play screen against an empty
# paced freeglut window of the same size, in the same run on one X server:
# CPU seconds per wall second, frames per second, the spread of frame times
# in whole milliseconds (what dt is made of), and peak resident memory.
# Usage: process_figures.sh BUILD-FOLDER [SECONDS]   (run under an X server)
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-10}
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

wait_for_window() {
  tries=0
  window=""
  while [ -z "$window" ]; do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "no window \"$1\"" >&2; exit 1; }
    [ -n "$window" ] || sleep 0.1
  done
  xdotool windowfocus --sync "$window"
}

# CPU share of $pid over $seconds of wall time, and its peak resident memory.
measure() {
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  cpu_share=$(awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%.3f", (b - a) / t / s }')
  peak_mb=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
}

# Frames per second and frame-time spread from a swap log, skipping the first second.
swap_figures() {
  awk 'NR == 1 { start = $1 } $1 - start < 1000000000 { next }
       { ms = int($1 / 1000000); if (frames) spread[ms - last]++; else first = $1
         last = ms; final = $1; frames++ }
       END { printf "%.1f frames/s   frame times:", (frames - 1) / ((final - first) / 1e9)
             for (d in spread) printf " %d ms x%d", d, spread[d]; printf "\n" }' "$1"
}

run_measured() { # name log command...
  name=$1 log=$2
  shift 2
  SWAP_LOG="$log" LD_PRELOAD="$build/bench/libswap_log.so" "$@" &
  pid=$!
}

report() {
  printf '%-22s cpu %s s/s   peak RSS %s MB   %s\n' "$1" "$cpu_share" "$peak_mb" "$(swap_figures "$2")"
}

# The yardstick: clears and swaps 60 times a second.
run_measured "empty window" "$work/empty.log" "$build/bench/empty-window"
wait_for_window "empty window"
sleep 1
measure
"$build/tests/program/close-window" "$window"
wait "$pid" || true
pid=""
empty_share=$cpu_share
report "empty window" "$work/empty.log"

# The game, on the first stage after "New Game".
cd "$build"
run_measured "game" "$work/game.log" ./tarmigo
wait_for_window "Programme vierge"
sleep 0.5
xdotool key Return
sleep 1
measure
xdotool key F2
wait "$pid" || true
pid=""
report "game, play screen" "$work/game.log"
awk -v g="$cpu_share" -v e="$empty_share" 'BEGIN { printf "CPU of the game / empty window: %.2f\n", g / e }'
