#!/bin/sh
# Keys as a person holds them: D held while the window loses the keyboard
# does not stay held (the view, which a held D scrolls even against a wall,
# stops sliding and stays still once the game has the keyboard again), and F2
# held during the game-over display and during the credits ends the game with status 0.
set -eu
build=$1
shots="$build/tests/reliability/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/../program/program_helpers.sh"
SDL_AUDIODRIVER=dummy
export SDL_AUDIODRIVER
other_pid=""
replay_out=$(mktemp)
trap 'kill -9 "$game_pid" 2>/dev/null || true; [ -z "$other_pid" ] || kill "$other_pid" 2>/dev/null || true; rm -f "$replay_out"' EXIT

# The first stage's floor: a row of bricks along the bottom edge, below
# where the enemies walk.
floor_row=1024x64+0+704

# Pixels that differ between two screenshots, in the whole window or in a region.
changed_pixels() { # first second [region]
  compare -metric AE "$shots/$1.png${3:+[$3]}" "$shots/$2.png${3:+[$3]}" null: 2>&1 || true
}

# Two screenshots half a second apart; prints how many pixels changed between them.
motion_over_half_a_second() {
  screenshot "$1-a"
  sleep 0.5
  screenshot "$1-b"
  changed_pixels "$1-a" "$1-b"
}

# Whether the view stays put over half a second. Enemies walking in view
# change pixels too, far fewer than a slide does; the floor changes only in
# a slide (unless it lasts whole bricks, which the whole window then shows).
view_stays_still() { # name slide-pixels
  motion=$(motion_over_half_a_second "$1")
  floor=$(changed_pixels "$1-a" "$1-b" "$floor_row")
  echo "$1: $motion pixels changed, $floor of them in the floor; a slide changed $2" >&2
  [ "$floor" -eq 0 ] && [ "$motion" -le $(($2 / 2)) ]
}

# --- D held while the keyboard goes to another window ---
start_game
wait_for_window
sleep 1
tap Return
# the player falls onto the shaft's floor
sleep 1.5
still=$(motion_over_half_a_second standing)
xdotool keydown d
sleep 0.3
sliding=$(motion_over_half_a_second d-held)
[ "$sliding" -gt $((still + 20000)) ] ||
  fail "holding D should scroll the view ($sliding pixels changed, $still standing still)"

"$build/bench/empty-window" &
other_pid=$!
other_id=""
tries=0
while [ -z "$other_id" ]; do
  other_id=$(xdotool search --onlyvisible --name "^empty window$" 2>/dev/null | head -n 1 || true)
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "no second window within 10 s"
  [ -n "$other_id" ] || sleep 0.1
done
# Beside the game, not over it, so that screenshots show the game only.
xdotool windowsize --sync "$other_id" 200 200 windowmove --sync "$other_id" 1060 800
xdotool windowfocus --sync "$other_id"
xdotool keyup d
sleep 0.3
view_stays_still focus-away "$sliding" || fail "the view still slides with the keyboard elsewhere"

xdotool windowfocus --sync "$window_id"
sleep 0.3
view_stays_still focus-back "$sliding" || fail "D stayed held: the view slides again once the game has the keyboard"
kill "$other_pid"
other_pid=""
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"

# --- F2 held during the game-over display ("Continue" before any game shows it at once) ---
continue_before_any_game game-over
xdotool keydown F2
wait_for_exit
xdotool keyup F2
[ "$exit_status" -eq 0 ] || fail "F2 held during the game-over display ended with status $exit_status"

# --- F2 held during the credits, reached by the whole game through the replay tool ---
# The winning route up to the credits' first frame, 30 frames of the credits, then F2.
route=$(dirname "$0")/../game/winning_route.replay
[ -f "$route" ] || fail "no winning route at $route"
status=0
{ sed '/until screen is credits/q' "$route"; echo "30 -"; echo "60 F2"; } |
  (cd "$build" && exec timeout -s KILL 120 ./tarmigo-replay) > "$replay_out" || status=$?
[ "$status" -eq 0 ] || fail "F2 held during the credits ended the replay with status $status"
credits=$(cd "$build" && ./tarmigo-replay --screens | awk '$2 == "credits" { print $1 }')
credits_from=$(awk -v credits="$credits" '$2 == credits { print $1; exit }' "$replay_out")
[ -n "$credits_from" ] || fail "the route never reached the credits"
set -- $(tail -n 1 "$replay_out")
[ "$2" -eq "$credits" ] || fail "the last frame before F2 was on screen $2, not the credits ($credits)"
[ "$1" -eq $((credits_from + 30)) ] ||
  fail "the replay stopped after frame $1, not at F2's first frame $((credits_from + 31))"

echo "focus loss releases D; F2 held ends the game-over display and the credits: ok"
