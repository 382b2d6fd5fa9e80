#!/bin/sh
# Start-up of the real game, from exec to its first frame presented (the
# present log ends it right after its first present), against an empty freeglut window
# of the same size timed the same way, with the game's defaults and at the
# driver's (one rasteriser thread per CPU), alternately in the same run.
# Prints the medians as "name value" lines, in milliseconds.
# Usage: start_up_figures.sh BUILD-FOLDER [RUNS]   (run under an X server)
set -eu
build=$(cd "$1" && pwd)
runs=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

time_first_frame() { # rasteriser-threads command...
  threads=$1
  shift
  env -u LP_NUM_THREADS ${threads:+LP_NUM_THREADS=$threads} EXIT_AFTER_FIRST_PRESENT=1 \
    LD_PRELOAD="$build/bench/libpresent_log.so" "$build/bench/time-to-exit" "$@" 2>/dev/null | awk '{ print $1 }'
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cd "$build"
run=0
while [ "$run" -lt "$runs" ]; do
  time_first_frame "" "$build/bench/empty-window" >>"$work/empty"
  time_first_frame "$(nproc)" "$build/bench/empty-window" >>"$work/empty_driver"
  time_first_frame "" ./tarmigo >>"$work/game"
  run=$((run + 1))
done
echo "empty_start_up_ms $(median "$work/empty")"
echo "empty_driver_start_up_ms $(median "$work/empty_driver")"
echo "game_start_up_ms $(median "$work/game")"
