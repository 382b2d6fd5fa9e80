#!/bin/sh
# Key to sound on the real game, as a player hears it, through a sound
# server of the benchmark's own, PulseAudio or PipeWire (with WirePlumber
# and its PulseAudio stand-in), with a null sink for the game and one for
# the reference, a window that plays a click through SDL_mixer at 512
# frames the moment a key goes down. key-to-sound presses z (a jump) in the
# game and a in the reference in turn and records both monitors. Then the
# game alone for 45 s beside as many busy processes as CPUs, counting the
# server's underruns of its stream.
# Prints "SERVER_name value" lines, in milliseconds and counts.
# Usage: key_to_sound_figures.sh BUILD-FOLDER pulseaudio|pipewire [TRIALS]   (run under an X server of its own)
set -eu
build=$(cd "$1" && pwd)
server=$2
trials=${3:-60}
. "$(dirname "$0")/../tests/program/program_helpers.sh"
. "$(dirname "$0")/../tests/program/sound_server_helpers.sh"
. "$(dirname "$0")/busy_load.sh"
folder=$(mktemp -d)
reference_pid="" sound_server="" pipewire_pids=""
trap 'kill -9 "$game_pid" $reference_pid 2>/dev/null || true; [ -z "$busy_pids" ] || kill $busy_pids 2>/dev/null || true
      kill $sound_server $pipewire_pids 2>/dev/null || true; rm -rf "$folder"' EXIT
unset SDL_AUDIODRIVER

# Each underrun of a stream ends with the server asking for a rewind, or
# PipeWire's stand-in telling its client.
case $server in
  pulseaudio)
    SOUND_SERVER_LOG_LEVEL=--log-level=debug start_sound_server "$folder/server" game reference
    underrun_line="Requesting rewind due to end of underrun" log="$folder/server/log" ;;
  pipewire)
    PIPEWIRE_LOG_LEVEL=3 start_pipewire "$folder/pipewire" game reference
    underrun_line="UNDERFLOW" log="$folder/pipewire/log" ;;
  *) fail "no sound server named $server" ;;
esac
(cd "$build" && exec env PULSE_SINK=reference bench/reference-click 512) &
reference_pid=$!
start_game PULSE_SINK=game
wait_for_window
game_window=$window_id
reference_window=$(xdotool search --sync --onlyvisible --name "^reference click$" | head -n 1)
xdotool windowmove --sync "$reference_window" 1100 0
xdotool windowfocus --sync "$game_window"
sleep 1
tap Return
sleep 2
"$build/bench/key-to-sound" "$trials" "$game_window" z game.monitor "$reference_window" a reference.monitor \
  >"$folder/figures" 2>"$folder/trials" || fail "key-to-sound: $(tail -n 1 "$folder/trials")"
awk -v server="$server" '
     NR == 1 { print server "_game_key_to_sound_median_ms", $2; print server "_game_key_to_sound_p95_ms", $4 }
     NR == 2 { print server "_reference_key_to_sound_median_ms", $2; print server "_reference_key_to_sound_p95_ms", $4 }' "$folder/figures"
kill "$reference_pid"

underruns() {
  grep -c "$underrun_line" "$log" || true
}
before=$(underruns)
start_load
sleep 45
stop_load
echo "${server}_loaded_game_underruns $(($(underruns) - before))"
echo "load_workers $(nproc)"
tap F2
wait_for_exit
