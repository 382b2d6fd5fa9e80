#!/bin/sh
# The real game started on data files made as an attacker would: a few
# bytes whose headers claim what the libraries under the game trust. Each
# case must either start as usual or end with exit status 1 and its one line
# in "ERROR.txt" and on standard error: never a signal, never a hang (each
# run has 10 s), never more than peak_limit_kb of memory.
set -eu
build=$1
peak_limit_kb=400000
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

sound_text=$(printf 'Error FMOD mal cod\351 - CodeBlocks \347a pue.')
font=Images/arial.ttf
font_text=$(printf '%s : aucun caract\350re utilisable dans la police' $font)
bmp=Images/9Seyia.bmp
jpeg=Images/Bloc3.jpg

# Sounds. A 46-byte PCM file at 0 Hz, then 1 Hz: the mixer's rate conversion ran off its filter list.
pcm_at_rate() { # the four rate bytes
  printf "RIFF\046\0\0\0WAVEfmt \020\0\0\0\001\0\001\0$1\0\0\0\0\002\0\020\0data\002\0\0\0\020\020"
}
new_case; replace_with debut.wav "$(pcm_at_rate '\0\0\0\0')"
expect_failure "PCM WAV at 0 Hz" "$sound_text"
new_case; replace_with qex_piece.wav "$(pcm_at_rate '\001\0\0\0')"
expect_failure "PCM WAV at 1 Hz" "$sound_text"
# IMA ADPCM with a block align of 0: the mixer divided by it.
new_case; replace_with qex_saut.wav \
  'RIFF\050\002\0\0WAVEfmt \024\0\0\0\021\0\001\0\042\126\0\0\0\0\0\0\0\0\004\0\002\0\371\001data\0\002\0\0'
head -c 512 /dev/zero >> "$case_dir/qex_saut.wav"
expect_failure "IMA ADPCM WAV with block align 0" "$sound_text"
new_case; replace_with qef_gameover.wav \
  'RIFF\046\0\0\0WAVEfmt \020\0\0\0\001\0\001\0\042\126\0\0\104\254\0\0\002\0\020\0data\360\377\377\177\020\020'
expect_failure "WAV whose data chunk claims 2 GB" "$sound_text"

# Fonts: the real font with its units per em (head table at 316, magic at 328) set to 16, so that
# every glyph is about 10000 pixels on a side; the font cut so that every glyph loads empty.
[ "$(od -An -tx1 -j 328 -N 4 "$build/$font" | tr -d ' ')" = 5f0f3cf5 ] || fail "the font's head table moved"
new_case; patch_copy $font 334 '\0\020'
expect_failure "font with 16 units per em" "$font_text"
new_case; replace_with_start $font 250000
expect_failure "font cut after 250000 bytes" "$font_text"
# A 1-bit bitmap font whose first glyph is 13 pixels wide: its rows are 2 bytes, not 13.
new_case; rm "$case_dir/$font"
cp "$(dirname "$0")/../support/mono_bitmap_font.bdf" "$case_dir/$font"
expect_start "1-bit BDF font"

# Pictures: 54 bytes of BMP claiming 16384 x 16384, JPEG frame headers (at 158 in the
# generated block) claiming 16383 x 16383 and 1 x 30000.
too_many_text=$(printf '%s : image trop grande, plus de 16777216 pixels en tout' $bmp)
new_case; replace_with_start $bmp 54; patch $bmp 18 '\0\100\0\0\0\100\0\0'
expect_failure "54-byte BMP claiming 16384 x 16384" "$too_many_text"
[ "$(od -An -tx1 -j 158 -N 2 "$build/$jpeg" | tr -d ' ')" = ffc0 ] || fail "the JPEG's frame header moved"
new_case; patch_copy $jpeg 163 '\077\377\077\377'
expect_failure "JPEG claiming 16383 x 16383" "$(printf '%s : image trop grande, plus de 16777216 pixels en tout' $jpeg)"
new_case; patch_copy $jpeg 163 '\165\060\0\001'
expect_failure "JPEG claiming 1 x 30000" "$(printf '%s : image trop grande, plus de 16384 pixels de c\364t\351' $jpeg)"
# The most pixels allowed, claimed by 54 bytes of BMP and by the JPEG: the game starts, the rows read as black.
new_case; replace_with_start $bmp 54; patch $bmp 18 '\0\020\0\0\0\020\0\0'
expect_start "54-byte BMP claiming 4096 x 4096"
new_case; patch_copy $jpeg 163 '\020\0\020\0'
expect_start "JPEG claiming 4096 x 4096"
# ImageMagick's default BMP: a 124-byte header, the rows at 138. Its OS/2 BMP: a 12-byte header.
new_case; rm "$case_dir/$bmp"; convert "$build/$bmp" "$case_dir/$bmp"
expect_start "BMP as ImageMagick writes it"
new_case; rm "$case_dir/$bmp"; convert "$build/$bmp" "BMP2:$case_dir/$bmp"
expect_failure "OS/2 BMP" \
  "$(printf '%s : en-t\352te OS/2 de 12 octets, seuls les en-t\352tes Windows de 40 octets ou plus sont lus' $bmp)"

echo "hostile files: $cases cases ok; worst peak memory $worst_peak_kb kB ($worst_peak_case)"
