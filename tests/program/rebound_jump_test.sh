#!/bin/sh
# The player's own keys: a touches.txt in the game's folder that gives the
# jump to the space bar. Space then jumps; Z no longer does, by its letter
# (52) or by the French Z's place (25, "w" under this X server's US map).
set -eu
build=$1
shots="$build/tests/program/screenshots"
mkdir -p "$shots"
. "$(dirname "$0")/program_helpers.sh"

folder=$(mktemp -d)
trap 'kill -9 "$game_pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
for entry in "$build/Images" "$build"/*.wav "$build/tarmigo"; do
  ln -s "$entry" "$folder/$(basename "$entry")"
done
printf '# la main gauche marche, le pouce saute\nsaut = espace\n' > "$folder/touches.txt"

# press KEYCODE NAME: the key tapped, the screenshot NAME in the jump's first part.
press() {
  "$build/tests/program/hold-keycode" "$1" 50
  sleep 0.15
  screenshot "$2"
}

(cd "$folder" && exec env SDL_AUDIODRIVER=dummy ./tarmigo) &
game_pid=$!
wait_for_window
sleep 1
tap Return
sleep 1.5
screenshot rebound-start

for key in "52 the Z key" "25 the key at the French Z's place"; do
  press "${key%% *}" "rebound-old-${key%% *}"
  changed=$(player_box_change rebound-start "rebound-old-${key%% *}")
  [ "$changed" -lt 100 ] || fail "${key#* } jumps still: $changed pixels of the player's box changed"
done

press 65 rebound-space
changed=$(player_box_change rebound-start rebound-space)
[ "$changed" -gt 1500 ] || fail "space should jump: only $changed pixels of the player's box changed"
sleep 1.5

tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
[ ! -e "$folder/ERROR.txt" ] || fail "ERROR.txt written: $(cat "$folder/ERROR.txt")"
echo "jump on space from touches.txt, Z by letter and by place no longer: ok"
