#!/bin/sh
# The real game started on pictures made as an attacker would: headers that
# claim what the decoders under the game trust, files in another format than
# their name gives, scans without end, files that read as gigabytes. Each
# case must either start as usual or end with exit status 1 and its one line
# in "ERROR.txt" and on standard error: never a signal, never a hang (each
# run has 10 s), never more than peak_limit_kb of memory.
set -eu
build=$1
peak_limit_kb=400000
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

bmp=Images/9Seyia.bmp
jpeg=Images/Bloc3.jpg
too_large_text() { printf '%s : image trop grande, plus de %s' "$1" "$2"; }
side_text() { too_large_text "$1" "$(printf '4096 pixels de c\364t\351')"; }
pixels_text() { too_large_text "$1" '4194304 pixels en tout'; }
all_text() { printf '%s : images trop grandes, plus de 8388608 pixels pour toutes les images du jeu' "$1"; }

# A 54-byte BMP claiming width x height in place of the file: bmp_claiming file width-bytes height-bytes
bmp_claiming() {
  replace_with_start "$1" 54
  patch "$1" 18 "$2$3"
}
# The JPEG's baseline frame header is at 158 in the generated blocks: jpeg_claiming file height-width-bytes
[ "$(od -An -tx1 -j 158 -N 2 "$build/$jpeg" | tr -d ' ')" = ffc0 ] || fail "the JPEG's frame header moved"
jpeg_claiming() {
  patch_copy "$1" 163 "$2"
}

# Sizes: over the side, over the pixels, the most of each that loads.
new_case; bmp_claiming $bmp '\0\020\0\0' '\0\020\0\0'
expect_failure "54-byte BMP claiming 4096 x 4096" "$(pixels_text $bmp)"
new_case; jpeg_claiming $jpeg '\077\377\077\377'
expect_failure "JPEG claiming 16383 x 16383" "$(side_text $jpeg)"
new_case; jpeg_claiming $jpeg '\165\060\0\001'
expect_failure "JPEG claiming 1 x 30000" "$(side_text $jpeg)"
new_case; jpeg_claiming $jpeg '\010\001\010\0'
expect_failure "JPEG claiming 2048 x 2049" "$(pixels_text $jpeg)"
new_case; bmp_claiming $bmp '\0\010\0\0' '\0\010\0\0'
expect_start "54-byte BMP claiming 2048 x 2048, read as black"
new_case; jpeg_claiming $jpeg '\010\0\010\0'
expect_start "JPEG claiming 2048 x 2048"
# ImageMagick's default BMP: a 124-byte header, the rows at 138. Its OS/2 BMP: a 12-byte header.
new_case; rm "$case_dir/$bmp"; convert "$build/$bmp" "$case_dir/$bmp"
expect_start "BMP as ImageMagick writes it"
new_case; rm "$case_dir/$bmp"; convert "$build/$bmp" "BMP2:$case_dir/$bmp"
expect_failure "OS/2 BMP" \
  "$(printf '%s : en-t\352te OS/2 de 12 octets, seuls les en-t\352tes Windows de 40 octets ou plus sont lus' $bmp)"

# Other formats under a picture's name. ImageMagick's 1 x 1 GIF keeps its screen width at 6 and
# its image's at 32, and its LZW code size 6 bytes before the end: a GIF of 16384 x 1 crashed
# SDL_image, one whose LZW code size is 78 had it loop for ever.
new_case; rm "$case_dir/$jpeg"; convert -size 1x1 xc:red "gif:$case_dir/$jpeg"
patch $jpeg 6 '\0\100'; patch $jpeg 32 '\0\100'
expect_failure "GIF of 16384 x 1 named as a JPEG" $jpeg
new_case; rm "$case_dir/$jpeg"; convert -size 1x1 xc:red "gif:$case_dir/$jpeg"
patch $jpeg $(($(stat -c %s "$case_dir/$jpeg") - 6)) '\116'
expect_failure "GIF with an LZW code size of 78 named as a JPEG" $jpeg
new_case; rm "$case_dir/$jpeg"; convert -size 64x64 xc:red "png:$case_dir/$jpeg"
expect_failure "PNG named as a JPEG" $jpeg
new_case; rm "$case_dir/$bmp"; cp "$build/$jpeg" "$case_dir/$bmp"
# Its bytes 18 to 25, read as the BMP's sides, hold a negative number.
expect_failure "JPEG named as a BMP" \
  "$(printf '%s : largeur ou hauteur n\351gative, seules les images stock\351es de bas en haut sont lues' $bmp)"

