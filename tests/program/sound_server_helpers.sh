# Shell helpers for tests and benchmarks that hear the game through a
# PulseAudio or a PipeWire of their own. Source it after program_helpers.sh.

# Waits until the server that PULSE_SERVER names answers; fails when the
# process $1 ($2, its log $3) ends first, or after 5 s.
wait_for_server_answer() {
  server_tries=0
  until pactl info >/dev/null 2>&1; do
    server_tries=$((server_tries + 1))
    [ "$server_tries" -le 100 ] && kill -0 "$1" 2>/dev/null || fail "$2 did not start (see $3)"
    sleep 0.05
  done
}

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
  wait_for_server_answer "$sound_server" PulseAudio "$server_folder/log"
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

# Starts a PipeWire with WirePlumber and its PulseAudio stand-in, each with
# its files in the folder $1 and a D-Bus session of its own, a null sink of
# 44.1 kHz for each further name, and waits until it answers; sets
# pipewire_pids (all it started), pipewire_pulse (the stand-in's pid) and
# exports PULSE_SERVER for the clients started after. PIPEWIRE_LOG_LEVEL,
# when set, is the level of its log (PIPEWIRE_DEBUG).
start_pipewire() {
  pipewire_folder=$1
  shift
  pipewire_sinks="$*"
  mkdir -p "$pipewire_folder/run" "$pipewire_folder/home"
  chmod 700 "$pipewire_folder/run"
  export PULSE_SERVER="unix:$pipewire_folder/run/pulse/native"
  dbus-daemon --session --nofork --address="unix:path=$pipewire_folder/run/bus" >/dev/null 2>&1 &
  pipewire_pids=$!
  for program in pipewire wireplumber; do
    pipewire_program "$program" >>"$pipewire_folder/log" 2>&1 &
    pipewire_pids="$pipewire_pids $!"
  done
  start_pipewire_pulse
}

# Becomes a program of that PipeWire, in its own folders; run it in the background.
pipewire_program() {
  exec env HOME="$pipewire_folder/home" XDG_RUNTIME_DIR="$pipewire_folder/run" XDG_CONFIG_HOME="$pipewire_folder/home/config" \
    XDG_STATE_HOME="$pipewire_folder/home/state" DBUS_SESSION_BUS_ADDRESS="unix:path=$pipewire_folder/run/bus" \
    PIPEWIRE_DEBUG="${PIPEWIRE_LOG_LEVEL:-2}" "$@"
}

# Starts PipeWire's PulseAudio stand-in, again after it was killed, with the sinks.
start_pipewire_pulse() {
  pipewire_program pipewire-pulse >>"$pipewire_folder/log" 2>&1 &
  pipewire_pulse=$!
  pipewire_pids="$pipewire_pids $pipewire_pulse"
  wait_for_server_answer "$pipewire_pulse" PipeWire "$pipewire_folder/log"
  for sink in $pipewire_sinks; do
    pactl load-module module-null-sink sink_name="$sink" rate=44100 >/dev/null
  done
  pactl set-default-sink "${pipewire_sinks%% *}"
}

# What a test that hears the game reads back: its standard error is
# $folder/err, the lines $Went and $Back say the sound went and came back.
lines_of() { # text: how many lines of the game's standard error are that text
  grep -cxF "$1" "$folder/err" || true
}

# Waits up to $2 s until standard error has $1 lines saying the sound is back.
wait_for_sound_back() {
  tries=0
  until [ "$(lines_of "$Back")" -ge "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -le $(($2 * 20)) ] || fail "the sound did not come back within $2 s: $(cat "$folder/err")"
    sleep 0.05
  done
}

# Records the sink while the keys $1... are tapped, and fails unless the
# game's sound was heard for at least $heard ms. The server holds a new
# stream's first sound back about a second, and the recording too.
expect_heard() {
  what=$1
  shift
  record_sink game "$folder/heard.raw"
  sleep 1.5
  tap "$@"
  sleep 2
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  loud=$(loud_ms_in "$folder/heard.raw" 0)
  [ "$loud" -ge "$heard" ] || fail "$what: $loud ms heard on the sink, not $heard: $(cat "$folder/err")"
}

# Starts the game in the build folder, its standard error into $folder/err,
# and waits for its window; sets game_pid.
start_game_heard() {
  (cd "$build" && exec ./tarmigo 2>"$folder/err") &
  game_pid=$!
  wait_for_window
}

# The game started and heard, then its sound server (named $1 in failures,
# the process $2) killed and started again by the command that follows: one
# line on standard error when the sound goes, one when it is back, nothing
# else, and the game heard again.
hear_server_killed_and_started_again() {
  server_name=$1
  server_pid=$2
  shift 2
  start_game_heard
  heard=1000 expect_heard "before $server_name was killed" Return
  [ ! -s "$folder/err" ] || fail "standard error with a server that answers: $(cat "$folder/err")"
  kill -9 "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  sleep 1
  [ "$(lines_of "$Went")" -eq 1 ] || fail "no single line when $server_name went: $(cat "$folder/err")"
  "$@"
  started=$(date +%s%N)
  wait_for_sound_back 1 3
  echo "sound back $((($(date +%s%N) - started) / 1000000)) ms after $server_name answered again"
  heard=150 expect_heard "after $server_name started again" z
  [ "$(lines_of "$Went")" -eq 1 ] && [ "$(wc -l <"$folder/err")" -eq 2 ] ||
    fail "more than a line each way: $(cat "$folder/err")"
}
