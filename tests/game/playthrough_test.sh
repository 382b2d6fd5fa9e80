#!/bin/sh
# Plays the whole game through the replay tool: the screens must go from the
# menu through every stage to the credits and back to the menu, in that
# order, with lives left all through play, and the tool must run the whole
# script.
# Run from the build folder, where the game's pictures and sounds are.
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=dummy ./tarmigo-replay < "$script" > "$work/frames"
./tarmigo-replay --screens > "$work/screens"

# The screens' values in the order a won game shows them, named by the tool.
value_of() { awk -v name="$1" '{ value = $1; $1 = ""; if ($0 == " " name) print value }' "$work/screens"; }
menu=$(value_of menu)
credits=$(value_of credits)
stages=$(awk -v menu="$menu" -v credits="$credits" '$1 != menu && $1 != credits { printf "%s ", $1 }' "$work/screens")
expected_order=" $menu $stages$credits $menu"

awk -v order_wanted="$expected_order" -v stages=" $stages" -v screen=-1 '
  function on_stage(value) { return index(stages, " " value " ") > 0 }
  NF != 11 { print "line " NR " is not a state line: " $0; bad = 1; exit }
  $2 != screen { order = order " " $2; screen = $2 }
  on_stage($2) && $6 <= 0 { print "frame " $1 ": no lives left on screen " $2; bad = 1; exit }
  { frames = $1 }
  on_stage($2) { lives = $6 }
  END {
    if (bad) exit 1
    if (order != order_wanted) { print "screens went" order ", not" order_wanted; exit 1 }
    print "won in " frames " frames, " lives " lives in the last frame of play"
  }
' "$work/frames"
