#!/bin/sh
# Walking and jumping by the key's place as well as by its letter, with raw
# X keycodes sent by XTest under this X server's default US map: the key at
# the French Q's place (38, it types "a" here) walks left and so does "q"
# (24); the key at the French D's place (40, "d" on both) walks right; the
# key at the French Z's place (25, "w" here) jumps and so does "z" (52).
# A walk shows as the brick wall right of the start moving the other way,
# as the view follows the player.
set -eu
build=$1
shots="$build/tests/program/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/program_helpers.sh"

# The left edge of the first brick pixel right of the player, in a row that
# crosses only sky, hills and that wall.
wall_x() {
  convert "$shots/$1.png" -crop 1024x1+0+500 +repage -depth 8 txt:- | awk -F'[()]' '
    NR > 1 { split($1, place, ","); x = place[1] + 0; split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
             if (x >= 355 && r > 140 && r > g + 50 && r > b + 50) { print x; found = 1; exit } }
    END { if (!found) print -1 }'
}

# hold KEYCODE MS NAME: the key held, then a screenshot NAME once the player stands.
hold() {
  "$build/tests/program/hold-keycode" "$1" "$2"
  sleep 0.3
  screenshot "$3"
}

# expect_walk BEFORE AFTER left|right WHAT: the view moved at least 50 pixels.
expect_walk() {
  before=$(wall_x "$1")
  after=$(wall_x "$2")
  [ "$before" -ge 0 ] && [ "$after" -ge 0 ] || fail "$4: no wall in sight ($before, $after)"
  if [ "$3" = left ]; then moved=$((after - before)); else moved=$((before - after)); fi
  [ "$moved" -ge 50 ] || fail "$4 should walk $3: the wall went from x $before to $after"
}

# The player's box on the floor, in screenshots of the player standing and jumping.
expect_jump() {
  differing=$(player_box_change "$1" "$2")
  [ "$differing" -gt 1500 ] || fail "$3 should jump: only $differing pixels of the player's box changed"
}

start_game SDL_AUDIODRIVER=dummy
wait_for_window
sleep 1
tap Return
sleep 1.5
screenshot places-start
# Right first, by the key that types "d" on both maps, clear of the dynamite on the left.
hold 40 400 places-right
expect_walk places-start places-right right "the key at the French D's place"
hold 38 200 places-left-by-place
expect_walk places-right places-left-by-place left "the key at the French Q's place"
hold 24 200 places-left-by-letter
expect_walk places-left-by-place places-left-by-letter left "the Q key"

for key in "25 the key at the French Z's place" "52 the Z key"; do
  keycode=${key%% *}
  "$build/tests/program/hold-keycode" "$keycode" 50
  sleep 0.15
  screenshot "places-jump-$keycode"
  expect_jump places-left-by-letter "places-jump-$keycode" "${key#* }"
  sleep 1.5
done

tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
echo "walk and jump by place (38, 40, 25) and by letter (24, 52): ok"
