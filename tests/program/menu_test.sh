#!/bin/sh
# The menu and the play screen as a player sees them: the highlight follows
# Up and Down, "New Game" shows the first stage with 4 lives and 0 coins,
# Escape goes back to the menu and "Continue" resumes the game.
set -eu
build=$1
shots="$build/tests/program/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/program_helpers.sh"

# Menu entries are drawn at y = 450, 350, 250 (from the bottom) from x = 300.
entry_band() {
  top=$((768 - (450 - 100 * $1) - 65))
  echo "460x85+300+$top"
}
red_in_entry() { count_pixels "$1" "$(entry_band "$2")" 235 255 0 25 0 25; }
yellow_in_entry() { count_pixels "$1" "$(entry_band "$2")" 235 255 235 255 0 25; }

expect_highlight() {
  for entry in 0 1 2; do
    red=$(red_in_entry "$1" "$entry")
    yellow=$(yellow_in_entry "$1" "$entry")
    if [ "$entry" -eq "$2" ]; then
      [ "$red" -gt 150 ] && [ "$yellow" -lt 20 ] ||
        fail "$1: entry $entry should be red (red $red, yellow $yellow)"
    else
      [ "$yellow" -gt 150 ] && [ "$red" -lt 20 ] ||
        fail "$1: entry $entry should be yellow (red $red, yellow $yellow)"
    fi
  done
}

# Fully covered glyph pixels are pure white whatever lies behind them.
white_in() { count_pixels "$1" "$2" 250 255 250 255 250 255; }
lives_digit() { white_in "$1" 40x45+245+80; }
coins_digit() { white_in "$1" 40x45+300+180; }

start_game
wait_for_window
sleep 1
screenshot menu
expect_highlight menu 0

tap Down
screenshot menu-continue
expect_highlight menu-continue 1
tap Down Down
screenshot menu-quit
expect_highlight menu-quit 2
tap Up Up
screenshot menu-back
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
screenshot menu-again
expect_highlight menu-again 0

tap Down Return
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
