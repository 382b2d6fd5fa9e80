#!/bin/sh
# Whole-process figures of the real game against an empty paced freeglut
# window of the same size, in alternating rounds on one X server, because the
# machine is shared and its load drifts. Each round runs, one after another:
# - the empty window with the game's defaults (its rasteriser thread choice);
# - the empty window at the driver's defaults (one rasteriser thread per CPU);
# - the game on its menu at rest, then with a key a second, then on the
#   first stage after "New Game";
# - the game's "Continue" before any game: the game-over display at rest;
# - the menu and the play screen with the thread choice switched off:
#   LP_NUM_THREADS set to the driver's own count, a setting the game leaves alone.
# - walking right on the first stage, the view panning every frame: in the
#   window of the frame's size, in a 1366 x 768 window, and in full screen on
#   a 2560 x 1600 screen of an X server of this script's own, there also with
#   the thread choice switched off.
# After the rounds, the empty window, the play screen and the walk in the
# window once more with as many busy processes as CPUs beside them.
# Prints one "name value" line per figure: the medians over the rounds of the
# CPU seconds per wall second, of the frames per second and of the 99th
# percentile of the intervals between frames in the last seconds of play; the
# game's own dt in every frame over all rounds; the largest peak resident
# memory. A frame is a request for the next one (the present log's frame log),
# drawn or not.
# Usage: process_figures.sh BUILD-FOLDER [SECONDS] [ROUNDS]   (run under an X server)
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-5}
rounds=${3:-3}
warm_up=2
work=$(mktemp -d)
pid=""
. "$(dirname "$0")/busy_load.sh"
large_server=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; [ -z "$busy_pids" ] || kill $busy_pids 2>/dev/null || true
      [ -z "$large_server" ] || kill "$large_server" 2>/dev/null || true; rm -rf "$work"' EXIT

