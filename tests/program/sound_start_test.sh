#!/bin/sh
# The window and the first frame do not wait for the sound system's start.
# A PulseAudio of the test's own, frozen, holds that start up: 300 ms with
# the game's own choice of driver (it asks the server how long it takes to
# answer), some 30 s with SDL's PulseAudio driver named by the player. The
# first frame must come as soon as with the server thawed, and with the
# named driver before the start has said a word; an exit while the start is
# held up must end the game at once, with its own status. A mixer library
# that cannot be used ends the game as a sound system that cannot start
# does, once its first frame is shown, with a line that says why.
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"
. "$(dirname "$0")/sound_server_helpers.sh"
# Socket paths are short; a clone's build folder may not be.
folder=$(mktemp -d)
trap 'kill -9 "$game_pid" 2>/dev/null || true; kill -CONT "$sound_server" 2>/dev/null || true
      kill "$sound_server" 2>/dev/null || true; rm -rf "$folder"' EXIT
game_pid="" sound_server=""
unset SDL_AUDIODRIVER
present_log=$(preloadable "$build/bench/libpresent_log.so" "$folder")
# A frozen start may be later than a loaded machine's slowest first frame.
Margin=150

# Milliseconds from exec to the first frame presented, appended to the file
# $1; the game's standard error goes to $1.err. NAME=VALUE settings may follow.
time_first_frame() {
  times=$1
  shift
  (cd "$build" && env "$@" EXIT_AFTER_FIRST_PRESENT=1 LD_PRELOAD="$present_log" \
    "$build/bench/time-to-exit" ./tarmigo 2>"$times.err") >"$folder/timed"
  read -r ms status <"$folder/timed"
  [ "$status" -eq 0 ] || fail "the game timed to its first frame ended with status $status: $(cat "$times.err")"
  echo "$ms" >>"$times"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

start_sound_server "$folder/server" game
round=0
while [ "$round" -lt 5 ]; do
  time_first_frame "$folder/thawed"
  kill -STOP "$sound_server"
  time_first_frame "$folder/frozen"
  time_first_frame "$folder/frozen_named" SDL_AUDIODRIVER=pulse
  [ ! -s "$folder/frozen_named.err" ] ||
    fail "the start ended before the first frame, or said why: $(cat "$folder/frozen_named.err")"
  kill -CONT "$sound_server"
  round=$((round + 1))
done
thawed=$(median "$folder/thawed")
for case in frozen frozen_named; do
  held=$(median "$folder/$case")
  awk -v held="$held" -v thawed="$thawed" -v margin="$Margin" 'BEGIN { exit !(held <= thawed + margin) }' ||
    fail "the first frame waited for the sound's start ($case): $held ms against $thawed ms with the server thawed"
done

# An exit while the start is held up: no first frame's picture to show.
kill -STOP "$sound_server"
mkdir "$folder/no-data"
ln -s "$build/tarmigo" "$folder/no-data/tarmigo"
(cd "$folder/no-data" && exec env SDL_AUDIODRIVER=pulse ./tarmigo 2>"$folder/no-data.err") &
game_pid=$!
wait_for_exit
[ "$exit_status" -eq 1 ] || fail "the game without its pictures ended with status $exit_status: $(cat "$folder/no-data.err")"
[ "$(cat "$folder/no-data/ERROR.txt")" = "Images/backgroundmenu.jpg" ] ||
  fail "ERROR.txt without the menu's picture: $(cat "$folder/no-data/ERROR.txt")"
kill -CONT "$sound_server"

# In the folder the loader searches first: a file that is no library, and a
# library without the mixer's functions.
sound_text=$(printf 'Error FMOD mal cod\351 - CodeBlocks \347a pue.')
unusable_line='Impossible de charger SDL_mixer ('
for mixer in not-a-library other-library; do
  mkdir "$folder/$mixer"
  if [ "$mixer" = not-a-library ]; then
    echo "not a library" >"$folder/$mixer/libSDL_mixer-1.2.so.0"
  else
    # The game's own libm, found as its loader finds it (ldconfig is not on a user's PATH).
    libm=$(ldd "$build/tarmigo" | awk '$1 == "libm.so.6" { print $3; exit }')
    [ -f "$libm" ] || fail "no libm.so.6 among the game's libraries"
    ln -s "$libm" "$folder/$mixer/libSDL_mixer-1.2.so.0"
  fi
  # The game and its data in a folder of their own, where it writes ERROR.txt.
  mkdir "$folder/$mixer/game"
  ln -s "$build/tarmigo" "$build/Images" "$build"/*.wav "$folder/$mixer/game/"
  (cd "$folder/$mixer/game" && exec env LD_LIBRARY_PATH="$folder/$mixer" ./tarmigo 2>"$folder/$mixer.err") &
  game_pid=$!
  wait_for_exit
  [ "$exit_status" -eq 1 ] || fail "with $mixer for the mixer the game ended with status $exit_status"
  [ "$(cat "$folder/$mixer/game/ERROR.txt")" = "$sound_text" ] ||
    fail "ERROR.txt with $mixer for the mixer: $(cat "$folder/$mixer/game/ERROR.txt")"
  [ "$(grep -c "^$unusable_line.*)\.\$" "$folder/$mixer.err")" -eq 1 ] ||
    fail "no line that the mixer cannot be used ($mixer): $(cat "$folder/$mixer.err")"
done
echo "first frame: $thawed ms with the server thawed, $(median "$folder/frozen") ms frozen," \
  "$(median "$folder/frozen_named") ms frozen with the driver named"
