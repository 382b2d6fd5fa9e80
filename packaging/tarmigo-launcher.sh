#!/bin/sh
# Starts TARMIGO. The game reads its pictures and sounds from its working
# directory and writes ERROR.txt there, so it runs in a folder of the
# player's own that links the installed data.
set -eu

prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
data="$prefix/share/games/tarmigo"
folder="${XDG_DATA_HOME:-$HOME/.local/share}/tarmigo"

mkdir -p "$folder"
for entry in "$data"/*; do
  ln -sfn "$entry" "$folder/$(basename "$entry")"
done
# An old message would pass for one about this start.
rm -f "$folder/ERROR.txt"

cd "$folder"
exec "$prefix/libexec/tarmigo/tarmigo" "$@"
