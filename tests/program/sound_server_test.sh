#!/bin/sh
# The game heard through a PulseAudio of the test's own, whose sink's
# monitor is recorded: the sound goes on after the server is killed and a
# new one starts, a game started without a server takes one that appears,
# and a frozen server holds up neither the frames nor the exit. Each time
# the sound goes or comes back, standard error says so once.
set -eu
build=$1
shots="$build/tests/program/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/program_helpers.sh"
. "$(dirname "$0")/sound_server_helpers.sh"
# Socket paths are short; a clone's build folder may not be.
folder=$(mktemp -d)
trap 'kill -9 "$game_pid" "$recorder" 2>/dev/null || true; kill -CONT "$sound_server" 2>/dev/null || true
      kill "$sound_server" 2>/dev/null || true; rm -rf "$folder"' EXIT
game_pid="" recorder="" sound_server=""
unset SDL_AUDIODRIVER
Went="Le son s'est interrompu (unix:$folder/server/native) : le jeu reste muet en attendant son retour."
Back="Le son revient (unix:$folder/server/native)."

# Killed and started again: the start sound (1.36 s) before, a jump (0.24 s) after.
start_sound_server "$folder/server" game
hear_server_killed_and_started_again "the server" "$sound_server" start_sound_server "$folder/server" game

# Frozen: the frames go on, the stream is given up and taken again once the server thaws.
kill -STOP "$sound_server"
tap Escape
screenshot frozen-before
tap Down
screenshot frozen-after
[ "$(compare -metric AE "$shots/frozen-before.png" "$shots/frozen-after.png" null: 2>&1 || true)" -gt 1000 ] ||
  fail "the menu did not move while the server was frozen"
sleep 1
[ "$(lines_of "$Went")" -eq 2 ] || fail "no line when the server froze: $(cat "$folder/err")"
kill -CONT "$sound_server"
wait_for_sound_back 2 3
# Frozen again at the end: the game ends at once all the same.
kill -STOP "$sound_server"
sleep 0.1
xdotool key F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 with the server frozen ended the game with status $exit_status"
kill -CONT "$sound_server"
kill "$sound_server"
wait "$sound_server" 2>/dev/null || true

# Started without a server: silent, then heard once one starts.
start_game_heard
sleep 0.5
Silent="Serveur de son injoignable (unix:$folder/server/native) et pas de carte son : le jeu reste muet."
[ "$(lines_of "$Silent")" -eq 1 ] || fail "the no-server line: $(cat "$folder/err")"
start_sound_server "$folder/server" game
wait_for_sound_back 1 3
heard=1000 expect_heard "a server that appeared" Return
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
