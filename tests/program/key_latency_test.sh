#!/bin/sh
# Key to screen on the real game, timed from outside (bench/key_latency_figures.sh):
# on the menu (Down, Up) and in play (d, q), 40 presses each. The game shows
# a key in the first frame that reads it: counted in frames, between the
# press and the change the frame pacer wakes once, to start the frame that
# reads the key and presents it. A pacer sleeping before the present, or a
# screen drawn before its actors move, shows the key a frame later: a
# second wake-up. A median past two frames (33 ms) or a 95th percentile past
# three (50 ms) means a frame is lost on the way too.
set -eu
build=$1
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
figures=$(KEY_LATENCY_LOGS="$logs" sh "$(dirname "$0")/../../bench/key_latency_figures.sh" "$build" 40) || {
  echo "$figures"
  exit 1
}
echo "$figures"
status=0
for screen in menu play; do
  # The wake-ups (nanoseconds) first, then each trial: milliseconds, press and change in nanoseconds.
  awk -v screen="$screen" '
    FNR == NR { wake[count++] = $1; next }
    NF == 3 {
      trials++
      woken = 0
      for (i = 0; i < count; i++) if (wake[i] > $2 && wake[i] <= $3) woken++
      if (woken != 1) { late++; print screen " trial " trials ": " woken " frames began between the press and the change" }
    }
    END {
      print screen ": " trials - late " of " trials " keys shown in the first frame after the press"
      if (trials == 0 || late > trials / 20) { print "FAIL: " screen ": " late " keys were not shown in the first frame"; exit 1 }
    }' "$logs/wakes" "$logs/$screen" || status=1
done
echo "$figures" | awk '
  /_median_ms / && $2 > 33 { print "FAIL: " $1 " is " $2 " ms, more than two frames"; bad = 1 }
  /_p95_ms / && $2 > 50 { print "FAIL: " $1 " is " $2 " ms, more than three frames"; bad = 1 }
  END { exit bad }' || status=1
exit "$status"
