# Shell helpers for benchmarks that measure beside a loaded machine: as many
# busy processes as CPUs, each a shell that never sleeps. Source it; the
# caller's exit trap kills $busy_pids should it end in between.
busy_pids=""

start_load() {
  busy=0
  while [ "$busy" -lt "$(nproc)" ]; do
    sh -c 'while :; do :; done' &
    busy_pids="$busy_pids $!"
    busy=$((busy + 1))
  done
}

stop_load() {
  kill $busy_pids
  busy_pids=""
}
