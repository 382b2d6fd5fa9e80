#!/bin/sh
# Whole-process figures of the real game on its play screen against an empty
# paced freeglut window of the same size, in the same run on one X server:
# CPU seconds per wall second, frames per second (swaps), the game's own dt
# in every frame (read from its frame clock at each swap), and peak resident
# memory. Prints one "name value" line per figure.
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
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "no window \"$1\"" >&2; exit 1; }
    [ -n "$window" ] || sleep 0.1
  done
  xdotool windowfocus --sync "$window"
}

# CPU share of $pid over $seconds of wall time, and its peak resident memory.
measure() { # name
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$seconds" -v n="$1" \
    'BEGIN { printf "%s_cpu %.3f\n", n, (b - a) / t / s }'
  awk -v n="$1" '/VmHWM/ { printf "%s_peak_rss_mb %.1f\n", n, $2 / 1024 }' "/proc/$pid/status"
}

# Frames per second from a swap log, skipping the first second; for the game
# also how many frames had each dt.
swap_figures() { # name log
  awk -v n="$1" 'NR == 1 { start = $1 } $1 - start < 1000000000 { next }
       { if (!frames) first = $1; final = $1; frames++; dt[$2]++ }
       END { printf "%s_fps %.1f\n", n, (frames - 1) / ((final - first) / 1e9)
             if (n == "game") { line = ""
               for (ms = 1; ms <= 100; ms++) { d = sprintf("%.3f", ms / 1000); if (d in dt) line = line " " d "x" dt[d] }
               print "game_dt" line } }' "$2"
}

run_measured() { # log command...
  log=$1
  shift
  SWAP_LOG="$log" SWAP_LOG_DT_AT="${dt_at:-}" LD_PRELOAD="$build/bench/libswap_log.so" "$@" &
  pid=$!
}

# The yardstick: clears and swaps 60 times a second.
dt_at="" run_measured "$work/empty.log" "$build/bench/empty-window"
wait_for_window "empty window"
sleep 1
measure empty
"$build/tests/program/close-window" "$window"
wait "$pid" || true
pid=""
swap_figures empty "$work/empty.log"

# The game, on the first stage after "New Game"; dt is the first field of its frame clock.
cd "$build"
dt_at=$(nm ./tarmigo | awk '$3 == "FrameClock" { print $1 }')
run_measured "$work/game.log" ./tarmigo
wait_for_window "Programme vierge"
sleep 0.5
xdotool key Return
sleep 1
measure game
xdotool key F2
wait "$pid" || true
pid=""
swap_figures game "$work/game.log"
