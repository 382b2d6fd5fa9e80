#!/bin/sh
# The 1024 x 768 frame in a window of another size: scaled by the largest
# factor that fits, texts included, its 4:3 kept with black bars, its pixels
# sharp. The menu stands still, so its screenshots can be compared pixel by
# pixel with the window at the frame's own size:
# - at 2048 x 1536 every pixel of the frame is a 2 x 2 block of that pixel;
# - at 1366 x 768 the frame itself sits between black bars, nothing cut off;
# - F11 fills the screen and gives the window back, and so does Alt+Enter,
#   which is no Enter for the menu;
# - on a 1024 x 600 screen the window opens at 736 x 552, the whole frame in it;
# - where the desktop asks for twice the scale (Xft.dpi 192 in the X
#   resources, or GDK_SCALE=2), it opens at 2048 x 1536, each frame pixel a
#   2 x 2 block.
# Without a window manager the window opens at 0, 0.
# The test runs its own X servers, with screens of the sizes it needs.
# Usage: frame_scaling_test.sh BUILD-FOLDER
set -eu
build=$1
shots="$build/tests/program/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/program_helpers.sh"

server=""
# An X server of this test's own, with a screen of WxH; sets DISPLAY.
start_server() {
  screen=$1
  shift
  start_xvfb "${screen}x24" "$@"
  export DISPLAY="$server_display"
}
stop_server() {
  [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; }
  server=""
}
trap 'kill -9 "$game_pid" 2>/dev/null || true; stop_server' EXIT

geometry() { xwininfo -id "$window_id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                                              /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'; }
expect_geometry() {
  [ "$(geometry)" = "$1" ] || fail "$2: the window is $(geometry), not $1"
}
# Pixels that differ between two pictures in $shots.
differing() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | awk '{ printf "%d", $1 }'; }
expect_same() {
  [ "$(differing "$1" "$2")" -eq 0 ] || fail "$3: $(differing "$1" "$2") pixels differ"
}
# Scaled by a factor that is not whole, the GL and any reference round some
# pixel centres apart; averaged down to 256 x 192 they differ by less than
# 2 % of the full range, a frame moved or cut by 8 pixels by over 10 %.
expect_like() {
  convert "$shots/$1.png" -scale 256x192! "$shots/$1-averaged.png"
  convert "$shots/$2.png" -scale 256x192! "$shots/$2-averaged.png"
  error=$(compare -metric RMSE "$shots/$1-averaged.png" "$shots/$2-averaged.png" null: 2>&1 | tr -d '()' | awk '{ print $2 }')
  awk -v e="$error" 'BEGIN { exit !(e < 0.02) }' || fail "$3: the frame differs by $error"
}
# Every pixel of region WxH+X+Y of a screenshot is black.
expect_black() {
  area=$(echo "$2" | awk -F'[x+]' '{ print $1 * $2 }')
  [ "$(count_pixels "$1" "$2" 0 0 0 0 0 0)" -eq "$area" ] || fail "$1: $2 is not a black bar"
}
new_window_size() {
  xdotool windowsize --sync "$window_id" "$1" "$2"
  sleep 0.5
}
toggle_full_screen() {
  xdotool key --window "$window_id" "$1"
  sleep 0.7
}

start_server 2560x1600
start_game SDL_AUDIODRIVER=dummy
wait_for_window
sleep 1
expect_geometry 1024x768+0+0 "on a large screen"
screenshot scaling-1024

new_window_size 2048 1536
screenshot scaling-2048
convert "$shots/scaling-1024.png" -sample 200% "$shots/scaling-1024-doubled.png"
expect_same scaling-2048 scaling-1024-doubled "at 2048 x 1536"

new_window_size 1366 768
screenshot scaling-1366
convert "$shots/scaling-1366.png" -crop 1024x768+171+0 +repage "$shots/scaling-1366-frame.png"
expect_same scaling-1366-frame scaling-1024 "the frame between the bars at 1366 x 768"
expect_black scaling-1366 171x768+0+0
expect_black scaling-1366 171x768+1195+0

for keys in F11 alt+Return; do
  toggle_full_screen "$keys"
  expect_geometry 2560x1600+0+0 "after $keys"
  screenshot "scaling-full-$keys"
  # 2560 x 1600 holds the frame at 2133 x 1600, 213 pixels in.
  convert "$shots/scaling-full-$keys.png" -crop 2133x1600+213+0 +repage "$shots/scaling-full-frame.png"
  expect_like scaling-full-frame scaling-1024 "full screen after $keys"
  expect_black "scaling-full-$keys" 213x1600+0+0
  expect_black "scaling-full-$keys" 214x1600+2346+0
  toggle_full_screen "$keys"
  expect_geometry 1366x768+0+0 "after $keys again"
  screenshot "scaling-back-$keys"
  expect_same "scaling-back-$keys" scaling-1366 "the window given back after $keys"
done

tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
stop_server

start_server 1024x600
start_game SDL_AUDIODRIVER=dummy
wait_for_window
sleep 1
expect_geometry 736x552+0+0 "on a 1024 x 600 screen"
screenshot scaling-small
expect_like scaling-small scaling-1024 "on a 1024 x 600 screen"
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"

stop_server

at_twice_the_scale() { # what, then the game's settings
  what=$1
  shift
  start_game SDL_AUDIODRIVER=dummy "$@"
  wait_for_window
  sleep 1
  expect_geometry 2048x1536+0+0 "$what"
  screenshot scaling-desktop-2
  expect_same scaling-desktop-2 scaling-1024-doubled "$what"
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
}
# Kept through the resources' client leaving.
start_server 2560x1600 -noreset
echo "Xft.dpi: 192" | xrdb -merge
at_twice_the_scale "at Xft.dpi 192"
stop_server
start_server 2560x1600
at_twice_the_scale "with GDK_SCALE=2" GDK_SCALE=2

echo "2048 x 1536, 1366 x 768, F11 and Alt+Enter, a 1024 x 600 screen, twice the scale: the whole frame, scaled"
