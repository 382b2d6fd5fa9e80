# Shell helpers that write little-endian fields and WAV files, for tests and
# fuzz seeds made in sh. Source it.

le32() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))\\$(printf %03o $((($1 >> 16) & 255)))\\$(printf %03o $((($1 >> 24) & 255)))"; }
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"; }

# A RIFF WAVE file: wav encoding channels rate block-align bits format-extension-bytes data-bytes data-source file
# (encoding 1 is PCM, 17 IMA ADPCM; with 4 extension bytes, 505 samples per block).
wav() {
  {
    printf 'RIFF'; le32 $((4 + 8 + 16 + $6 + 8 + $7)); printf 'WAVEfmt '; le32 $((16 + $6))
    le16 "$1"; le16 "$2"; le32 "$3"; le32 $(($3 * $4)); le16 "$4"; le16 "$5"
    [ "$6" -eq 0 ] || { le16 2; le16 505; }
    printf 'data'; le32 "$7"
    head -c "$7" "$8"
  } > "$9"
}
