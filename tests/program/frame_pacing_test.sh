#!/bin/sh
# The real frame loop's pace: Xvfb has no vertical sync, so the pacer alone
# keeps frames 1/60 s apart. The benchmarks' present log, preloaded, notes the
# time of every frame (its request for the next one, as the menu at rest
# draws nothing) and the game's dt in it, and changes nothing the game draws.
# After a second of start-up, three seconds of the menu must run 60 frames a
# second, give or take 2, and the dt of 1/60 s frames in whole milliseconds:
# 0.016 or 0.017, 0.016 in about one frame of three. A wake-up that comes a
# millisecond late on a busy machine gives the odd 0.015 or 0.018, so three
# frames of four are enough; without the pacer's sleep none would be.
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"
work=$(mktemp -d)
frames="$work/frames"
trap 'kill -9 "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# dt is the first field of the game's frame clock.
dt_at=$(nm "$build/tarmigo" | awk '$3 == "FrameClock" { print $1 }')
[ -n "$dt_at" ] || fail "the game has no FrameClock symbol to read dt from"

start_game FRAME_LOG="$frames" LOG_DT_AT="$dt_at" LD_PRELOAD="$(preloadable "$build/bench/libpresent_log.so" "$work")"
wait_for_window
sleep 4.5
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"

# Each line of the log: the frame's time in ns, its dt.
awk '
  NR == 1 { start = $1 }
  { covered = ($1 - start) / 1e9 }
  covered < 1 || covered >= 4 { next }
  { if (!frames) first = $1; final = $1; frames++; dt[$2]++ }
  END {
    if (covered < 4) { printf "FAIL: the frames cover %.1f s, not 4\n", covered; exit 1 }
    fps = (frames - 1) / ((final - first) / 1e9)
    line = ""
    for (ms = 0; ms <= 100; ms++) { d = sprintf("%.3f", ms / 1000); if (d in dt) line = line " " d " x" dt[d] }
    paced = dt["0.016"] + dt["0.017"]
    printf "%.2f frames a second over 3 s; dt:%s\n", fps, line
    if (fps < 58 || fps > 62) { print "FAIL: not 60 +- 2 frames a second"; exit 1 }
    if (paced < 0.75 * frames) { printf "FAIL: only %d of %d frames have dt 0.016 or 0.017\n", paced, frames; exit 1 }
    share = dt["0.016"] / paced
    if (share < 0.2 || share > 0.45) { printf "FAIL: dt 0.016 in %.2f of the frames, not about 1/3\n", share; exit 1 }
  }
' "$frames"
