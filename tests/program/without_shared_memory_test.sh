#!/bin/sh
# On an X server without MIT-SHM the game shows its frames through the GL,
# as on a server that cannot reach its memory: the menu and the game-over
# display come out the same, pixel for pixel, as on a server with it, the
# game says nothing on standard error, and F2 ends it with status 0.
# The test runs its own X servers.
# Usage: without_shared_memory_test.sh BUILD-FOLDER
set -eu
build=$1
shots=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

server=""
stop_server() {
  [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; }
  server=""
}
trap 'kill -9 "$game_pid" 2>/dev/null || true; stop_server; rm -rf "$shots"' EXIT

# The menu, then the game-over display of "Continue" before any game, as $1-menu and $1-game-over.
shots_on_server() { # name, then Xvfb's options
  name=$1
  shift
  start_xvfb 1280x1024x24 "$@"
  export DISPLAY="$server_display"
  case $name in
    unshared) ! xdpyinfo | grep -q MIT-SHM || fail "the server offers MIT-SHM all the same" ;;
  esac
  start_game SDL_AUDIODRIVER=dummy 2>"$shots/$name-errors"
  wait_for_window
  sleep 1
  screenshot "$name-menu"
  tap Down Return
  sleep 0.2
  screenshot "$name-game-over"
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "$name: F2 ended the game with status $exit_status"
  [ ! -s "$shots/$name-errors" ] || fail "$name: the game said: $(cat "$shots/$name-errors")"
  stop_server
}

shots_on_server shared
shots_on_server unshared -extension MIT-SHM
for shot in menu game-over; do
  [ "$(convert "$shots/shared-$shot.png" -format %k info:)" -gt 50 ] || fail "the $shot shows next to nothing"
  differing=$(compare -metric AE "$shots/shared-$shot.png" "$shots/unshared-$shot.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "without MIT-SHM $differing pixels of the $shot differ"
done
echo "the menu and the game-over display alike with and without MIT-SHM"
