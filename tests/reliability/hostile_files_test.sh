#!/bin/sh
# The real game started on sounds and fonts made as an attacker would: a
# few bytes whose headers claim what the libraries under the game trust,
# sounds that the mixer's conversion makes hundreds of megabytes, files that
# read as gigabytes, fonts that map none of the game's characters. Each
# case must either start as usual or end with exit status 1 and its one line
# in "ERROR.txt" and on standard error: never a signal, never a hang (each
# run has 10 s), never more than peak_limit_kb of memory.
set -eu
build=$1
peak_limit_kb=400000
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"
. "$(dirname "$0")/../support/wav_writer.sh"

sound_text=$(printf 'Error FMOD mal cod\351 - CodeBlocks \347a pue.')
too_long_text() { printf '%s : son trop long, plus de 30 s' "$1"; }
too_long_together_text() { printf '%s : sons trop longs, plus de 60 s pour tous les sons du jeu' "$1"; }
font=Images/arial.ttf
font_text=$(printf '%s : aucun caract\350re utilisable dans la police' $font)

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

# Sounds the mixer would make 44 times larger: 10 MB of 4 kHz 8-bit mono (417 MB once), 5 MB of
# IMA ADPCM at 4 kHz, every sound as 2 MB of IMA ADPCM.
new_case; rm "$case_dir/debut.wav"; wav 1 1 4000 1 8 0 10000000 /dev/zero "$case_dir/debut.wav"
expect_failure "10 MB of 4 kHz 8-bit mono PCM" "$(too_long_text debut.wav)"
new_case; rm "$case_dir/qex_saut.wav"; wav 17 1 4000 256 4 4 5000192 /dev/zero "$case_dir/qex_saut.wav"
expect_failure "5 MB of 4 kHz IMA ADPCM" "$(too_long_text qex_saut.wav)"
sounds=$(printf '%s\n' $load_order | grep '\.wav$')
new_case
for sound in $sounds; do rm "$case_dir/$sound"; wav 17 1 4000 256 4 4 2000128 /dev/zero "$case_dir/$sound"; done
expect_failure "every sound as 2 MB of 4 kHz IMA ADPCM" "$(too_long_text debut.wav)"
# Together: seven sounds of 10 s go over the minute the game allows, seven of 8 s do not.
new_case
for sound in $sounds; do rm "$case_dir/$sound"; wav 1 1 44100 2 16 0 882000 /dev/zero "$case_dir/$sound"; done
last_sound=$(printf '%s\n' $sounds | tail -n 1)
expect_failure "seven sounds of 10 s" "$(too_long_together_text "$last_sound")"
new_case
for sound in $sounds; do rm "$case_dir/$sound"; wav 1 1 44100 2 16 0 705600 /dev/zero "$case_dir/$sound"; done
expect_start "seven sounds of 8 s"
# A minute exactly, 30 s, 29 s and five of 0.2 s of 44.1 kHz mono, fits; one sample more does not,
# though it adds less than a millisecond.
minute_of_sounds() { # bytes of the last sound
  index=0
  for sound in $sounds; do
    index=$((index + 1))
    case $index in
      1) bytes=2646000 ;;
      2) bytes=2557800 ;;
      7) bytes=$1 ;;
      *) bytes=17640 ;;
    esac
    rm "$case_dir/$sound"; wav 1 1 44100 2 16 0 "$bytes" /dev/zero "$case_dir/$sound"
  done
}
new_case; minute_of_sounds 17640
expect_start "seven sounds of 60 s together"
new_case; minute_of_sounds 17642
expect_failure "seven sounds of 60 s together and one sample" "$(too_long_together_text "$last_sound")"
# Files that read as more than they hold: only as far as the RIFF header says is read.
new_case; sparse_copy debut.wav 1500000000
expect_start "debut.wav followed by 1.5 GB of zeros"
new_case; link_to_pagemap debut.wav
expect_failure "/proc/self/pagemap as a sound" "$sound_text"
new_case; replace_with qex_piece.wav 'RIFFðÿÿÿWAVE'
expect_failure "RIFF header claiming 4 GB" "$sound_text"

# Fonts: the real font with its units per em (head table at 316, magic at 328) set to 16, so that
# every glyph is about 10000 pixels on a side; the font cut so that every glyph loads empty.
[ "$(od -An -tx1 -j 328 -N 4 "$build/$font" | tr -d ' ')" = 5f0f3cf5 ] || fail "the font's head table moved"
new_case; patch_copy $font 334 '\0\020'
expect_failure "font with 16 units per em" "$font_text"
new_case; replace_with_start $font 250000
expect_failure "font cut after 250000 bytes" "$font_text"
# Fonts that draw every text as empty boxes: no character map at all (the cmap table at 11016
# with no subtable, the post table at 304308 without glyph names, which FreeType would map
# from), and a (3,0) symbol map only.
[ "$(od -An -tx1 -j 11016 -N 4 "$build/$font" | tr -d ' ')" = 00000003 ] || fail "the font's cmap table moved"
[ "$(od -An -tx1 -j 304308 -N 4 "$build/$font" | tr -d ' ')" = 00020000 ] || fail "the font's post table moved"
new_case; patch_copy $font 11018 '\0\0'; patch $font 304308 '\0\003'
expect_failure "font that maps no character" "$font_text"
new_case; patch_copy $font 11018 '\0\001\0\003\0\0'
expect_failure "font with only a symbol character map" "$font_text"
# A 1-bit bitmap font whose first glyph is 13 pixels wide: its rows are 2 bytes, not 13.
new_case; rm "$case_dir/$font"
cp "$(dirname "$0")/../support/mono_bitmap_font.bdf" "$case_dir/$font"
expect_start "1-bit BDF font"

echo "hostile files: $cases cases ok; worst peak memory $worst_peak_kb kB ($worst_peak_case)"
