#!/bin/sh
# Writes a few small, valid 24-bit BMP files into the folder $1, as the
# fuzzer's starting points: widths 1, 2 and 3 cover every row filler.
set -eu
mkdir -p "$1"

le32() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))\\$(printf %03o $((($1 >> 16) & 255)))\\$(printf %03o $((($1 >> 24) & 255)))"; }
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"; }

bmp() { # width height file
  row=$((($1 * 3 + 3) / 4 * 4))
  data=$((row * $2))
  {
    printf 'BM'; le32 $((54 + data)); le32 0; le32 54
    le32 40; le32 "$1"; le32 "$2"; le16 1; le16 24; le32 0; le32 "$data"; le32 2835; le32 2835; le32 0; le32 0
    head -c "$data" /dev/urandom
  } > "$3"
}

bmp 1 3 "$1/one-wide.bmp"
bmp 2 2 "$1/two-by-two.bmp"
bmp 3 1 "$1/three-wide.bmp"
