#!/bin/sh
# The scalable icon draws the same badge as the PNG icons: rendered by
# librsvg, which desktops draw SVG icons with, at 64 and 256 px it matches
# them pixel for pixel.
# Usage: svg_icon_test.sh BUILD_FOLDER SOURCE_FOLDER
set -eu
build=$1
. "$2/tests/program/program_helpers.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 64 256; do
  rsvg-convert -w "$size" -h "$size" "$build/icons/tarmigo.svg" -o "$work/svg-$size.png" ||
    fail "librsvg cannot draw the scalable icon"
  differing=$(compare -metric AE "$work/svg-$size.png" "$build/icons/tarmigo-$size.png" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "at $size px the scalable icon differs from the PNG in $differing pixels"
done
echo "scalable icon test passed"
