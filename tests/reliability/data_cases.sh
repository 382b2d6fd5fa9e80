# Shell helpers for tests that start the real game in a folder of its own
# with data files missing, broken or hostile. Source it after
# program_helpers.sh, with the build folder as $build. Every run's peak
# memory is kept: worst_peak_kb and worst_peak_case.

work=$(mktemp -d)
# The game runs under time(1), which measures its peak memory: stop both.
trap 'kill -9 $(ps -o pid= --ppid "$game_pid" 2>/dev/null) "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# The sound device plays no part here: the dummy driver always opens.
SDL_AUDIODRIVER=dummy
export SDL_AUDIODRIVER
LC_ALL=C
export LC_ALL

# Every file the game reads at start-up, in the order it reads them; the
# sounds as the game's own list names them.
game_sounds=$(sed -n 's/^ *{[A-Za-z]*, "\([^"]*\.wav\)"},$/\1/p' "$(dirname "$0")/../../sound/sound_files.h")
[ -n "$game_sounds" ] || { echo "FAIL: no sound named in sound/sound_files.h" >&2; exit 1; }
# What the menu's first frame shows comes first, then the rest.
load_order="Images/backgroundmenu.jpg Images/arial.ttf
Images/background1.jpg Images/Bloc2.jpg Images/Bloc3.jpg Images/9Seyia.bmp Images/Dynamite.bmp
Images/champignongeant.bmp Images/Homere.bmp Images/chateau.bmp Images/Rasengan.bmp Images/Piece.bmp
Images/Cerbere.bmp
$(echo $game_sounds)"

cases=0
worst_peak_kb=0
worst_peak_case=""
# When set, a run whose peak memory is above it fails.
peak_limit_kb=${peak_limit_kb:-}

# In the sanitizer build every case runs as well, but the sanitizers' own
# memory makes the peak no measure of the game's, and a sanitizer's report
# must not pass for the game's status 1. Leaks are not looked for: the GL
# driver's modules, unloaded by then, leave blocks that no suppression can name.
sanitized=false
if grep -q '^TARMIGO_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  sanitized=true
  peak_limit_kb=""
  ASAN_OPTIONS=exitcode=86:detect_leaks=0
  UBSAN_OPTIONS=exitcode=86
  export ASAN_OPTIONS UBSAN_OPTIONS
fi

# A fresh folder of links to the build's data, with the game beside them.
new_case() {
  cases=$((cases + 1))
  case_dir="$work/$cases"
  mkdir -p "$case_dir/Images"
  for data_file in $load_order; do
    ln -s "$build/$data_file" "$case_dir/$data_file"
  done
  ln -s "$build/tarmigo" "$case_dir/tarmigo"
}

# Copies in place of the case's links into the build: for a game run as
# another user, who may not reach into a build under a private folder.
copy_case_files() {
  for link in "$case_dir"/* "$case_dir"/Images/*; do
    [ -L "$link" ] || continue
    cp --remove-destination "$(readlink "$link")" "$link"
  done
}

# The error text for a missing file: its path as the game names it.
missing_text() {
  printf '%s' "$1"
}

remove() {
  rm "$case_dir/$1"
}

# Replaces a data file by a real file (never writing through the link).
replace_with() {
  rm "$case_dir/$1"
  printf "$2" > "$case_dir/$1"
}

# A copy of the real file's first $2 bytes (all of it when $2 is empty).
replace_with_start() {
  rm "$case_dir/$1"
  if [ -n "$2" ]; then
    head -c "$2" "$build/$1" > "$case_dir/$1"
  else
    cp "$build/$1" "$case_dir/$1"
  fi
}

# Overwrites bytes of the case's own copy of a file: patch file offset printf-bytes.
patch() {
  printf "$3" | dd of="$case_dir/$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}

# Overwrites bytes of a copy of the real file at a byte offset: patch_copy file offset printf-bytes.
patch_copy() {
  replace_with_start "$1" ""
  patch "$@"
}

# Starts the game in the case's folder; any words given come before the
# game's name (env -u DISPLAY, ...).
start_case_game() {
  (cd "$case_dir" && exec /usr/bin/time -f %M -o "$work/peak.$cases" "$@" ./tarmigo) >/dev/null 2>"$work/stderr.$cases" &
  game_pid=$!
}

# A file that reads as more than 1 GB of zeros past the copy of the real one,
# taking no room on disk: sparse_copy file extra-bytes
sparse_copy() {
  replace_with_start "$1" ""
  truncate -s "+$2" "$case_dir/$1"
}

# In place of the data file, a link to a "regular" file of the kernel that
# reads as gigabytes of zeros.
link_to_pagemap() {
  rm "$case_dir/$1"
  ln -s /proc/self/pagemap "$case_dir/$1"
}

# After the game ended: its peak resident memory, against the worst so far and the limit.
record_peak() {
  peak_kb=$(tail -n 1 "$work/peak.$cases")
  echo "case $cases ($1): status $exit_status, peak memory $peak_kb kB"
  if [ "$peak_kb" -gt "$worst_peak_kb" ]; then
    worst_peak_kb=$peak_kb
    worst_peak_case=$1
  fi
  [ -z "$peak_limit_kb" ] || [ "$peak_kb" -le "$peak_limit_kb" ] ||
    fail "case $cases ($1): peak memory $peak_kb kB, above $peak_limit_kb kB"
  ! grep -q 'Sanitizer\|runtime error:' "$work/stderr.$cases" ||
    fail "case $cases ($1): a sanitizer's report: $(cat "$work/stderr.$cases")"
}

no_window_left() {
  [ -z "$(xdotool search --class "$GameWindowClass" 2>/dev/null || true)" ] ||
    fail "case $cases ($1): a game window is still open"
}

stale_error_file() {
  printf 'stale message of an earlier run, longer than any of the texts the game writes' > "$case_dir/ERROR.txt"
}

# Runs the game in the case's folder and checks how it ended: expect_failure description text
expect_failure() {
  stale_error_file
  start_case_game
  wait_for_exit
  check_failure "$1" "$2"
}

# How a run started by start_case_game ended: status 1 by exit, the text in
# ERROR.txt and as a line on standard error, no window left: check_failure description text
check_failure() {
  record_peak "$1"
  if [ "$exit_status" -gt 128 ]; then
    fail "case $cases ($1): killed by signal $((exit_status - 128))"
  fi
  [ "$exit_status" -eq 1 ] || fail "case $cases ($1): exit status $exit_status, not 1"
  printf '%s' "$2" > "$work/expected"
  cmp -s "$work/expected" "$case_dir/ERROR.txt" ||
    fail "case $cases ($1): ERROR.txt holds \"$(cat "$case_dir/ERROR.txt")\", not \"$2\""
  grep -Fxq -- "$2" "$work/stderr.$cases" ||
    fail "case $cases ($1): standard error lacks the line \"$2\": $(cat "$work/stderr.$cases")"
  no_window_left "$1"
}

# Data the game can still read: it starts, writes no ERROR.txt and ends on F2.
expect_start() {
  start_case_game
  wait_for_window
  sleep 0.5
  tap F2
  wait_for_exit
  record_peak "$1"
  [ "$exit_status" -eq 0 ] || fail "case $cases ($1): F2 ended the game with status $exit_status"
  [ ! -e "$case_dir/ERROR.txt" ] || fail "case $cases ($1): ERROR.txt written: $(cat "$case_dir/ERROR.txt")"
  no_window_left "$1"
}

