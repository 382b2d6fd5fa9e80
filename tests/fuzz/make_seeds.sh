#!/bin/sh
# Writes small valid inputs into one folder per fuzz target under $1, as the
# fuzzers' starting points: BMP files of widths 1, 2 and 3 (every row
# filler), PCM and IMA ADPCM WAV files, a 1-bit BDF font, and baseline,
# progressive and grey JPEG files.
set -eu
mkdir -p "$1/bmp_reader_fuzz" "$1/wav_header_fuzz" "$1/glyph_fuzz" "$1/jpeg_fuzz"

. "$(dirname "$0")/../support/wav_writer.sh"

bmp() { # width height file
  row=$((($1 * 3 + 3) / 4 * 4))
  data=$((row * $2))
  {
    printf 'BM'; le32 $((54 + data)); le32 0; le32 54
    le32 40; le32 "$1"; le32 "$2"; le16 1; le16 24; le32 0; le32 "$data"; le32 2835; le32 2835; le32 0; le32 0
    head -c "$data" /dev/urandom
  } > "$3"
}

bmp 1 3 "$1/bmp_reader_fuzz/one-wide.bmp"
bmp 2 2 "$1/bmp_reader_fuzz/two-by-two.bmp"
bmp 3 1 "$1/bmp_reader_fuzz/three-wide.bmp"

wav 1 1 22050 2 16 0 64 /dev/urandom "$1/wav_header_fuzz/pcm-16-mono.wav"
wav 1 2 44100 2 8 0 33 /dev/urandom "$1/wav_header_fuzz/pcm-8-stereo.wav"
wav 17 1 22050 256 4 4 512 /dev/urandom "$1/wav_header_fuzz/ima-adpcm.wav"

cp "$(dirname "$0")/../support/mono_bitmap_font.bdf" "$1/glyph_fuzz/mono.bdf"

convert -size 16x8 gradient:red-blue "$1/jpeg_fuzz/baseline.jpg"
convert -size 16x8 gradient:red-blue -interlace JPEG "$1/jpeg_fuzz/progressive.jpg"
convert -size 8x8 gradient: -colorspace Gray "$1/jpeg_fuzz/grey.jpg"
