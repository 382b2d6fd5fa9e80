#!/bin/sh
# Key to screen on the real game, timed from outside (bench/key_latency_figures.sh):
# on the menu (Down, Up) and in play (d, q), 40 presses each. The game shows
# a key in the first frame that reads it, about half a frame plus the
# frame's own work after the press; a median past two frames (33 ms) or a
# 95th percentile past three (50 ms) means a frame is lost on the way.
set -eu
build=$1
figures=$(sh "$(dirname "$0")/../../bench/key_latency_figures.sh" "$build" 40) || {
  echo "$figures"
  exit 1
}
echo "$figures"
echo "$figures" | awk '
  /_median_ms / && $2 > 33 { print "FAIL: " $1 " is " $2 " ms, more than two frames"; bad = 1 }
  /_p95_ms / && $2 > 50 { print "FAIL: " $1 " is " $2 " ms, more than three frames"; bad = 1 }
  END { exit bad }'
