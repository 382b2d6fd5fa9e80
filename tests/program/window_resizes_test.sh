#!/bin/sh
# The game's window resized by another client at an edge drag's pace and
# faster, during play, on a bare X server and under openbox and xfwm4: 60 and 100
# resizes a second, and a large size followed 5 ms later by a small one.
# The game plays on, says nothing on standard error, shows the whole menu
# again once its size is given back, and F2 ends it with status 0.
# Usage: window_resizes_test.sh BUILD-FOLDER   (run under an X server of its own)
set -eu
build=$1
shots=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"
manager=""
trap 'kill -9 "$game_pid" 2>/dev/null || true; stop_window_manager; rm -rf "$shots"' EXIT

storm() { # what, then resize-storm's arguments after the window
  # A storm that outlives the window fails on it: the game's end says why.
  stormed=0
  "$build/tests/program/resize-storm" "$window_id" "$@" 2>/dev/null || stormed=$?
  sleep 0.3
  kill -0 "$game_pid" 2>/dev/null || fail "$what: the game ended under $* ($(cat "$shots/errors"))"
  [ "$stormed" -eq 0 ] || fail "$what: resize-storm $* failed"
}

resized_during_play() { # setting
  what=$1
  start_game SDL_AUDIODRIVER=dummy 2>"$shots/errors"
  wait_for_window
  sleep 1
  screenshot menu
  tap Return
  storm 60 3
  storm 100 3
  storm pairs 15
  xdotool windowsize --sync "$window_id" 1024 768
  tap Escape
  sleep 0.5
  screenshot menu-again
  differing=$(compare -metric AE "$shots/menu.png" "$shots/menu-again.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "$what: after the resizes $differing pixels of the menu differ"
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "$what: F2 ended the game with status $exit_status"
  [ ! -s "$shots/errors" ] || fail "$what: the game said: $(cat "$shots/errors")"
}

resized_during_play "a bare X server"
for wm in openbox xfwm4; do
  start_window_manager "$wm"
  resized_during_play "$wm"
  stop_window_manager
done

echo "60 and 100 resizes a second and large-then-small pairs, bare and under openbox and xfwm4: the game plays on"
