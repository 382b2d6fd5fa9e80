#!/bin/sh
# The X connection lost during play, with the X server killed or the game's
# own connection cut by another client (XKillClient, as xkill does): the game
# ends as for any failure, with status 1 and a French line on standard error
# and in ERROR.txt naming the display, instead of Xlib's English line.
# Usage: lost_display_test.sh BUILD-FOLDER
set -eu
build=$1
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"
server=""
trap 'kill -9 "$game_pid" 2>/dev/null || true; [ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

lost_during_play() { # what, then how the connection goes
  what=$1
  how=$2
  start_xvfb 1280x1024x24
  export DISPLAY="$server_display"
  new_case
  (cd "$case_dir" && exec ./tarmigo) 2>"$work/stderr" &
  game_pid=$!
  wait_for_window
  sleep 0.5
  tap Return
  sleep 0.5
  case $how in
    server) kill "$server"; wait "$server" 2>/dev/null || true; server="" ;;
    client) xdotool windowkill "$window_id" ;;
  esac
  wait_for_exit
  [ -z "$server" ] || { kill "$server"; wait "$server" 2>/dev/null || true; server=""; }
  expected=$(printf "La connexion \340 l'affichage %s est perdue : le jeu s'arr\352te" "$DISPLAY")
  [ "$exit_status" -eq 1 ] || fail "$what: status $exit_status, standard error: $(cat "$work/stderr")"
  [ "$(cat "$case_dir/ERROR.txt" 2>/dev/null)" = "$expected" ] ||
    fail "$what: ERROR.txt holds \"$(cat "$case_dir/ERROR.txt" 2>&1)\""
  [ "$(cat "$work/stderr")" = "$expected" ] || fail "$what: standard error says \"$(cat "$work/stderr")\""
}

lost_during_play "the X server killed" server
lost_during_play "the game's connection cut" client
echo "the X server killed and the connection cut: status 1, the French line in ERROR.txt"
