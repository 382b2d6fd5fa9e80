#!/bin/sh
# The menu and the play screen as a player sees them: the highlight follows
# Up and Down, "New Game" shows the first stage with 4 lives and 0 coins,
# Escape goes back to the menu and "Continue" resumes the game.
set -eu
build=$1
shots="$build/tests/program/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/program_helpers.sh"

# Menu entries are drawn at y = 450, 350, 250 (from the bottom) from x = 300:
# entry n's band is 85 rows from 768 - (450 - 100 n) - 65 down, 460 wide.
# Whether screenshot $1 shows entry $2 red and the others yellow, read in
# one pass over the three bands; says why not in $wrong.
shows_highlight() {
  wrong=$(convert "$shots/$1.png" -crop 460x285+300+253 +repage -depth 8 txt:- |
    awk -v chosen="$2" -F'[(),:]' '
      NR > 1 { row = $2 + 0; entry = int(row / 100)
               if (row % 100 >= 85) next
               r = $4 + 0; g = $5 + 0; b = $6 + 0
               if (r >= 235 && g <= 25 && b <= 25) red[entry]++
               if (r >= 235 && g >= 235 && b <= 25) yellow[entry]++ }
      END { for (entry = 0; entry < 3; entry++) {
              if (entry == chosen && !(red[entry] > 150 && yellow[entry] < 20))
                { printf "entry %d should be red (red %d, yellow %d)", entry, red[entry], yellow[entry]; exit }
              if (entry != chosen && !(yellow[entry] > 150 && red[entry] < 20))
                { printf "entry %d should be yellow (red %d, yellow %d)", entry, red[entry], yellow[entry]; exit } } }')
  [ -z "$wrong" ]
}

# Screenshots $1 until it shows entry $2 highlighted, for up to 5 s: a loaded
# machine may be slow to draw, but every tap must be seen on its own.
expect_highlight() {
  tries=0
  screenshot "$1"
  until shows_highlight "$1" "$2"; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "$1: $wrong"
    sleep 0.1
    screenshot "$1"
  done
}

# Fully covered glyph pixels are pure white whatever lies behind them.
white_in() { count_pixels "$1" "$2" 250 255 250 255 250 255; }
lives_digit() { white_in "$1" 40x45+245+80; }
coins_digit() { white_in "$1" 40x45+300+180; }

# One key per tap, each seen before the next: taps close together may fall
# into one frame on a loaded machine, where they count as one press.
start_game
wait_for_window
expect_highlight menu 0

tap Down
expect_highlight menu-continue 1
tap Down
expect_highlight menu-quit 2
tap Up
expect_highlight menu-continue-again 1
tap Up
expect_highlight menu-back 0

tap Return
sleep 0.5
screenshot play
menu_light=$(mean_brightness menu 1024x768+0+0)
play_light=$(mean_brightness play 1024x768+0+0)
[ "$play_light" -gt "$menu_light" ] || fail "the play screen ($play_light) should be lighter than the menu ($menu_light)"
[ "$(white_in play 200x45+40+80)" -gt 100 ] || fail "no \"Vies=\" on the play screen"
[ "$(white_in play 250x45+40+180)" -gt 100 ] || fail "no \"Pieces=\" on the play screen"
lives=$(lives_digit play)
coins=$(coins_digit play)
[ "$lives" -gt 20 ] && [ "$coins" -gt 20 ] || fail "lives ($lives) and coins ($coins) should be drawn"
[ "$lives" -ne "$coins" ] || fail "4 lives and 0 coins should not look alike"

tap Escape
expect_highlight menu-again 0

tap Down
expect_highlight menu-continue-chosen 1
tap Return
sleep 0.5
screenshot continue
[ "$(mean_brightness continue 1024x768+0+0)" -gt "$menu_light" ] || fail "\"Continue\" should show the play screen"
[ "$(lives_digit continue)" -eq "$lives" ] || fail "\"Continue\" should keep the 4 lives"

tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"

# Before any game, "Continue" shows an empty stage with 0 lives and the game-over display.
continue_before_any_game continue-before-any-game
[ "$(lives_digit continue-before-any-game)" -eq "$(coins_digit continue-before-any-game)" ] ||
  fail "0 lives and 0 coins should look alike"
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 during the game-over display ended with status $exit_status"

echo "menu, play, escape and continue: ok"
