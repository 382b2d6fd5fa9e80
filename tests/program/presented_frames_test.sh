#!/bin/sh
# The game presents a frame only when it changed, yet the window never shows
# anything but the game: at rest on the menu the loop runs 60 frames a second
# and presents nothing, while a window mapped over the game and taken away, a
# window moved across it, a resize and an unmap and map (an iconify without
# window manager) are each drawn again at once, pixel for pixel, and a key
# shows at once too. The benchmarks' present log, preloaded, times the presents and
# the frames.
set -eu
build=$1
shots=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"
cover_pid=""
trap 'kill -9 "$game_pid" $cover_pid 2>/dev/null || true; rm -rf "$shots"' EXIT

# The pixels of two screenshots that differ, in a region WxH+X+Y of both.
differing_pixels() { # shot shot geometry
  compare -metric AE "$shots/$1.png[$3]" "$shots/$2.png[$3]" null: 2>&1 || true
}
expect_same() { # shot shot geometry what
  [ "$(differing_pixels "$1" "$2" "$3")" = 0 ] ||
    fail "$4: $(differing_pixels "$1" "$2" "$3") pixels of $3 differ from the menu at rest"
}

uncover() {
  remove_cover
  sleep 0.3
}

start_game PRESENT_LOG="$shots/presents" FRAME_LOG="$shots/frames" LD_PRELOAD="$(preloadable "$build/bench/libpresent_log.so" "$shots")"
wait_for_window
sleep 1
screenshot rest
sleep 2.5

cover 0 0 1024 768
sleep 0.3
uncover
screenshot uncovered
expect_same rest uncovered 1024x768+0+0 "a window mapped over the game and taken away"

# Moved from one corner to the other, the window stays partly over the game:
# only the corner it left is exposed.
cover 0 0 500 400
sleep 0.3
xdotool windowmove --sync "$cover_id" 524 368
sleep 0.3
screenshot moved
expect_same rest moved 500x400+0+0 "the corner a window moved away from"
uncover

xdotool windowsize --sync "$window_id" 800 600
sleep 0.3
screenshot smaller
[ "$(convert "$shots/smaller.png" -format %k info:)" -gt 1000 ] || fail "the window made smaller shows no game"
xdotool windowsize --sync "$window_id" 1024 768
sleep 0.3
screenshot resized
expect_same rest resized 1024x768+0+0 "a window made smaller and given its size back"

xdotool windowunmap --sync "$window_id"
sleep 0.3
xdotool windowmap --sync "$window_id"
sleep 0.3
screenshot mapped
expect_same rest mapped 1024x768+0+0 "a window unmapped and mapped again"

xdotool windowfocus --sync "$window_id"
tap Down
screenshot down
[ "$(differing_pixels rest down 1024x768+0+0)" -gt 1000 ] || fail "Down did not move the highlight on screen"

tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"

# From 1.5 s to 3 s after the first frame the menu was at rest.
awk -v frames="$shots/frames" '
  FNR == 1 && FILENAME == frames { start = $1 }
  { at = ($1 - start) / 1e9 }
  at < 1.5 || at >= 3 { next }
  FILENAME == frames { ran++; next }
  { presented++ }
  END {
    printf "at rest: %d frames and %d presents in 1.5 s\n", ran, presented
    if (ran < 80) { print "FAIL: the frame loop did not keep running at rest"; exit 1 }
    if (presented > 0) { print "FAIL: the menu at rest still presents frames"; exit 1 }
  }' "$shots/frames" "$shots/presents"
