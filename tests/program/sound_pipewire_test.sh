#!/bin/sh
# The game heard through a PipeWire of the test's own (with WirePlumber and
# its PulseAudio stand-in), whose sink's monitor is recorded: the sound goes
# on after the stand-in is killed and started again, as when a player
# restarts PipeWire, and each way standard error says so once.
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"
. "$(dirname "$0")/sound_server_helpers.sh"
for program in pipewire wireplumber pipewire-pulse dbus-daemon pactl parec; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "skipped: $program is not installed (scripts/install-deps all)"
    exit 77
  fi
done
# Socket paths are short; a clone's build folder may not be.
folder=$(mktemp -d)
trap 'kill -9 "$game_pid" "$recorder" 2>/dev/null || true; kill $pipewire_pids 2>/dev/null || true; rm -rf "$folder"' EXIT
game_pid="" recorder="" pipewire_pids=""
unset SDL_AUDIODRIVER
start_pipewire "$folder/pipewire" game
Went="Le son s'est interrompu ($PULSE_SERVER) : le jeu reste muet en attendant son retour."
Back="Le son revient ($PULSE_SERVER)."

# The start sound (1.36 s) before, a jump (0.24 s) after.
hear_server_killed_and_started_again "the stand-in" "$pipewire_pulse" start_pipewire_pulse
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
