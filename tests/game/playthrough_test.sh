#!/bin/sh
# Plays the whole game through the replay tool: the screens must go from the
# menu to stage 1, stage 2, the credits and back to the menu, in that order,
# with lives left all through play, and the tool must run the whole script.
# Run from the build folder, where the game's pictures and sounds are.
set -eu
script=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT

SDL_AUDIODRIVER=dummy ./tarmigo-replay < "$script" > "$output"

expected_frames=$(grep -v '^#' "$script" | awk 'NF == 2 { frames += $1 } END { print frames }')
awk -v expected="$expected_frames" -v screen=-1 '
  NF != 11 { print "line " NR " is not a state line: " $0; bad = 1; exit }
  $2 != screen { order = order " " $2; screen = $2 }
  ($2 == 1 || $2 == 2) && $6 <= 0 { print "frame " $1 ": no lives left on screen " $2; bad = 1; exit }
  { frames = $1 }
  $2 == 1 || $2 == 2 { lives = $6 }
  END {
    if (bad) exit 1
    if (order != " 0 1 2 3 0") { print "screens went" order ", not 0 1 2 3 0"; exit 1 }
    if (frames != expected) { print "ran " frames " of " expected " frames"; exit 1 }
    print "won in " frames " frames, " lives " lives in the last frame of play"
  }
' "$output"