# Scans: a progressive copy of the block claiming 2048 x 2048, its last scan header repeated
# before the end of the image: scans_case file extra-scans
progressive="$work/progressive.jpg"
convert "$build/$jpeg" -interlace JPEG "$progressive"
frame_at=$(LC_ALL=C grep -obUaP '\xFF\xC2' "$progressive" | head -n 1 | cut -d: -f1)
scan_at=$(LC_ALL=C grep -obUaP '\xFF\xDA' "$progressive" | tail -n 1 | cut -d: -f1)
scan_length=$(od -An -tu1 -j $((scan_at + 2)) -N 2 "$progressive" | awk '{ print $1 * 256 + $2 + 2 }')
scans_in_progressive=$(LC_ALL=C grep -obUaP '\xFF\xDA' "$progressive" | wc -l)
dd if="$progressive" of="$work/scan" bs=1 skip="$scan_at" count="$scan_length" 2>/dev/null
scans_case() {
  rm "$case_dir/$1"
  copies="$work/scans"
  : > "$copies"
  count=0
  while [ "$count" -lt "$2" ]; do cat "$work/scan" >> "$copies"; count=$((count + 1)); done
  { head -c $(($(stat -c %s "$progressive") - 2)) "$progressive"; cat "$copies"; printf '\377\331'; } > "$case_dir/$1"
  patch "$1" $((frame_at + 5)) '\010\0\010\0'
}
new_case; scans_case $jpeg $((257 - scans_in_progressive))
expect_failure "progressive JPEG of 2048 x 2048 with 257 scans" \
  "$(printf '%s : image JPEG de 257 passes, seules les images de 256 passes au plus sont lues' $jpeg)"
new_case; scans_case $jpeg $((256 - scans_in_progressive))
expect_start "progressive JPEG of 2048 x 2048 with 256 scans"
new_case; scans_case $jpeg 10000
expect_failure "progressive JPEG of 2048 x 2048 with 10000 empty scans" \
  "$(printf '%s : image JPEG de %d passes, seules les images de 256 passes au plus sont lues' $jpeg \
      $((10000 + scans_in_progressive)))"

# All pictures together: every one at the largest size a picture may have, six BMPs of it,
# and the most that still loads (both backgrounds at 2048 x 2000, with the others).
jpegs=$(printf '%s\n' $load_order | grep '\.jpg$')
bmps=$(printf '%s\n' $load_order | grep '\.bmp$')
new_case
for picture in $jpegs; do jpeg_claiming "$picture" '\010\0\010\0'; done
for picture in $bmps; do bmp_claiming "$picture" '\0\010\0\0' '\0\010\0\0'; done
# The third picture read takes them over: the menu's background, the play background, then Bloc2.
expect_failure "all twelve pictures at 2048 x 2048" "$(all_text Images/Bloc2.jpg)"
new_case
for picture in $(printf '%s\n' $bmps | head -n 6); do bmp_claiming "$picture" '\0\010\0\0' '\0\010\0\0'; done
expect_failure "six BMPs at 2048 x 2048" "$(all_text Images/Dynamite.bmp)"
new_case
jpeg_claiming Images/background1.jpg '\007\320\010\0'
jpeg_claiming Images/backgroundmenu.jpg '\007\320\010\0'
expect_start "both backgrounds at 2048 x 2000: the most pixels that load"

# Files that read as more than they hold: only what the header says the picture needs is read.
new_case; sparse_copy $jpeg 1500000000
expect_start "JPEG followed by 1.5 GB of zeros"
new_case; link_to_pagemap $jpeg
expect_failure "/proc/self/pagemap as a JPEG" $jpeg
new_case; link_to_pagemap $bmp
expect_failure "/proc/self/pagemap as a BMP" "FOUTAGE DE GUEULE !!!!!"
# The BMP's rows at its pixel offset 0xFFFFFF00, 4.3 GB into a sparse file.
new_case; replace_with_start $bmp 54; patch $bmp 10 '\0\377\377\377'
tail -c +55 "$build/$bmp" | dd of="$case_dir/$bmp" bs=256 seek=16777215 2>/dev/null
expect_start "BMP whose rows start 4.3 GB into the file"

echo "hostile pictures: $cases cases ok; worst peak memory $worst_peak_kb kB ($worst_peak_case)"
