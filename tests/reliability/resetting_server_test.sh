#!/bin/sh
# The game on an X server that resets when its last client leaves, as plain
# Xvfb, xvfb-run and xinit do: started again and again with a picture
# missing, and so the only client each time, every start must reach the
# picture and write ERROR.txt. The server's reset must never fall between
# the game's display check and GLUT's own connection.
# Usage: resetting_server_test.sh BUILD_FOLDER [STARTS]
set -eu
build=$1
starts=${2:-40}
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

# Without -noreset: the server resets each time the game, its only client, leaves.
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb 1280x1024x24
export DISPLAY="$server_display"

new_case
remove Images/Bloc3.jpg
start=1
while [ "$start" -le "$starts" ]; do
  rm -f "$case_dir/ERROR.txt"
  status=0
  (cd "$case_dir" && exec ./tarmigo) >/dev/null 2>"$work/stderr" || status=$?
  [ "$status" -eq 1 ] && [ "$(cat "$case_dir/ERROR.txt" 2>/dev/null)" = Images/Bloc3.jpg ] ||
    fail "start $start of $starts: status $status, ERROR.txt \"$(cat "$case_dir/ERROR.txt" 2>&1)\", standard error: $(cat "$work/stderr")"
  start=$((start + 1))
done
echo "resetting server: $starts starts, each wrote ERROR.txt"
