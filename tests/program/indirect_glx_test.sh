#!/bin/sh
# The game on indirect GLX (LIBGL_ALWAYS_INDIRECT=1, an X server with
# +iglx), whose GL may lack frame buffers, answer queries with anything, or,
# where the server's own GL does not work, draw nothing at all. Either the
# game shows the menu as direct rendering does and F2 ends it with status 0,
# or it ends at once with status 1 and the line that names what is missing,
# in ERROR.txt too; never a black window or a crash. The test runs its own X
# server.
# Usage: indirect_glx_test.sh BUILD-FOLDER
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"
. "$(dirname "$0")/../reliability/data_cases.sh"
shots=$work
server=""
trap 'kill -9 "$game_pid" 2>/dev/null || true; [ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb 1280x1024x24 +iglx
export DISPLAY="$server_display"
new_case

menu_shot() { # name
  wait_for_window
  sleep 1.5
  screenshot "$1"
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "$1: F2 ended the game with status $exit_status: $(cat "$work/stderr")"
}

(cd "$case_dir" && exec ./tarmigo) 2>"$work/stderr" &
game_pid=$!
menu_shot direct

(cd "$case_dir" && LIBGL_ALWAYS_INDIRECT=1 exec ./tarmigo) 2>"$work/stderr" &
game_pid=$!
tries=0
while kill -0 "$game_pid" 2>/dev/null && ! xdotool search --onlyvisible --class "$GameWindowClass" >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "indirect GLX: neither a window nor an end within 10 s"
  sleep 0.1
done
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait_for_exit
  expected=$(printf "L'affichage %s n'offre pas OpenGL 1.1 (rendu indirect, aucune version) : la fen\352tre du jeu ne peut pas s'ouvrir" "$DISPLAY")
  [ "$exit_status" -eq 1 ] || fail "indirect GLX: status $exit_status, standard error: $(cat "$work/stderr")"
  [ "$(cat "$case_dir/ERROR.txt")" = "$expected" ] || fail "indirect GLX: ERROR.txt holds \"$(cat "$case_dir/ERROR.txt")\""
  echo "indirect GLX without a working server GL: status 1, the line naming what is missing"
  exit 0
fi
menu_shot indirect
# The server's own rasteriser may round a few pixels apart; averaged down,
# a menu not drawn, or drawn elsewhere, differs by far more than 2 %.
for shot in direct indirect; do convert "$shots/$shot.png" -scale 256x192! "$shots/$shot-averaged.png"; done
error=$(compare -metric RMSE "$shots/direct-averaged.png" "$shots/indirect-averaged.png" null: 2>&1 | tr -d '()' | awk '{ print $2 }')
awk -v e="$error" 'BEGIN { exit !(e < 0.02) }' || fail "the menu on indirect GLX differs by $error"
echo "indirect GLX: the menu as on direct rendering, F2 ends the game"
