#!/bin/sh
# The game draws the same pixels as it did with a depth buffer, with the JPEG
# blocks blended and with the driver's own rasteriser thread count: the menu,
# a play frame after "New Game", one after a scroll and the credits, every
# pixel compared. Both runs must also really differ in how they drew.
# Usage: pixel_identity_test.sh BUILD-FOLDER   (run under an X server of its own)
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/game" "$work/before"
cd "$build"
env -u LP_NUM_THREADS SDL_AUDIODRIVER=dummy tests/game/frame-shots "$work/game"
LP_NUM_THREADS=$(nproc) SDL_AUDIODRIVER=dummy tests/game/frame-shots "$work/before" --as-before

setting() { awk -v name="$2" '$1 == name { print $2 }' "$work/$1/setup.txt"; }
[ "$(setting game depth_bits)" -eq 0 ] || fail "the game's window has a depth buffer"
[ "$(setting before depth_bits)" -gt 0 ] || fail "the reference window has no depth buffer"
[ "$(setting game blocks_blended)" = 00 ] || fail "the game blends its JPEG blocks"
[ "$(setting before blocks_blended)" = 11 ] || fail "the reference does not blend the blocks"
if grep -q '^renderer llvmpipe' "$work/game/setup.txt" && [ "$(nproc)" -gt "$(setting game chosen_threads)" ]; then
  [ "$(setting game rasteriser_threads)" -eq "$(setting game chosen_threads)" ] || fail "the game does not use its thread count"
  [ "$(setting before rasteriser_threads)" -eq "$(nproc)" ] || fail "the reference does not use the driver's thread count"
fi

for shot in menu new-game scrolled credits; do
  # A frame of a few colours only would prove little.
  colours=$(convert "$work/game/$shot.ppm" -format %k info:)
  [ "$colours" -gt 50 ] || fail "$shot has only $colours colours"
  cmp -s "$work/game/$shot.ppm" "$work/before/$shot.ppm" ||
    fail "$shot differs: $(compare -metric AE "$work/game/$shot.ppm" "$work/before/$shot.ppm" null: 2>&1) pixels"
done
echo "menu, new game, scrolled play and credits: the same pixels as before" \
     "($(setting game rasteriser_threads) against $(setting before rasteriser_threads) rasteriser threads)"