ticks_per_second=$(getconf CLK_TCK)
# llvmpipe starts one thread for each CPU the process may run on.
driver_threads=$(nproc)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
rasteriser_threads() { cat "/proc/$pid/task"/*/comm | grep -c '^llvmpipe-' || true; }

# The game's window by its class, which the menu entry names too; the empty window by its title.
game_window_class='^Tarmigo$'
wait_for_window() { # xdotool's --class or --name, and a pattern
  tries=0
  window=""
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible "$1" "$2" 2>/dev/null | head -n 1 || true)
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "no window of $1 $2" >&2; exit 1; }
    [ -n "$window" ] || sleep 0.1
  done
  xdotool windowfocus --sync "$window"
}

# After a warm-up, the CPU share of $pid over $seconds of wall time, and its
# peak resident memory so far, appended to the figures of this round.
measure() { # name
  sleep "$warm_up"
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$seconds" -v n="$1" \
    'BEGIN { printf "%s_cpu %.3f\n", n, (b - a) / t / s }' >>"$work/rounds"
  awk -v n="$1" '/VmHWM/ { printf "%s_peak_rss_mb %.1f\n", n, $2 / 1024 }' "/proc/$pid/status" >>"$work/rounds"
}

run_logged() { # log threads command...
  log=$1
  threads=$2
  shift 2
  if [ -n "$threads" ]; then
    LP_NUM_THREADS=$threads FRAME_LOG="$log" LOG_DT_AT="$dt_at" LD_PRELOAD="$build/bench/libpresent_log.so" "$@" &
  else
    env -u LP_NUM_THREADS FRAME_LOG="$log" LOG_DT_AT="$dt_at" LD_PRELOAD="$build/bench/libpresent_log.so" "$@" &
  fi
  pid=$!
}

end_run() { # name log
  wait "$pid" || true
  pid=""
  frame_figures "$1" "$2"
}

empty_window() { # name threads
  dt_at=""
  run_logged "$work/$1.$round.log" "$2" "$build/bench/empty-window"
  wait_for_window --name '^empty window$'
  measure "$1"
  "$build/tests/program/close-window" "$window"
  end_run "$1" "$work/$1.$round.log"
}

# A key a second, as a person picks an entry: Down and Up in turn.
measure_with_keys() { # name
  sleep "$warm_up"
  before=$(cpu_ticks)
  key=0
  while [ "$key" -lt "$seconds" ]; do
    if [ $((key % 2)) -eq 0 ]; then xdotool key Down; else xdotool key Up; fi
    sleep 1
    key=$((key + 1))
  done
  after=$(cpu_ticks)
  awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$seconds" -v n="$1" \
    'BEGIN { printf "%s_cpu %.3f\n", n, (b - a) / t / s }' >>"$work/rounds"
  # Back on "New Game" whichever key came last.
  xdotool key Up
}

# The menu at rest, then with keys (for the game's own settings), then the
# first stage after "New Game"; dt is the first field of its frame clock.
game() { # name threads
  dt_at=$(nm ./tarmigo | awk '$3 == "FrameClock" { print $1 }')
  run_logged "$work/$1.$round.log" "$2" ./tarmigo
  wait_for_window --class "$game_window_class"
  measure "$1_menu"
  [ "$1" != game ] || measure_with_keys "$1_menu_keys"
  xdotool key Return
  measure "$1"
  echo "$1_rasteriser_threads $(rasteriser_threads)" >>"$work/rounds"
  xdotool key F2
  end_run "$1" "$work/$1.$round.log"
}

# "Continue" before any game: the empty first stage with no lives shows the
# game-over display for 500 frames, with nothing moving.
game_over() { # name
  dt_at=""
  run_logged "$work/$1.$round.log" "" ./tarmigo
  wait_for_window --class "$game_window_class"
  sleep 1
  xdotool key Down Return
  measure "$1"
  xdotool key F2
  wait "$pid" || true
  pid=""
}

# The first stage at once, for the figures under load.
play() { # name
  dt_at=""
  run_logged "$work/$1.log" "" ./tarmigo
  wait_for_window --class "$game_window_class"
  xdotool key Return
  measure "$1"
  xdotool key F2
  end_run "$1" "$work/$1.log"
}

# Walking right from the start of the first stage: the player passes blocks
# and enemies, the view pans with every step.
walking() { # name threads window-size|full
  dt_at=""
  run_logged "$work/$1.$round.log" "$2" ./tarmigo
  wait_for_window --class "$game_window_class"
  xdotool key Return
  case $3 in
    full) xdotool key F11 ;;
    *x*) xdotool windowsize "$window" "${3%x*}" "${3#*x}" ;;
  esac
  xdotool keydown d
  measure "$1"
  xdotool keyup d key F2
  end_run "$1" "$work/$1.$round.log"
}

# The same on the large screen; its DISPLAY only for this run.
walking_on_large_screen() { # name threads
  shown_on=$DISPLAY
  DISPLAY=$large_display
  walking "$1" "$2" full
  DISPLAY=$shown_on
}

start_large_screen() {
  number_file="$work/large_display"
  Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  large_server=$!
  tries=0
  until grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] && kill -0 "$large_server" 2>/dev/null || { echo "no 2560x1600 Xvfb" >&2; exit 1; }
    sleep 0.05
  done
  large_display=":$(cat "$number_file")"
}

# Frames per second and the 99th percentile of the intervals between frames
# over the last $seconds before the program ended (play, for the game), and
# for a run of the game how many frames had each dt after its first second.
frame_figures() { # name log
  awk -v n="$1" -v s="$seconds" '{ time[NR] = $1; dt[NR] = $2 }
       END { for (i = 2; i <= NR; i++) if (time[i] - time[1] >= 1e9) counted[dt[i]]++
             if (n == "game" || n == "driver") for (d in counted) print n "_dt", d, counted[d]
             first = NR; while (first > 1 && time[NR] - time[first - 1] <= s * 1e9) first--
             count = 0
             for (i = first + 1; i <= NR; i++) interval[++count] = (time[i] - time[i - 1]) / 1e6
             for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++)
               if (interval[j] < interval[i]) { t = interval[i]; interval[i] = interval[j]; interval[j] = t }
             printf "%s_fps %.1f\n", n, count / ((time[NR] - time[first]) / 1e9)
             printf "%s_p99_ms %.1f\n", n, interval[int(count * 0.99)] }' "$2" >>"$work/rounds"
}

cd "$build"
start_large_screen
round=1
while [ "$round" -le "$rounds" ]; do
  empty_window empty ""
  empty_window empty_driver "$driver_threads"
  game game ""
  game_over game_over
  game driver "$driver_threads"
  walking walking "" 1024x768
  walking walking_1366 "" 1366x768
  walking_on_large_screen walking_full ""
  walking_on_large_screen walking_full_driver "$driver_threads"
  round=$((round + 1))
done
start_load
empty_window loaded_empty ""
play loaded_game
walking loaded_walking "" 1024x768
stop_load

# Medians of the CPU and frame rate figures, the largest of the memory
# figures, the thread counts, and the dt counts of all rounds together.
awk 'function median(list,   v, count, i, j, t) {
       count = split(substr(list, 2), v, " ")
       for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
       return v[int((count + 1) / 2)] }
     $1 ~ /_(cpu|fps|p99_ms)$/ { series[$1] = series[$1] " " $2 }
     $1 ~ /_rss_mb$/ && $2 > rss[$1] { rss[$1] = $2 }
     $1 ~ /_threads$/ { threads[$1] = $2 }
     $1 ~ /_dt$/ { dt[$1, $2] += $3; runs[$1] = 1 }
     END { for (n in series) print n, median(series[n])
           for (n in rss) print n, rss[n]
           for (n in threads) print n, threads[n]
           for (n in runs) { line = n
             for (ms = 1; ms <= 100; ms++) { d = sprintf("%.3f", ms / 1000); if ((n, d) in dt) line = line " " d "x" dt[n, d] }
             print line } }' "$work/rounds"
echo "rounds $rounds"
echo "measured_seconds $seconds"
echo "driver_threads $driver_threads"
