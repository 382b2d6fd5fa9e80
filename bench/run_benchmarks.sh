#!/bin/sh
# Runs every benchmark of the game against its yardstick in one run and
# prints one table: each figure, its reference, the ratio and the target.
# Usage: run_benchmarks.sh BUILD-FOLDER   (run under an X server)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Measuring: frames and loading (about a minute), start-up, then 2 x 10 s of whole processes..." >&2
# The game reads its data from the build folder.
(cd "$build" && bench/tarmigo-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
   --benchmark_format=json 2>/dev/null) >"$work/bench.json"
# Medians in ms and the allocation counters, as "name value" lines; the JSON
# report has one field per line.
awk -F': ' '{ gsub(/[",]/, "", $2) }
            $1 ~ /"name"$/ { split($2, part, "/"); name = part[1]
                             wanted = $2 ~ /_median$/ || name == "BM_PlayFrameAllocations" }
            wanted && $1 ~ /"real_time"$/ { printf "%s_ms %.6f\n", name, $2 / 1e6 }
            wanted && $1 ~ /"(heap|new)_per_frame"$/ { gsub(/[ "]/, "", $1); print $1, $2 }' \
  "$work/bench.json" >"$work/figures"
sh "$here/start_up_figures.sh" "$build" 11 >>"$work/figures" 2>/dev/null
sh "$here/process_figures.sh" "$build" 10 >>"$work/figures" 2>/dev/null

awk '{ v[$1] = $2; line[$1] = $0 }
     function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
     function row(what, value, reference, r, target) {
       printf "%-30s %-16s %-26s %-7s %s\n", what, value, reference, r, target }
     END {
       row("figure", "value", "reference", "ratio", "target")
       row("play frame (median)", sprintf("%.2f ms", v["BM_PlayFrame_ms"]),
           sprintf("bare frame %.2f ms", v["BM_BareFrame_ms"]), ratio(v["BM_PlayFrame_ms"], v["BM_BareFrame_ms"]), "<= 2")
       row("game logic of a frame", sprintf("%.1f us", v["BM_PlayLogic_ms"] * 1000), "-", "-", "<= 50 us")
       row("start-up to first frame", sprintf("%.0f ms", v["game_start_up_ms"]),
           sprintf("empty window %.0f ms", v["empty_start_up_ms"]), ratio(v["game_start_up_ms"], v["empty_start_up_ms"]),
           "<= 3 and < 300 ms")
       row("  pictures (12)", sprintf("%.1f ms", v["BM_LoadPictures_ms"]), "", "", "")
       row("  font (244 glyphs)", sprintf("%.1f ms", v["BM_LoadFont_ms"]), "", "", "")
       row("  sounds (7)", sprintf("%.1f ms", v["BM_LoadSounds_ms"]), "", "", "")
       row("heap allocations per frame", sprintf("%.1f", v["heap_per_frame"]), "-", "-", "0")
       row("  of them by operator new", sprintf("%.1f", v["new_per_frame"]), "", "", "")
       row("CPU of the play screen", sprintf("%.2f s/s", v["game_cpu"]), sprintf("empty window %.2f s/s", v["empty_cpu"]),
           ratio(v["game_cpu"], v["empty_cpu"]), "<= 2")
       row("frames per second", v["game_fps"], "empty window " v["empty_fps"], ratio(v["game_fps"], v["empty_fps"]), "60 +- 2")
       row("peak resident memory", sprintf("%.1f MB", v["game_peak_rss_mb"]),
           sprintf("empty window %.1f MB", v["empty_peak_rss_mb"]), ratio(v["game_peak_rss_mb"], v["empty_peak_rss_mb"]),
           "< 80 MB")
       dt = line["game_dt"]; sub(/^game_dt /, "", dt)
       printf "dt of the game'"'"'s frames (value x frames, after the first second): %s\n", dt
       printf "  target: only 0.016 and 0.017\n"
     }' "$work/figures"
