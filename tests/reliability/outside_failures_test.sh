#!/bin/sh
# The real game meeting failures outside its own code: standard output and
# error into a pipe whose reader has gone (./tarmigo 2>&1 | true), and
# allocations that fail. A failed write must only fail: with a file missing
# the game still ends with status 1 and its line in ERROR.txt, and without a
# sound device it still starts. A failed allocation ends it with status 1
# and the fixed text in ERROR.txt, never with a signal.
set -eu
build=$1
peak_limit_kb=400000
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

# Descriptor 6: the writing end of a FIFO whose every reader is closed.
mkfifo "$work/pipe"
exec 5<>"$work/pipe"
exec 6>"$work/pipe"
exec 5<&-

# SIGPIPE at its default, whatever the test's own shell was started with.
start_case_game_into_broken_pipe() {
  (cd "$case_dir" && exec /usr/bin/time -f %M -o "$work/peak.$cases" env --default-signal=PIPE "$@" ./tarmigo) \
    >&6 2>&6 &
  game_pid=$!
  : > "$work/stderr.$cases"
}

new_case; remove Images/Bloc3.jpg
start_case_game_into_broken_pipe
wait_for_exit
record_peak "a file missing, standard error a pipe without reader"
[ "$exit_status" -eq 1 ] || fail "case $cases: exit status $exit_status, not 1"
[ "$(cat "$case_dir/ERROR.txt")" = Images/Bloc3.jpg ] || fail "case $cases: ERROR.txt holds $(cat "$case_dir/ERROR.txt")"

# An audio driver that cannot open: the "no sound device" line goes into the broken pipe.
new_case
start_case_game_into_broken_pipe SDL_AUDIODRIVER=none_such
wait_for_window
tap F2
wait_for_exit
record_peak "no sound device, standard error a pipe without reader"
[ "$exit_status" -eq 0 ] || fail "case $cases: F2 ended the game with status $exit_status"

# Allocations of more than 8 MB fail, as under a ulimit -v just above what the game needs: the
# game's own data still starts, a BMP of 2048 x 2048 (12 MB of rows) ends it. The sanitizers'
# allocator cannot be preloaded over.
if ! $sanitized; then
  failing_allocations=$(preloadable "$build/tests/reliability/liblarge_allocations_fail.so" "$work")
  new_case
  start_case_game env LD_PRELOAD="$failing_allocations" LARGE_ALLOCATIONS_FAIL_ABOVE=8000000
  wait_for_window
  sleep 0.5
  tap F2
  wait_for_exit
  record_peak "allocations over 8 MB failing, the game's own data"
  [ "$exit_status" -eq 0 ] || fail "case $cases: F2 ended the game with status $exit_status"
  new_case; replace_with_start Images/chateau.bmp 54; patch Images/chateau.bmp 18 '\0\010\0\0\0\010\0\0'
  stale_error_file
  start_case_game env LD_PRELOAD="$failing_allocations" LARGE_ALLOCATIONS_FAIL_ABOVE=8000000
  wait_for_exit
  check_failure "allocations over 8 MB failing, a BMP of 2048 x 2048" "Allocation impossible : RAM insuffisante"
fi

echo "outside failures: $cases cases ok; worst peak memory $worst_peak_kb kB ($worst_peak_case)"
