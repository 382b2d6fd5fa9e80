#!/bin/sh
# Runs every benchmark of the game against its yardstick in one run and
# prints one table: each figure, its reference, the ratio and the target.
# Usage: run_benchmarks.sh BUILD-FOLDER   (run under an X server)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Measuring: frames and loading (about a minute and a half), start-up, then three rounds of whole processes and walks and one under load (about five minutes), then 200 key presses (half a minute), then 120 heard through PulseAudio and 120 through PipeWire, each with 45 s under load (five minutes)..." >&2
# The game reads its data from the build folder.
(cd "$build" && bench/tarmigo-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
   --benchmark_format=json 2>/dev/null) >"$work/bench.json"
# Medians in ms and the allocation counters, as "name value" lines; the JSON
# report has one field per line.
awk -F': ' '{ gsub(/[",]/, "", $2) }
            $1 ~ /"name"$/ { split($2, part, "/"); name = part[1]
                             wanted = $2 ~ /_median$/ || name == "BM_PlayFrameAllocations" || name == "BM_PacedPlayFrame" }
            wanted && $1 ~ /"real_time"$/ { printf "%s_ms %.6f\n", name, $2 / 1e6 }
            wanted && $1 ~ /"(heap_per_frame|new_per_frame|p99_ms|cpu_s_per_s)"$/ { gsub(/[ "]/, "", $1); print name "_" $1, $2 }' \
  "$work/bench.json" >"$work/figures"
sh "$here/start_up_figures.sh" "$build" 11 >>"$work/figures" 2>/dev/null
sh "$here/process_figures.sh" "$build" 5 3 >>"$work/figures" 2>/dev/null
sh "$here/key_latency_figures.sh" "$build" 100 >>"$work/figures" 2>/dev/null
for server in pulseaudio pipewire; do
  sh "$here/key_to_sound_figures.sh" "$build" "$server" 60 >>"$work/figures" 2>/dev/null
done

awk '{ v[$1] = $2; line[$1] = $0 }
     function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
     function row(what, value, reference, r, target) {
       printf "%-34s %-30s %-30s %-7s %s\n", what, value, reference, r, target }
     function walk_row(what, name, reference, reference_what, target) {
       row(what, sprintf("%.3f s/s %.1f fps %.1f ms", v[name "_cpu"], v[name "_fps"], v[name "_p99_ms"]),
           sprintf("%s %.3f s/s", reference_what, v[reference "_cpu"]), ratio(v[name "_cpu"], v[reference "_cpu"]), target) }
     function cpu_row(what, name, reference, target) {
       row(what, sprintf("%.2f s/s", v[name "_cpu"]), sprintf("%s %.2f s/s", reference == "empty" ? "empty window" : "empty window (driver)", v[reference "_cpu"]),
           ratio(v[name "_cpu"], v[reference "_cpu"]), target) }
     function sound_rows(what, server) {
       row("key to sound, " what ": median / p95", sprintf("%.1f / %.1f ms", v[server "_game_key_to_sound_median_ms"], v[server "_game_key_to_sound_p95_ms"]),
           sprintf("click at 512: %.1f / %.1f ms", v[server "_reference_key_to_sound_median_ms"], v[server "_reference_key_to_sound_p95_ms"]),
           ratio(v[server "_game_key_to_sound_median_ms"], v[server "_reference_key_to_sound_median_ms"]), "<= 22 / <= 30 ms")
       row(sprintf("  underruns in 45 s beside %d busy", v["load_workers"]), v[server "_loaded_game_underruns"], "-", "-", "0") }
     END {
       row("figure", "value", "reference", "ratio", "target")
       row("play frame (median)", sprintf("%.2f ms", v["BM_PlayFrame_ms"]),
           sprintf("bare frame %.2f ms", v["BM_BareFrame_ms"]), ratio(v["BM_PlayFrame_ms"], v["BM_BareFrame_ms"]), "<= 2")
       row("paced play frame, 99th pct", sprintf("%.2f ms", v["BM_PacedPlayFrame_p99_ms"]),
           sprintf("mean %.2f ms, %.2f s/s", v["BM_PacedPlayFrame_ms"], v["BM_PacedPlayFrame_cpu_s_per_s"]), "-", "< 12 ms")
       row("game logic of a frame", sprintf("%.1f us", v["BM_PlayLogic_ms"] * 1000), "-", "-", "<= 50 us")
       row("start-up to first frame", sprintf("%.0f ms", v["game_start_up_ms"]),
           sprintf("empty window %.0f ms", v["empty_start_up_ms"]), ratio(v["game_start_up_ms"], v["empty_start_up_ms"]),
           "<= 1.8, < 300 ms")
       row("  against the driver'"'"'s defaults", "", sprintf("empty window (driver) %.0f ms", v["empty_driver_start_up_ms"]),
           ratio(v["game_start_up_ms"], v["empty_driver_start_up_ms"]), "<= 2.3")
       row("  pictures (12)", sprintf("%.1f ms", v["BM_LoadPictures_ms"]), "", "", "")
       row("  font (244 glyphs)", sprintf("%.1f ms", v["BM_LoadFont_ms"]), "", "", "")
       row("  sounds (7)", sprintf("%.1f ms", v["BM_LoadSounds_ms"]), "", "", "")
       row("walking right: CPU, fps, p99 frame", "", "", "", "")
       walk_row("  in the 1024 x 768 window", "walking", "empty", "empty window", "<= 2")
       walk_row("  in a 1366 x 768 window", "walking_1366", "walking", "window walk", "<= 1.3")
       walk_row("  full screen, 2560 x 1600", "walking_full", "walking", "window walk", "<= 2, >= 58 fps, <= 25 ms")
       walk_row("  the same, thread choice off", "walking_full_driver", "walking", "window walk", "")
       row("  beside busy processes: fps, p99", sprintf("%.1f, %.1f ms", v["loaded_walking_fps"], v["loaded_walking_p99_ms"]),
           sprintf("empty window %.1f, %.1f ms", v["loaded_empty_fps"], v["loaded_empty_p99_ms"]),
           ratio(v["loaded_walking_fps"], v["loaded_empty_fps"]), ">= 55 fps")
       row("  peak resident memory", sprintf("%.1f MiB", v["walking_peak_rss_mb"]),
           sprintf("empty window %.1f MiB", v["empty_peak_rss_mb"]), ratio(v["walking_peak_rss_mb"], v["empty_peak_rss_mb"]),
           "<= 110 MiB")
       row("  full screen: peak resident memory", sprintf("%.1f MiB", v["walking_full_peak_rss_mb"]),
           sprintf("empty window %.1f MiB", v["empty_peak_rss_mb"]),
           ratio(v["walking_full_peak_rss_mb"], v["empty_peak_rss_mb"]), "")
       row("heap allocations per frame", sprintf("%.1f", v["BM_PlayFrameAllocations_heap_per_frame"]), "-", "-", "0")
       row("  of them by operator new", sprintf("%.1f", v["BM_PlayFrameAllocations_new_per_frame"]), "", "", "")
       cpu_row("CPU of the play screen", "game", "empty", "<= 2")
       cpu_row("  against the driver'"'"'s defaults", "game", "empty_driver", "<= 2")
       cpu_row("CPU of the menu at rest", "game_menu", "empty", "<= 2")
       cpu_row("  against the driver'"'"'s defaults", "game_menu", "empty_driver", "")
       cpu_row("CPU of the game over at rest", "game_over", "empty", "<= 2")
       row("CPU of the menu, a key a second", sprintf("%.2f s/s", v["game_menu_keys_cpu"]),
           sprintf("play screen %.2f s/s", v["game_cpu"]), ratio(v["game_menu_keys_cpu"], v["game_cpu"]), "<= 1")
       cpu_row("thread choice off: play screen", "driver", "empty_driver", "")
       cpu_row("  menu", "driver_menu", "empty_driver", "")
       row("rasteriser threads", v["game_rasteriser_threads"], "driver'"'"'s default " v["driver_threads"], "-", "")
       row("key to screen, menu: median / p95", sprintf("%.1f / %.1f ms", v["menu_key_latency_median_ms"], v["menu_key_latency_p95_ms"]),
           "-", "-", "<= 20 / <= 30 ms")
       row("key to screen, play: median / p95", sprintf("%.1f / %.1f ms", v["play_key_latency_median_ms"], v["play_key_latency_p95_ms"]),
           "-", "-", "<= 20 / <= 30 ms")
       sound_rows("PulseAudio", "pulseaudio")
       sound_rows("PipeWire", "pipewire")
       row("frames per second, play", v["game_fps"], "empty window " v["empty_fps"], ratio(v["game_fps"], v["empty_fps"]), "60 +- 2")
       row("  99th pct of frame intervals", sprintf("%.1f ms", v["game_p99_ms"]), sprintf("empty window %.1f ms", v["empty_p99_ms"]),
           ratio(v["game_p99_ms"], v["empty_p99_ms"]), "")
       row("under load: frames per second", v["loaded_game_fps"], "empty window " v["loaded_empty_fps"],
           ratio(v["loaded_game_fps"], v["loaded_empty_fps"]), "")
       row("  99th pct of frame intervals", sprintf("%.1f ms", v["loaded_game_p99_ms"]),
           sprintf("empty window %.1f ms", v["loaded_empty_p99_ms"]), ratio(v["loaded_game_p99_ms"], v["loaded_empty_p99_ms"]), "")
       row("peak resident memory", sprintf("%.1f MiB", v["game_peak_rss_mb"]),
           sprintf("empty window %.1f MiB", v["empty_peak_rss_mb"]), ratio(v["game_peak_rss_mb"], v["empty_peak_rss_mb"]),
           "<= 117 MiB")
       dt = line["game_dt"]; sub(/^game_dt /, "", dt)
       printf "dt of the game'"'"'s frames (value x frames, after the first second of each run): %s\n", dt
       printf "  target: only 0.016 and 0.017\n"
       dt = line["driver_dt"]; sub(/^driver_dt /, "", dt)
       printf "  with the thread choice off: %s\n", dt
       printf "CPU: medians of %d alternating rounds of %d s each; \"driver\": LP_NUM_THREADS=%d, one rasteriser thread per CPU\n",
              v["rounds"], v["measured_seconds"], v["driver_threads"]
       printf "Frames: requests for the next frame, drawn or not; play in its last %d s; under load: once, beside %d busy processes\n",
              v["measured_seconds"], v["driver_threads"]
     }' "$work/figures"
