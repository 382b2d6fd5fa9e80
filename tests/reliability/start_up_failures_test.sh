#!/bin/sh
# The real game started in a copy of its data folder with one file missing
# or broken at a time. Each case must end with exit status 1, neither killed
# by a signal nor hung, with exactly the expected text in "ERROR.txt" (a stale
# longer one from an earlier run is overwritten whole), the same text as a line
# on standard error, and no window left open.
set -eu
build=$1
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

font_text="FT_New_Face failed (there is probably a problem with your font file)"
short_bmp_text="Oups ! BMP != 54... I did it again!"
empty_bmp_text="FOUTAGE DE GUEULE !!!!!"
sound_text=$(printf 'Error FMOD mal cod\351 - CodeBlocks \347a pue.')
bmp=Images/9Seyia.bmp

# Each file missing alone names itself; pictures and the font as their paths, sounds by bare name.
for file in $load_order; do
  new_case
  remove "$file"
  if [ "$file" = Images/arial.ttf ]; then
    expect_failure "$file missing" "$font_text"
  else
    expect_failure "$file missing" "$(missing_text "$file")"
  fi
done

# Two files missing: the one read first is named, so nothing after a failure is read.
previous=""
for file in $load_order; do
  if [ -n "$previous" ]; then
    new_case
    remove "$previous"
    remove "$file"
    if [ "$previous" = Images/arial.ttf ]; then
      expect_failure "$previous and $file missing" "$font_text"
    else
      expect_failure "$previous and $file missing" "$(missing_text "$previous")"
    fi
  fi
  previous=$file
done

# The font file broken.
new_case; replace_with Images/arial.ttf 'not a font\n'
expect_failure "font replaced by text" "$font_text"
new_case; replace_with Images/arial.ttf ''
expect_failure "empty font file" "$font_text"
new_case; replace_with_start Images/arial.ttf 1000
expect_failure "font cut after 1000 bytes" "$font_text"

# Malformed BMP pictures (9Seyia.bmp is 50 x 80 with a 54-byte header).
new_case; patch_copy $bmp 18 '\0\0\0\0'
expect_failure "BMP of width 0" "$empty_bmp_text"
new_case; patch_copy $bmp 22 '\0\0\0\0'
expect_failure "BMP of height 0" "$empty_bmp_text"
new_case; replace_with $bmp ''
expect_failure "empty BMP" "$short_bmp_text"
new_case; replace_with_start $bmp 20
expect_failure "BMP cut before its size" "$short_bmp_text"
new_case; replace_with_start $bmp 40
expect_failure "40-byte BMP" "$short_bmp_text"
new_case; replace_with_start $bmp 53
expect_failure "BMP one byte short of its header" "$short_bmp_text"
new_case; patch_copy $bmp 28 '\40\0'
expect_failure "32-bit BMP" "$bmp : image de 32 bits par pixel, seules les images de 24 bits sont lues"
new_case; patch_copy $bmp 28 '\10\0'
expect_failure "8-bit BMP" "$bmp : image de 8 bits par pixel, seules les images de 24 bits sont lues"
new_case; patch_copy $bmp 30 '\1\0\0\0'
expect_failure "compressed BMP" "$(printf '%s : image compress\351e, seules les images non compress\351es sont lues' $bmp)"
negative_text=$(printf '%s : largeur ou hauteur n\351gative, seules les images stock\351es de bas en haut sont lues' $bmp)
new_case; patch_copy $bmp 22 '\260\377\377\377'
expect_failure "BMP of height -80" "$negative_text"
new_case; patch_copy $bmp 18 '\316\377\377\377'
expect_failure "BMP of width -50" "$negative_text"
too_large_text=$(printf '%s : image trop grande, plus de 4096 pixels de c\364t\351' $bmp)
new_case; patch_copy $bmp 18 '\1\020\0\0'
expect_failure "BMP 4097 wide" "$too_large_text"
new_case; patch_copy $bmp 22 '\377\377\377\177'
expect_failure "BMP 2^31-1 high" "$too_large_text"
new_case; rm "$case_dir/$bmp"; mkdir "$case_dir/$bmp"
expect_failure "a folder named like the BMP" "$(missing_text $bmp)"

# JPEG pictures that never reach libjpeg.
new_case; replace_with Images/Bloc3.jpg 'this is no JPEG\n'
expect_failure "JPEG that is not a JPEG" "Images/Bloc3.jpg"
new_case; replace_with Images/Bloc3.jpg ''
expect_failure "empty JPEG" "Images/Bloc3.jpg"
new_case; replace_with_start Images/Bloc3.jpg 2
expect_failure "JPEG cut after its first marker" "Images/Bloc3.jpg"
new_case; rm "$case_dir/Images/Bloc3.jpg"; mkdir "$case_dir/Images/Bloc3.jpg"
expect_failure "a folder named like the JPEG" "Images/Bloc3.jpg"

# Sounds that are not sounds.
new_case; replace_with debut.wav 'RIFF but not a sound\n'
expect_failure "WAV that is not a WAV" "$sound_text"
new_case; replace_with qex_super-tovik.wav ''
expect_failure "empty WAV, the last one loaded" "$sound_text"

# Pixel rows cut short are read as black: the game still starts.
new_case; replace_with_start $bmp 6000
expect_start "BMP cut in its pixel rows"

echo "start-up failures: $cases cases ok; worst peak memory $worst_peak_kb kB ($worst_peak_case)"
