#!/bin/sh
# Keys typed with Ctrl held, as a person does: Ctrl+Enter chooses on the menu,
# Ctrl+Escape quits from it, and Enter let go while Ctrl is down does not stay
# held (a later press of Enter still chooses).
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"
SDL_AUDIODRIVER=dummy
export SDL_AUDIODRIVER

# Runs the game, types the keys on its menu and expects it to end with status 0.
expect_quit_after() { # what xdotool-commands...
  what=$1
  shift
  start_game
  wait_for_window
  sleep 1
  for command in "$@"; do
    # shellcheck disable=SC2086 # each command is split into xdotool's words on purpose
    xdotool $command
    sleep 0.3
  done
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "$what: the game ended with status $exit_status"
}

# "Quit" is the menu's last entry: enough taps of Down reach it,
# whatever the number of entries above it.
to_quit="key --delay 100 Down Down Down Down Down Down"
expect_quit_after "Ctrl+Enter on \"Quit\"" "$to_quit" "key ctrl+Return"
expect_quit_after "Ctrl+Escape on the menu" "key ctrl+Escape"
# "New Game" by Enter, Enter let go under Ctrl, Escape to the menu, then Enter on "Quit".
expect_quit_after "Enter released while Ctrl is down" \
  "keydown Return" "keydown ctrl" "keyup Return" "keyup ctrl" "key Escape" "$to_quit" "key Return"
echo "keys with Ctrl: Ctrl+Enter, Ctrl+Escape and Enter released under Ctrl all work"
