#!/bin/sh
# Windows of other programs lying over the game, then taken away, leave
# nothing of themselves in it, on a bare X server and under a window manager:
# - uncovered at the very moment the game shows part of a frame (a second
#   client in the game's process unmaps its cover right before the copy);
# - mapped and killed at random moments.
# Both during play, where the enemies move and each frame changes in a few
# places, in the window and, under a window manager, in full screen.
# Each cover leaves some of the game uncovered, as a window wholly covered
# gets no frames from freeglut. 100 ms after each cover goes, not one magenta pixel is left in the window.
# Usage: window_covers_test.sh BUILD-FOLDER   (run under an X server of its own)
set -eu
build=$1
shots=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"
cover_pid=""
manager=""
trap 'kill -9 "$game_pid" $cover_pid 2>/dev/null || true; stop_window_manager; rm -rf "$shots"' EXIT

magenta_pixels() {
  convert "$shots/$1.png" -alpha off -fuzz 2% -fill black +opaque "#FF00FF" -fill white -opaque "#FF00FF" \
    -format "%[fx:int(mean * w * h + 0.5)]" info:
}
# What the screen shows where the game's window lies: reading the game's
# window alone would not show a window that covers it.
screen_shot() {
  place=$(xwininfo -id "$window_id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                                          /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }')
  import -window root -crop "$place" +repage "$shots/$1.png"
}
expect_no_cover() { # shot what
  [ "$(magenta_pixels "$1")" -eq 0 ] || fail "$2: $(magenta_pixels "$1") pixels of the cover are left in the window"
}
# Waits for the preloaded client to answer a request in the control folder.
wait_for_answer() {
  tries=0
  until [ -e "$shots/control/$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "the game showed no frame for the cover's client to $2"
    sleep 0.05
  done
  rm -f "$shots/control/$1"
}

uncover_at_presents() { # setting
  mkdir -p "$shots/control"
  start_game COVER_CONTROL="$shots/control" SDL_AUDIODRIVER=dummy \
    LD_PRELOAD="$(preloadable "$build/tests/program/libuncover_at_present.so" "$shots")"
  wait_for_window
  sleep 1
  tap Return
  for round in 1 2 3 4 5; do
    touch "$shots/control/cover"
    wait_for_answer covered "cover"
    sleep 0.1
    screen_shot covered
    [ "$(magenta_pixels covered)" -gt 100000 ] || fail "$1: the cover did not lie over the game"
    touch "$shots/control/uncover"
    wait_for_answer uncovered "uncover"
    sleep 0.1
    screen_shot uncovered
    expect_no_cover uncovered "$1, uncovered as a frame was shown (round $round)"
  done
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
}

covers_during_play() { # setting, then F11 for full screen
  start_game SDL_AUDIODRIVER=dummy
  wait_for_window
  sleep 1
  [ $# -lt 2 ] || { tap F11; sleep 0.5; }
  tap Return
  sleep 0.5
  xdotool search --onlyvisible --class "$GameWindowClass" >/dev/null || fail "$1: no game to cover"
  for round in $(seq 1 15); do
    cover 0 0 1000 740
    # Held for 0 to 190 ms, so that it goes at any point of a frame.
    sleep "0.$(awk -v r="$round" 'BEGIN { srand(r); printf "%02d", int(rand() * 20) }')"
    remove_cover
    sleep 0.1
    screen_shot play-uncovered
    expect_no_cover play-uncovered "$1, a cover taken away during play (round $round)"
  done
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
}

uncover_at_presents "a bare X server"
covers_during_play "a bare X server"
for wm in openbox xfwm4; do
  start_window_manager "$wm"
  uncover_at_presents "$wm"
  covers_during_play "$wm"
  covers_during_play "$wm, full screen" F11
  stop_window_manager
done

echo "covers taken away as frames were shown and during play, bare and under openbox and xfwm4: nothing left of them"
