# Shell helpers for tests and benchmarks that hear the game through a
# PulseAudio of their own. Source it after program_helpers.sh.

# Starts a PulseAudio whose socket and files are in the folder $1, with a
# null sink of 44.1 kHz for each further name (the first is the default),
# and waits until it answers; sets sound_server (its pid) and exports
# PULSE_SERVER for the clients started after. The same folder may serve a
# server started again after one was killed.
start_sound_server() {
  server_folder=$1
  shift
  mkdir -p "$server_folder/state"
  # Clients never start a server of their own, as libpulse otherwise would.
  echo "autospawn = no" >"$server_folder/client.conf"
  sink_count=$#
  for sink in "$@"; do
    set -- "$@" -L "module-null-sink sink_name=$sink rate=44100"
  done
  shift "$sink_count"
  env HOME="$server_folder" PULSE_RUNTIME_PATH="$server_folder/run" PULSE_STATE_PATH="$server_folder/state" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$server_folder/log" \
    ${SOUND_SERVER_LOG_LEVEL:-} -L "module-native-protocol-unix socket=$server_folder/native auth-anonymous=1" \
    "$@" >/dev/null 2>&1 &
  sound_server=$!
  export PULSE_SERVER="unix:$server_folder/native" PULSE_CLIENTCONFIG="$server_folder/client.conf"
  server_tries=0
  until pactl info >/dev/null 2>&1; do
    server_tries=$((server_tries + 1))
    [ "$server_tries" -le 100 ] && kill -0 "$sound_server" 2>/dev/null || fail "PulseAudio did not start (see $server_folder/log)"
    sleep 0.05
  done
}

# Records the monitor of the sink $1 into the raw file $2 (16-bit stereo at
# 44.1 kHz); sets recorder (its pid).
record_sink() {
  parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 -d "$1.monitor" >"$2" 2>/dev/null &
  recorder=$!
}

# The milliseconds of sound above silence in the raw recording $1 from its
# byte $2 on.
loud_ms_in() {
  od -An -v -t d2 -j "$2" -w4 "$1" |
    awk '{ if ($1 > 64 || $1 < -64 || $2 > 64 || $2 < -64) loud++ } END { printf "%d\n", loud * 1000 / 44100 }'
}
