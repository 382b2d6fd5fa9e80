#!/bin/sh
# The game draws the same pixels as it did with a depth buffer, with the JPEG
# blocks blended, with sprites modulated by white and repeated past their
# edges, with the opaque pictures held without alpha, with the menu's texts
# drawn one by one and with the driver's own rasteriser thread count: every frame
# presented on the way through the menu, play, a scroll, a walk with the view
# panning every frame, the game-over display
# and the credits, compared by checksum, and a few of them pixel by pixel.
# Both runs must also really differ in how they drew. In its window of the
# frame's own size on the software renderer the game draws only the areas
# that changed into the window's back buffer and swaps nothing; the
# reference draws every changed frame whole and swaps it. In a window of
# twice the frame's size, on a screen of an X server of the test's own,
# every frame shows each of its pixels as a square of 2 x 2 window pixels.
# Usage: pixel_identity_test.sh BUILD-FOLDER   (run under an X server of its own)
set -eu
build=$1
work=$(mktemp -d)

. "$(dirname "$0")/../program/program_helpers.sh"
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

mkdir "$work/game" "$work/before" "$work/scaled"
cd "$build"
env -u LP_NUM_THREADS SDL_AUDIODRIVER=dummy tests/game/frame-shots "$work/game"
LP_NUM_THREADS=$(nproc) SDL_AUDIODRIVER=dummy tests/game/frame-shots "$work/before" --as-before
start_xvfb 2048x1536x24
DISPLAY=$server_display env -u LP_NUM_THREADS SDL_AUDIODRIVER=dummy tests/game/frame-shots "$work/scaled" --scaled

setting() { awk -v name="$2" '$1 == name { print $2 }' "$work/$1/setup.txt"; }
[ "$(setting game depth_bits)" -eq 0 ] || fail "the game's window has a depth buffer"
[ "$(setting before depth_bits)" -gt 0 ] || fail "the reference window has no depth buffer"
[ "$(setting game blocks_blended)" = 00 ] || fail "the game blends its JPEG blocks"
[ "$(setting before blocks_blended)" = 11 ] || fail "the reference does not blend the blocks"
[ "$(setting game scaled_copies)" -eq 0 ] || fail "at 1024 x 768 the game scaled $(setting game scaled_copies) frames"
[ "$(setting scaled scaled_copies)" -gt 0 ] || fail "at 2048 x 1536 the game did not scale the frame"
[ "$(setting before areas_drawn_alone)" -eq 0 ] || fail "the reference drew areas alone"
[ "$(setting before frames_swapped)" -gt 0 ] || fail "the reference swapped no frame"
if grep -q '^renderer llvmpipe' "$work/game/setup.txt"; then
  [ "$(setting game areas_drawn_alone)" -gt 0 ] || fail "the game drew no area alone"
  [ "$(setting game frames_swapped)" -eq 0 ] || fail "the game swapped $(setting game frames_swapped) frames"
fi
if grep -q '^renderer llvmpipe' "$work/game/setup.txt" && [ "$(nproc)" -gt "$(setting game chosen_threads)" ]; then
  [ "$(setting game rasteriser_threads)" -eq "$(setting game chosen_threads)" ] || fail "the game does not use its thread count"
  [ "$(setting before rasteriser_threads)" -eq "$(nproc)" ] || fail "the reference does not use the driver's thread count"
fi

[ "$(setting game opaque_alpha_bits)" -gt 0 ] || fail "the game's opaque pictures have no alpha"
[ "$(setting before opaque_alpha_bits)" -eq 0 ] || fail "the reference's opaque pictures have alpha"
[ "$(setting game menu_picture)" -eq 1 ] || fail "the game's menu has no picture of its fixed part"
[ "$(setting before menu_picture)" -eq 0 ] || fail "the reference draws the menu from its picture"

for shot in menu menu-continue new-game scrolled walking game-over credits; do
  # A frame of a few colours only would prove little.
  colours=$(convert "$work/game/$shot.ppm" -format %k info:)
  [ "$colours" -gt 50 ] || fail "$shot has only $colours colours"
  cmp -s "$work/game/$shot.ppm" "$work/before/$shot.ppm" ||
    fail "$shot differs: $(compare -metric AE "$work/game/$shot.ppm" "$work/before/$shot.ppm" null: 2>&1) pixels"
done
cmp -s "$work/game/frames.txt" "$work/before/frames.txt" ||
  fail "presented frames differ, first at: $(diff "$work/game/frames.txt" "$work/before/frames.txt" | sed -n 2p)"
cmp -s "$work/game/frames.txt" "$work/scaled/frames.txt" ||
  fail "frames scaled twice differ, first at: $(diff "$work/game/frames.txt" "$work/scaled/frames.txt" | sed -n 2p)"
[ "$(awk '{ print $5 }' "$work/game/frames.txt" | sort -u | wc -l)" -gt 100 ] ||
  fail "fewer than 100 different frames: the frames prove little"
echo "$(wc -l <"$work/game/frames.txt") frames of the menu, play, scrolled play, a walk, game over and credits:" \
     "the same pixels as before, and scaled twice" \
     "($(setting game rasteriser_threads) against $(setting before rasteriser_threads) rasteriser threads)"
